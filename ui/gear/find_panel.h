#pragma once
// The "選ぶ" panel: what a rider asks of a drivetrain they have yet to buy,
// and the catalogue's drivetrains that answer it best, ranked by the core's
// search. The climb is the climbing panel's and the wheel, crank and speed
// unit are set-up A's: the view hands over what to search for. A row goes
// into set-up B or A on command. Every keystroke stays in its field; a field whose text is
// not valid says why under it and the list stays as it was. Inputs the
// search refuses, such as a climb without power, empty the list, and the
// line over it says why.
#include "core/gear/climb/inputs.h"
#include "core/gear/find/find.h"
#include "core/gear/settings/settings.h"
#include "core/gear/setup.h"
#include "core/gear/setup_text.h"
#include "core/gear/state/actions.h"
#include "core/gear/view/view.h"
#include "ui/common/column_sizer.h"
#include "ui/gear/find_rows_model.h"
#include "ui/gear/find_search.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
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
    // Numbers are shown with `separator`, the window's decimal separator.
    // `search` is the finder's, or a stand-in for the tests.
    explicit FindPanel(char separator, QWidget* parent = nullptr,
                       FindSearch::Function search = &velra::gear::FindDrivetrains);

    // The panel's part of the state and what the view says of it: the
    // fields, their problems, and the search whose list to show, or why
    // there is none. A search runs off the window's thread; its list is
    // shown only while it is still the one asked for.
    void Show(const velra::gear::FindEntry& entry, const velra::gear::FindFormView& view);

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
    void Acted(const velra::gear::Action& action);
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

    Field AddField(QGridLayout* grid, int row, velra::gear::FindText text, const QString& caption,
                   const QString& name);
    QComboBox* AddCombo(QGridLayout* grid, int row, const QString& caption, const QString& name);
    void BuildChoices(QGridLayout* grid);
    void BuildList();
    // A filter picked in a list.
    void FilterPicked(QComboBox* list);
    void ShowFields(const velra::gear::FindEntry& entry, const velra::gear::FindFormView& view);
    void ShowSearch(const velra::gear::FindFormView& view);
    // The inputs are no search's: the list empties and says why.
    void Refuse(const velra::gear::FindProblem& problem);
    void ShowFound(const velra::gear::FindInputs& inputs, const velra::gear::FindResult& result);
    void TakeChosen(velra::gear::Side side);

    char separator_;
    FindSearch search_;
    // What the panel was last shown; none before the first.
    std::optional<velra::gear::FindFormView> shownView_;
    std::optional<velra::gear::FindInputs> shownInputs_;
    FindRowsModel model_;

    std::array<Field, velra::gear::kFindTextCount> fields_;
    QComboBox* rings_ = nullptr;
    QComboBox* speeds_ = nullptr;
    QComboBox* use_ = nullptr;
    QComboBox* drive_ = nullptr;
    QComboBox* derailleur_ = nullptr;
    QCheckBox* anyCombination_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* ranking_ = nullptr;
    QTableView* rows_ = nullptr;
    std::optional<velra::ui::ColumnSizer> rowsColumns_;
    QPushButton* toB_ = nullptr;
    QPushButton* toA_ = nullptr;
};

}  // namespace velra::ui::gear
