#pragma once
// The set-up controls of the gear table: tooth lists with their catalogues,
// wheel, crank, cadence, speed and unit. Each field's validator shows bad
// input and a message beside the field gives the valid range; a set-up is
// announced only when every field is valid, so a bad field changes nothing.
#include "core/gear/settings/settings.h"
#include "core/gear/setup.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velra::ui::gear {

class SetupForm : public QWidget {
    Q_OBJECT
  public:
    explicit SetupForm(QWidget* parent = nullptr);

    // The set-up of the fields, when every one is valid.
    std::optional<velra::gear::Setup> CurrentSetup() const;

    // Takes what the main window shows; its speed is in km/h.
    void Import(const Drivetrain& drivetrain);
    // Shows a valid set-up in the fields, e.g. one read from a file; its hub,
    // if any, must be one of the hub catalogue's (FindHub).
    void Show(const velra::gear::Setup& setup);

    // The set-up and catalogue choices to keep between runs; none while a
    // field is not valid.
    std::optional<velra::gear::KeptSetup> State() const;
    // Shows what was kept, which the settings reader has checked.
    void Restore(const velra::gear::KeptSetup& kept);

  signals:
    void SetupChanged(const velra::gear::Setup& setup);
    void ImportRequested();

  private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };

    Field AddField(QGridLayout* grid, int row, const QString& name, const QString& caption,
                   const QString& accessibleName, const QString& rangeMessage);
    QComboBox* AddCombo(QGridLayout* grid, int row, int column, const QString& name,
                        const QString& caption, const QString& accessibleName);
    void FillCatalogues();
    void WireEvents();

    void FieldEdited();
    void MatchCatalogues();
    void SortSprockets();

    Field chainrings_;
    Field sprockets_;
    Field circumference_;
    Field cadence_;
    Field speed_;
    QComboBox* cranksets_ = nullptr;
    QComboBox* cassettes_ = nullptr;
    QComboBox* tyres_ = nullptr;
    QComboBox* crank_ = nullptr;
    QComboBox* unit_ = nullptr;
    // "(なし)" or an internal-gear hub of the catalogue, by its position.
    QComboBox* hub_ = nullptr;
    QLabel* hubMessage_ = nullptr;
    QPushButton* import_ = nullptr;
    // True while Import or Restore writes several fields at once.
    bool settingFields_ = false;
    std::optional<velra::gear::Setup> announced_;
};

}  // namespace velra::ui::gear
