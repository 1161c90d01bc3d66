#pragma once
// The set-up controls of the gear table: tooth lists with their catalogues,
// wheel, crank, cadence, speed and unit. The form shows its part of the
// state and what the view says of it, and reports what the rider does as
// actions: every keystroke stays in its field, a message under a field
// whose text is not valid says why and what the field takes, and the core
// decides everything else.
#include "core/gear/state/actions.h"
#include "core/gear/view/view.h"

#include <QWidget>

#include <array>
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
using SetupSide = velra::gear::Side;

class SetupForm : public QWidget {
    Q_OBJECT
  public:
    // Numbers are shown, and read, with `separator`, the window's decimal
    // separator; a point is read as well.
    SetupForm(char separator, SetupSide side, QWidget* parent = nullptr);

    // Shows the form's part of the state and what the view says of it. A
    // field whose text is already the state's keeps its cursor.
    void Show(const velra::gear::SetupEntry& entry, const velra::gear::SetupFormView& view);
    // The set-up of the fields last shown, when every one is valid.
    std::optional<velra::gear::Setup> CurrentSetup() const;

  signals:
    // What the rider did to the form.
    void Acted(const velra::gear::Action& action);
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
    // `problem` under a refused field, which is tinted; else `note`, what
    // the rider should know of a text that reads, under it untinted.
    static void ShowValidity(const Field& field, const QString& problem, const QString& note = {});

    // The field's message runs under the row to the form's edge, or over
    // `messageColumns` columns where the choice beside it has a message too.
    Field AddField(QGridLayout* grid, int row, velra::gear::SetupText text, const QString& name,
                   const QString& caption, const QString& accessibleName, int messageColumns = -1);
    QComboBox* AddCombo(QGridLayout* grid, int row, int column, const QString& name,
                        const QString& caption, const QString& accessibleName);
    void FillCatalogues();
    void WireEvents();
    const Field& FieldOf(velra::gear::SetupText text) const;

    SetupSide side_;
    std::array<Field, velra::gear::kSetupTextCount> fields_;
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
    // What the form last showed.
    std::optional<velra::gear::SetupEntry> shown_;
};

}  // namespace velra::ui::gear
