// The cadence-band chart against hand calculation: a gear's speed is
// circumference (mm) × ratio × cadence × 60 ÷ 10⁶ km/h, or ÷ 1 609 344 mph.
// On a 2000 mm wheel that is 0.12 km/h per unit of ratio × rpm, and
// 120 000 ÷ 1 609 344 = 0.0745645 mph.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/gear/chart/chart.h"
#include "core/gear/texts/language.h"
#include "core/gear/wording/bands.h"

namespace velra::gear {
namespace {

constexpr double kTolerance = 1e-4;

struct Charted {
    explicit Charted(Setup s) : setup(std::move(s)), table(ComputeTable(setup)) {}
    ChartSetup Input() const { return {&setup, &table}; }
    Setup setup;
    GearTable table;
};

Setup Gears(std::vector<int> rings, std::vector<int> sprockets, SpeedUnit unit = SpeedUnit::Kmh) {
    Setup setup;
    setup.chainrings = std::move(rings);
    setup.sprockets = std::move(sprockets);
    setup.circumferenceMm = 2000;
    setup.unit = unit;
    return setup;
}

ChartGeometry BandsOf(const Charted& one, CadenceBand band,
                      std::optional<ChartTarget> target = std::nullopt) {
    const ChartSetup inputs[] = {one.Input()};
    return ComputeBandChart(inputs, band, '.', target);
}

int DotOf(const ChartGeometry& chart, int setupIndex, int chainring, int sprocket) {
    for (std::size_t d = 0; d < chart.dots.size(); ++d)
        if (chart.dots[d].setupIndex == setupIndex && chart.dots[d].chainring == chainring &&
            chart.dots[d].sprocket == sprocket)
            return static_cast<int>(d);
    ADD_FAILURE() << chainring << "×" << sprocket;
    return 0;
}

std::vector<std::string> TextsOf(const ChartGeometry& chart, Language language) {
    return BandCoverageTexts(chart, '.', language);
}

void ExpectSpans(const std::vector<SpeedSpan>& got, const std::vector<SpeedSpan>& wanted) {
    ASSERT_EQ(got.size(), wanted.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].from, wanted[i].from, kTolerance) << i;
        EXPECT_NEAR(got[i].to, wanted[i].to, kTolerance) << i;
    }
}

// 40 on 11, 16, 24 at 70–100 rpm, in km/h (0.12 × ratio × rpm):
//   40/24 = 5/3: 14.0 to 20.0;  40/16 = 2.5: 21.0 to 30.0;
//   40/11: 336/11 = 30.5455 to 480/11 = 43.6364.
const Charted kOneRing{Gears({40}, {11, 16, 24})};
constexpr CadenceBand kBand{70, 100};

TEST(BandChart, GapsBetweenTheGearsOfOneRing) {
    const ChartGeometry chart = BandsOf(kOneRing, kBand);
    EXPECT_EQ(chart.mode, ChartMode::CadenceBands);
    ASSERT_EQ(chart.coverage.size(), 1U);
    EXPECT_NEAR(chart.coverage[0].covered.from, 14.0, kTolerance);
    EXPECT_NEAR(chart.coverage[0].covered.to, 480.0 / 11, kTolerance);
    ExpectSpans(chart.coverage[0].gaps, {{20.0, 21.0}, {30.0, 336.0 / 11}});
}

TEST(BandChart, BarsSpanTheirSpeedsOnALogarithmicSpeedAxis) {
    const ChartGeometry chart = BandsOf(kOneRing, kBand);
    // 14.0 ÷ 1.04 = 13.46 and 43.64 × 1.04 = 45.38 lie within 12 and 50 of
    // the dense ladder, with 12, 15, 20, 25, 30, 40, 50 on the axis.
    EXPECT_DOUBLE_EQ(chart.minValue, 12);
    EXPECT_DOUBLE_EQ(chart.maxValue, 50);
    ASSERT_EQ(chart.ticks.size(), 7U);
    EXPECT_EQ(chart.ticks[3].label, "25");
    EXPECT_TRUE(chart.speedTicks.empty());
    EXPECT_TRUE(chart.joins.empty());
    ASSERT_EQ(chart.bars.size(), chart.dots.size());
    // 40×16: ln(21 ÷ 12) ÷ ln(50 ÷ 12) = 0.559616 ÷ 1.427116 = 0.392130 and
    // ln(30 ÷ 12) ÷ ln(50 ÷ 12) = 0.916291 ÷ 1.427116 = 0.642057.
    const int d = DotOf(chart, 0, 40, 16);
    const ChartBar& bar = chart.bars[static_cast<std::size_t>(d)];
    EXPECT_NEAR(bar.xFrom, 0.392130, 1e-6);
    EXPECT_NEAR(bar.xTo, 0.642057, 1e-6);
    EXPECT_NEAR(chart.dots[static_cast<std::size_t>(d)].x, (0.392130 + 0.642057) / 2, 1e-6);
    EXPECT_EQ(chart.dots[static_cast<std::size_t>(d)].figureText, "21.0\u201330.0 km/h");
}

TEST(BandChart, EachGearHasARowOfItsOwnTheFastestOnTop) {
    const ChartGeometry chart = BandsOf(kOneRing, kBand);
    // Three rows and 0.6 of a row around the lane: rows of 1 ÷ 3.6, the
    // first starting 0.3 rows down.
    const double row = 1 / 3.6;
    const std::vector<std::pair<int, double>> centres{
        {11, 0.8 * row}, {16, 1.8 * row}, {24, 2.8 * row}};
    for (const auto& [sprocket, y] : centres) {
        const ChartBar& bar = chart.bars[static_cast<std::size_t>(DotOf(chart, 0, 40, sprocket))];
        EXPECT_NEAR(bar.y, y, 1e-9) << sprocket;
        EXPECT_NEAR(bar.height, 0.7 * row, 1e-9) << sprocket;
    }
    ASSERT_EQ(chart.lanes.size(), 1U);
    EXPECT_NEAR(chart.lanes[0].y, 0.5, 1e-9);
}

// 48-36 on 12-16 at 80–100 rpm in mph (0.0745645 per ratio × rpm):
//   36/16 = 2.25: 13.4216 to 16.7770;  48/16 = 36/12 = 3: 17.8955 to 22.3694;
//   48/12 = 4: 23.8607 to 29.8258.
// Both gears of ratio 3 are cross-chained (the largest ring on the largest
// sprocket, the smallest on the smallest): they count, as the rider has
// them, so the span between 16.8 and 23.9 mph is two gaps, not one.
TEST(BandChart, CrossChainedGearsCountAndMphIsTheSetUpsUnit) {
    const Charted twoRings{Gears({48, 36}, {12, 16}, SpeedUnit::Mph)};
    const ChartGeometry chart = BandsOf(twoRings, {80, 100});
    EXPECT_EQ(chart.speedUnit, SpeedUnit::Mph);
    ASSERT_EQ(chart.coverage.size(), 1U);
    ExpectSpans(chart.coverage[0].gaps, {{16.7770, 17.8955}, {22.3694, 23.8607}});
    // 13.42 ÷ 1.04 = 12.9 and 29.83 × 1.04 = 31.0: from 12 to 40 mph.
    EXPECT_DOUBLE_EQ(chart.minValue, 12);
    EXPECT_DOUBLE_EQ(chart.maxValue, 40);
    EXPECT_EQ(TextsOf(chart, Language::English),
              (std::vector<std::string>{"no gear between 16.8 and 17.9 mph at 80–100 rpm",
                                        "no gear between 22.4 and 23.9 mph at 80–100 rpm"}));
}

TEST(BandChart, OneGearHasNoGap) {
    const Charted one{Gears({40}, {16})};
    const ChartGeometry chart = BandsOf(one, kBand);
    ASSERT_EQ(chart.bars.size(), 1U);
    ASSERT_EQ(chart.coverage.size(), 1U);
    EXPECT_TRUE(chart.coverage[0].gaps.empty());
    // 21.0 to 30.0 km/h; 21 ÷ 1.04 = 20.19 and 30 × 1.04 = 31.2 give 20 and 40.
    EXPECT_DOUBLE_EQ(chart.minValue, 20);
    EXPECT_DOUBLE_EQ(chart.maxValue, 40);
    EXPECT_NEAR(chart.bars[0].xFrom, std::log(21.0 / 20) / std::log(2.0), 1e-9);
    EXPECT_EQ(
        TextsOf(chart, Language::English),
        (std::vector<std::string>{"every speed from 21.0 to 30.0 km/h has a gear at 70–100 rpm"}));
    EXPECT_EQ(TextsOf(chart, Language::Japanese),
              (std::vector<std::string>{
                  "70～100 rpm では 21.0～30.0 km/h のどの速度にもギアがあります"}));
}

TEST(BandChart, TwoSetUpsOnAsAxisAtBsOwnWheel) {
    // B: 40 on 16 on a 2200 mm wheel, 0.132 km/h per ratio × rpm: 23.1 to
    // 33.0 km/h; A's 40×16 on 2000 mm gives 21.0 to 30.0.
    gear::Setup bSetup = Gears({40}, {16});
    bSetup.circumferenceMm = 2200;
    const Charted b{bSetup};
    const ChartSetup inputs[] = {kOneRing.Input(), b.Input()};
    const ChartGeometry chart = ComputeBandChart(inputs, kBand, ',');
    ASSERT_EQ(chart.coverage.size(), 2U);
    EXPECT_EQ(chart.coverage[1].setupIndex, 1);
    EXPECT_NEAR(chart.coverage[1].covered.from, 23.1, kTolerance);
    EXPECT_NEAR(chart.coverage[1].covered.to, 33.0, kTolerance);
    // B's lane below A's, and B's bar named for B in the separator given.
    ASSERT_EQ(chart.lanes.size(), 2U);
    EXPECT_EQ(chart.lanes[1].label, "B 40T");
    EXPECT_GT(chart.lanes[1].y, chart.lanes[0].y);
    const int d = DotOf(chart, 1, 40, 16);
    EXPECT_EQ(chart.dots[static_cast<std::size_t>(d)].lane, 1);
    EXPECT_EQ(chart.dots[static_cast<std::size_t>(d)].figureText, "23,1\u201333,0 km/h");
    EXPECT_EQ(BandCoverageTexts(chart, ',', Language::English),
              (std::vector<std::string>{
                  "A: no gear between 20,0 and 21,0 km/h at 70–100 rpm",
                  "A: no gear between 30,0 and 30,5 km/h at 70–100 rpm",
                  "B: every speed from 23,1 to 33,0 km/h has a gear at 70–100 rpm"}));
}

TEST(BandChart, ASpeedTargetIsDrawnAGearFigureIsNot) {
    // 25 km/h: ln(25 ÷ 12) ÷ ln(50 ÷ 12) = 0.733969 ÷ 1.427116 = 0.514302.
    const auto speed = BandsOf(kOneRing, kBand, ChartTarget{TargetKind::Speed, 25});
    ASSERT_TRUE(speed.targetX.has_value());
    EXPECT_NEAR(*speed.targetX, 0.514302, 1e-6);
    EXPECT_FALSE(BandsOf(kOneRing, kBand, ChartTarget{TargetKind::GearInches, 70}).targetX);
    EXPECT_FALSE(BandsOf(kOneRing, kBand, ChartTarget{TargetKind::Speed, 80}).targetX);
}

TEST(BandChart, SpeedGapsOfSpans) {
    struct Case {
        std::vector<SpeedSpan> spans;
        std::vector<SpeedSpan> gaps;
    };
    const Case cases[] = {
        {{}, {}},
        {{{10, 20}}, {}},
        // Touching spans leave nothing; order of the input does not matter.
        {{{20, 30}, {10, 20}}, {}},
        {{{25, 30}, {10, 20}}, {{20, 25}}},
        // A span inside a wider one hides no gap after it.
        {{{10, 40}, {12, 15}, {41, 50}}, {{40, 41}}},
    };
    for (const Case& c : cases) ExpectSpans(SpeedGaps(c.spans), c.gaps);
}

// The sentences of hand-made coverage: ends to a tenth, a gap whose ends
// round to the same tenth not named.
TEST(BandChart, GapSentences) {
    struct Case {
        std::vector<SpeedSpan> gaps;
        std::vector<std::string> english;
        std::string firstJapanese;
    };
    const Case cases[] = {
        {{{23.12, 24.76}},
         {"no gear between 23.1 and 24.8 km/h at 70–100 rpm"},
         "70～100 rpm では 23.1～24.8 km/h を出せるギアがありません"},
        {{{23.12, 23.14}, {30.04, 30.16}},
         {"no gear between 30.0 and 30.2 km/h at 70–100 rpm"},
         "70～100 rpm では 30.0～30.2 km/h を出せるギアがありません"},
        {{{23.12, 23.14}},
         {"every speed from 14.0 to 43.6 km/h has a gear at 70–100 rpm"},
         "70～100 rpm では 14.0～43.6 km/h のどの速度にもギアがあります"},
    };
    for (const Case& c : cases) {
        ChartGeometry chart;
        chart.mode = ChartMode::CadenceBands;
        chart.band = kBand;
        chart.coverage = {{0, {14.0, 43.6364}, c.gaps}};
        EXPECT_EQ(BandCoverageTexts(chart, '.', Language::English), c.english);
        EXPECT_EQ(BandCoverageTexts(chart, '.', Language::Japanese).front(), c.firstJapanese);
    }
    EXPECT_TRUE(BandCoverageTexts(ChartGeometry{}, '.', Language::English).empty());
    EXPECT_EQ(BandAxisTitle(SpeedUnit::Mph, kBand, Language::English), "Speed (mph) at 70–100 rpm");
    EXPECT_EQ(BandAxisTitle(SpeedUnit::Kmh, kBand, Language::Japanese), "速度 (km/h)、70～100 rpm");
}

}  // namespace
}  // namespace velra::gear
