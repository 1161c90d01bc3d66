#pragma once
// The "選ぶ" panel: what a rider asks of a drivetrain they have yet to buy,
// and the catalogue's drivetrains that answer it best, ranked by the core's
// search. The climb is the climbing panel's and the wheel, crank and speed
// unit are set-up A's: the window hands them over. A row goes into set-up B
// or A on command. Every keystroke stays in its field; a field whose text is
// not valid says why under it and the list stays as it was. Inputs the
// search refuses, such as a climb without power, empty the list, and the
// line over it says why.
#include "core/gear/climb/inputs.h"
#include "core/gear/find/find.h"
#include "core/gear/settings/settings.h"
#include "core/gear/setup.h"
#include "core/gear/setup_text.h"
#include "ui/common/column_sizer.h"
#include "ui/gear/find_rows_model.h"
#include "ui/gear/find_search.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace velra::ui::gear {

class FindPanel : public QWidget {
    Q_OBJECT
  public:
    // Numbers are shown, and read, with `separator`, the window's decimal
    // separator; a point is read as well. `search` is the finder's, or a
    // stand-in for the tests.
    explicit FindPanel(char separator, QWidget* parent = nullptr,
                       FindSearch::Function search = &velra::gear::FindDrivetrains);

    // The climb, set-up A's wheel, crank and unit, and the chainstay of
    // set-up A's frame that the chains are worked out for (none: no chain
    // column); a search follows when they change what it looks for.
    void SetContext(const velra::gear::ClimbInputs& climb, const velra::gear::Setup& a,
                    std::optional<int> chainstayTenthMm = std::nullopt);

    const velra::gear::FindChoices& Choices() const { return choices_; }
    // Shows kept choices in the fields; those out of range, as a damaged
    // setting may be, keep the panel's.
    void SetChoices(const velra::gear::FindChoices& choices);

    // The inputs of the list shown; none before the first search and while
    // the inputs are refused.
    const std::optional<velra::gear::FindInputs>& ShownInputs() const { return shownInputs_; }
    bool Searching() const { return search_.Busy(); }

    // The two lines over the list (find_panel_texts.cpp), which the command
    // line's find writes over its table as well: what was found, with the
    // climb's speed written with `separator`, and how the list is ranked.
    static QString CountsText(const velra::gear::FindResult& result, velra::gear::SpeedUnit unit,
                              char separator);
    static QString RankingText(const velra::gear::FindResult& result);
    // A use as the panel's list of uses names it, which the list's marks of
    // combinations that no derailleur class takes name too.
    static QString UseName(velra::gear::Use use);

  signals:
    // The rider changed a choice, and every field is valid.
    void ChoicesChanged(const velra::gear::FindChoices& choices);
    // A row chosen: its gears, as the search judged them, for set-up B or A.
    void SetupBChosen(const velra::gear::Setup& setup);
    void SetupAChosen(const velra::gear::Setup& setup);
    // The list shows the result of a search.
    void ListShown();

  private:
    struct Field {
        QLabel* caption = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };

    // The panel's texts (find_panel_texts.cpp).
    static QString ProblemText(const velra::gear::FindProblem& problem);

    Field AddField(QGridLayout* grid, int row, const QString& caption, const QString& name);
    QComboBox* AddCombo(QGridLayout* grid, int row, const QString& caption, const QString& name);
    void BuildChoices(QGridLayout* grid);
    void BuildList();
    void ShowChoices();
    void ShowUnit();
    // Reads every field, says what is wrong under each and, when all are
    // valid, takes them and searches.
    void ReadControls();
    void Refresh();
    // The inputs are no search's: the list empties and says why.
    void Refuse(const velra::gear::FindProblem& problem);
    void ShowFound(const velra::gear::FindInputs& inputs, const velra::gear::FindResult& result);
    std::optional<velra::gear::Setup> ChosenSetup() const;

    char separator_;
    velra::gear::FindChoices choices_;
    std::optional<velra::gear::ClimbInputs> climb_;
    velra::gear::Setup setupA_;
    std::optional<int> chainstayTenthMm_;
    // The top speed as typed and the unit it was typed in, which a change
    // of set-up A's unit converts.
    velra::gear::TypedSpeed typedTopSpeed_;
    FindSearch search_;
    std::optional<velra::gear::FindInputs> shownInputs_;
    FindRowsModel model_;

    Field lowestCadence_;
    Field topSpeed_;
    Field topCadence_;
    Field maxStep_;
    QComboBox* rings_ = nullptr;
    QComboBox* speeds_ = nullptr;
    QComboBox* use_ = nullptr;
    QComboBox* drive_ = nullptr;
    QComboBox* derailleur_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* ranking_ = nullptr;
    QTableView* rows_ = nullptr;
    std::optional<velra::ui::ColumnSizer> rowsColumns_;
    QPushButton* toB_ = nullptr;
    QPushButton* toA_ = nullptr;
};

}  // namespace velra::ui::gear
