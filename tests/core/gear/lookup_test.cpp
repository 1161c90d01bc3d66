// The reverse look-up on the default set-up: 50-34 on 11-28, 2096 mm, 90 rpm.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/gear/table/lookup.h"

namespace velra::gear {
namespace {

struct LookupCase {
    const char* name;
    TargetKind kind;
    double target;
    // chainring, sprocket and difference in tenths of a per cent, closest first.
    std::vector<std::pair<std::pair<int, int>, std::int64_t>> expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class GearLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(GearLookup, ThreeNearest) {
    const LookupCase& c = GetParam();
    const gear::Setup setup;
    const GearTable table = ComputeTable(setup);
    const auto nearest = NearestGears(setup, table, c.kind, c.target);
    ASSERT_EQ(nearest.size(), c.expected.size());
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        const GearRow& row = table.rows[static_cast<std::size_t>(nearest[i].row)];
        EXPECT_EQ(std::make_pair(row.chainring, row.sprocket), c.expected[i].first) << i;
        EXPECT_EQ(nearest[i].differencePercent, (Decimal{c.expected[i].second, 1})) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GearTargets, GearLookup,
    ::testing::Values(
        // Speed = 90 × 60 × 2096 ÷ 10⁶ × ratio = 11.3184 × ratio km/h:
        // 50/19 → 29.7853 (−0.716 %), 34/13 → 29.6020 (−1.327 %),
        // 34/12 → 32.0688 (+6.896 %); 34/14 → 27.4875 is −8.4 %.
        LookupCase{
            "SpeedKmh", TargetKind::Speed, 30.0, {{{50, 19}, -7}, {{34, 13}, -13}, {{34, 12}, 69}}},
        // Gear inches = 2096 ÷ π ÷ 25.4 × ratio = 26.2667 × ratio:
        // 50/19 → 69.123 (−1.253 %), 34/13 → 68.698 (−1.860 %), 34/12 → 74.423 (+6.318 %).
        LookupCase{"GearInches",
                   TargetKind::GearInches,
                   70.0,
                   {{{50, 19}, -13}, {{34, 13}, -19}, {{34, 12}, 63}}},
        // Development = 2.096 × ratio m: 50/21 → 4.99048 (−0.190 %),
        // 34/14 → 5.09029 (+1.806 %), 34/15 → 4.75093 (−4.981 %).
        LookupCase{"Development",
                   TargetKind::Development,
                   5.0,
                   {{{50, 21}, -2}, {{34, 14}, 18}, {{34, 15}, -50}}},
        LookupCase{"NotPositive", TargetKind::Speed, 0.0, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GearLookup, SpeedInMilesPerHour) {
    gear::Setup setup;
    setup.unit = SpeedUnit::Mph;
    const GearTable table = ComputeTable(setup);
    // 50/17 → 33.2894 km/h ÷ 1.609344 = 20.6851 mph, +0.903 % over 20.5 mph;
    // the next, 34/12 → 32.0688 ÷ 1.609344 = 19.9266 mph, is 2.8 % below.
    const auto nearest = NearestGears(setup, table, TargetKind::Speed, 20.5, 1);
    ASSERT_EQ(nearest.size(), 1u);
    const GearRow& row = table.rows[static_cast<std::size_t>(nearest[0].row)];
    EXPECT_EQ(row.chainring, 50);
    EXPECT_EQ(row.sprocket, 17);
    EXPECT_EQ(nearest[0].differencePercent, (Decimal{9, 1}));
}

TEST(GearLookup, NoMoreThanTheGears) {
    gear::Setup setup;
    setup.chainrings = {40};
    setup.sprockets = {20, 30};
    const GearTable table = ComputeTable(setup);
    EXPECT_EQ(NearestGears(setup, table, TargetKind::Development, 3.0).size(), 2u);
}

TEST(GearLookup, ATypedTargetIsReadWithTheLocalesMarkOrAPoint) {
    using Kind = TargetProblem::Kind;
    const struct {
        const char* text;
        char separator;
        TargetValue expected;
    } cases[] = {
        {"5,5", ',', {.value = 5.5}},
        {"5.5", ',', {.value = 5.5}},
        {"5.5", '.', {.value = 5.5}},
        // Under a point locale a comma is no mark: never 55.
        {"5,5", '.', {.problem = TargetProblem{Kind::Unreadable, NumberProblem::NotANumber}}},
        {"6,125", ',', {.value = 6.125}},
        {"6.1255",
         '.',
         {.problem = TargetProblem{Kind::Unreadable, NumberProblem::TooManyDecimals}}},
        // Nothing typed asks for no target.
        {"", '.', {}},
        {"  ", ',', {}},
        {"0", '.', {.problem = TargetProblem{Kind::NotPositive}}},
        {"-70", '.', {.problem = TargetProblem{Kind::NotPositive}}},
        {"0,0001",
         ',',
         {.problem = TargetProblem{Kind::Unreadable, NumberProblem::TooManyDecimals}}},
        {"0,001", ',', {.value = 0.001}},
        // Twelve digits and three places are fifteen; one more is too large.
        {"1000000000000",
         '.',
         {.problem = TargetProblem{Kind::Unreadable, NumberProblem::TooLarge}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.separator);
        EXPECT_EQ(ReadTarget(c.text, c.separator), c.expected);
    }
}

}  // namespace
}  // namespace velra::gear
