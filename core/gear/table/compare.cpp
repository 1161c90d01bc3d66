/*
 * Matches each gear of set-up B to the nearest gear of A by distance per crank turn, and lays the
 * two tables' summary figures side by side. Distances stay integer fractions (ratio numerator ×
 * circumference over denominator), so each per-cent difference is exact. Only the nearest-gear
 * search uses logarithms. MeanStep rebuilds ring order from rows that arrive in ladder order.
 */
#include "core/gear/table/compare.h"

#include <algorithm>
#include <cmath>

namespace velra::gear {

namespace {

using Int = std::int64_t;

constexpr int kStepDecimals = 1;
constexpr int kDifferenceDecimals = 1;

// A gear's distance per crank turn in mm: n × C ÷ d, as the fraction.
struct Distance {
    Int numerator;
    Int denominator;
    double Log() const {
        return std::log(static_cast<double>(numerator) / static_cast<double>(denominator));
    }
};

// Multiplying by the set-up's own circumference is what lets different wheels compare.
Distance DistanceOf(const Setup& setup, const GearRow& row) {
    return {row.ratioNumerator * setup.circumferenceMm, row.ratioDenominator};
}

Decimal Count(int n) { return {n, 0}; }

}  // namespace

CompareLine LineOf(CompareQuantity quantity, std::optional<Decimal> a, std::optional<Decimal> b) {
    CompareLine line{quantity, a, b, std::nullopt};
    // The scaled values are subtracted under a's decimal count: 88.4 and 90.1 are 884 and 901,
    // giving 17, that is 1.7.
    if (a && b) line.difference = Decimal{b->scaled - a->scaled, a->decimals};
    return line;
}

std::optional<Decimal> MeanStep(const GearTable& table) {
    // Each ring's gears from the hardest: the table's steps are between
    // neighbours in this order.
    std::vector<const GearRow*> order;
    for (const GearRow& row : table.rows) order.push_back(&row);
    // Sorted by ring, then by ratio descending through cross products, so that neighbours are the
    // steps the table shows.
    std::sort(order.begin(), order.end(), [](const GearRow* x, const GearRow* y) {
        if (x->chainringIndex != y->chainringIndex) return x->chainringIndex < y->chainringIndex;
        return x->ratioNumerator * y->ratioDenominator > y->ratioNumerator * x->ratioDenominator;
    });
    double sum = 0;
    int steps = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Neighbours on different rings have no step between them.
        if (order[i - 1]->chainringIndex != order[i]->chainringIndex) continue;
        // Unrounded ratios are used: 50×11 then 50×12 gives (4.545 ÷ 4.167 − 1) × 100 ≈ 9.1.
        sum += (order[i - 1]->ratio / order[i]->ratio - 1) * 100;
        ++steps;
    }
    // When every ring has one gear, as with a single sprocket and no hub, there is no step to
    // average.
    if (steps == 0) return std::nullopt;
    return RoundedDecimal(sum / steps, kStepDecimals);
}

Comparison Compare(const Setup& a, const GearTable& tableA, const Setup& b,
                   const GearTable& tableB) {
    Comparison comparison;
    std::vector<double> logsA;
    for (const GearRow& row : tableA.rows) logsA.push_back(DistanceOf(a, row).Log());
    for (std::size_t rb = 0; rb < tableB.rows.size(); ++rb) {
        const Distance distB = DistanceOf(b, tableB.rows[rb]);
        const double logB = distB.Log();
        // Nearest on the logarithmic scale: 10 % above and 10 % below count
        // as equally near, as on the chart.
        std::size_t nearest = 0;
        // A strict less-than keeps the earliest of equally near rows. A's rows are in ladder
        // order, so the lower gear wins.
        for (std::size_t ra = 1; ra < logsA.size(); ++ra)
            if (std::abs(logsA[ra] - logB) < std::abs(logsA[nearest] - logB)) nearest = ra;
        const Distance distA = DistanceOf(a, tableA.rows[nearest]);
        // B ÷ A = (n_B × d_A) ÷ (d_B × n_A) in the distances' fractions.
        const Int over = distB.numerator * distA.denominator;
        const Int under = distB.denominator * distA.numerator;
        comparison.matches.push_back(
            {static_cast<int>(rb), static_cast<int>(nearest),
             ExactDecimal(100 * (over - under), under, kDifferenceDecimals)});
    }

    const Summary& sa = tableA.summary;
    const Summary& sb = tableB.summary;
    comparison.summary = {
        LineOf(CompareQuantity::LowestGearInches, sa.lowestGearInches, sb.lowestGearInches),
        LineOf(CompareQuantity::HighestGearInches, sa.highestGearInches, sb.highestGearInches),
        LineOf(CompareQuantity::RangePercent, sa.rangePercent, sb.rangePercent),
        LineOf(CompareQuantity::DistinctGears, Count(sa.distinctGears), Count(sb.distinctGears)),
        LineOf(CompareQuantity::LargestStep, sa.largestStep, sb.largestStep),
        LineOf(CompareQuantity::MeanStep, MeanStep(tableA), MeanStep(tableB)),
    };
    return comparison;
}

}  // namespace velra::gear
