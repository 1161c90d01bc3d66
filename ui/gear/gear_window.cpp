#include "ui/gear/gear_window.h"
#include "ui/common/utf8_text.h"

#include "core/gear/state/persist.h"
#include "core/gear/wording/bands.h"
#include "core/gear/wording/table.h"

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
#include "ui/gear/ladder_view.h"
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
#include <tuple>
#include <utility>

namespace velra::ui::gear {

namespace {

// The first size: room for the table, the chart and the climbing panel.
constexpr QSize kFirstSize{1260, 820};

}  // namespace

GearWindow::GearWindow(const MainWindowLink& mainWindow)
    : QMainWindow(mainWindow.owner, Qt::Window),
      mainWindowDrivetrain_(mainWindow.drivetrain),
      separator_(mainWindow.decimalSeparator),
      model_(separator_),
      proxy_(model_) {
    UseLanguageOfLocale();
    setObjectName(QStringLiteral("GearWindow"));
    // The title names the open file: the File menu sets it (BuildMenus).
    setFont(mainWindow.font);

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
    // The stored state is shown before the events are wired: opening the
    // window writes no settings, which would cost its first frame a file
    // write.
    const GearSettings::Kept kept = settings_.Read();
    const velra::gear::KeptSettings& stored = kept.read.settings;
    std::optional<Drivetrain> imported;
    if (!stored.setupA) imported = mainWindowDrivetrain_();
    state_ = velra::gear::StateFromSettings(stored, imported, separator_);
    kept_ = velra::gear::SettingsOf(state_);
    RestoreGeometry(kept.geometry);
    NoteReplacedSettings(kept.read.replaced);
    Render(std::nullopt);
    files_->StartUntitled();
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
    // The parts outlive this part of the window: their lists and selections
    // emptying as they go must not call back into it.
    for (QObject* part : findChildren<QObject*>()) part->disconnect(this);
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
    auto* modeCaption = new QLabel(Tr("描き方:"), chartPane_);
    chartMode_ = new QComboBox(chartPane_);
    chartMode_->setObjectName(QStringLiteral("chartMode"));
    chartMode_->setAccessibleName(Tr("グラフの描き方"));
    chartMode_->addItem(Tr("ギアごとの点"), static_cast<int>(velra::gear::ChartMode::Dots));
    chartMode_->addItem(Tr("ケイデンス帯"), static_cast<int>(velra::gear::ChartMode::CadenceBands));
    modeCaption->setBuddy(chartMode_);
    row->addSpacing(QFontMetrics(font()).height());
    row->addWidget(modeCaption);
    row->addWidget(chartMode_);
    row->addStretch(1);
    chart_ = new ChartView(chartPane_);
    chartGaps_ = new velra::ui::WrappedLabel(chartPane_);
    chartGaps_->setObjectName(QStringLiteral("chartGaps"));
    chartGaps_->setAccessibleDescription(Tr("ギアのない速度"));
    chartGaps_->setWordWrap(true);
    chartGaps_->setTextFormat(Qt::PlainText);
    chartGaps_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    chartGaps_->hide();
    // The shift pattern beside the chart, B's under A's while comparing.
    auto* chartAndLadders = new QHBoxLayout;
    chartAndLadders->addWidget(chart_, 1);
    auto* ladders = new QVBoxLayout;
    ladderA_ = new LadderView(separator_, chartPane_);
    ladderA_->setObjectName(QStringLiteral("ladderA"));
    ladderB_ = new LadderView(separator_, chartPane_);
    ladderB_->setObjectName(QStringLiteral("ladderB"));
    ladderB_->hide();
    ladders->addWidget(ladderA_, 1);
    ladders->addWidget(ladderB_, 1);
    chartAndLadders->addLayout(ladders);
    layout->addLayout(row);
    layout->addLayout(chartAndLadders, 1);
    layout->addWidget(chartGaps_);
    chartPane_->hide();
    return chartPane_;
}

void GearWindow::BuildMenus() {
    files_ = new SetupFileMenu(
        this, menuBar(), settings_, [this] { return velra::gear::DocumentOf(state_); },
        [this](const velra::gear::SetupDocument& document) {
            Act(velra::gear::OpenDocument{document});
        },
        separator_);
    exports_ = new ExportMenu(
        this, menuBar(), model_, proxy_, *chart_, [this] { return SetupLines(); },
        [this] { return state_.comparing ? view_.tableB : std::nullopt; }, separator_);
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
    using namespace velra::gear;
    for (SetupForm* form : {form_, &compare_->FormB()})
        connect(form, &SetupForm::Acted, this, &GearWindow::Act);
    connect(lookup_, &LookupPanel::Acted, this, &GearWindow::Act);
    connect(climb_, &ClimbPanel::Acted, this, &GearWindow::Act);
    connect(fit_, &FitPanel::Acted, this, &GearWindow::Act);
    connect(find_, &FindPanel::Acted, this, &GearWindow::Act);
    connect(sorting_, &SortControls::Acted, this, &GearWindow::Act);
    connect(form_, &SetupForm::ImportRequested, this, [this] {
        Act(ImportDrivetrain{Side::A, mainWindowDrivetrain_()});
    });
    connect(&compare_->FormB(), &SetupForm::ImportRequested, this, [this] {
        Act(ImportDrivetrain{Side::B, mainWindowDrivetrain_()});
    });
    connect(showChart_, &QAction::toggled, this,
            [this](bool shown) { Act(velra::gear::ShowChart{shown}); });
    connect(chartAxis_, &QComboBox::activated, this, [this] {
        Act(PickChartAxis{static_cast<ChartAxis>(chartAxis_->currentData().toInt())});
    });
    connect(chartMode_, &QComboBox::activated, this, [this] {
        Act(PickChartMode{static_cast<ChartMode>(chartMode_->currentData().toInt())});
    });
    connect(showCompare_, &QAction::toggled, this,
            [this](bool shown) { Act(SetComparing{shown}); });
    connect(compare_, &ComparePanel::GearOfBSelected, this, [this](int rowB) {
        chart_->SetSelected(ChartGear{1, rowB});
    });
    connect(compare_, &ComparePanel::CopyRequested, this, [this] { Act(CopyAToB{}); });
    connect(compare_, &ComparePanel::SwapRequested, this, [this] { Act(SwapAAndB{}); });
    connect(chart_, &ChartView::GearClicked, this, &GearWindow::SelectGear);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GearWindow::ShowChartSelection);
}

void GearWindow::Act(const velra::gear::Action& action) {
    Guarded([&] {
        velra::gear::State next = velra::gear::Apply(state_, action);
        // A widget's own echo of what the window showed it changes nothing.
        if (next == state_) return;
        const velra::gear::State before = std::exchange(state_, std::move(next));
        Render(before);
        Keep(before);
    });
}

void GearWindow::Render(const std::optional<velra::gear::State>& before) {
    using velra::gear::View;
    const std::optional<View> previous =
        before ? std::optional<View>(std::move(view_)) : std::nullopt;
    view_ = velra::gear::ComputeView(state_);
    const auto changed = [&](auto member) {
        return !previous || (*previous).*member != view_.*member;
    };
    const velra::gear::State& s = state_;
    const velra::gear::SpeedUnit unit = s.a.valid ? s.a.valid->unit : velra::gear::Setup{}.unit;
    const bool unitChanged = !before || !before->a.valid || before->a.valid->unit != unit;

    form_->Show(s.a, view_.formA);
    compare_->FormB().Show(s.b, view_.formB);
    lookup_->Show(s.target, view_.targetProblem);
    climb_->Show(s.climb, view_.climbForm);
    fit_->A().Show(s.a.fit, view_.fitFormA, view_.fitA);
    fit_->B().Show(s.b.fit, view_.fitFormB, view_.fitB);
    find_->Show(s.find, view_.findForm);

    const bool comparingChanged = !before || before->comparing != s.comparing;
    if (comparingChanged) {
        showCompare_->setChecked(s.comparing);
        compare_->setVisible(s.comparing);
        fit_->ShowB(s.comparing);
    }
    if (!before || before->chartShown != s.chartShown) {
        showChart_->setChecked(s.chartShown);
        chartPane_->setVisible(s.chartShown);
        // A pane that was hidden gets no height of its own: split evenly.
        if (s.chartShown && before) {
            const int height = tableChartSplit_->height();
            tableChartSplit_->setSizes({height / 2, height - height / 2});
        }
    }
    chartAxis_->setCurrentIndex(chartAxis_->findData(static_cast<int>(s.chartAxis)));
    chartMode_->setCurrentIndex(chartMode_->findData(static_cast<int>(s.chartMode)));
    // Bars lie on a speed axis: the gear figure's axis has no say over them.
    chartAxis_->setEnabled(s.chartMode == velra::gear::ChartMode::Dots);

    if (changed(&View::tableA) || unitChanged) ShowTable(s);
    if (changed(&View::tableA) || changed(&View::formA) || unitChanged) ShowSummary(s);
    sorting_->Show(s.order);
    if (changed(&View::tableA) || changed(&View::climb) || changed(&View::climbB) || unitChanged) {
        climb_->ShowReport(view_.climb, unit, view_.climbB,
                           s.b.valid ? s.b.valid->unit : velra::gear::Setup{}.unit);
        if (s.a.valid) model_.SetClimb(view_.climb.gears);
    }
    if (changed(&View::tableA) || changed(&View::nearest)) ShowNearest();
    if (changed(&View::comparison) || changed(&View::tableB) || changed(&View::climbB) ||
        changed(&View::fitA) || changed(&View::fitB) || comparingChanged)
        ShowComparison();
    if (changed(&View::formA) || changed(&View::formB) || comparingChanged) {
        // The comparison is of both set-ups: a refused field of either makes
        // it the last valid ones'.
        QStringList notes;
        for (const auto& [name, entry, form] :
             {std::tuple{"A", &s.a, &view_.formA}, std::tuple{"B", &s.b, &view_.formB}})
            if (s.comparing && form->stale && entry->valid)
                notes << ToQString(
                    velra::gear::StaleNote(name, *entry->valid, separator_, WindowLanguage()));
        compare_->ShowStale(notes.join(QLatin1Char('\n')));
    }
    if (changed(&View::chart) || unitChanged) ShowChart();
    if (changed(&View::patternA) || changed(&View::patternB) || comparingChanged) ShowPatterns();
    if (comparingChanged && before) KeepPartsWide();
    SettleLayouts(*this);
}

void GearWindow::ShowTable(const velra::gear::State& state) {
    if (!state.a.valid) return;
    const velra::gear::Setup& setup = *state.a.valid;
    model_.SetTable(view_.tableA, setup.unit);
    sorting_->RefreshColumnNames();
    SizeColumns();
}

void GearWindow::ShowSummary(const velra::gear::State& state) {
    if (!state.a.valid) return;
    const velra::gear::Setup& setup = *state.a.valid;
    const QString line = SummaryLine(view_.tableA.summary, setup.unit, separator_);
    const bool stale = view_.formA.stale;
    model_.SetStale(stale);
    // The note comes first: a screen reader and a glance take it before the
    // figures it qualifies.
    summary_->setText(
        stale ? ToQString(velra::gear::StaleNote("A", setup, separator_, WindowLanguage())) +
                    QLatin1Char('\n') + line
              : line);
}

void GearWindow::Keep(const velra::gear::State& before) {
    using velra::gear::SettingsPart;
    const velra::gear::KeptSettings now = velra::gear::SettingsOf(state_);
    // A set-up form with a refused field keeps the set-up kept before.
    if (now.setupA && now.setupA != kept_.setupA) {
        settings_.Write(now, SettingsPart::SetupA);
        kept_.setupA = now.setupA;
    }
    if (now.climb != kept_.climb) settings_.Write(now, SettingsPart::Climb);
    if (now.fitA != kept_.fitA || now.fitB != kept_.fitB) settings_.Write(now, SettingsPart::Fit);
    if (now.find != kept_.find) settings_.Write(now, SettingsPart::Find);
    if (now.view != kept_.view) SaveView();
    const std::optional<velra::gear::KeptSetup> setupA = kept_.setupA;
    kept_ = now;
    kept_.setupA = setupA;

    // The document is the set-up forms, B's while it is compared, the
    // climbing inputs taken and the fit inputs taken.
    const auto formsOnly = [](velra::gear::SetupEntry entry) {
        entry.fit = {};
        return entry;
    };
    if (formsOnly(before.a) != formsOnly(state_.a) || formsOnly(before.b) != formsOnly(state_.b) ||
        before.comparing != state_.comparing || before.climb.valid != state_.climb.valid ||
        before.a.fit.valid != state_.a.fit.valid || before.b.fit.valid != state_.b.fit.valid)
        files_->DocumentEdited();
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
    chart_->SetChart(*view_.chart, state_.a.valid->unit, state_.a.valid->cadenceRpm);
    QStringList gaps;
    for (const std::string& text :
         velra::gear::BandCoverageTexts(*view_.chart, separator_, WindowLanguage()))
        gaps.append(ToQString(text));
    chartGaps_->setText(gaps.join(QLatin1Char('\n')));
    chartGaps_->setVisible(!gaps.isEmpty());
    ShowChartSelection();
}

void GearWindow::ShowPatterns() {
    ladderB_->setVisible(view_.patternB.has_value());
    if (!view_.patternA) return;
    const QString title = Tr("変速パターン");
    if (!view_.patternB) return ladderA_->ShowPattern(title, *view_.patternA);
    // While comparing each ladder names its set-up.
    const QString dash = QStringLiteral(" — ");
    ladderA_->ShowPattern(title + dash + Tr("設定 A"), *view_.patternA);
    ladderB_->ShowPattern(title + dash + Tr("設定 B"), *view_.patternB);
}

void GearWindow::ShowComparison() {
    if (view_.comparison && view_.climbB && view_.climbCadence)
        compare_->ShowComparison(view_.tableA, *view_.tableB, *view_.comparison,
                                 view_.climbB->gears, *view_.climbCadence);
    if (view_.fitA && view_.fitB) compare_->ShowFit(*view_.fitA, *view_.fitB);
}

QStringList GearWindow::SetupLines() const {
    QStringList lines;
    // Each set-up's fit figures on the line under it.
    if (state_.a.valid) lines << SetupLine(QStringLiteral("A"), *state_.a.valid, separator_);
    if (view_.fitA) lines << FitLine(QStringLiteral("A"), *view_.fitA, separator_);
    if (state_.comparing && state_.b.valid)
        lines << SetupLine(QStringLiteral("B"), *state_.b.valid, separator_);
    if (state_.comparing && view_.fitB)
        lines << FitLine(QStringLiteral("B"), *view_.fitB, separator_);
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

void GearWindow::RestoreGeometry(const QByteArray& geometry) {
    if (!restoreGeometry(geometry)) resize(kFirstSize.boundedTo(screen()->availableSize()));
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
    settings_.WriteView(velra::gear::SettingsOf(state_).view, saveGeometry());
}

void GearWindow::closeEvent(QCloseEvent* event) {
    if (!files_->MaySetAside()) return event->ignore();
    const bool settingsProblemTold = settings_.ProblemTold();
    SaveView();
    const velra::gear::KeptSettings now = velra::gear::SettingsOf(state_);
    if (now.setupA) settings_.Write(now, velra::gear::SettingsPart::SetupA);
    // What waits for the pause after the last change is written now.
    settings_.WriteNow();
    // The settings cannot be kept, and the rider learns it only now: the
    // window stays open with its set-up, which may still be saved to a file.
    // The next close closes it.
    if (!settingsProblemTold && settings_.ProblemTold()) return event->ignore();
    QMainWindow::closeEvent(event);
}

}  // namespace velra::ui::gear
