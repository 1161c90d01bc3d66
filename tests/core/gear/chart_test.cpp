// The chart's geometry against hand calculation. On 2096 mm a ratio of 1 is
// 2096 ÷ π ÷ 25.4 = 26.2668 gear inches, and at 90 rpm a gear inch is
// π × 25.4 mm × 90 × 60 ÷ 10⁶ = 0.4309008 km/h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/gear/chart/chart.h"

namespace velra::gear {
namespace {

constexpr double kTolerance = 1e-6;

std::vector<std::string> Labels(const std::vector<ChartTick>& ticks) {
    std::vector<std::string> labels;
    for (const ChartTick& t : ticks) labels.push_back(t.label);
    return labels;
}

// The dot's parts in the words the Japanese window reads them in: "B 40×18
// 1速 2.45 m".
std::string NameOf(const ChartDot& d) {
    std::string name =
        d.setupPrefix + std::to_string(d.chainring) + "×" + std::to_string(d.sprocket);
    if (d.hubGear) name += ' ' + std::to_string(*d.hubGear + 1) + "速";
    return name + ' ' + d.figureText;
}

const ChartDot& DotNamed(const ChartGeometry& chart, const std::string& name) {
    const auto it = std::find_if(chart.dots.begin(), chart.dots.end(),
                                 [&](const ChartDot& d) { return NameOf(d) == name; });
    EXPECT_NE(it, chart.dots.end()) << name;
    return *it;
}

// Set-up and table kept together, as the chart takes pointers to both.
struct Charted {
    explicit Charted(gear::Setup s) : setup(std::move(s)), table(ComputeTable(setup)) {}
    ChartSetup Input() const { return {&setup, &table}; }
    gear::Setup setup;
    GearTable table;
};

ChartGeometry ChartOf(const Charted& one, ChartAxis axis = ChartAxis::GearInches,
                      std::optional<ChartTarget> target = std::nullopt) {
    const ChartSetup inputs[] = {one.Input()};
    return ComputeChart(axis, inputs, '.', target);
}

TEST(GearChart, TwoByTen) {
    const Charted typical{gear::Setup{}};  // 50-34 on 11…28
    const ChartGeometry chart = ChartOf(typical);
    // Gears from 34/28 × 26.2668 = 31.895 to 50/11 × 26.2668 = 119.395 in;
    // with 4 % room 30.67 to 124.17, so the dense ladder's 30 and 150 with
    // eight ticks between and on them.
    EXPECT_DOUBLE_EQ(chart.minValue, 30);
    EXPECT_DOUBLE_EQ(chart.maxValue, 150);
    EXPECT_EQ(Labels(chart.ticks),
              (std::vector<std::string>{"30", "40", "50", "60", "80", "100", "120", "150"}));
    EXPECT_NEAR(chart.ticks.front().x, 0, kTolerance);
    EXPECT_NEAR(chart.ticks.back().x, 1, kTolerance);
    // 60 on a 30…150 log axis: ln 2 ÷ ln 5 = 0.430677.
    EXPECT_NEAR(chart.ticks[3].x, 0.430677, kTolerance);
    // 30 × 0.4309 = 12.93 to 150 × 0.4309 = 64.64 km/h.
    EXPECT_EQ(Labels(chart.speedTicks),
              (std::vector<std::string>{"15", "20", "25", "30", "40", "50", "60"}));
    // 20 km/h = 46.414 in: ln(46.414 ÷ 30) ÷ ln 5 = 0.271158.
    EXPECT_NEAR(chart.speedTicks[1].x, 0.271158, kTolerance);

    ASSERT_EQ(chart.lanes.size(), 2u);
    EXPECT_EQ(chart.lanes[0].label, "50T");
    EXPECT_DOUBLE_EQ(chart.lanes[0].y, 0.25);
    EXPECT_EQ(chart.lanes[1].label, "34T");
    EXPECT_DOUBLE_EQ(chart.lanes[1].y, 0.75);

    ASSERT_EQ(chart.dots.size(), 20u);
    // 50/17 × 26.2668 = 77.255 → 77.3 in the name, at ln(77.255 ÷ 30) ÷ ln 5.
    const ChartDot& dot = DotNamed(chart, "50×17 77.3 in");
    EXPECT_EQ(dot.lane, 0);
    EXPECT_NEAR(dot.x, std::log(77.255387 / 30) / std::log(5.0), kTolerance);
    const GearRow& row = typical.table.rows[static_cast<std::size_t>(dot.row)];
    EXPECT_EQ(row.chainring, 50);
    EXPECT_EQ(row.sprocket, 17);
    // ⌈10/4⌉ = 3: 34 on 11 is cross-chained, and its dot says so.
    EXPECT_TRUE(DotNamed(chart, "34×11 81.2 in").crossChained);
    // Nine joins per lane, each between neighbouring sprockets of one ring.
    ASSERT_EQ(chart.joins.size(), 18u);
    for (const ChartJoin& join : chart.joins) {
        const ChartDot& from = chart.dots[static_cast<std::size_t>(join.from)];
        const ChartDot& to = chart.dots[static_cast<std::size_t>(join.to)];
        EXPECT_EQ(from.lane, to.lane);
        EXPECT_EQ(typical.table.rows[static_cast<std::size_t>(to.row)].sprocketIndex,
                  typical.table.rows[static_cast<std::size_t>(from.row)].sprocketIndex + 1);
        EXPECT_GT(from.x, to.x);  // a larger sprocket is a lower gear
    }
}

TEST(GearChart, FiguresTakeTheSeparatorGiven) {
    const Charted typical{gear::Setup{}};  // 50-34 on 11…28, 2096 mm
    const ChartSetup inputs[] = {typical.Input()};
    const ChartGeometry chart = ComputeChart(ChartAxis::Development, inputs, ',');
    // 34/28 × 2.096 = 2.5451 m to 50/11 × 2.096 = 9.5273 m; with 4 % room
    // 2.447 to 9.908, so the dense ladder from 2 to 10.
    EXPECT_EQ(Labels(chart.ticks),
              (std::vector<std::string>{"2", "2,5", "3", "4", "5", "6", "8", "10"}));
    // 50/17 × 2.096 = 6.1647 m.
    DotNamed(chart, "50×17 6,16 m");
}

TEST(GearChart, SingleGearGetsARoundAxisAroundIt) {
    gear::Setup single;
    single.chainrings = {44};
    single.sprockets = {16};
    const ChartGeometry chart = ChartOf(Charted{single});
    // 44/16 × 26.2668 = 72.234 in; widened to a span of 1.3 around it,
    // 63.35 to 82.36, then out to the round 60 and 100.
    EXPECT_DOUBLE_EQ(chart.minValue, 60);
    EXPECT_DOUBLE_EQ(chart.maxValue, 100);
    EXPECT_EQ(Labels(chart.ticks), (std::vector<std::string>{"60", "80", "100"}));
    ASSERT_EQ(chart.lanes.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.lanes[0].y, 0.5);
    ASSERT_EQ(chart.dots.size(), 1u);
    // ln(72.234 ÷ 60) ÷ ln(100 ÷ 60) = 0.363262.
    EXPECT_NEAR(chart.dots[0].x, 0.363262, kTolerance);
    EXPECT_TRUE(chart.joins.empty());
}

TEST(GearChart, ThreeByThirteenTakesASparserLadder) {
    gear::Setup wide;
    wide.chainrings = {39, 50, 30};
    wide.sprockets = {10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36};
    const ChartGeometry chart = ChartOf(Charted{wide});
    // 30/36 → 21.889 in and 50/10 → 131.334 in: 21.05 to 136.59 with room.
    // The dense ladder would need ten ticks from 20 to 150; the next one
    // needs six.
    EXPECT_EQ(Labels(chart.ticks),
              (std::vector<std::string>{"20", "30", "50", "70", "100", "150"}));
    // Largest ring on top, whatever the order typed.
    ASSERT_EQ(chart.lanes.size(), 3u);
    EXPECT_EQ(chart.lanes[0].label, "50T");
    EXPECT_EQ(chart.lanes[0].chainringIndex, 1);
    EXPECT_EQ(chart.lanes[1].label, "39T");
    EXPECT_EQ(chart.lanes[2].label, "30T");
    EXPECT_NEAR(chart.lanes[1].y, 0.5, kTolerance);
    EXPECT_EQ(chart.dots.size(), 39u);
    EXPECT_EQ(chart.joins.size(), 36u);
    for (const ChartDot& dot : chart.dots) {
        EXPECT_GE(dot.x, 0) << NameOf(dot);
        EXPECT_LE(dot.x, 1) << NameOf(dot);
    }
}

TEST(GearChart, HubOnDevelopment) {
    gear::Setup hub;
    hub.chainrings = {40};
    hub.sprockets = {18};
    hub.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    const ChartGeometry chart = ChartOf(Charted{hub}, ChartAxis::Development);
    // 40 × 527 ÷ 18000 × 2.096 = 2.4546 m to 40 × 1615 ÷ 18000 × 2.096 =
    // 7.5223 m; 2.360 to 7.823 with room.
    EXPECT_EQ(Labels(chart.ticks), (std::vector<std::string>{"2", "2.5", "3", "4", "5", "6", "8"}));
    EXPECT_DOUBLE_EQ(chart.minValue, 2);
    EXPECT_DOUBLE_EQ(chart.maxValue, 8);
    // 2.5 on 2…8: ln 1.25 ÷ ln 4 = 0.160964.
    EXPECT_NEAR(chart.ticks[1].x, 0.160964, kTolerance);
    ASSERT_EQ(chart.lanes.size(), 1u);
    ASSERT_EQ(chart.dots.size(), 8u);
    // ln(2.454649 ÷ 2) ÷ ln 4 = 0.147758.
    EXPECT_NEAR(DotNamed(chart, "40×18 1速 2.45 m").x, 0.147758, kTolerance);
    DotNamed(chart, "40×18 8速 7.52 m");
    // The hub's gears joined one after the other.
    ASSERT_EQ(chart.joins.size(), 7u);
    for (const ChartJoin& join : chart.joins)
        EXPECT_LT(chart.dots[static_cast<std::size_t>(join.from)].x,
                  chart.dots[static_cast<std::size_t>(join.to)].x);
}

TEST(GearChart, TwoSetupsOneAboveTheOther) {
    const Charted a{gear::Setup{}};
    gear::Setup oneBy;
    oneBy.chainrings = {40};
    oneBy.sprockets = {10, 11, 12, 13, 14, 15, 17, 20, 23, 27, 32, 38, 44};
    const Charted b{oneBy};
    const ChartSetup inputs[] = {a.Input(), b.Input()};
    const ChartGeometry chart = ComputeChart(ChartAxis::GearInches, inputs, '.');
    // One axis for both: 40/44 → 23.879 in to 50/11 → 119.395 in, i.e. 22.96
    // to 124.17 with room; the dense ladder needs ten ticks from 20 to 150.
    EXPECT_EQ(Labels(chart.ticks),
              (std::vector<std::string>{"20", "30", "50", "70", "100", "150"}));
    // Three lanes and half a lane between the set-ups: 3.5 lane heights.
    ASSERT_EQ(chart.lanes.size(), 3u);
    EXPECT_EQ(chart.lanes[0].label, "A 50T");
    EXPECT_EQ(chart.lanes[1].label, "A 34T");
    EXPECT_EQ(chart.lanes[2].label, "B 40T");
    EXPECT_EQ(chart.lanes[2].setupIndex, 1);
    EXPECT_NEAR(chart.lanes[0].y, 0.5 / 3.5, kTolerance);
    EXPECT_NEAR(chart.lanes[1].y, 1.5 / 3.5, kTolerance);
    EXPECT_NEAR(chart.lanes[2].y, 3.0 / 3.5, kTolerance);
    EXPECT_EQ(chart.dots.size(), 33u);
    EXPECT_EQ(chart.joins.size(), 9u + 9u + 12u);
    const ChartDot& low = DotNamed(chart, "B 40×44 23.9 in");
    EXPECT_EQ(low.setupIndex, 1);
    EXPECT_EQ(low.lane, 2);
    DotNamed(chart, "A 50×17 77.3 in");
}

TEST(GearChart, TargetLine) {
    const Charted typical{gear::Setup{}};
    // 30 km/h at 90 rpm = 30 ÷ 0.4309008 = 69.6216 in: ln(69.6216 ÷ 30) ÷ ln 5.
    const ChartGeometry chart =
        ChartOf(typical, ChartAxis::GearInches, ChartTarget{TargetKind::Speed, 30});
    ASSERT_TRUE(chart.targetX.has_value());
    EXPECT_NEAR(*chart.targetX, 0.523088, kTolerance);
    // A development target on the gear-inch axis: 6 m = 6000 ÷ π ÷ 25.4 = 75.191 in.
    const ChartGeometry metres =
        ChartOf(typical, ChartAxis::GearInches, ChartTarget{TargetKind::Development, 6});
    ASSERT_TRUE(metres.targetX.has_value());
    EXPECT_NEAR(*metres.targetX, std::log(75.191312 / 30) / std::log(5.0), kTolerance);
    // 100 km/h is 232 in, beyond the axis; zero is no target.
    EXPECT_FALSE(ChartOf(typical, ChartAxis::GearInches, ChartTarget{TargetKind::Speed, 100})
                     .targetX.has_value());
    EXPECT_FALSE(ChartOf(typical, ChartAxis::GearInches, ChartTarget{TargetKind::Speed, 0})
                     .targetX.has_value());
}

}  // namespace
}  // namespace velra::gear
