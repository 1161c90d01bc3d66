#include "core/gear/table/figures.h"

#include <algorithm>
#include <cassert>
#include <numbers>

#include "core/gear/table/ratio.h"

namespace velra::gear {

namespace {

using Int = std::int64_t;

constexpr int kRatioDecimals = 2;
constexpr int kGearInchDecimals = 1;
constexpr int kDevelopmentDecimals = 2;
constexpr int kGainRatioDecimals = 2;
constexpr int kSpeedFigureDecimals = 1;
constexpr int kCadenceDecimals = 1;
constexpr int kStepDecimals = 1;
constexpr int kRangeDecimals = 0;

// Ratios compared exactly: n_a ÷ d_a against n_b ÷ d_b by cross products.
Int RatioCross(const GearRow& a, const GearRow& b) { return a.ratioNumerator * b.ratioDenominator; }

// The gear ladder: ratio ascending; equal ratios (e.g. 50 × 25 and 40 × 20)
// in ring order, then sprocket order, so the order never depends on the sort.
// A hub's gears all differ in ratio.
bool LadderOrder(const GearRow& a, const GearRow& b) {
    const Int left = RatioCross(a, b);
    const Int right = RatioCross(b, a);
    if (left != right) return left < right;
    if (a.chainringIndex != b.chainringIndex) return a.chainringIndex < b.chainringIndex;
    return a.sprocketIndex < b.sprocketIndex;
}

// The near-duplicate band, 2 %, as the fraction 51/50 = 1.02.
constexpr Int kBandNumerator = 51;
constexpr Int kBandDenominator = 50;

// Two gears are near-duplicates when the larger ratio is at most 2 % above
// the smaller: larger ÷ smaller ≤ 51/50, compared in cross products. Equal
// ratios are near-duplicates too.
bool WithinNearDuplicateBand(const GearRow& a, const GearRow& b) {
    const Int aCross = RatioCross(a, b);
    const Int bCross = RatioCross(b, a);
    return kBandDenominator * std::max(aCross, bCross) <= kBandNumerator * std::min(aCross, bCross);
}

// The set-up's values that every row shares.
struct RowInputs {
    Int circumferenceMm;
    Int crankTenthMm;
    Int cadenceRpm;
    Int speedMilli;
    Int mmPerUnit;
};

struct Teeth {
    int chainringIndex;
    int chainring;
    int sprocketIndex;
    int sprocket;
    std::optional<int> hubGear;
    int hubMilli;
};

GearRow MakeRow(const RowInputs& w, const Teeth& t) {
    // The ratio as the fraction n ÷ d; every figure below is the one of
    // chainring ÷ sprocket with n and d in their places.
    const GearRatio gearRatio = RatioOf(t.chainring, t.sprocket, t.hubMilli);
    const Int n = gearRatio.numerator;
    const Int d = gearRatio.denominator;
    const double ratio = gearRatio.value();
    const double circumference = static_cast<double>(w.circumferenceMm);
    GearRow row;
    row.chainring = t.chainring;
    row.sprocket = t.sprocket;
    row.chainringIndex = t.chainringIndex;
    row.sprocketIndex = t.sprocketIndex;
    row.hubGear = t.hubGear;
    row.ratio = ratio;
    row.ratioNumerator = n;
    row.ratioDenominator = d;
    row.shownRatio = ExactDecimal(n, d, kRatioDecimals);
    // Wheel diameter in inches times the ratio.
    row.gearInches =
        RoundedDecimal(ratio * circumference / std::numbers::pi / kMmPerInch, kGearInchDecimals);
    // Metres travelled per crank turn: n × C ÷ (d × 1000).
    row.development = ExactDecimal(n * w.circumferenceMm, d * kMmPerMetre, kDevelopmentDecimals);
    // Wheel radius over crank length, times the ratio.
    row.gainRatio = RoundedDecimal(
        ratio * circumference / (2 * std::numbers::pi) / (static_cast<double>(w.crankTenthMm) / 10),
        kGainRatioDecimals);
    // Distance per hour: cadence × n × C × 60 ÷ d, in mm, over the unit in mm.
    row.speed = ExactDecimal(w.cadenceRpm * n * w.circumferenceMm * kSecondsPerMinute,
                             d * w.mmPerUnit, kSpeedFigureDecimals);
    // Turns per minute: speed (milli-units per hour) × unit in mm × d
    // ÷ (1000 × 60 × C × n).
    row.cadence = ExactDecimal(w.speedMilli * w.mmPerUnit * d,
                               kMilliPerUnit * kSecondsPerMinute * w.circumferenceMm * n,
                               kCadenceDecimals);
    return row;
}

// The position of the largest ring (first of equals) and of the smallest (last
// of equals), so that two equal rings still give two distinct positions.
std::pair<int, int> LargestAndSmallestRing(const std::vector<int>& rings) {
    int largest = 0;
    int smallest = 0;
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
        const int teeth = rings[static_cast<std::size_t>(i)];
        if (teeth > rings[static_cast<std::size_t>(largest)]) largest = i;
        if (teeth <= rings[static_cast<std::size_t>(smallest)]) smallest = i;
    }
    return {largest, smallest};
}

// Cross-chained: with two or three rings, the largest ring on the ⌈n/4⌉
// largest of n sprockets and the smallest ring on the ⌈n/4⌉ smallest.
void MarkCrossChained(std::vector<GearRow>& rows, const std::vector<int>& rings, int sprockets) {
    if (rings.size() < 2) return;
    const auto [largest, smallest] = LargestAndSmallestRing(rings);
    const int ends = (sprockets + 3) / 4;
    for (GearRow& row : rows) {
        row.crossChained =
            (row.chainringIndex == largest && row.sprocketIndex >= sprockets - ends) ||
            (row.chainringIndex == smallest && row.sprocketIndex < ends);
    }
}

void MarkNearDuplicates(std::vector<GearRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (WithinNearDuplicateBand(rows[i], rows[j]))
                rows[i].nearDuplicate = rows[j].nearDuplicate = true;
        }
    }
}

// Per cent from each gear to the next-harder gear on its ring: (r_next ÷ r
// − 1) × 100, which is (s − s_next) ÷ s_next × 100 on a derailleur. `rows` is
// still in ring order, hardest gear of each ring first.
void SetSteps(std::vector<GearRow>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const GearRow& harder = rows[i - 1];
        GearRow& row = rows[i];
        if (harder.chainringIndex != row.chainringIndex) continue;
        const Int harderCross = RatioCross(harder, row);
        const Int rowCross = RatioCross(row, harder);
        row.step = ExactDecimal(100 * (harderCross - rowCross), rowCross, kStepDecimals);
    }
}

Summary Summarise(const std::vector<GearRow>& ladder) {
    const GearRow& lowest = ladder.front();
    const GearRow& highest = ladder.back();
    Summary summary;
    summary.lowestGearInches = lowest.gearInches;
    summary.highestGearInches = highest.gearInches;
    summary.lowestSpeed = lowest.speed;
    summary.highestSpeed = highest.speed;
    // (n_h ÷ d_h) ÷ (n_l ÷ d_l) × 100.
    summary.rangePercent = ExactDecimal(100 * RatioCross(highest, lowest),
                                        RatioCross(lowest, highest), kRangeDecimals);
    // Up the ladder, a gear is distinct when it lies outside the near-duplicate
    // band of the last distinct gear below it; the lowest gear always counts.
    const GearRow* lastDistinct = &lowest;
    summary.distinctGears = 1;
    for (const GearRow& row : ladder) {
        if (WithinNearDuplicateBand(*lastDistinct, row)) continue;
        lastDistinct = &row;
        ++summary.distinctGears;
    }
    for (const GearRow& row : ladder) {
        if (row.step && (!summary.largestStep || row.step->scaled > summary.largestStep->scaled))
            summary.largestStep = row.step;
    }
    return summary;
}

}  // namespace

GearRatio RatioOf(const GearRow& row) { return {row.ratioNumerator, row.ratioDenominator}; }

GearTable ComputeTable(const Setup& setup) {
    assert(!Validate(setup));
    std::vector<int> sprockets = setup.sprockets;
    std::sort(sprockets.begin(), sprockets.end());
    const RowInputs inputs{setup.circumferenceMm, setup.crankTenthMm, setup.cadenceRpm,
                           setup.speedMilli, MmPerUnit(setup.unit)};

    GearTable table;
    table.rows.reserve(setup.chainrings.size() * sprockets.size() *
                       std::max<std::size_t>(setup.hubRatioMilli.size(), 1));
    // Ring by ring, hardest gear first: smallest sprocket, and on a hub the
    // highest hub gear, so that each gear's next-harder one comes just before.
    const int hubGears = static_cast<int>(setup.hubRatioMilli.size());
    for (int ci = 0; ci < static_cast<int>(setup.chainrings.size()); ++ci) {
        for (int si = 0; si < static_cast<int>(sprockets.size()); ++si) {
            Teeth teeth{ci,           setup.chainrings[static_cast<std::size_t>(ci)],
                        si,           sprockets[static_cast<std::size_t>(si)],
                        std::nullopt, kDirectDriveMilli};
            if (hubGears == 0) {
                table.rows.push_back(MakeRow(inputs, teeth));
                continue;
            }
            for (int hi = hubGears - 1; hi >= 0; --hi) {
                teeth.hubGear = hi;
                teeth.hubMilli = setup.hubRatioMilli[static_cast<std::size_t>(hi)];
                table.rows.push_back(MakeRow(inputs, teeth));
            }
        }
    }
    SetSteps(table.rows);
    MarkCrossChained(table.rows, setup.chainrings, static_cast<int>(sprockets.size()));
    MarkNearDuplicates(table.rows);
    std::sort(table.rows.begin(), table.rows.end(), LadderOrder);
    table.summary = Summarise(table.rows);
    return table;
}

}  // namespace velra::gear
