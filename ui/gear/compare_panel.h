#pragma once
// "比較": set-up B beside the window's set-up A, buttons that copy A to B
// and swap them, the table of B's gears against their nearest gears of A
// and the summary of both with the differences.
#include "core/gear/fit/figures.h"
#include "core/gear/table/compare.h"
#include "ui/common/column_sizer.h"
#include "ui/gear/compare_models.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTableView;

namespace velra::ui::gear {

class SetupForm;

class ComparePanel : public QWidget {
    Q_OBJECT
  public:
    // Set-up B's fields and the comparison's figures take `separator`, the
    // window's decimal separator.
    explicit ComparePanel(char separator, QWidget* parent = nullptr);

    SetupForm& FormB() { return *formB_; }
    // With B's gears' cadences on the climb (empty where it is not pedalled)
    // and each set-up's easiest gear's cadence on it.
    void ShowComparison(velra::gear::GearTable a, velra::gear::GearTable b,
                        velra::gear::Comparison comparison,
                        std::vector<velra::gear::GearCadence> climbB,
                        const velra::gear::CompareLine& climbCadence);
    // The chain's links and the capacity needed, A beside B.
    void ShowFit(const velra::gear::FitFigures& a, const velra::gear::FitFigures& b);
    // `note` above B's figures while B's form holds a refused field, which
    // greys them; empty otherwise.
    void ShowStale(const QString& note);
    // Selects the comparison's row of B's gear `rowB` (a row of B's table).
    void SelectGearOfB(int rowB);

  signals:
    void CopyRequested();
    void SwapRequested();
    // The rider selected the row of B's gear `rowB` in the comparison table.
    void GearOfBSelected(int rowB);

  private:
    SetupForm* formB_ = nullptr;
    QTableView* gears_ = nullptr;
    QTableView* summary_ = nullptr;
    std::optional<velra::ui::ColumnSizer> gearsColumns_;
    std::optional<velra::ui::ColumnSizer> summaryColumns_;
    QLabel* fit_ = nullptr;
    QLabel* stale_ = nullptr;
    CompareGearsModel gearsModel_;
    CompareSummaryModel summaryModel_;
};

}  // namespace velra::ui::gear
