#pragma once
// The set-up controls of the gear table: tooth lists with their catalogues,
// wheel, crank, cadence, speed and unit; switching the unit converts the
// speed. Every keystroke stays in its field;
// the core reads each field's text, and a message under a field whose text
// is not valid says why and what the field takes. A set-up is announced
// only when every field is valid, so a bad field changes nothing.
#include "core/gear/settings/settings.h"
#include "core/gear/setup.h"
#include "core/gear/setup_text.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velra::ui::gear {

class TyreBox;

// Which set-up a form holds: A, the window's own, or B, compared with it.
// The two forms look alike; their captions' access keys differ.
enum class SetupSide { A, B };

class SetupForm : public QWidget {
    Q_OBJECT
  public:
    // Numbers are shown, and read, with `separator`, the window's decimal
    // separator; a point is read as well.
    SetupForm(char separator, SetupSide side, QWidget* parent = nullptr);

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
    // Any field or choice changed, whether or not the set-up is valid now.
    void Edited();
    void ImportRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };

    // Marks a field and its message as its text is valid (no problem) or
    // not; a screen reader says the message with the field.
    static void ShowValidity(const Field& field, const QString& problem);

    // What each field's text reads as, on its own.
    struct Readings {
        std::optional<std::vector<int>> chainrings;
        std::optional<std::vector<int>> sprockets;
        velra::gear::SetupFieldValue circumference;
        velra::gear::SetupFieldValue cadence;
        velra::gear::SetupFieldValue speed;
    };

    // The field's message runs under the row to the form's edge, or over
    // `messageColumns` columns where the choice beside it has a message too.
    Field AddField(QGridLayout* grid, int row, const QString& name, const QString& caption,
                   const QString& accessibleName, int messageColumns = -1);
    QComboBox* AddCombo(QGridLayout* grid, int row, int column, const QString& name,
                        const QString& caption, const QString& accessibleName);
    void FillCatalogues();
    void WireEvents();

    // A number field's text, read with the window's separator.
    velra::gear::SetupFieldValue ReadNumber(const Field& field,
                                            velra::gear::SetupField which) const;
    Readings Read() const;
    velra::gear::SpeedUnit Unit() const;
    // Writes a value into a number field as the window shows numbers.
    void ShowValue(const Field& field, velra::gear::SetupField which, int value);
    void FieldEdited();
    // The speed field's text is now the rider's, in the unit chosen.
    void KeepTypedSpeed();
    // Shows the typed speed in the unit now chosen (SpeedTextIn).
    void UnitChosen();
    void MatchCatalogues(const Readings& readings);
    void SortSprockets();
    void TakeTyre(const velra::gear::TyreSize& size);
    // Shows `tyre` while the circumference field holds its circumference;
    // otherwise the field's figure is a typed roll-out, and shown as one.
    // Nothing changes while the field is not valid.
    void ShowTyre(std::optional<velra::gear::TyreSize> tyre);

    Field chainrings_;
    Field sprockets_;
    Field circumference_;
    Field cadence_;
    Field speed_;
    QComboBox* cranksets_ = nullptr;
    QComboBox* cassettes_ = nullptr;
    QComboBox* tyres_ = nullptr;
    TyreBox* tyreBox_ = nullptr;
    QComboBox* crank_ = nullptr;
    QComboBox* unit_ = nullptr;
    // "(なし)" or an internal-gear hub of the catalogue, by its position.
    QComboBox* hub_ = nullptr;
    QLabel* hubMessage_ = nullptr;
    QPushButton* import_ = nullptr;
    char separator_;
    // True while Import or Restore writes several fields at once.
    bool settingFields_ = false;
    // The speed as typed, or as Show, Import or Restore wrote it: a switch
    // of unit converts it, and a switch back shows it again as it was.
    velra::gear::TypedSpeed typedSpeed_{};
    std::optional<velra::gear::Setup> announced_;
};

}  // namespace velra::ui::gear
