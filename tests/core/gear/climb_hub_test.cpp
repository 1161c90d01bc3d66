// Climbing behind an internal-gear hub: every figure of the climbing report
// takes a gear's whole ratio, chainring ÷ sprocket × the hub gear's ratio.
// Expected figures are worked out by hand; the arithmetic is in the comments.
#include "core/gear/climb/report.h"
#include "core/gear/table/figures.h"
#include "tests/core/gear/climb_speeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velra::gear {
namespace {

// The eight-speed hub 0.527–1.615 behind 42 × 16 on a 2187 mm wheel.
constexpr int kEightSpeedRing = 42;
constexpr int kEightSpeedSprocket = 16;
constexpr int kEightSpeedWheelMm = 2187;

Setup EightSpeedHub() {
    Setup setup;
    setup.chainrings = {kEightSpeedRing};
    setup.sprockets = {kEightSpeedSprocket};
    setup.circumferenceMm = kEightSpeedWheelMm;
    setup.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    return setup;
}

// A chainring and a sprocket behind the three-speed hub 0.750–1.333 on a
// 2100 mm wheel.
Setup ThreeSpeedHub(int chainring, int sprocket) {
    Setup setup;
    setup.chainrings = {chainring};
    setup.sprockets = {sprocket};
    setup.circumferenceMm = 2100;
    setup.hubRatioMilli = {750, 1000, 1333};
    return setup;
}

ClimbReport Climb(const ClimbInputs& inputs, const Setup& setup,
                  const std::vector<GearRow>& gears) {
    return ComputeClimb(inputs, gears, setup.circumferenceMm, setup.unit);
}

// 2.5 m/s on 10 %, where the three-speed set-ups are too hard.
ClimbInputs TenPerCentAt2p5() { return {.gradientPercent = 10, .powerW = test::kWattsFor2p5On10}; }

struct HubGearCadence {
    int hubMilli;
    const char* rpm;
    bool inBand;
};

// The climbing defaults (6 %, 200 W, 70 + 9 kg, CdA 0.32, Crr 0.004, sea
// level at 15 °C, no wind): the power equation solved by bisection outside
// the program gives 3.725768 m/s, whatever the gear. One pedal turn moves
// the bicycle 42/16 × h × 2.187 m = 5.740875 × h m, so the cadence is
// 3.725768 × 60 ÷ (5.740875 × h) = 38.9394 ÷ h rpm.
TEST(ClimbHub, EveryHubGearTurnsAtTheCadenceOfItsWholeRatio) {
    const gear::Setup setup = EightSpeedHub();
    const GearTable table = ComputeTable(setup);
    const ClimbReport report = Climb(ClimbInputs{}, setup, table.rows);
    ASSERT_EQ(report.speed.motion, Motion::Pedalling);
    const double v = report.speed.metresPerSecond;
    EXPECT_NEAR(v, 3.725768, 1e-6);

    const std::vector<HubGearCadence> cases{
        {527, "73.9", true},    // 38.9394 ÷ 0.527 = 73.889: hub gear 1 is in the band
        {644, "60.5", false},   // ÷ 0.644 = 60.465
        {748, "52.1", false},   // ÷ 0.748 = 52.058
        {851, "45.8", false},   // ÷ 0.851 = 45.757
        {1000, "38.9", false},  // direct drive: 38.939, the teeth alone
        {1223, "31.8", false},  // ÷ 1.223 = 31.839
        {1419, "27.4", false},  // ÷ 1.419 = 27.441
        {1615, "24.1", false},  // ÷ 1.615 = 24.111
    };
    ASSERT_EQ(report.gears.size(), cases.size());
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const HubGearCadence& c = cases[i];
        SCOPED_TRACE(c.hubMilli);
        // The ladder is the hub's gears from the lowest.
        ASSERT_EQ(table.rows[i].hubGear, static_cast<int>(i));
        const GearCadence& gear = report.gears[i];
        EXPECT_EQ(DecimalText(gear.rpm, '.'), c.rpm);
        EXPECT_EQ(gear.inBand, c.inBand);
        // The same by the formula, at the speed the model solved.
        const double metresPerTurn = 42.0 / 16 * (c.hubMilli / 1000.0) * 2.187;
        EXPECT_NEAR(gear.rpm.value(), v * 60 / metresPerTurn, 0.05);
        distinct.insert(DecimalText(gear.rpm, '.'));
    }
    EXPECT_EQ(distinct.size(), cases.size());
}

// Hub gear 1 turns 73.9 rpm (above): in the 70–100 band and, of all eight,
// the nearest to its middle, 85. Given in any order, the answer names it.
TEST(ClimbHub, TheAnswerPicksTheHubGearInTheBand) {
    const gear::Setup setup = EightSpeedHub();
    std::vector<GearRow> gears = ComputeTable(setup).rows;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "hardest gear first" : "ladder order");
        if (reversed) std::reverse(gears.begin(), gears.end());
        const ClimbReport report = Climb(ClimbInputs{}, setup, gears);
        ASSERT_TRUE(report.answer.has_value());
        EXPECT_EQ(report.answer->kind, ClimbAnswer::Kind::BestGear);
        ASSERT_GE(report.answer->gear, 0);
        const auto answered = static_cast<std::size_t>(report.answer->gear);
        EXPECT_EQ(gears[answered].hubGear, 0);
        EXPECT_EQ(DecimalText(report.gears[answered].rpm, '.'), "73.9");
        EXPECT_FALSE(report.answer->sprocketNeeded.has_value());
        EXPECT_FALSE(report.answer->chainringNeeded.has_value());

        // The gradient table's easiest gear is hub gear 1 too: on 6 % it
        // turns at the very cadence above, inside the band.
        const GradientRow& six = report.gradients[3];
        ASSERT_EQ(six.gradientPercent, 6);
        ASSERT_TRUE(six.easiestRpm.has_value());
        EXPECT_EQ(DecimalText(*six.easiestRpm, '.'), "73.9");
        EXPECT_EQ(six.band, BandPlace::Inside);
    }
}

// At 2.5 m/s the lowest gear, 34/16 × 0.75 = 1.59375, moves 2.1 × 1.59375
// = 3.346875 m per pedal turn: 150 ÷ 3.346875 = 44.818 rpm, below 70. The
// cadence goes with sprocket ÷ (chainring × hub ratio), so 70 rpm needs a
// sprocket of 70 × 3.346875 × 16 ÷ 150 = 24.99 → 25 teeth, or a chainring
// of 150 × 34 ÷ (70 × 3.346875) = 21.769 → 21 teeth. (The teeth alone,
// without the hub's 0.75, would ask for 34 and 16.)
TEST(ClimbHub, TheSuggestedChangeBringsTheHubsLowestGearIntoTheBand) {
    const gear::Setup setup = ThreeSpeedHub(34, 16);
    const GearTable table = ComputeTable(setup);
    const ClimbReport report = Climb(TenPerCentAt2p5(), setup, table.rows);
    ASSERT_TRUE(report.answer.has_value());
    EXPECT_EQ(report.answer->kind, ClimbAnswer::Kind::NeedsEasierGear);
    EXPECT_EQ(report.answer->gear, 0);
    EXPECT_EQ(table.rows[0].hubGear, 0);
    EXPECT_EQ(DecimalText(report.gears[0].rpm, '.'), "44.8");
    EXPECT_EQ(report.answer->sprocketNeeded, 25);
    EXPECT_EQ(report.answer->chainringNeeded, 21);
    // The gradient table's easiest gear on 10 % is the same lowest gear.
    const GradientRow& ten = report.gradients[5];
    ASSERT_EQ(ten.gradientPercent, 10);
    ASSERT_TRUE(ten.easiestRpm.has_value());
    EXPECT_EQ(DecimalText(*ten.easiestRpm, '.'), "44.8");
    EXPECT_EQ(ten.band, BandPlace::Below);
}

struct ChangedTeeth {
    const char* name;
    int chainring;
    int sprocket;
    const char* lowestRpm;
    bool inBand;
};

// The suggested teeth are the least change that reaches the band: one
// tooth less does not. Each lowest gear at 2.5 m/s: 150 ÷ (2.1 × c/s × 0.75).
TEST(ClimbHub, TheSuggestedTeethAreTheLeastThatReachTheBand) {
    const std::vector<ChangedTeeth> cases{
        // 34/25 × 0.75 = 1.02; 150 ÷ 2.142 = 70.028.
        {"sprocket 25", 34, 25, "70.0", true},
        // 34/24 × 0.75 = 1.0625; 150 ÷ 2.23125 = 67.227.
        {"sprocket 24", 34, 24, "67.2", false},
        // 21/16 × 0.75 = 0.984375; 150 ÷ 2.0671875 = 72.562.
        {"chainring 21", 21, 16, "72.6", true},
        // 22/16 × 0.75 = 1.03125; 150 ÷ 2.165625 = 69.264.
        {"chainring 22", 22, 16, "69.3", false},
    };
    for (const ChangedTeeth& c : cases) {
        SCOPED_TRACE(c.name);
        const gear::Setup setup = ThreeSpeedHub(c.chainring, c.sprocket);
        const ClimbReport report = Climb(TenPerCentAt2p5(), setup, ComputeTable(setup).rows);
        ASSERT_FALSE(report.gears.empty());
        EXPECT_EQ(DecimalText(report.gears[0].rpm, '.'), c.lowestRpm);
        EXPECT_EQ(report.gears[0].inBand, c.inBand);
    }
}

}  // namespace
}  // namespace velra::gear
