// A row of the find list put into a set-up in the window: its gears only,
// on set-up A's wheel and crank, with the set-up's own cadence and speed;
// into B with A's frame, at which its chain was worked out. And a climb the
// search refuses empties the list, so that no row found for another climb
// can be put into a set-up.
#include "core/gear/setup.h"
#include "tests/widgets/gear_window_find_fixture.h"
#include "ui/gear/find_rows_model.h"
#include "ui/gear/fit_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <optional>
#include <vector>

namespace velra::test {
namespace {

using namespace Qt::Literals::StringLiterals;
using ui::gear::FindRowsModel;

// Set-up A on 28-622, π × (622 + 2 × 28) = π × 678 = 2129.9998 → 2130 mm,
// with a 172.5 mm crank, 85 rpm and 32.5 km/h; B on a typed roll-out of its
// own with a 175 mm crank, 95 rpm and 40 km/h. The search: one ring with the
// 10-speed mountain-bike cassettes, of which a derailleur class takes
// 11-13-15-17-19-21-24-28-32-36 alone, 55 km/h at 100 rpm, 30 rpm on the
// climb at least. At 100 rpm on 11 teeth a ring of r teeth rolls r ÷ 11 ×
// 2.130 m × 6000 an hour, r × 1.16182 km/h: 47 teeth give 54.6, 48 give
// 55.8 km/h, so 48 to 56 qualify, alike in range and steps, and 48, with
// the fewest teeth, comes first. Its chain at A's 446 mm: 4460 ÷ 127 =
// 35.118 pitches between the centres; pitch radii 1 ÷ (2 sin (180° ÷ N))
// 7.6449 and 5.7369, 1.9080 apart; β = asin(1.9080 ÷ 35.118) = 0.054359
// rad; spans 2 × √(35.118² − 1.9080²) = 70.132; on the wheels (48 × (π +
// 2β) + 36 × (π − 2β)) ÷ 2π = 42.208; snug 112.340, with two more 114.340,
// up to even: 116.
TEST_F(GearWindowFindTest, ARowBringsItsGearsOnlyIntoBWithTheComparisonAndOnCommandIntoA) {
    Open();
    TypeTyre(FormA(), u"28-622"_s);
    ChooseCrank(FormA(), 1725);
    TypeIn(FormA(), "cadence", u"85"_s);
    TypeIn(FormA(), "speed", u"32.5"_s);
    auto* fit = Child<ui::gear::FitPanel>("fit");
    ui::gear::Type(fit->A().findChild<QLineEdit*>(u"chainstay"_s), u"446"_s);
    Child<QAction>("showCompare")->setChecked(true);
    TypeIn(FormB(), "chainrings", u"50-34"_s);
    TypeIn(FormB(), "sprockets", u"11-12-13-14-15-17-19-21-24-28"_s);
    TypeIn(FormB(), "circumference", u"2105"_s);
    ChooseCrank(FormB(), 1750);
    TypeIn(FormB(), "cadence", u"95"_s);
    TypeIn(FormB(), "speed", u"40"_s);
    ui::gear::Type(fit->B().findChild<QLineEdit*>(u"chainstay"_s), u"405"_s);
    ASSERT_EQ(FormA()->CurrentSetup()->tyre, (velra::gear::TyreSize{28, 622}));
    ASSERT_EQ(FormB()->CurrentSetup()->cadenceRpm, 95);
    ASSERT_EQ(State().b.fit.valid.chainstayTenthMm, 4050);

    SearchOneRingTenSpeeds();
    QTableView* rows = ShownRows();
    ASSERT_NE(rows, nullptr);
    auto* model = static_cast<FindRowsModel*>(rows->model());
    ASSERT_EQ(model->rowCount(), 9);
    const auto cell = [&](int column) { return model->index(0, column).data().toString(); };
    ASSERT_EQ(cell(FindRowsModel::Drivetrain), u"1× 48 / 10s 11～36"_s);
    ASSERT_EQ(cell(FindRowsModel::ChainLinks), u"116"_s);

    const std::optional<velra::gear::Setup> a = FormA()->CurrentSetup();
    rows->setFocus();
    rows->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_TRUE(Child<QAction>("showCompare")->isChecked());
    EXPECT_TRUE(Child("comparePanel")->isVisible());
    const velra::gear::Setup intoB{.chainrings = {48},
                                   .sprockets = {11, 13, 15, 17, 19, 21, 24, 28, 32, 36},
                                   .circumferenceMm = 2130,
                                   .tyre = velra::gear::TyreSize{28, 622},
                                   .crankTenthMm = 1725,
                                   .cadenceRpm = 95,
                                   .speedMilli = 40000,
                                   .unit = velra::gear::SpeedUnit::Kmh,
                                   .hubRatioMilli = {}};
    EXPECT_EQ(FormB()->CurrentSetup(), intoB);
    // The size, not a typed roll-out of its circumference.
    EXPECT_EQ(TyreText(FormB()), u"28-622 (700×28C, 28×1.10)   2130 mm"_s);
    EXPECT_EQ(FormB()->findChild<QLineEdit*>(u"cadence"_s)->text(), u"95"_s);
    EXPECT_EQ(FormB()->findChild<QLineEdit*>(u"speed"_s)->text(), u"40"_s);
    // B's frame is now A's, at which the row's chain was worked out.
    EXPECT_EQ(State().b.fit.valid, State().a.fit.valid);
    EXPECT_EQ(State().b.fit.valid.chainstayTenthMm, 4460);
    // By the formula too: 2 × (2 × 446 ÷ 25.4 + (48 + 36) ÷ 4 + 1) = 114.24
    // → 116.
    const QString figuresB = fit->B().findChild<QLabel*>(u"fitFigures"_s)->text();
    EXPECT_TRUE(figuresB.contains(u"116 リンク"_s)) << figuresB.toStdString();
    const QString compared = Child<QLabel>("compareFit")->text();
    EXPECT_TRUE(compared.contains(u"B 116 リンク"_s)) << compared.toStdString();
    EXPECT_EQ(FormA()->CurrentSetup(), a);

    // B's frame of its own again: making the row A keeps both frames.
    ui::gear::Type(fit->B().findChild<QLineEdit*>(u"chainstay"_s), u"405"_s);
    QTest::mouseClick(Child<QPushButton>("findToA"), Qt::LeftButton);
    const velra::gear::Setup intoA{.chainrings = {48},
                                   .sprockets = {11, 13, 15, 17, 19, 21, 24, 28, 32, 36},
                                   .circumferenceMm = 2130,
                                   .tyre = velra::gear::TyreSize{28, 622},
                                   .crankTenthMm = 1725,
                                   .cadenceRpm = 85,
                                   .speedMilli = 32500,
                                   .unit = velra::gear::SpeedUnit::Kmh,
                                   .hubRatioMilli = {}};
    EXPECT_EQ(FormA()->CurrentSetup(), intoA);
    EXPECT_EQ(TyreText(FormA()), u"28-622 (700×28C, 28×1.10)   2130 mm"_s);
    EXPECT_EQ(State().a.fit.valid.chainstayTenthMm, 4460);
    EXPECT_EQ(State().b.fit.valid.chainstayTenthMm, 4050);
    EXPECT_EQ(FormB()->CurrentSetup(), intoB);
}

// B's form holding no set-up, B is made from A as copying A would: A's
// cadence and speed with the row's gears.
TEST_F(GearWindowFindTest, ARowGoesIntoACopyOfAWhenBHoldsNoSetup) {
    Open();
    TypeIn(FormA(), "cadence", u"85"_s);
    TypeIn(FormA(), "speed", u"32.5"_s);
    Child<QAction>("showCompare")->setChecked(true);
    TypeIn(FormB(), "cadence", u"abc"_s);
    ASSERT_EQ(FormB()->CurrentSetup(), std::nullopt);
    SearchOneRingTenSpeeds();
    QTableView* rows = ShownRows();
    ASSERT_NE(rows, nullptr);
    auto* model = static_cast<FindRowsModel*>(rows->model());
    ASSERT_GT(model->rowCount(), 0);
    rows->setCurrentIndex(model->index(0, 0));
    QTest::mouseClick(Child<QPushButton>("findToB"), Qt::LeftButton);
    const auto a = FormA()->CurrentSetup();
    const auto b = FormB()->CurrentSetup();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->cadenceRpm, 85);
    EXPECT_EQ(b->speedMilli, 32500);
    EXPECT_EQ(b->circumferenceMm, a->circumferenceMm);
    EXPECT_EQ(b->crankTenthMm, a->crankTenthMm);
    EXPECT_EQ(b->chainrings, model->At(0).setup.chainrings);
    EXPECT_EQ(b->sprockets, model->At(0).setup.sprockets);
    EXPECT_NE(a->sprockets, b->sprockets);
}

// No power on the climb: no gear is pedalled, so the search refuses it. The
// list of the climb pedalled before goes with its ranking, and neither its
// buttons nor Enter put anything into a set-up; with power again it comes
// back.
TEST_F(GearWindowFindTest, ARefusedClimbLeavesNoRowToChoose) {
    Open();
    QTableView* rows = ShownRows();
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->model()->rowCount(), 0);
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 0));
    auto* toB = Child<QPushButton>("findToB");
    auto* toA = Child<QPushButton>("findToA");
    ASSERT_TRUE(toB->isEnabled() && toA->isEnabled());
    const std::optional<velra::gear::Setup> a = FormA()->CurrentSetup();
    const std::optional<velra::gear::Setup> b = FormB()->CurrentSetup();
    auto* power = ui::gear::Named<QLineEdit>(*Child("climb"), u"出力 (W)"_s);

    ui::gear::Type(power, u"0"_s);
    EXPECT_EQ(rows->model()->rowCount(), 0);
    EXPECT_FALSE(toB->isEnabled());
    EXPECT_FALSE(toA->isEnabled());
    EXPECT_EQ(Find()->ShownInputs(), std::nullopt);
    EXPECT_EQ(Find()->findChild<QLabel*>(u"findRanking"_s)->text(), QString());
    EXPECT_EQ(
        Find()->findChild<QLabel*>(u"findCounts"_s)->text(),
        u"この登坂の出力ではペダルをこがないため、探せません。登坂タブの出力を確かめてください。"_s);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Return);
    // Whatever was searching when the climb was refused shows nothing.
    ui::gear::WaitForSearch(*Find());
    EXPECT_EQ(rows->model()->rowCount(), 0);
    EXPECT_FALSE(Child<QAction>("showCompare")->isChecked());
    EXPECT_EQ(FormA()->CurrentSetup(), a);
    EXPECT_EQ(FormB()->CurrentSetup(), b);

    ui::gear::Type(power, u"250"_s);
    ui::gear::WaitForSearch(*Find());
    EXPECT_GT(rows->model()->rowCount(), 0);
    ASSERT_TRUE(Find()->ShownInputs().has_value());
    EXPECT_EQ(Find()->ShownInputs()->climb.powerW, 250);
    EXPECT_TRUE(Find()->findChild<QLabel*>(u"findCounts"_s)->text().contains(u"通りのうち"_s));
    EXPECT_TRUE(Find()->findChild<QLabel*>(u"findRanking"_s)->text().startsWith(u"並び順"_s));
}

}  // namespace
}  // namespace velra::test
