#include "ui/gear/gear_window.h"
#include "ui/common/utf8_text.h"

#include "core/gear/find/chosen_setup.h"

#include "ui/common/event_guard.h"
#include "ui/common/one_line_delegate.h"
#include "ui/common/settle_layouts.h"
#include "ui/common/steady_tab_widget.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/chart_view.h"
#include "ui/gear/climb_panel.h"
#include "ui/gear/compare_panel.h"
#include "ui/gear/export_menu.h"
#include "ui/gear/find_panel.h"
#include "ui/gear/fit_panel.h"
#include "ui/gear/gear_settings.h"
#include "ui/gear/lookup_panel.h"
#include "ui/gear/setup_file_menu.h"
#include "ui/gear/setup_form.h"
#include "ui/gear/sort_controls.h"
#include "ui/gear/summary_line.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velra::ui::gear {

namespace {

// The first size: room for the table, the chart and the climbing panel.
constexpr QSize kFirstSize{1260, 820};

// The settings keep the sort column by its place, and sort by the ladder first.
static_assert(GearTableModel::ColumnCount == velra::gear::kSortColumns.max + 1);
static_assert(GearTableModel::Ratio == velra::gear::kLadderColumn);
}  // namespace

GearWindow::GearWindow(const MainWindowLink& mainWindow)
    : QMainWindow(mainWindow.owner, Qt::Window),
      mainWindowDrivetrain_(mainWindow.drivetrain),
      separator_(mainWindow.decimalSeparator),
      model_(separator_) {
    UseLanguageOfLocale();
    setObjectName(QStringLiteral("GearWindow"));
    // The title names the open file: the File menu sets it (BuildMenus).
    setFont(mainWindow.font);
    proxy_.setSourceModel(&model_);

    // The window's parts together are taller than a 768-pixel screen once
    // the comparison is shown: they scroll, and the window stays on screen.
    scroll_ = new QScrollArea(this);
    auto* scroll = scroll_;
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Not a Tab stop of its own: it follows the focus through its parts.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(scroll);
    auto* client = new QWidget(scroll);
    form_ = new SetupForm(separator_, SetupSide::A, client);
    lookup_ = new LookupPanel(separator_, client);
    table_ = new QTableView(client);
    table_->setObjectName(QStringLiteral("gearTable"));
    table_->setAccessibleName(Tr("ギア表"));
    table_->setModel(&proxy_);
    table_->setItemDelegate(new velra::ui::OneLineDelegate(table_));
    tableColumns_.emplace(*table_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrow keys move inside.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows as high as their text, so that a 3 × 13 drivetrain fits in view.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    summary_ = new WrappedLabel(client);
    summary_->setObjectName(QStringLiteral("summary"));
    // Announced by its text; the description says what the line is.
    summary_->setAccessibleDescription(Tr("まとめ"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    // The climbing panel runs the window's full height beside the rest. It
    // is made after the view controls so that Tab reaches it after them.
    auto* layout = new QHBoxLayout;
    auto* gears = new QVBoxLayout;
    gears->addWidget(form_);
    gears->addWidget(lookup_);
    sorting_ = new SortControls(*table_, proxy_, centralWidget());
    gears->addWidget(sorting_);
    // The chart shares the table's height; the rider drags the split.
    tableChartSplit_ = new QSplitter(Qt::Vertical, client);
    tableChartSplit_->setObjectName(QStringLiteral("tableChartSplit"));
    tableChartSplit_->setChildrenCollapsible(false);
    tableChartSplit_->addWidget(table_);
    tableChartSplit_->addWidget(BuildChartPane());
    gears->addWidget(tableChartSplit_, 1);
    gears->addWidget(summary_);
    // The panels that answer a rider's further questions share one column
    // beside the table, a tab each, so that the window fits a small screen.
    sidePanels_ = new SteadyTabWidget(client);
    sidePanels_->setObjectName(QStringLiteral("sidePanels"));
    sidePanels_->setAccessibleName(Tr("パネル"));
    climb_ = new ClimbPanel(separator_, sidePanels_);
    climb_->setObjectName(QStringLiteral("climb"));
    sidePanels_->addTab(climb_, Tr("登坂(&I)"));
    // The fit inputs of B sit under A's, beside their figures, rather than
    // in B's set-up form: the rider reads a chainstay and its chain together,
    // and B's form stays the same as A's.
    fit_ = new FitPanel(separator_, sidePanels_);
    fit_->setObjectName(QStringLiteral("fit"));
    sidePanels_->addTab(fit_, Tr("取り付け(&M)"));
    find_ = new FindPanel(separator_, sidePanels_);
    find_->setObjectName(QStringLiteral("find"));
    sidePanels_->addTab(find_, Tr("選ぶ(&Q)"));
    layout->addLayout(gears, 1);
    layout->addWidget(sidePanels_);
    // The comparison runs the window's width under the rest.
    compare_ = new ComparePanel(separator_, client);
    compare_->setObjectName(QStringLiteral("comparePanel"));
    compare_->hide();
    auto* outer = new QVBoxLayout(client);
    outer->addLayout(layout, 1);
    outer->addWidget(compare_);
    scroll->setWidget(client);

    BuildMenus();
    shownB_ = compare_->FormB().CurrentSetup();
    // The stored state is applied before the events are wired: opening the
    // window writes no settings, which would cost its first frame a file write.
    const GearSettings::Kept kept = settings_.Read();
    const velra::gear::KeptSettings& stored = kept.read.settings;
    climb_->SetInputs(stored.climb);
    fit_->A().SetInputs(stored.fitA);
    fit_->B().SetInputs(stored.fitB);
    find_->SetChoices(stored.find);
    if (stored.setupA)
        form_->Restore(*stored.setupA);
    else
        ImportFromMainWindow();
    RestoreView(stored.view, kept.geometry);
    NoteReplacedSettings(kept.read.replaced);
    if (const auto setup = form_->CurrentSetup()) {
        ShowSetup(*setup);
    } else {
        // The climbing figures stand without a set-up too, for no gears.
        Compute();
        ShowClimb();
        ShowFit();
    }
    WireEvents();
    KeepPartsWide();
}

void GearWindow::KeepPartsWide() {
    // The parts scroll up and down only: a window narrower than they are
    // would hide the right edge of every field.
    scroll_->setMinimumWidth(scroll_->widget()->minimumSizeHint().width() +
                             scroll_->verticalScrollBar()->sizeHint().width());
}

GearWindow::~GearWindow() {
    // The table outlives this part of the window: its selection dropping as
    // the models go must not call back into it.
    table_->selectionModel()->disconnect(this);
}

QWidget* GearWindow::BuildChartPane() {
    chartPane_ = new QWidget(centralWidget());
    chartPane_->setObjectName(QStringLiteral("chartPane"));
    auto* layout = new QVBoxLayout(chartPane_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(Tr("横軸:"), chartPane_);
    chartAxis_ = new QComboBox(chartPane_);
    chartAxis_->setObjectName(QStringLiteral("chartAxis"));
    chartAxis_->setAccessibleName(Tr("グラフの横軸"));
    chartAxis_->addItem(Tr("ギアインチ"), static_cast<int>(velra::gear::ChartAxis::GearInches));
    chartAxis_->addItem(Tr("ギア展開"), static_cast<int>(velra::gear::ChartAxis::Development));
    caption->setBuddy(chartAxis_);
    row->addWidget(caption);
    row->addWidget(chartAxis_);
    row->addStretch(1);
    chart_ = new ChartView(chartPane_);
    layout->addLayout(row);
    layout->addWidget(chart_, 1);
    chartPane_->hide();
    return chartPane_;
}

void GearWindow::BuildMenus() {
    files_ = new SetupFileMenu(
        this, menuBar(), settings_, [this] { return CurrentDocument(); },
        [this](const velra::gear::SetupDocument& document) { ShowDocument(document); }, separator_);
    exports_ = new ExportMenu(
        this, menuBar(), model_, proxy_, *chart_, [this] { return SetupLines(); }, separator_);
    QMenu* view = menuBar()->addMenu(Tr("表示(&V)"));
    view->setObjectName(QStringLiteral("viewMenu"));
    showChart_ = view->addAction(Tr("グラフ(&C)"));
    showChart_->setObjectName(QStringLiteral("showChart"));
    showChart_->setCheckable(true);
    showCompare_ = view->addAction(Tr("比較(&M)"));
    showCompare_->setObjectName(QStringLiteral("showCompare"));
    showCompare_->setCheckable(true);
}

void GearWindow::WireEvents() {
    connect(form_, &SetupForm::SetupChanged, this, [this](const velra::gear::Setup& setup) {
        Guarded([&] {
            ShowSetup(setup);
            SaveSetup();
        });
    });
    for (SetupForm* form : {form_, &compare_->FormB()})
        connect(form, &SetupForm::Edited, files_, &SetupFileMenu::DocumentEdited);
    connect(form_, &SetupForm::ImportRequested, this,
            [this] { Guarded([&] { ImportFromMainWindow(); }); });
    connect(lookup_, &LookupPanel::TargetChanged, this, [this] {
        Guarded([&] {
            Compute();
            ShowNearest();
            ShowChart();
            SaveView();
        });
    });
    connect(climb_, &ClimbPanel::InputsChanged, this, [this] { Guarded([&] { ClimbChanged(); }); });
    connect(fit_, &FitPanel::InputsChanged, this, [this] { Guarded([&] { FitChanged(); }); });
    connect(find_, &FindPanel::ChoicesChanged, this,
            [this](const velra::gear::FindChoices& choices) {
                velra::gear::KeptSettings kept;
                kept.find = choices;
                settings_.Write(kept, velra::gear::SettingsPart::Find);
            });
    // A found row brings its gears only: the search judged it on set-up A's
    // wheel and crank, and the cadence and speed stay the set-up's own.
    connect(find_, &FindPanel::SetupBChosen, this, [this](const velra::gear::Setup& found) {
        Guarded([&] {
            if (!shown_) return;
            // B as its form holds it, or A's when the form holds no set-up,
            // as copying A into B gives.
            const velra::gear::Setup target = compare_->FormB().CurrentSetup().value_or(*shown_);
            // The row's chain was worked out at A's chainstay: the frame and
            // derailleur go with the row, so that B shows the same links.
            const bool fitChanged = fit_->B().Inputs() != fit_->A().Inputs();
            fit_->B().SetInputs(fit_->A().Inputs());
            compare_->FormB().Show(velra::gear::WithFoundGears(target, found, *shown_));
            showCompare_->setChecked(true);
            if (fitChanged) FitChanged();
        });
    });
    connect(find_, &FindPanel::SetupAChosen, this, [this](const velra::gear::Setup& found) {
        Guarded([&] {
            if (shown_) form_->Show(velra::gear::WithFoundGears(*shown_, found, *shown_));
        });
    });
    connect(sorting_, &SortControls::Changed, this, &GearWindow::SaveView);
    connect(showChart_, &QAction::toggled, this, [this](bool shown) {
        chartPane_->setVisible(shown);
        // A pane that was hidden gets no height of its own: split evenly.
        if (shown) {
            const int height = tableChartSplit_->height();
            tableChartSplit_->setSizes({height / 2, height - height / 2});
        }
        SaveView();
    });
    connect(chartAxis_, &QComboBox::activated, this, [this] {
        Guarded([&] {
            Compute();
            ShowChart();
            SaveView();
        });
    });
    connect(showCompare_, &QAction::toggled, this, [this](bool shown) {
        Guarded([&] {
            compare_->setVisible(shown);
            fit_->ShowB(shown);
            KeepPartsWide();
            Compute();
            ShowComparison();
            ShowFit();
            ShowChart();
            // Set-up B is in the document while it is shown.
            files_->DocumentEdited();
        });
    });
    connect(&compare_->FormB(), &SetupForm::SetupChanged, this,
            [this](const velra::gear::Setup& setup) {
                Guarded([&] {
                    shownB_ = setup;
                    Compute();
                    ShowComparison();
                    ShowFit();
                    ShowChart();
                });
            });
    connect(&compare_->FormB(), &SetupForm::ImportRequested, this,
            [this] { Guarded([&] { compare_->FormB().Import(mainWindowDrivetrain_()); }); });
    connect(compare_, &ComparePanel::GearOfBSelected, this, [this](int rowB) {
        chart_->SetSelected(ChartGear{1, rowB});
    });
    connect(compare_, &ComparePanel::CopyRequested, this, [this] { Guarded([&] { CopyAToB(); }); });
    connect(compare_, &ComparePanel::SwapRequested, this,
            [this] { Guarded([&] { SwapAAndB(); }); });
    connect(chart_, &ChartView::GearClicked, this, &GearWindow::SelectGear);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GearWindow::ShowChartSelection);
}

void GearWindow::ClimbChanged() {
    Compute();
    ShowClimb();
    ShowFindContext();
    SettleLayouts(*this);
    velra::gear::KeptSettings kept;
    kept.climb = climb_->Inputs();
    settings_.Write(kept, velra::gear::SettingsPart::Climb);
    files_->DocumentEdited();
}

void GearWindow::FitChanged() {
    Compute();
    ShowFit();
    ShowComparison();
    // The find panel works out chains at set-up A's chainstay.
    ShowFindContext();
    SettleLayouts(*this);
    velra::gear::KeptSettings kept;
    kept.fitA = fit_->A().Inputs();
    kept.fitB = fit_->B().Inputs();
    settings_.Write(kept, velra::gear::SettingsPart::Fit);
    files_->DocumentEdited();
}

void GearWindow::ImportFromMainWindow() { form_->Import(mainWindowDrivetrain_()); }

velra::gear::ViewInputs GearWindow::Inputs() const {
    velra::gear::ViewInputs inputs;
    inputs.a = shown_;
    if (Comparing()) inputs.b = shownB_;
    if (const auto target = lookup_->CurrentTarget())
        inputs.target = velra::gear::ChartTarget{target->kind, target->value};
    inputs.climb = climb_->Inputs();
    inputs.fitA = fit_->A().Inputs();
    inputs.fitB = fit_->B().Inputs();
    inputs.axis = static_cast<velra::gear::ChartAxis>(chartAxis_->currentData().toInt());
    inputs.separator = separator_;
    return inputs;
}

void GearWindow::Compute() { view_ = velra::gear::ComputeView(Inputs()); }

void GearWindow::ShowSetup(const velra::gear::Setup& setup) {
    if (shown_ == setup) return;
    shown_ = setup;
    // A target speed converts to the set-up's unit before the look-up.
    lookup_->ShowSpeedUnit(setup.unit);
    Compute();
    model_.SetTable(view_.tableA, setup.unit);
    sorting_->RefreshColumnNames();
    ShowNearest();
    ShowComparison();
    ShowChart();
    ShowClimb();
    ShowFit();
    ShowFindContext();
    SizeColumns();
    summary_->setText(SummaryLine(view_.tableA.summary, setup.unit, separator_));
    SettleLayouts(*this);
}

void GearWindow::SizeColumns() {
    // The row header already names the gear, "50×17": the window leaves out
    // the teeth columns so that every figure fits beside the side panels on
    // a small screen. The exports keep them, and the sort list still sorts
    // by them. A reset of the model forgets hidden sections and sizes.
    for (const int column : {GearTableModel::Chainring, GearTableModel::Sprocket})
        table_->setColumnHidden(column, true);
    tableColumns_->SizeToContents();
    // The marks take the room that is left.
    table_->horizontalHeader()->setSectionResizeMode(GearTableModel::Marks, QHeaderView::Stretch);
}

void GearWindow::ShowNearest() {
    std::vector<int> rows;
    for (const velra::gear::NearGear& gear : view_.nearest) rows.push_back(gear.row);
    if (!rows.empty()) table_->scrollTo(proxy_.mapFromSource(model_.index(rows.front(), 0)));
    model_.SetHighlighted(rows);
    chart_->SetHighlightedRows(std::move(rows));
    lookup_->ShowNearest(view_.tableA, view_.nearest);
}

void GearWindow::ShowChart() {
    if (!view_.chart) return;
    // With a comparison, B is drawn below A on the same axis.
    chart_->SetChart(*view_.chart, shown_->unit, shown_->cadenceRpm);
    ShowChartSelection();
}

bool GearWindow::Comparing() const { return showCompare_->isChecked(); }

void GearWindow::ShowComparison() {
    if (view_.comparison) compare_->ShowComparison(view_.tableA, *view_.tableB, *view_.comparison);
    if (view_.fitA && view_.fitB) compare_->ShowFit(*view_.fitA, *view_.fitB);
}

void GearWindow::ShowFit() {
    fit_->A().ShowFigures(view_.fitA);
    fit_->B().ShowFigures(view_.fitB);
}

void GearWindow::CopyAToB() {
    if (!shown_) return;
    // The frame and derailleur go with the set-up.
    fit_->B().SetInputs(fit_->A().Inputs());
    compare_->FormB().Show(*shown_);
    FitChanged();
}

void GearWindow::SwapAAndB() {
    if (!shown_ || !shownB_) return;
    const velra::gear::Setup a = *shown_;
    const velra::gear::Setup b = *shownB_;
    const velra::gear::FitInputs fitA = fit_->A().Inputs();
    fit_->A().SetInputs(fit_->B().Inputs());
    fit_->B().SetInputs(fitA);
    form_->Show(b);
    compare_->FormB().Show(a);
    FitChanged();
}

std::optional<velra::gear::SetupDocument> GearWindow::CurrentDocument() const {
    const auto a = form_->CurrentSetup();
    if (!a) return std::nullopt;
    std::optional<velra::gear::Setup> b;
    if (Comparing()) {
        b = compare_->FormB().CurrentSetup();
        if (!b) return std::nullopt;
    }
    std::optional<velra::gear::FitInputs> fitB;
    if (b) fitB = fit_->B().Inputs();
    return velra::gear::SetupDocument{*a, b, climb_->Inputs(), fit_->A().Inputs(), fitB};
}

void GearWindow::ShowDocument(const velra::gear::SetupDocument& document) {
    // A file without climbing inputs leaves the panel's.
    if (document.climb && *document.climb != climb_->Inputs()) {
        climb_->SetInputs(*document.climb);
        ClimbChanged();
    }
    // A file without fit inputs leaves the panel's.
    const bool fitChanged = (document.fitA && *document.fitA != fit_->A().Inputs()) ||
                            (document.fitB && *document.fitB != fit_->B().Inputs());
    if (document.fitA) fit_->A().SetInputs(*document.fitA);
    if (document.fitB) fit_->B().SetInputs(*document.fitB);
    form_->Show(document.a);
    if (document.b) compare_->FormB().Show(*document.b);
    showCompare_->setChecked(document.b.has_value());
    if (fitChanged) FitChanged();
}

QStringList GearWindow::SetupLines() const {
    QStringList lines;
    // Each set-up's fit figures on the line under it.
    if (shown_) lines << SetupLine(QStringLiteral("A"), *shown_, separator_);
    if (view_.fitA) lines << FitLine(QStringLiteral("A"), *view_.fitA, separator_);
    if (Comparing() && shownB_) lines << SetupLine(QStringLiteral("B"), *shownB_, separator_);
    if (Comparing() && view_.fitB) lines << FitLine(QStringLiteral("B"), *view_.fitB, separator_);
    return lines;
}

void GearWindow::ShowChartSelection() {
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!current.isValid()) return chart_->SetSelected(std::nullopt);
    chart_->SetSelected(ChartGear{0, proxy_.mapToSource(current).row()});
}

void GearWindow::SelectGear(const ChartGear& gear) {
    // The table shows set-up A, the comparison table B's gears.
    if (gear.setupIndex != 0) return compare_->SelectGearOfB(gear.row);
    const QModelIndex index = proxy_.mapFromSource(model_.index(gear.row, 0));
    table_->selectRow(index.row());
    table_->scrollTo(index);
}

void GearWindow::ShowClimb() {
    // The panel shows its inputs in the units of set-up A's speed.
    const velra::gear::SpeedUnit unit = shown_ ? shown_->unit : velra::gear::Setup{}.unit;
    climb_->SetUnitSystem(velra::gear::SystemOf(unit));
    climb_->ShowReport(view_.climb, unit);
    if (shown_) model_.SetClimb(view_.climb.gears);
}

void GearWindow::ShowFindContext() {
    if (shown_) find_->SetContext(climb_->Inputs(), *shown_, fit_->A().Inputs().chainstayTenthMm);
}

void GearWindow::RestoreView(const velra::gear::KeptView& view, const QByteArray& geometry) {
    if (!restoreGeometry(geometry)) resize(kFirstSize.boundedTo(screen()->availableSize()));
    // The look-up's kinds are listed in their order.
    lookup_->SetKindIndex(static_cast<int>(view.targetKind));
    chartAxis_->setCurrentIndex(chartAxis_->findData(static_cast<int>(view.chartAxis)));
    showChart_->setChecked(view.chartShown);
    chartPane_->setVisible(view.chartShown);
    sorting_->Restore(view.groupedByChainring, view.sortColumn,
                      view.sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Said in a line at the foot of the window, not in a box: the window works as
// it should, each value replaced is shown in its field, and a rider who never
// edited the settings file can do nothing about it but set the value again.
// The line names the keys for the one who did edit it.
void GearWindow::NoteReplacedSettings(const std::vector<velra::gear::ReplacedSetting>& replaced) {
    if (replaced.empty()) return;
    auto* note = new QLabel(ReplacedSettingsText(replaced), statusBar());
    note->setObjectName(QStringLiteral("settingsNote"));
    note->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    note->setWordWrap(true);
    statusBar()->addWidget(note, 1);
}

void GearWindow::SaveView() {
    const velra::gear::KeptView view{
        sorting_->Grouped(),
        static_cast<velra::gear::TargetKind>(lookup_->KindIndex()),
        showChart_->isChecked(),
        static_cast<velra::gear::ChartAxis>(chartAxis_->currentData().toInt()),
        sorting_->Column(),
        sorting_->Order() == Qt::DescendingOrder};
    settings_.WriteView(view, saveGeometry());
}

void GearWindow::SaveSetup() {
    if (const auto state = form_->State()) {
        velra::gear::KeptSettings kept;
        kept.setupA = *state;
        settings_.Write(kept, velra::gear::SettingsPart::SetupA);
    }
}

void GearWindow::closeEvent(QCloseEvent* event) {
    if (!files_->MaySetAside()) return event->ignore();
    const bool settingsProblemTold = settings_.ProblemTold();
    SaveView();
    SaveSetup();
    // What waits for the pause after the last change is written now.
    settings_.WriteNow();
    // The settings cannot be kept, and the rider learns it only now: the
    // window stays open with its set-up, which may still be saved to a file.
    // The next close closes it.
    if (!settingsProblemTold && settings_.ProblemTold()) return event->ignore();
    QMainWindow::closeEvent(event);
}

}  // namespace velra::ui::gear
