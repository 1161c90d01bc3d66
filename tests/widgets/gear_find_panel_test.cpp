// The find panel with real widgets and typed keys: its list is the core's
// search for the inputs typed, a text that is not valid is marked and keeps
// the list, a search whose inputs were superseded or refused is never shown,
// and in the window the rows' chains are the fit panel's.
#include "core/gear/find/find.h"
#include "core/gear/fit/figures.h"
#include "tests/widgets/find_panel_fixture.h"
#include "tests/widgets/gear_window_find_fixture.h"
#include "ui/gear/find_panel.h"
#include "ui/gear/fit_panel.h"
#include "ui/gear/texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <vector>

namespace velra::ui::gear {
namespace {

using namespace Qt::Literals::StringLiterals;
using velra::gear::DriveKind;
using velra::gear::FindInputs;
using velra::gear::Use;

// The four 10-speed mountain-bike cassettes of the catalogue with one ring
// of 28 to 56 teeth or the catalogue's 1× 24 and 26, on the flat: 124
// candidates. The one derailleur class for 10 speeds and one ring that
// takes a mountain-bike cassette of 36 T (the freeride short cage: 36 T,
// 25 T of capacity) takes 11-13-15-17-19-21-24-28-32-36 alone, 36 − 11 =
// 25 T; the 11-42 and 11-46 cassettes, 93 drivetrains, are left out. The
// set-up's wheel of 2096 mm, crank 170 mm, in km/h.
velra::gear::FindChoices TenSpeedMtb() {
    velra::gear::FindChoices choices;
    choices.rings = 1;
    choices.speeds = 10;
    choices.use = Use::Mtb;
    choices.drive = DriveKind::Derailleur;
    return choices;
}

velra::gear::ClimbInputs Flat() {
    velra::gear::ClimbInputs climb;
    climb.gradientPercent = 0;
    return climb;
}

TEST_F(FindPanelTest, ListsTheSearchOfTheTypedInputsWithTheFiguresOfTheTable) {
    SetChoices(TenSpeedMtb());
    SetContext(Flat(), velra::gear::Setup{});
    Type(Field(u"登坂の最低ケイデンス (rpm)"_s), u"30"_s);
    Type(Field(u"最高速"_s), u"55"_s);
    Type(Field(u"最高速のケイデンス (rpm)"_s), u"100"_s);
    Type(Field(u"許せる最大ステップ (%)"_s), u"25"_s);
    WaitForSearch(panel);

    FindInputs expected;
    expected.climb = Flat();
    expected.lowestCadenceRpm = 30;
    expected.topSpeedMilli = 55000;
    expected.topCadenceRpm = 100;
    expected.rings = 1;
    expected.speeds = 10;
    expected.use = Use::Mtb;
    expected.drive = DriveKind::Derailleur;
    expected.maxStepTenthPercent = 250;
    ASSERT_TRUE(panel.ShownInputs().has_value());
    EXPECT_EQ(*panel.ShownInputs(), expected);

    // Every row is the core's for the same inputs, figure by figure.
    const velra::gear::FindResult found = velra::gear::FindDrivetrains(expected);
    ASSERT_EQ(Rows()->model()->rowCount(), static_cast<int>(found.drivetrains.size()));
    for (int row = 0; row < Rows()->model()->rowCount(); ++row) {
        const auto& f = found.drivetrains[static_cast<std::size_t>(row)].figures;
        EXPECT_EQ(Cell(row, FindRowsModel::ClimbCadence), FigureText(f.climbCadence, '.'));
        EXPECT_EQ(Cell(row, FindRowsModel::TopSpeed), FigureText(f.topSpeed, '.'));
        EXPECT_EQ(Cell(row, FindRowsModel::Range), FigureText(f.rangePercent, '.'));
        EXPECT_EQ(Cell(row, FindRowsModel::LargestStep), FigureText(*f.largestStep, '.'));
        EXPECT_EQ(Cell(row, FindRowsModel::MeanStep), FigureText(*f.meanStep, '.'));
        EXPECT_EQ(Cell(row, FindRowsModel::DistinctGears), QString::number(f.distinctGears));
        EXPECT_EQ(Cell(row, FindRowsModel::Capacity), QString::number(*f.capacityNeeded));
    }

    // By hand: at 100 rpm on 11 teeth a ring of r teeth rolls r ÷ 11 ×
    // 2.096 m × 6000 an hour, r × 1.14327 km/h; 55 km/h needs r ≥ 48.1, and
    // 49 (56.02 km/h) to 56 qualify. Their range (36 ÷ 11) and steps are the
    // cassette's, the same for all: fewest teeth first, 49 before 56.
    ASSERT_EQ(Rows()->model()->rowCount(), 8);
    EXPECT_EQ(Cell(0, FindRowsModel::Drivetrain), u"1× 49 / 10s 11～36"_s);
    EXPECT_EQ(Cell(7, FindRowsModel::Drivetrain), u"1× 56 / 10s 11～36"_s);
    // 49 × 1.14327 = 56.020.
    EXPECT_EQ(Cell(0, FindRowsModel::TopSpeed), u"56.0"_s);
    // 36 ÷ 11 = 327.3 %.
    EXPECT_EQ(Cell(0, FindRowsModel::Range), u"327"_s);
    // 13 ÷ 11 − 1 = 18.18 %.
    EXPECT_EQ(Cell(0, FindRowsModel::LargestStep), u"18.2"_s);
    // (18.182 + 15.385 + 13.333 + 11.765 + 10.526 + 14.286 + 16.667 +
    // 14.286 + 12.5) ÷ 9 = 126.929 ÷ 9 = 14.10 %.
    EXPECT_EQ(Cell(0, FindRowsModel::MeanStep), u"14.1"_s);
    EXPECT_EQ(Cell(0, FindRowsModel::DistinctGears), u"10"_s);
    // One ring: 36 − 11 = 25 teeth to wrap.
    EXPECT_EQ(Cell(0, FindRowsModel::Capacity), u"25"_s);
    // No chainstay: no chain length.
    EXPECT_EQ(Cell(0, FindRowsModel::ChainLinks), u"—"_s);
    // The class that takes it, as the list of classes names it.
    EXPECT_EQ(Cell(0, FindRowsModel::Derailleur),
              u"10速 MTB フリーライド 1×、ショートケージ: スプロケット ≤ 36 T、キャパシティ 25 T"
              u"（目安）"_s);
    EXPECT_EQ(Cell(0, FindRowsModel::Misses), QString());
    EXPECT_EQ(
        panel.findChild<QLabel*>(u"findCounts"_s)->text(),
        u"登坂 %1 km/h、必要なレンジ %2 %。124 通りのうち、合うリアディレイラーの種類がない 93 "
        u"通りを除き、8 通りが条件を満たします。"_s.arg(FigureText(found.climbSpeed, '.'),
                                                        FigureText(found.neededRangePercent, '.')));
    EXPECT_TRUE(panel.findChild<QLabel*>(u"findRanking"_s)->text().startsWith(u"並び順"_s));
}

// The chain at set-up A's chainstay, 430.0 mm: 4300 ÷ 127 = 33.858 pitches
// between the centres of 49 and 36 teeth. Pitch radii 1 ÷ (2 sin(180° ÷ N)):
// 7.8039 and 5.7369, 2.0671 apart; the spans tilt β = asin(2.0671 ÷ 33.858)
// = 0.061089 rad and are each √(33.858² − 2.0671²) = 33.795 long. On the
// wheels (49 × (π + 2β) + 36 × (π − 2β)) ÷ 2π = 42.753 links; snug
// 42.753 + 2 × 33.795 = 110.343, with two more 112.343, up to even: 114.
TEST_F(FindPanelTest, EachRowShowsTheChainAtTheChainstayOfSetupA) {
    SetChoices(TenSpeedMtb());
    SetContext(Flat(), velra::gear::Setup{}, 4300);
    Type(Field(u"登坂の最低ケイデンス (rpm)"_s), u"30"_s);
    Type(Field(u"最高速"_s), u"55"_s);
    Type(Field(u"最高速のケイデンス (rpm)"_s), u"100"_s);
    WaitForSearch(panel);
    ASSERT_EQ(Cell(0, FindRowsModel::Drivetrain), u"1× 49 / 10s 11～36"_s);
    EXPECT_EQ(Cell(0, FindRowsModel::ChainLinks), u"114"_s);
}

TEST_F(FindPanelTest, ListsTheTenNearestWithWhatEachMissesWhenNoneQualifies) {
    velra::gear::FindChoices choices = TenSpeedMtb();
    choices.lowestCadenceRpm = 30;
    choices.topCadenceRpm = 100;
    // 56 × 1.14327 = 64.023 km/h at most: 65.5 is out of reach.
    choices.topSpeedMilli = 65500;
    SetChoices(choices);
    SetContext(Flat(), velra::gear::Setup{});
    WaitForSearch(panel);
    ASSERT_EQ(Rows()->model()->rowCount(), 10);
    EXPECT_EQ(Cell(0, FindRowsModel::Drivetrain), u"1× 56 / 10s 11～36"_s);
    // 64.0 shown, 65.5 − 64.0 = 1.5 short.
    EXPECT_EQ(Cell(0, FindRowsModel::Misses), u"最高速 64.0 km/h（65.5 に 1.5 足りない）"_s);
    // The nearest are all drivetrains a class takes.
    for (int row = 0; row < Rows()->model()->rowCount(); ++row)
        EXPECT_TRUE(Cell(row, FindRowsModel::Derailleur).startsWith(u"10速 MTB フリーライド"_s));
    EXPECT_TRUE(panel.findChild<QLabel*>(u"findRanking"_s)->text().contains(u"最も近い 10 通り"_s));
}

TEST_F(FindPanelTest, ATextThatIsNotValidSaysWhyAndKeepsTheList) {
    SetChoices(TenSpeedMtb());
    SetContext(Flat(), velra::gear::Setup{});
    WaitForSearch(panel);
    const auto shown = panel.ShownInputs();
    const int rows = Rows()->model()->rowCount();
    ASSERT_TRUE(shown.has_value());

    const struct {
        QString field;
        QString text;
        QString message;
    } cases[] = {
        // Typed key by key, every text on the way is not valid either.
        {u"登坂の最低ケイデンス (rpm)"_s, u"abc"_s,
         u"整数として読めません。ケイデンスは30～200 rpmの範囲で入力してください"_s},
        {u"登坂の最低ケイデンス (rpm)"_s, u"20"_s,
         u"ケイデンスは30～200 rpmの範囲で入力してください"_s},
        {u"最高速"_s, u"0.5"_s, u"速度は1～120 km/hの範囲で入力してください"_s},
        {u"許せる最大ステップ (%)"_s, u"0.5"_s,
         u"最大ステップは1～100 %の範囲で入力するか、空欄にしてください"_s},
        {u"許せる最大ステップ (%)"_s, u",5"_s,
         u"数として読めません（小数点は「.」）。最大ステップは1～100 %の範囲で入力するか、空欄にしてください"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit* edit = Field(c.field);
        const QString before = edit->text();
        Type(edit, c.text);
        EXPECT_EQ(edit->accessibleDescription(), c.message);
        EXPECT_FALSE(panel.Searching());
        EXPECT_EQ(panel.ShownInputs(), shown);
        EXPECT_EQ(Rows()->model()->rowCount(), rows);
        // Back to a valid text: the message goes. Typed key by key, "55"
        // passes through a valid "5", which is searched for too.
        Type(edit, before);
        EXPECT_EQ(edit->accessibleDescription(), QString());
        WaitForSearch(panel);
        EXPECT_EQ(panel.ShownInputs(), shown);
    }
    EXPECT_EQ(Choices(), TenSpeedMtb());
}

TEST_F(FindPanelTest, TheTopSpeedFollowsTheUnitOfSetupA) {
    SetContext(Flat(), velra::gear::Setup{});
    WaitForSearch(panel);
    velra::gear::Setup mph;
    mph.unit = velra::gear::SpeedUnit::Mph;
    SetContext(Flat(), mph);
    // 55 km/h ÷ 1.609344 km a mile = 34.175 mph, shown to a tenth.
    EXPECT_EQ(Field(u"最高速"_s)->text(), u"34.2"_s);
    EXPECT_EQ(Choices().topSpeedMilli, 34200);
    WaitForSearch(panel);
    EXPECT_EQ(panel.ShownInputs()->unit, velra::gear::SpeedUnit::Mph);
    // Back to km/h: the speed typed, not the converted one.
    SetContext(Flat(), velra::gear::Setup{});
    EXPECT_EQ(Field(u"最高速"_s)->text(), u"55"_s);
    WaitForSearch(panel);
}

// A search that waits, for lowest cadence 40, until the test lets it go:
// the rider types on while it runs.
class FindPanelStaleTest : public FindPanelTest {
  protected:
    FindPanelStaleTest()
        : FindPanelTest([this](const FindInputs& inputs) {
              ++calls;
              if (inputs.lowestCadenceRpm == 40) {
                  std::unique_lock lock(mutex);
                  opened.wait(lock, [this] { return open; });
              }
              return velra::gear::FindDrivetrains(inputs);
          }) {}
    ~FindPanelStaleTest() override {
        Open();
        WaitForSearch(panel);
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> calls = 0;
};

TEST_F(FindPanelStaleTest, ASupersededSearchIsNeverShown) {
    SetChoices(TenSpeedMtb());
    SetContext(Flat(), velra::gear::Setup{});
    WaitForSearch(panel);
    std::vector<int> shownCadences;
    QObject::connect(&panel, &FindPanel::ListShown, &panel,
                     [&] { shownCadences.push_back(panel.ShownInputs()->lowestCadenceRpm); });

    QLineEdit* cadence = Field(u"登坂の最低ケイデンス (rpm)"_s);
    Type(cadence, u"40"_s);
    // The search for 40 waits; "4" and "" on the way were never searched.
    QTest::qWait(50);
    EXPECT_TRUE(panel.Searching());
    Type(cadence, u"45"_s);
    QTest::qWait(50);
    EXPECT_TRUE(shownCadences.empty());
    Open();
    WaitForSearch(panel);
    EXPECT_EQ(shownCadences, std::vector<int>{45});
    EXPECT_EQ(panel.ShownInputs()->lowestCadenceRpm, 45);
    // The first list, 40 and 45.
    EXPECT_EQ(calls.load(), 3);
}

// The climb refused while the search for 40 runs: that search, for a climb
// no longer asked about, never fills the emptied list. Pedalled again, the
// same inputs are searched anew.
TEST_F(FindPanelStaleTest, ASearchForARefusedClimbIsNeverShown) {
    SetChoices(TenSpeedMtb());
    SetContext(Flat(), velra::gear::Setup{});
    WaitForSearch(panel);
    ASSERT_GT(Rows()->model()->rowCount(), 0);
    std::vector<int> shownCadences;
    QObject::connect(&panel, &FindPanel::ListShown, &panel,
                     [&] { shownCadences.push_back(panel.ShownInputs()->lowestCadenceRpm); });

    Type(Field(u"登坂の最低ケイデンス (rpm)"_s), u"40"_s);
    QTest::qWait(50);
    ASSERT_TRUE(panel.Searching());
    velra::gear::ClimbInputs noPower = Flat();
    noPower.powerW = 0;
    SetContext(noPower, velra::gear::Setup{});
    EXPECT_EQ(Rows()->model()->rowCount(), 0);
    EXPECT_EQ(panel.ShownInputs(), std::nullopt);
    Open();
    WaitForSearch(panel);
    EXPECT_TRUE(shownCadences.empty());
    EXPECT_EQ(Rows()->model()->rowCount(), 0);
    EXPECT_EQ(panel.ShownInputs(), std::nullopt);
    EXPECT_EQ(
        panel.findChild<QLabel*>(u"findCounts"_s)->text(),
        u"この登坂の出力ではペダルをこがないため、探せません。登坂タブの出力を確かめてください。"_s);

    SetContext(Flat(), velra::gear::Setup{});
    WaitForSearch(panel);
    EXPECT_EQ(shownCadences, std::vector<int>{40});
    EXPECT_GT(Rows()->model()->rowCount(), 0);
    // The first list, 40 refused unseen, 40 again.
    EXPECT_EQ(calls.load(), 3);
}

}  // namespace
}  // namespace velra::ui::gear

namespace velra::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The wrap method of the fit panel, written out on its own: the chain snug
// round the largest ring and sprocket, each carrying teeth × wrapped angle ÷
// 360° links, with the two spans tangent to both pitch circles of radius
// 12.7 ÷ (2 sin(180° ÷ N)) mm; two links more, up to an even count.
int WrapLinks(int ring, int sprocket, double chainstayMm) {
    constexpr double pitchMm = 12.7;
    constexpr double pi = std::numbers::pi;
    const int large = std::max(ring, sprocket);
    const int small = std::min(ring, sprocket);
    const double offsetMm =
        pitchMm / (2 * std::sin(pi / large)) - pitchMm / (2 * std::sin(pi / small));
    const double tilt = std::asin(offsetMm / chainstayMm);
    const double spans = 2 * std::sqrt(chainstayMm * chainstayMm - offsetMm * offsetMm) / pitchMm;
    const double onWheels = (large * (pi + 2 * tilt) + small * (pi - 2 * tilt)) / (2 * pi);
    return 2 * static_cast<int>(std::ceil((spans + onWheels + 2) / 2));
}

// Every row's chain and capacity at set-up A's chainstay, which follows the
// fit panel as typed: what the fit panel works out for the same set-up, and
// the wrap and the teeth worked out here, which a fault shared by the list
// and the fit panel cannot pass.
//
// The first row, 48-35 × 12–23, at 446.0 mm by hand: pitch radii 12.7 ÷
// (2 sin 3.75°) = 97.0902 and 12.7 ÷ (2 sin 7.8261°) = 46.6340 mm, 50.4561
// apart; β = asin(50.4561 ÷ 446) = 6.4958°; spans 2 × √(446² − 50.4561²) =
// 2 × 443.1368 mm = 69.7853 links; 48 × (180 + 12.9916) ÷ 360 = 25.7322 and
// 23 × (180 − 12.9916) ÷ 360 = 10.6700 on the wheels: snug 106.1875, + 2 =
// 108.19 → 110. The published formula says 4 × 446 ÷ 25.4 + 71 ÷ 2 + 2 =
// 107.74 → 108 here, so the column shows the wrap.
TEST_F(GearWindowFindTest, ARowsChainIsTheFitPanelsAtSetupAsChainstay) {
    Open();
    auto* fit = Child<ui::gear::FitPanel>("fit");
    Child<QTabWidget>("sidePanels")->setCurrentWidget(fit);
    ui::gear::Type(fit->A().findChild<QLineEdit*>(u"chainstay"_s), u"446"_s);
    ASSERT_EQ(State().a.fit.valid.chainstayTenthMm, 4460);
    // Derailleur drivetrains only: a hub's chain is the snug one.
    velra::gear::FindChoices choices = State().find.valid;
    choices.drive = velra::gear::DriveKind::Derailleur;
    ChooseFind(choices);
    QTableView* rows = ShownRows();
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->model()->rowCount(), 0);
    ASSERT_TRUE(Find()->ShownInputs().has_value());
    EXPECT_EQ(Find()->ShownInputs()->drive, velra::gear::DriveKind::Derailleur);
    EXPECT_EQ(Find()->ShownInputs()->chainstayTenthMm, 4460);
    auto* model = static_cast<ui::gear::FindRowsModel*>(rows->model());
    const auto cell = [&](int row, int column) {
        return model->index(row, column).data().toString();
    };
    ASSERT_EQ(cell(0, ui::gear::FindRowsModel::Drivetrain), u"2× 48-35 / 10s 12～23"_s);
    EXPECT_EQ(cell(0, ui::gear::FindRowsModel::ChainLinks), u"110"_s);
    for (int row = 0; row < model->rowCount(); ++row) {
        SCOPED_TRACE(cell(row, ui::gear::FindRowsModel::Drivetrain).toStdString());
        const velra::gear::Setup& setup = model->At(row).setup;
        ASSERT_TRUE(setup.hubRatioMilli.empty());
        const auto [ringMin, ringMax] =
            std::minmax_element(setup.chainrings.begin(), setup.chainrings.end());
        const auto [sprocketMin, sprocketMax] =
            std::minmax_element(setup.sprockets.begin(), setup.sprockets.end());
        const QString links = cell(row, ui::gear::FindRowsModel::ChainLinks);
        const QString capacity = cell(row, ui::gear::FindRowsModel::Capacity);
        EXPECT_EQ(links, QString::number(WrapLinks(*ringMax, *sprocketMax, 446.0)));
        // (largest − smallest ring) + (largest − smallest sprocket).
        EXPECT_EQ(capacity, QString::number(*ringMax - *ringMin + *sprocketMax - *sprocketMin));
        const velra::gear::FitFigures figures = velra::gear::FitFiguresOf(setup, State().a.fit.valid);
        EXPECT_EQ(links, QString::number(velra::gear::ChainLinks(figures)));
        EXPECT_EQ(capacity, QString::number(figures.capacityNeeded.value_or(-1)));
    }
}

// Alt+Q shows the find panel from any other tab, in Japanese; the English
// "Se&lect" is checked with the window's English captions.
TEST_F(GearWindowFindTest, AltQShowsThePanel) {
    ui::gear::GearWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* tabs = Child<QTabWidget>("sidePanels");
    EXPECT_EQ(tabs->tabText(tabs->indexOf(Find())), u"選ぶ(&Q)"_s);
    tabs->setCurrentWidget(Child<ui::gear::FitPanel>("fit"));
    QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(tabs->currentWidget(), Find());
}

TEST_F(GearWindowFindTest, TheFindChoicesAreKeptForTheNextWindow) {
    Open();
    ShownRows();
    QLineEdit* speed = ui::gear::Named<QLineEdit>(*Find(), u"最高速"_s);
    ui::gear::Type(speed, u"62.5"_s);
    Window()->close();
    form1.reset();
    ShowMainWindow();
    Open();
    EXPECT_EQ(ui::gear::Named<QLineEdit>(*Find(), u"最高速"_s)->text(), u"62.5"_s);
    EXPECT_EQ(State().find.valid.topSpeedMilli, 62500);
}

}  // namespace
}  // namespace velra::test
