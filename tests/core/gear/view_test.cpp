// The gear window's view model: each part of what the window shows is worked
// out for the right set-up, and only where there is something to show.
#include "core/gear/view/view.h"

#include "core/gear/catalogue/catalogue.h"
#include "tests/core/gear/climb_speeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace velra::gear {
namespace {

// One ring of 50 on 11 to 28, a 2096 mm wheel: in the ladder the largest
// sprocket comes first, so rows 0 to 3 are 50 × 28, 24, 21 and 19.
Setup OneRing() {
    Setup setup;
    setup.chainrings = {50};
    return setup;
}

Setup TwoRings() {
    Setup setup;
    setup.chainrings = {40, 30};
    setup.sprockets = {12, 16, 20};
    return setup;
}

TEST(GearView, WithoutSetUpAOnlyTheClimbingFiguresStand) {
    const View view = ComputeView(ViewInputs{});
    EXPECT_TRUE(view.tableA.rows.empty());
    EXPECT_TRUE(view.nearest.empty());
    EXPECT_FALSE(view.chart.has_value());
    EXPECT_FALSE(view.comparison.has_value());
    // Pedalling at the default inputs, with no gear to name.
    EXPECT_EQ(view.climb.speed.motion, Motion::Pedalling);
    EXPECT_TRUE(view.climb.gears.empty());
    EXPECT_FALSE(view.climb.answer.has_value());
    EXPECT_EQ(view.climb.gradients.size(), static_cast<std::size_t>(kGradientTableRows));
}

TEST(GearView, TheTargetFindsTheNearestGearsOfA) {
    ViewInputs inputs;
    inputs.a = OneRing();
    inputs.b = TwoRings();
    inputs.target = ChartTarget{TargetKind::GearInches, 60};
    const View view = ComputeView(inputs);
    ASSERT_EQ(view.tableA.rows.size(), 10u);
    // 50 ÷ s × 2096 ÷ π ÷ 25.4: 50 × 21 is 62.54 in (2.54 off 60), 50 × 24
    // 54.72 (5.28 off), 50 × 19 69.12 (9.12 off); B's gears do not count.
    ASSERT_EQ(view.nearest.size(), 3u);
    EXPECT_EQ(view.nearest[0].row, 2);
    EXPECT_EQ(view.nearest[1].row, 1);
    EXPECT_EQ(view.nearest[2].row, 3);
    // (62.54 − 60) ÷ 60 = 4.2 %.
    EXPECT_EQ(view.nearest[0].differencePercent, (Decimal{42, 1}));
    ASSERT_TRUE(view.chart.has_value());
    EXPECT_TRUE(view.chart->targetX.has_value());
}

TEST(GearView, SetUpBBringsItsTableTheComparisonAndItsLanes) {
    ViewInputs inputs;
    inputs.a = OneRing();
    const View alone = ComputeView(inputs);
    EXPECT_FALSE(alone.tableB.has_value());
    EXPECT_FALSE(alone.comparison.has_value());
    ASSERT_TRUE(alone.chart.has_value());
    EXPECT_EQ(alone.chart->lanes.size(), 1u);

    inputs.b = TwoRings();
    const View compared = ComputeView(inputs);
    ASSERT_TRUE(compared.tableB.has_value());
    EXPECT_EQ(compared.tableB->rows.size(), 6u);  // 2 rings × 3 sprockets
    ASSERT_TRUE(compared.comparison.has_value());
    EXPECT_EQ(compared.comparison->matches.size(), 6u);
    // A's ring above B's two, largest first.
    ASSERT_EQ(compared.chart->lanes.size(), 3u);
    EXPECT_EQ(compared.chart->lanes[0].label, "A 50T");
    EXPECT_EQ(compared.chart->lanes[1].label, "B 40T");
    EXPECT_EQ(compared.chart->lanes[2].label, "B 30T");
    // The axis follows the inputs.
    inputs.axis = ChartAxis::Development;
    EXPECT_EQ(ComputeView(inputs).chart->axis, ChartAxis::Development);
}

// Each set-up's shift pattern, or why it has none. B, 40-30 on 12-16-20:
// ⌈3/4⌉ = 1 cross-chained gear at each end, so 30 rides 20 and 16, 40 rides
// 16 and 12; from 30 × 20 every move lands on 40 × 20, cross-chained, so the
// rider shifts at 30 × 16 to 40 × 16 with the rear as it is.
TEST(GearView, EachSetupCarriesItsShiftPattern) {
    ViewInputs inputs;
    inputs.a = OneRing();
    const View alone = ComputeView(inputs);
    ASSERT_TRUE(alone.patternA.has_value());
    EXPECT_EQ(std::get<PatternRefusal>(*alone.patternA), PatternRefusal::OneRing);
    EXPECT_FALSE(alone.patternB.has_value());

    inputs.b = TwoRings();
    const View compared = ComputeView(inputs);
    ASSERT_TRUE(compared.patternB.has_value());
    const auto& pattern = std::get<ShiftPattern>(*compared.patternB);
    ASSERT_EQ(pattern.rungs.size(), 4u);
    EXPECT_EQ(pattern.rungs[1].sprocket, 16);
    EXPECT_EQ(pattern.rungs[2].chainring, 40);
    EXPECT_EQ(pattern.rungs[2].sprocket, 16);
    EXPECT_EQ(pattern.frontShifts, (std::vector<FrontShift>{{1, 2, 0}}));
}

TEST(GearView, TheClimbIsForAsGearsAtItsWheelAndUnit) {
    ViewInputs inputs;
    inputs.a = OneRing();
    inputs.b = TwoRings();
    const View kmh = ComputeView(inputs);
    ASSERT_EQ(kmh.climb.gears.size(), kmh.tableA.rows.size());
    for (std::size_t i = 0; i < kmh.climb.gears.size(); ++i) {
        EXPECT_EQ(kmh.climb.gears[i].chainring, kmh.tableA.rows[i].chainring) << i;
        EXPECT_EQ(kmh.climb.gears[i].sprocket, kmh.tableA.rows[i].sprocket) << i;
    }
    // The same climb in mph: 1.609344 km to the mile.
    inputs.a->unit = SpeedUnit::Mph;
    const View mph = ComputeView(inputs);
    // Each is rounded to a tenth: they agree within the two roundings.
    EXPECT_NEAR(mph.climb.speedInUnit.value(), kmh.climb.speedInUnit.value() / 1.609344, 0.1);
    // On a 2200 mm wheel instead of 2096 mm the cranks turn 2096 ÷ 2200 as
    // fast at the same speed.
    inputs.a->circumferenceMm = 2200;
    const View larger = ComputeView(inputs);
    EXPECT_NEAR(larger.climb.gears[0].rpm.value(), mph.climb.gears[0].rpm.value() * 2096 / 2200,
                0.1);
}

// The rider holds 5 m/s on 4 % whatever the gears; each set-up turns its
// own gears at that speed: 60000 × 5 ÷ (C × ring ÷ sprocket) rpm.
TEST(GearView, WhileComparingBClimbsTheSameClimbInItsOwnGears) {
    ViewInputs inputs;
    inputs.climb = {.gradientPercent = 4, .powerW = test::kWattsFor5On4};
    gear::Setup a;
    a.chainrings = {34};
    a.sprockets = {11, 17, 25, 32};
    a.circumferenceMm = 2100;
    inputs.a = a;
    EXPECT_FALSE(ComputeView(inputs).climbB.has_value()) << "B only while comparing";
    EXPECT_FALSE(ComputeView(inputs).climbCadence.has_value());

    // B a copy of A: the same figures, and no difference.
    inputs.b = a;
    const View copy = ComputeView(inputs);
    ASSERT_TRUE(copy.climbB.has_value());
    EXPECT_EQ(*copy.climbB, copy.climb);
    ASSERT_TRUE(copy.climbCadence.has_value());
    EXPECT_EQ(copy.climbCadence->quantity, CompareQuantity::EasiestClimbCadence);
    // 34 × 32: 300000 ÷ (2100 × 34 ÷ 32) = 134.45 rpm.
    EXPECT_EQ(copy.climbCadence->a, (Decimal{1345, 1}));
    EXPECT_EQ(copy.climbCadence->b, (Decimal{1345, 1}));
    EXPECT_EQ(copy.climbCadence->difference, (Decimal{0, 1}));

    // B: 40-30 on 12-16-20, 2096 mm, in mph. Its gears turn
    // 40×12 42.94, 40×16 57.25, 40×20 71.56, 30×12 57.25, 30×16 76.34 and
    // 30×20 95.42 rpm; 76.34 lies closest to the band's middle, 85.
    inputs.b = TwoRings();
    inputs.b->unit = SpeedUnit::Mph;
    const View other = ComputeView(inputs);
    ASSERT_TRUE(other.climbB.has_value());
    // 5 m/s = 18 km/h = 18 ÷ 1.609344 = 11.18 mph.
    EXPECT_EQ(other.climbB->speedInUnit, (Decimal{112, 1}));
    EXPECT_EQ(other.climb.speedInUnit, (Decimal{180, 1}));
    ASSERT_EQ(other.climbB->gears.size(), 6u);
    ASSERT_TRUE(other.climbB->answer.has_value());
    EXPECT_EQ(other.climbB->answer->kind, ClimbAnswer::Kind::BestGear);
    const GearCadence& best =
        other.climbB->gears.at(static_cast<std::size_t>(other.climbB->answer->gear));
    EXPECT_EQ(best.chainring, 30);
    EXPECT_EQ(best.sprocket, 16);
    EXPECT_EQ(best.rpm, (Decimal{763, 1}));
    // 30 × 20: 300000 ÷ 3144 = 95.42 rpm, 39.1 fewer than A's easiest.
    EXPECT_EQ(other.climbCadence->a, (Decimal{1345, 1}));
    EXPECT_EQ(other.climbCadence->b, (Decimal{954, 1}));
    EXPECT_EQ(other.climbCadence->difference, (Decimal{-391, 1}));
}

// Two sprockets this far apart read as a cassette's range: the note gives
// their step and the catalogue's cassettes of that range, counted by hand
// in cassettes.tsv (11 to 34: two 12-speed, one 11-, one 10-, one 9- and two
// 8-speed; none from 13 to 45).
TEST(TwoSprocketsNote, ForTwoSprocketsAtLeastHalfAgainApart) {
    struct Case {
        std::vector<int> sprockets;
        std::optional<int> stepPercent;
        std::size_t cassettes;
    };
    const Case cases[] = {
        {{11, 34}, 209, 7},           // 23 ÷ 11 = 2.0909
        {{34, 11}, 209, 7},           // in either order
        {{12, 18}, 50, 0},            // 6 ÷ 12, just at the line
        {{13, 45}, 246, 0},           // 32 ÷ 13 = 2.4615
        {{11, 16}, std::nullopt, 0},  // 45 %: two sprockets a rider may mean
        {{16, 18}, std::nullopt, 0}, {{11, 12, 34}, std::nullopt, 0}, {{34}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.sprockets));
        const auto note = TwoSprocketsNoteOf(c.sprockets);
        ASSERT_EQ(note.has_value(), c.stepPercent.has_value());
        if (!note) continue;
        EXPECT_EQ(note->stepPercent, (Decimal{*c.stepPercent, 0}));
        EXPECT_EQ(note->smallest, std::min(c.sprockets[0], c.sprockets[1]));
        EXPECT_EQ(note->largest, std::max(c.sprockets[0], c.sprockets[1]));
        EXPECT_EQ(note->cassettes.size(), c.cassettes);
        for (const std::size_t place : note->cassettes) {
            const Cassette& cassette = Cassettes()[place];
            EXPECT_EQ(cassette.teeth[0], note->smallest);
            EXPECT_EQ(cassette.teeth[static_cast<std::size_t>(cassette.speeds) - 1], note->largest);
        }
    }
}

// Standing still on the climb, no gear has a cadence: the line has no
// figures rather than zeros.
TEST(GearView, NoCadenceToCompareWhereTheClimbIsNotPedalled) {
    ViewInputs inputs;
    inputs.climb = {.gradientPercent = 10, .powerW = 0};
    inputs.a = OneRing();
    inputs.b = TwoRings();
    const View view = ComputeView(inputs);
    ASSERT_TRUE(view.climbCadence.has_value());
    EXPECT_FALSE(view.climbCadence->a || view.climbCadence->b || view.climbCadence->difference);
}

}  // namespace
}  // namespace velra::gear
