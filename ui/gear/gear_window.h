#pragma once
// The gear table window: set-up controls, the reverse look-up, the table of
// every gear with its chart, its summary line and the side panels. It only
// builds and wires: every rider action goes to the core's state (Apply), the
// view is computed from the state once per change (ComputeView), and each
// part is handed its slice of it. The state is kept in the settings and in
// set-up files. It belongs to the main window, which the program closes it
// with.
#include "core/gear/file/setup_file.h"
#include "core/gear/setup.h"
#include "core/gear/state/actions.h"
#include "core/gear/table/figures.h"
#include "core/gear/view/view.h"
#include "ui/common/column_sizer.h"
#include "ui/gear/gear_settings.h"
#include "ui/gear/gear_sort_proxy.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/main_window_link.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QLabel;
class QTableView;

namespace velra::ui::gear {

class ChartView;
class LadderView;
struct ChartGear;
class ClimbPanel;
class ComparePanel;
class ExportMenu;
class FitPanel;
class FindPanel;
class LookupPanel;
class SetupFileMenu;
class SetupForm;
class SortControls;

// A main window of its own, so that assistive technology announces it as a
// frame like the program's main window.
class GearWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit GearWindow(const MainWindowLink& mainWindow);
    ~GearWindow() override;

    SetupFileMenu& Files() { return *files_; }
    ExportMenu& Exports() { return *exports_; }
    // Everything the rider has chosen.
    const velra::gear::State& CurrentState() const { return state_; }
    // A rider action: the state it leaves is shown and kept.
    void Act(const velra::gear::Action& action);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildChartPane();
    void BuildMenus();
    void WireEvents();
    void RestoreGeometry(const QByteArray& geometry);
    void NoteReplacedSettings(const std::vector<velra::gear::ReplacedSetting>& replaced);

    // Computes the view of the state and hands each part its slice; `before`
    // is the state last shown, none at the first.
    void Render(const std::optional<velra::gear::State>& before);
    void ShowTable(const velra::gear::State& state);
    void SizeColumns();
    void ShowNearest();
    void ShowChart();
    void ShowPatterns();
    void ShowChartSelection();
    void SelectGear(const ChartGear& gear);
    void ShowComparison();
    // The summary line under the table, after a note while set-up A's form
    // holds a refused field.
    void ShowSummary(const velra::gear::State& state);
    void KeepPartsWide();
    // Writes the parts of the settings that changed since `before`, and
    // marks the document edited when a part of it changed.
    void Keep(const velra::gear::State& before);
    void SaveView();
    QStringList SetupLines() const;

    // What the main window shows at the moment of asking.
    std::function<Drivetrain()> mainWindowDrivetrain_;
    // The main window's decimal separator: every number of this window is
    // shown, and read, with it.
    char separator_;
    GearSettings settings_{*this};
    GearTableModel model_;
    GearSortProxy proxy_;
    velra::gear::State state_;
    velra::gear::View view_;
    // The settings as last read or written.
    velra::gear::KeptSettings kept_;
    SetupForm* form_ = nullptr;
    LookupPanel* lookup_ = nullptr;
    QTabWidget* sidePanels_ = nullptr;
    ClimbPanel* climb_ = nullptr;
    FitPanel* fit_ = nullptr;
    FindPanel* find_ = nullptr;
    SortControls* sorting_ = nullptr;
    QTableView* table_ = nullptr;
    std::optional<velra::ui::ColumnSizer> tableColumns_;
    QLabel* summary_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSplitter* tableChartSplit_ = nullptr;
    QWidget* chartPane_ = nullptr;
    ChartView* chart_ = nullptr;
    LadderView* ladderA_ = nullptr;
    LadderView* ladderB_ = nullptr;
    QComboBox* chartAxis_ = nullptr;
    QComboBox* chartMode_ = nullptr;
    // What the cadence bands leave uncovered, under the chart.
    QLabel* chartGaps_ = nullptr;
    QAction* showChart_ = nullptr;
    SetupFileMenu* files_ = nullptr;
    ExportMenu* exports_ = nullptr;
    QAction* showCompare_ = nullptr;
    ComparePanel* compare_ = nullptr;
};

}  // namespace velra::ui::gear
