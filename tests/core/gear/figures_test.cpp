// Figures of the gear table against hand calculation. Exact values are
// written as fractions; "→" is the rounding half away from zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

namespace velra::gear {
namespace {

Decimal Fig(std::int64_t scaled, int decimals) { return {scaled, decimals}; }

Setup OneGear(int chainring, int sprocket, int circumferenceMm) {
    gear::Setup setup;
    setup.chainrings = {chainring};
    setup.sprockets = {sprocket};
    setup.circumferenceMm = circumferenceMm;
    return setup;
}

const GearRow& Row(const GearTable& table, int chainring, int sprocket) {
    const auto it = std::find_if(table.rows.begin(), table.rows.end(), [&](const GearRow& r) {
        return r.chainring == chainring && r.sprocket == sprocket;
    });
    EXPECT_NE(it, table.rows.end()) << chainring << " x " << sprocket;
    return *it;
}

TEST(GearFigures, FiftyBySeventeenOn2096) {
    gear::Setup setup = OneGear(50, 17, 2096);  // crank 170 mm, 90 rpm, 30 km/h
    const GearTable table = ComputeTable(setup);
    ASSERT_EQ(table.rows.size(), 1u);
    const GearRow& row = table.rows[0];
    // 50 ÷ 17 = 2.94117647… → 2.94.
    EXPECT_EQ(row.shownRatio, Fig(294, 2));
    // 50/17 × 2096 = 6164.70588 mm; ÷ π = 1962.287; ÷ 25.4 = 77.2554 → 77.3.
    EXPECT_EQ(row.gearInches, Fig(773, 1));
    // 104800/17 ÷ 1000 = 6.16471 m → 6.16.
    EXPECT_EQ(row.development, Fig(616, 2));
    // 6164.70588 ÷ 2π = 981.145 mm; ÷ 170 = 5.7714 → 5.77.
    EXPECT_EQ(row.gainRatio, Fig(577, 2));
    // 90 × 6164.70588 × 60 ÷ 10⁶ = 565920000/17000000 = 33.2894 km/h → 33.3.
    EXPECT_EQ(row.speed, Fig(333, 1));
    // 30 × 10⁶ ÷ 60 ÷ 6164.70588 = 510e6/6288000 = 81.1069 rpm → 81.1.
    EXPECT_EQ(row.cadence, Fig(811, 1));
    EXPECT_FALSE(row.step.has_value());
    EXPECT_FALSE(row.nearDuplicate);
    EXPECT_FALSE(row.crossChained);

    setup.unit = SpeedUnit::Mph;
    const GearTable mphTable = ComputeTable(setup);
    const GearRow& mph = mphTable.rows[0];
    // 33.2894 km/h ÷ 1.609344 = 20.6851 mph → 20.7 (÷ 1.6 would give 20.8).
    EXPECT_EQ(mph.speed, Fig(207, 1));
    // 30 mph = 48.28032 km/h: 81.1069 × 1.609344 = 130.5289 rpm → 130.5.
    EXPECT_EQ(mph.cadence, Fig(1305, 1));
    // The figures that do not depend on the unit stay.
    EXPECT_EQ(mph.development, row.development);
}

// Exact values that end in 5 at the rounding digit, most of which binary
// floating point stores just below the tie.
struct TieCase {
    const char* name;
    gear::Setup setup;
    Decimal GearRow::*figure;
    Decimal expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

Setup WithSpeed(Setup s, int cadenceRpm, int speedMilli, SpeedUnit unit) {
    s.cadenceRpm = cadenceRpm;
    s.speedMilli = speedMilli;
    s.unit = unit;
    return s;
}

class GearRoundingTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(GearRoundingTies, RoundHalfAwayFromZero) {
    const TieCase& c = GetParam();
    const GearTable table = ComputeTable(c.setup);
    EXPECT_EQ(table.rows.front().*c.figure, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    GearExact, GearRoundingTies,
    ::testing::Values(
        // 34/34 × 2345 ÷ 1000 = 2.345 m → 2.35 (the double 2.345 is 2.34499…).
        TieCase{"Development", OneGear(34, 34, 2345), &GearRow::development, Fig(235, 2)},
        // 91 × 1 × 2500 × 60 ÷ 10⁶ = 13.65 km/h → 13.7.
        TieCase{"SpeedKmh", WithSpeed(OneGear(40, 40, 2500), 91, 30000, SpeedUnit::Kmh),
                &GearRow::speed, Fig(137, 1)},
        // 88 × 2667 × 60 = 14081760 mm/h; ÷ 1609344 = 8.75 mph → 8.8.
        TieCase{"SpeedMph", WithSpeed(OneGear(40, 40, 2667), 88, 30000, SpeedUnit::Mph),
                &GearRow::speed, Fig(88, 1)},
        // 7.23 km/h = 7230000 mm/h ÷ 60 = 120500 mm/min; ÷ 2000 = 60.25 rpm → 60.3.
        TieCase{"Cadence", WithSpeed(OneGear(40, 40, 2000), 90, 7230, SpeedUnit::Kmh),
                &GearRow::cadence, Fig(603, 1)}),
    [](const auto& test) { return std::string(test.param.name); });

struct RatioCase {
    const char* name;
    int chainring;
    int sprocket;
    std::vector<int> hubRatioMilli;  // the first hub gear is taken; none without a hub
    const char* text;
};

// The ratio is rounded half away from zero on the exact fraction and always
// shows two decimals. The ties 1.325, 0.825 and 1.875 are stored by a double
// just below the tie, so that rounding the double would give one less.
TEST(GearFigures, TheRatioIsRoundedHalfAwayFromZeroToTwoDecimals) {
    const std::vector<RatioCase> cases{
        {"50x11", 50, 11, {}, "4.55"},  // 4.5454… (cut to four characters: 4.54)
        {"40x24", 40, 24, {}, "1.67"},  // 1.6666… (cut: 1.66)
        {"46x23", 46, 23, {}, "2.00"},  // 2 exactly
        {"50x20", 50, 20, {}, "2.50"},  // 2.5 exactly
        {"52x13", 52, 13, {}, "4.00"},  // 4 exactly
        {"53x40", 53, 40, {}, "1.33"},  // 1.325, a tie
        {"33x40", 33, 40, {}, "0.83"},  // 0.825, a tie
        // 42 × 527 ÷ (16 × 1000) = 22134/16000 = 1.383375.
        {"42x16 hub 0.527", 42, 16, {527, 644, 748, 851, 1000, 1223, 1419, 1615}, "1.38"},
        // 40 × 750 ÷ (16 × 1000) = 1.875, a tie.
        {"40x16 hub 0.750", 40, 16, {750, 1000, 1333}, "1.88"},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.name);
        gear::Setup setup = OneGear(c.chainring, c.sprocket, 2096);
        setup.hubRatioMilli = c.hubRatioMilli;
        const GearTable table = ComputeTable(setup);
        const GearRow& row = table.rows.front();
        ASSERT_EQ(row.hubGear, c.hubRatioMilli.empty() ? std::nullopt : std::optional<int>(0));
        EXPECT_EQ(DecimalText(row.shownRatio, '.'), c.text);
    }
    // The separator is the caller's.
    EXPECT_EQ(DecimalText(ComputeTable(OneGear(50, 11, 2096)).rows[0].shownRatio, ','), "4,55");
}

TEST(GearFigures, StepToNextHarderGearOnTheSameRing) {
    gear::Setup setup = OneGear(40, 17, 2096);
    setup.sprockets = {17, 16};
    const GearTable table = ComputeTable(setup);
    // (17 − 16) ÷ 16 × 100 = 6.25 % → 6.3; the 16 is the ring's hardest gear.
    EXPECT_EQ(Row(table, 40, 17).step, Fig(63, 1));
    EXPECT_FALSE(Row(table, 40, 16).step.has_value());
}

TEST(GearFigures, OneByThirteen) {
    gear::Setup setup;
    setup.chainrings = {40};
    setup.sprockets = {10, 11, 12, 13, 14, 15, 17, 20, 23, 27, 32, 38, 44};
    const GearTable table = ComputeTable(setup);
    ASSERT_EQ(table.rows.size(), 13u);
    // The ladder runs from the largest sprocket to the smallest.
    EXPECT_EQ(table.rows.front().sprocket, 44);
    EXPECT_EQ(table.rows.back().sprocket, 10);
    for (const GearRow& row : table.rows) {
        EXPECT_FALSE(row.crossChained) << row.sprocket;   // one ring: never cross-chained
        EXPECT_FALSE(row.nearDuplicate) << row.sprocket;  // every step is above 2 %
    }
    // (44 − 38) ÷ 38 = 15.789 % → 15.8; (11 − 10) ÷ 10 = 10.0 %.
    EXPECT_EQ(Row(table, 40, 44).step, Fig(158, 1));
    EXPECT_EQ(Row(table, 40, 11).step, Fig(100, 1));

    const Summary& sum = table.summary;
    // 40/44 × 2096 ÷ π ÷ 25.4 = 1905.4545 ÷ 79.7965 = 23.879 → 23.9;
    // 40/10 × 2096 ÷ 79.7965 = 105.067 → 105.1.
    EXPECT_EQ(sum.lowestGearInches, Fig(239, 1));
    EXPECT_EQ(sum.highestGearInches, Fig(1051, 1));
    // 90 × 1905.4545 × 60 ÷ 10⁶ = 10.2895 → 10.3; 90 × 8384 × 60 ÷ 10⁶ = 45.2736 → 45.3.
    EXPECT_EQ(sum.lowestSpeed, Fig(103, 1));
    EXPECT_EQ(sum.highestSpeed, Fig(453, 1));
    // (40/10) ÷ (40/44) = 4.4 → 440 %.
    EXPECT_EQ(sum.rangePercent, Fig(440, 0));
    EXPECT_EQ(sum.distinctGears, 13);
    // The largest step is 32 → 38: 6 ÷ 32 = 18.75 % → 18.8 (20 → 23 is 15 %,
    // 27 → 32 is 18.52 %).
    EXPECT_EQ(sum.largestStep, Fig(188, 1));
}

class GearThreeByNine : public ::testing::Test {
  protected:
    GearThreeByNine() {
        setup.chainrings = {48, 36, 26};
        // As typed, not in order: the table sorts them.
        setup.sprockets = {25, 12, 13, 14, 15, 17, 19, 21, 23};
        table = ComputeTable(setup);
    }
    gear::Setup setup;
    GearTable table;
};

TEST_F(GearThreeByNine, LadderAscendsByRatio) {
    ASSERT_EQ(table.rows.size(), 27u);
    // 26/25 = 1.04, 26/23 = 1.130, 26/21 = 1.238, 26/19 = 1.368, 36/25 = 1.44.
    const std::vector<std::pair<int, int>> firstFive{
        {26, 25}, {26, 23}, {26, 21}, {26, 19}, {36, 25}};
    for (std::size_t i = 0; i < firstFive.size(); ++i) {
        EXPECT_EQ(table.rows[i].chainring, firstFive[i].first) << i;
        EXPECT_EQ(table.rows[i].sprocket, firstFive[i].second) << i;
    }
    EXPECT_EQ(table.rows.back().chainring, 48);
    EXPECT_EQ(table.rows.back().sprocket, 12);
    for (std::size_t i = 1; i < table.rows.size(); ++i)
        EXPECT_LE(table.rows[i - 1].ratio, table.rows[i].ratio) << i;
    // Indices point into the set-up's rings and the sorted sprockets.
    const GearRow& top = table.rows.back();
    EXPECT_EQ(top.chainringIndex, 0);
    EXPECT_EQ(top.sprocketIndex, 0);
    EXPECT_EQ(Row(table, 26, 25).chainringIndex, 2);
    EXPECT_EQ(Row(table, 26, 25).sprocketIndex, 8);
}

TEST_F(GearThreeByNine, CrossChainedEnds) {
    // ⌈9/4⌉ = 3: 48 on 21, 23, 25 and 26 on 12, 13, 14.
    std::vector<std::pair<int, int>> cross;
    for (const GearRow& row : table.rows)
        if (row.crossChained) cross.emplace_back(row.chainring, row.sprocket);
    std::sort(cross.begin(), cross.end());
    const std::vector<std::pair<int, int>> expected{{26, 12}, {26, 13}, {26, 14},
                                                    {48, 21}, {48, 23}, {48, 25}};
    EXPECT_EQ(cross, expected);
}

TEST_F(GearThreeByNine, NearDuplicatesAndSummary) {
    // Pairs with larger ÷ smaller ≤ 1.02:
    // 26/15 = 1.7333 vs 36/21 = 1.7143 (1.011); 48/17 = 2.8235 vs 36/13 = 2.7692
    // (1.0196); 36/14 = 2.5714 vs 48/19 = 2.5263 (1.0179); 36/17 = 2.1176 vs
    // 48/23 = 2.0870 (1.0147); 48/25 = 1.92 vs 36/19 = 1.8947 (1.0133).
    std::vector<std::pair<int, int>> marked;
    for (const GearRow& row : table.rows)
        if (row.nearDuplicate) marked.emplace_back(row.chainring, row.sprocket);
    std::sort(marked.begin(), marked.end());
    const std::vector<std::pair<int, int>> expected{{26, 15}, {36, 13}, {36, 14}, {36, 17},
                                                    {36, 19}, {36, 21}, {48, 17}, {48, 19},
                                                    {48, 23}, {48, 25}};
    EXPECT_EQ(marked, expected);
    // Five disjoint pairs, each far from its neighbours: 27 − 5 distinct gears.
    EXPECT_EQ(table.summary.distinctGears, 22);
    // (48/12) ÷ (26/25) = 4 ÷ 1.04 = 3.84615 → 385 %.
    EXPECT_EQ(table.summary.rangePercent, Fig(385, 0));
    // Steps per ring are the sprocket steps; the largest is 15 → 17: 2 ÷ 15 = 13.33 %.
    EXPECT_EQ(table.summary.largestStep, Fig(133, 1));
    EXPECT_EQ(Row(table, 36, 17).step, Fig(133, 1));
}

TEST(GearFigures, NearDuplicateBandEdge) {
    gear::Setup setup;
    setup.chainrings = {51, 50};
    setup.sprockets = {10, 20};
    const GearTable table = ComputeTable(setup);
    // 51/10 ÷ 50/10 = 1.02 exactly: inside the band, both marked.
    EXPECT_TRUE(Row(table, 51, 10).nearDuplicate);
    EXPECT_TRUE(Row(table, 50, 10).nearDuplicate);

    setup.chainrings = {52, 50};
    const GearTable wider = ComputeTable(setup);
    // 52 ÷ 50 = 1.04: outside. 52/20 = 2.6 and 50/20 = 2.5 too.
    for (const GearRow& row : wider.rows) EXPECT_FALSE(row.nearDuplicate) << row.chainring;
    EXPECT_EQ(wider.summary.distinctGears, 4);
}

TEST(GearFigures, EqualRatiosKeepRingOrderOnTheLadder) {
    gear::Setup setup;
    setup.chainrings = {40, 50};
    setup.sprockets = {20, 25};
    const GearTable table = ComputeTable(setup);
    // 40/25 = 1.6, then 40/20 = 50/25 = 2.0 in the set-up's ring order, then 50/20 = 2.5.
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[1].chainring, 40);
    EXPECT_EQ(table.rows[2].chainring, 50);
    EXPECT_TRUE(table.rows[1].nearDuplicate);
    EXPECT_TRUE(table.rows[2].nearDuplicate);
    EXPECT_FALSE(table.rows[0].nearDuplicate);
    // 1.6, 2.0 (two gears, one distinct), 2.5.
    EXPECT_EQ(table.summary.distinctGears, 3);
    // With two rings and two sprockets ⌈2/4⌉ = 1: 50 on 25 and 40 on 20.
    EXPECT_TRUE(Row(table, 50, 25).crossChained);
    EXPECT_TRUE(Row(table, 40, 20).crossChained);
    EXPECT_FALSE(Row(table, 50, 20).crossChained);
    EXPECT_FALSE(Row(table, 40, 25).crossChained);
}

// An eight-speed hub behind 40 × 18 on 2096 mm: each gear is
// 40 ÷ 18 × hub ratio, i.e. 40 × h ÷ 18000 with h in thousandths.
TEST(GearFigures, HubGears) {
    gear::Setup setup = OneGear(40, 18, 2096);
    setup.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    const GearTable table = ComputeTable(setup);
    ASSERT_EQ(table.rows.size(), 8u);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // The ladder is the hub's gears from the lowest.
        EXPECT_EQ(table.rows[i].hubGear, static_cast<int>(i));
        EXPECT_EQ(table.rows[i].chainring, 40);
        EXPECT_EQ(table.rows[i].sprocket, 18);
        EXPECT_FALSE(table.rows[i].crossChained);
    }
    const GearRow& lowest = table.rows[0];
    // 21080 ÷ 18000 = 1.171111… → 1.17.
    EXPECT_EQ(lowest.shownRatio, Fig(117, 2));
    // 1.171111 × 2096 = 2454.6489 mm: ÷ 1000 = 2.4546 m → 2.45;
    // ÷ π ÷ 25.4 = 30.7614 in → 30.8; × 90 × 60 ÷ 10⁶ = 13.2551 km/h → 13.3.
    EXPECT_EQ(lowest.development, Fig(245, 2));
    EXPECT_EQ(lowest.gearInches, Fig(308, 1));
    EXPECT_EQ(lowest.speed, Fig(133, 1));
    // (644 − 527) ÷ 527 = 117/527 = 22.201 % → 22.2.
    EXPECT_EQ(lowest.step, Fig(222, 1));
    // Direct drive: 40 ÷ 18 = 2.2222 → 2.22, 83840/18000 = 4.6578 m → 4.66.
    EXPECT_EQ(table.rows[4].shownRatio, Fig(222, 2));
    EXPECT_EQ(table.rows[4].development, Fig(466, 2));
    // 40 × 1615 ÷ 18000 = 3.58888… → 3.59: rounded, not cut.
    EXPECT_EQ(table.rows[7].shownRatio, Fig(359, 2));
    EXPECT_FALSE(table.rows[7].step.has_value());  // the hub's top gear is the hardest
    // 1223/1000 = 22.3 % exactly is the largest of the steps 22.2, 16.1, 13.8,
    // 17.5, 22.3, 16.0, 13.8; 1615/527 = 3.0645 → 306 %; all 8 distinct.
    EXPECT_EQ(table.summary.largestStep, Fig(223, 1));
    EXPECT_EQ(table.summary.rangePercent, Fig(306, 0));
    EXPECT_EQ(table.summary.distinctGears, 8);
    EXPECT_EQ(table.summary.highestGearInches, Fig(943, 1));  // 94.2687 in
}

}  // namespace
}  // namespace velra::gear
