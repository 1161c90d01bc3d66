#include "core/gear/chart/chart.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace velra::gear {

namespace {

// Round tick values within a decade, as mantissas in tenths (12 is 1.2),
// densest first: the chart takes the densest ladder that fits.
constexpr std::array<int, 10> kDenseLadder{10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
constexpr std::array<int, 6> kMediumLadder{10, 15, 20, 30, 50, 70};
constexpr std::array<int, 3> kSparseLadder{10, 20, 50};
constexpr std::array<int, 1> kDecadeLadder{10};
constexpr std::array<std::span<const int>, 4> kLadders{kDenseLadder, kMediumLadder, kSparseLadder,
                                                       kDecadeLadder};

// More labels than this crowd an axis of a few hundred pixels.
constexpr std::size_t kMaxTicks = 9;
// Room around the outermost dots, as a factor on the axis.
constexpr double kMargin = 1.04;
// A set-up with a single gear, or gears close together, still gets an axis
// spanning at least this factor, centred on its gears.
constexpr double kMinSpan = 1.3;
// Between the lanes of A and those of B, in lane heights.
constexpr double kSetupGap = 0.5;
// A band chart gives each gear a row of its own, as bars of one ring overlap:
// between two lanes this much room, in rows, and a bar this part of its row.
constexpr double kBandLaneGap = 0.6;
constexpr double kBarHeight = 0.7;

// A round value mantissa/10 × 10^exponent, exact as an integer and a count
// of decimals.
struct RoundValue {
    double value;
    Decimal exact;
};

RoundValue MakeRoundValue(int mantissaTenths, int exponent) {
    Decimal exact{mantissaTenths, 1};
    for (int e = 0; e < exponent; ++e) exact.scaled *= 10;
    for (int e = 0; e > exponent; --e) ++exact.decimals;
    exact = WithoutTrailingZeros(exact);
    return {exact.value(), exact};
}

// Every value of `ladder` over the decades around [lo, hi], ascending.
std::vector<RoundValue> LadderValues(std::span<const int> ladder, double lo, double hi) {
    const int first = static_cast<int>(std::floor(std::log10(lo))) - 1;
    const int last = static_cast<int>(std::ceil(std::log10(hi))) + 1;
    std::vector<RoundValue> values;
    for (int exponent = first; exponent <= last; ++exponent)
        for (const int mantissa : ladder) values.push_back(MakeRoundValue(mantissa, exponent));
    return values;
}

// The axis ends: the round values just outside [lo, hi] of the densest
// ladder that keeps the ticks between them to kMaxTicks.
std::pair<RoundValue, RoundValue> AxisEnds(double lo, double hi) {
    std::pair<RoundValue, RoundValue> ends{};
    for (const std::span<const int> ladder : kLadders) {
        const std::vector<RoundValue> values = LadderValues(ladder, lo, hi);
        const auto below = std::find_if(values.rbegin(), values.rend(),
                                        [lo](const RoundValue& v) { return v.value <= lo; });
        const auto above = std::find_if(values.begin(), values.end(),
                                        [hi](const RoundValue& v) { return v.value >= hi; });
        ends = {*below, *above};
        const auto count = static_cast<std::size_t>(above - below.base()) + 2;
        if (count <= kMaxTicks) break;
    }
    return ends;
}

// The axis ends around figures from `lo` to `hi`, with room around them and
// at least kMinSpan wide.
std::pair<RoundValue, RoundValue> RoomyAxisEnds(double lo, double hi) {
    lo /= kMargin;
    hi *= kMargin;
    if (hi / lo < kMinSpan) {
        const double centre = std::sqrt(lo * hi);
        lo = centre / std::sqrt(kMinSpan);
        hi = centre * std::sqrt(kMinSpan);
    }
    return AxisEnds(lo, hi);
}

// The round values within [lo, hi] of the densest ladder that gives at most
// kMaxTicks of them.
std::vector<RoundValue> TicksWithin(double lo, double hi) {
    std::vector<RoundValue> within;
    for (const std::span<const int> ladder : kLadders) {
        within.clear();
        // A relative tolerance keeps the axis ends, which are ladder values
        // themselves, from falling out through rounding.
        for (const RoundValue& v : LadderValues(ladder, lo, hi))
            if (v.value >= lo * (1 - 1e-9) && v.value <= hi * (1 + 1e-9)) within.push_back(v);
        if (within.size() <= kMaxTicks) break;
    }
    return within;
}

// Names the set-ups apart only when there are two of them.
std::string SetupPrefix(std::size_t setupCount, std::size_t setupIndex) {
    if (setupCount < 2) return "";
    return setupIndex == 0 ? "A " : "B ";
}

TargetKind AxisKind(ChartAxis axis) {
    return axis == ChartAxis::GearInches ? TargetKind::GearInches : TargetKind::Development;
}

std::string FigureText(const GearRow& row, ChartAxis axis, char separator) {
    if (axis == ChartAxis::GearInches) return DecimalText(row.gearInches, separator) + " in";
    return DecimalText(row.development, separator) + " m";
}

// Lane positions of a set-up's rings: largest ring first, equal rings in
// the set-up's order.
std::vector<int> RingsTopDown(const Setup& setup) {
    std::vector<int> order(setup.chainrings.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return setup.chainrings[static_cast<std::size_t>(a)] >
               setup.chainrings[static_cast<std::size_t>(b)];
    });
    return order;
}

void AddLanes(ChartGeometry& chart, std::span<const ChartSetup> setups,
              std::vector<std::vector<int>>& laneOfRing) {
    std::size_t laneCount = 0;
    for (const ChartSetup& s : setups) laneCount += s.setup->chainrings.size();
    const double gap = setups.size() > 1 ? kSetupGap : 0;
    const double laneHeight = 1 / (static_cast<double>(laneCount) + gap);
    double top = 0;
    for (std::size_t si = 0; si < setups.size(); ++si) {
        const Setup& setup = *setups[si].setup;
        const std::string prefix = SetupPrefix(setups.size(), si);
        laneOfRing.emplace_back(setup.chainrings.size());
        for (const int ring : RingsTopDown(setup)) {
            laneOfRing.back()[static_cast<std::size_t>(ring)] =
                static_cast<int>(chart.lanes.size());
            chart.lanes.push_back(
                {static_cast<int>(si), ring, top + laneHeight / 2,
                 prefix + std::to_string(setup.chainrings[static_cast<std::size_t>(ring)]) + "T"});
            top += laneHeight;
        }
        top += gap * laneHeight;
    }
}

// Joins each dot to the dot of the next sprocket (or next hub gear) on its lane.
void AddJoins(ChartGeometry& chart, std::span<const ChartSetup> setups) {
    for (int lane = 0; lane < static_cast<int>(chart.lanes.size()); ++lane) {
        std::vector<std::pair<int, int>> keyed;  // (sprocket then hub gear, dot)
        for (int d = 0; d < static_cast<int>(chart.dots.size()); ++d) {
            const ChartDot& dot = chart.dots[static_cast<std::size_t>(d)];
            if (dot.lane != lane) continue;
            const GearRow& row = setups[static_cast<std::size_t>(dot.setupIndex)]
                                     .table->rows[static_cast<std::size_t>(dot.row)];
            keyed.emplace_back(row.sprocketIndex * (kMaxHubGears + 1) + row.hubGear.value_or(0), d);
        }
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t i = 1; i < keyed.size(); ++i)
            chart.joins.push_back({keyed[i - 1].second, keyed[i].second});
    }
}

// Every gear's speeds across the band, in `unit`: speed = circumference ×
// ratio × cadence × 60 ÷ (mm per km or per mile).
SpeedSpan BandSpeeds(const Setup& setup, const GearRow& row, CadenceBand band, SpeedUnit unit) {
    const double perRpm =
        row.ratio * setup.circumferenceMm * kMinutesPerHour / static_cast<double>(MmPerUnit(unit));
    return {perRpm * band.lowRpm, perRpm * band.highRpm};
}

std::string SpanText(SpeedSpan span, SpeedUnit unit, char separator) {
    return DecimalText(RoundedDecimal(span.from, 1), separator) + "–" +
           DecimalText(RoundedDecimal(span.to, 1), separator) + ' ' + std::string(UnitName(unit));
}

// The lanes of a band chart, each as tall as its gears' rows, and a bar per
// gear, the fastest of a lane on top.
void AddBandLanesAndBars(ChartGeometry& chart, std::span<const ChartSetup> setups,
                         const std::vector<std::vector<SpeedSpan>>& speeds, char separator) {
    double rows = 0;
    for (const ChartSetup& s : setups)
        rows += static_cast<double>(s.table->rows.size()) +
                kBandLaneGap * static_cast<double>(s.setup->chainrings.size());
    if (setups.size() > 1) rows += kBandLaneGap;
    const double rowHeight = 1 / rows;
    double top = 0;
    for (std::size_t si = 0; si < setups.size(); ++si) {
        const Setup& setup = *setups[si].setup;
        const std::vector<GearRow>& gears = setups[si].table->rows;
        const std::string prefix = SetupPrefix(setups.size(), si);
        for (const int ring : RingsTopDown(setup)) {
            std::vector<std::size_t> ofRing;
            for (std::size_t r = 0; r < gears.size(); ++r)
                if (gears[r].chainringIndex == ring) ofRing.push_back(r);
            std::stable_sort(ofRing.begin(), ofRing.end(), [&](std::size_t a, std::size_t b) {
                return speeds[si][a].from > speeds[si][b].from;
            });
            const double laneRows = static_cast<double>(ofRing.size()) + kBandLaneGap;
            const int lane = static_cast<int>(chart.lanes.size());
            chart.lanes.push_back(
                {static_cast<int>(si), ring, top + laneRows * rowHeight / 2,
                 prefix + std::to_string(setup.chainrings[static_cast<std::size_t>(ring)]) + "T"});
            double rowTop = top + kBandLaneGap / 2 * rowHeight;
            for (const std::size_t r : ofRing) {
                const GearRow& row = gears[r];
                const SpeedSpan span = speeds[si][r];
                const ChartBar bar{ChartX(chart, span.from), ChartX(chart, span.to),
                                   rowTop + rowHeight / 2, kBarHeight * rowHeight};
                chart.dots.push_back({static_cast<int>(si), static_cast<int>(r), lane,
                                      (bar.xFrom + bar.xTo) / 2, row.nearDuplicate,
                                      row.crossChained, prefix, row.chainring, row.sprocket,
                                      row.hubGear, SpanText(span, chart.speedUnit, separator)});
                chart.bars.push_back(bar);
                rowTop += rowHeight;
            }
            top += laneRows * rowHeight;
        }
        top += kBandLaneGap * rowHeight;
    }
}

}  // namespace

std::vector<SpeedSpan> SpeedGaps(std::vector<SpeedSpan> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const SpeedSpan& a, const SpeedSpan& b) { return a.from < b.from; });
    std::vector<SpeedSpan> gaps;
    if (spans.empty()) return gaps;
    double reached = spans.front().to;
    for (const SpeedSpan& span : spans) {
        if (span.from > reached) gaps.push_back({reached, span.from});
        reached = std::max(reached, span.to);
    }
    return gaps;
}

ChartGeometry ComputeBandChart(std::span<const ChartSetup> setups, CadenceBand band, char separator,
                               std::optional<ChartTarget> target) {
    assert(!setups.empty() && setups.size() <= 2);
    assert(0 < band.lowRpm && band.lowRpm < band.highRpm);
    ChartGeometry chart;
    chart.mode = ChartMode::CadenceBands;
    chart.band = band;
    chart.speedUnit = setups.front().setup->unit;

    std::vector<std::vector<SpeedSpan>> speeds;
    double lo = INFINITY;
    double hi = 0;
    for (std::size_t si = 0; si < setups.size(); ++si) {
        speeds.emplace_back();
        for (const GearRow& row : setups[si].table->rows)
            speeds.back().push_back(BandSpeeds(*setups[si].setup, row, band, chart.speedUnit));
        BandCoverage coverage{static_cast<int>(si), {INFINITY, 0}, SpeedGaps(speeds.back())};
        for (const SpeedSpan& span : speeds.back()) {
            coverage.covered.from = std::min(coverage.covered.from, span.from);
            coverage.covered.to = std::max(coverage.covered.to, span.to);
        }
        lo = std::min(lo, coverage.covered.from);
        hi = std::max(hi, coverage.covered.to);
        chart.coverage.push_back(std::move(coverage));
    }
    const auto [minEnd, maxEnd] = RoomyAxisEnds(lo, hi);
    chart.minValue = minEnd.value;
    chart.maxValue = maxEnd.value;
    for (const RoundValue& v : TicksWithin(chart.minValue, chart.maxValue))
        chart.ticks.push_back({ChartX(chart, v.value), DecimalText(v.exact, separator)});

    AddBandLanesAndBars(chart, setups, speeds, separator);

    if (target && target->kind == TargetKind::Speed && target->value > 0 &&
        std::isfinite(target->value)) {
        const double x = ChartX(chart, target->value);
        if (x >= 0 && x <= 1) chart.targetX = x;
    }
    return chart;
}

double ChartX(const ChartGeometry& chart, double value) {
    return std::log(value / chart.minValue) / std::log(chart.maxValue / chart.minValue);
}

ChartGeometry ComputeChart(ChartAxis axis, std::span<const ChartSetup> setups, char separator,
                           std::optional<ChartTarget> target) {
    assert(!setups.empty() && setups.size() <= 2);
    const TargetKind kind = AxisKind(axis);
    ChartGeometry chart;
    chart.axis = axis;

    double lo = INFINITY;
    double hi = 0;
    for (const ChartSetup& s : setups) {
        for (const GearRow& row : s.table->rows) {
            const double value = GearValue(*s.setup, row, kind);
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    const auto [minEnd, maxEnd] = RoomyAxisEnds(lo, hi);
    chart.minValue = minEnd.value;
    chart.maxValue = maxEnd.value;
    for (const RoundValue& v : TicksWithin(chart.minValue, chart.maxValue))
        chart.ticks.push_back({ChartX(chart, v.value), DecimalText(v.exact, separator)});

    // Speed is proportional to the axis figure at a given cadence, wheel and
    // unit: the factor from any gear of A converts the whole axis.
    const Setup& a = *setups.front().setup;
    const GearRow& anyRow = setups.front().table->rows.front();
    const double axisValue = GearValue(a, anyRow, kind);
    const double speedPerAxisUnit = GearValue(a, anyRow, TargetKind::Speed) / axisValue;
    for (const RoundValue& v :
         TicksWithin(chart.minValue * speedPerAxisUnit, chart.maxValue * speedPerAxisUnit))
        chart.speedTicks.push_back(
            {ChartX(chart, v.value / speedPerAxisUnit), DecimalText(v.exact, separator)});

    std::vector<std::vector<int>> laneOfRing;
    AddLanes(chart, setups, laneOfRing);
    for (std::size_t si = 0; si < setups.size(); ++si) {
        const std::string prefix = SetupPrefix(setups.size(), si);
        const std::vector<GearRow>& rows = setups[si].table->rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const GearRow& row = rows[r];
            chart.dots.push_back({static_cast<int>(si), static_cast<int>(r),
                                  laneOfRing[si][static_cast<std::size_t>(row.chainringIndex)],
                                  ChartX(chart, GearValue(*setups[si].setup, row, kind)),
                                  row.nearDuplicate, row.crossChained, prefix, row.chainring,
                                  row.sprocket, row.hubGear, FigureText(row, axis, separator)});
        }
    }
    AddJoins(chart, setups);

    if (target && target->value > 0 && std::isfinite(target->value)) {
        const double x =
            ChartX(chart, target->value * axisValue / GearValue(a, anyRow, target->kind));
        if (x >= 0 && x <= 1) chart.targetX = x;
    }
    return chart;
}

}  // namespace velra::gear
