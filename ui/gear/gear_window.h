#pragma once
// The gear table window: set-up controls, the reverse look-up, the table of
// every gear with its chart, its summary line and the climbing panel. It only
// builds and wires: what the rider sets goes to the core's view model, and its
// results to the table's model (through a sorting proxy to the view), the
// panels and the chart. It belongs to the main window, which the program
// closes it with.
#include "core/gear/file/setup_file.h"
#include "core/gear/setup.h"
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

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildChartPane();
    void BuildMenus();
    void WireEvents();
    void RestoreView(const velra::gear::KeptView& view, const QByteArray& geometry);
    void NoteReplacedSettings(const std::vector<velra::gear::ReplacedSetting>& replaced);
    void SaveView();
    void SaveSetup();

    void ImportFromMainWindow();
    // The climbing inputs changed: their figures, their setting and the
    // title's mark follow.
    void ClimbChanged();
    // What the rider has set, and everything the window shows for it: one
    // view, computed once per change and handed to the parts.
    velra::gear::ViewInputs Inputs() const;
    void Compute();
    void ShowSetup(const velra::gear::Setup& setup);
    void SizeColumns();
    void ShowNearest();
    void ShowClimb();
    // The find panel searches with the climb and set-up A's wheel and crank.
    void ShowFindContext();
    void ShowChart();
    void ShowChartSelection();
    void SelectGear(const ChartGear& gear);
    void ShowComparison();
    void ShowFit();
    // The fit inputs changed: their figures, their settings and the title's
    // mark follow.
    void FitChanged();
    void KeepPartsWide();
    void CopyAToB();
    void SwapAAndB();
    bool Comparing() const;
    std::optional<velra::gear::SetupDocument> CurrentDocument() const;
    void ShowDocument(const velra::gear::SetupDocument& document);
    QStringList SetupLines() const;

    // What the main window shows at the moment of asking.
    std::function<Drivetrain()> mainWindowDrivetrain_;
    // The main window's decimal separator: every number of this window is
    // shown, and read, with it.
    char separator_;
    GearSettings settings_{*this};
    GearTableModel model_;
    GearSortProxy proxy_;
    std::optional<velra::gear::Setup> shown_;
    // Set-up B as its form last announced it, shown while comparing.
    std::optional<velra::gear::Setup> shownB_;
    velra::gear::View view_;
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
    QComboBox* chartAxis_ = nullptr;
    QAction* showChart_ = nullptr;
    SetupFileMenu* files_ = nullptr;
    ExportMenu* exports_ = nullptr;
    QAction* showCompare_ = nullptr;
    ComparePanel* compare_ = nullptr;
};

}  // namespace velra::ui::gear
