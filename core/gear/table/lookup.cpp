/*
 * Reads a typed target, works out each gear's unrounded figure, and picks the gears nearest to
 * that target. ReadTarget turns text into a positive double or a problem. GearValue derives speed,
 * gear inches or development from the row's exact ratio times the set-up's circumference.
 * NearestGears runs GearValue on every row, puts the closest rows first with a partial sort, and
 * gives each chosen row's signed percent difference. The table must come from the same set-up that
 * is passed with it, because row ratios are combined with that set-up's circumference, cadence and
 * unit.
 */
#include "core/gear/table/lookup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velra::gear {

TargetValue ReadTarget(std::string_view text, char separator) {
    const ParsedDecimal parsed = ParseDecimal(text, separator, kTargetDecimals);
    // An empty reading yields a TargetValue with neither value nor problem: no target was asked
    // for, and nothing is wrong.
    if (parsed.problem == NumberProblem::Empty) return {};
    if (parsed.problem) return {.problem = TargetProblem{.reading = *parsed.problem}};
    // The sign is tested on the scaled integer, so 0.000 and anything below it count as not
    // positive, with no double involved.
    if (parsed.value.scaled <= 0)
        return {.problem = TargetProblem{.kind = TargetProblem::Kind::NotPositive}};
    return {.value = parsed.value.value()};
}

double GearValue(const Setup& setup, const GearRow& row, TargetKind kind) {
    // The distance per crank turn in millimetres: a 50/25 gear (ratio 2) on a 2100 mm wheel gives
    // 4200 mm.
    const double distancePerTurnMm = row.ratio * setup.circumferenceMm;
    switch (kind) {
        case TargetKind::Speed:
            // Millimetres per turn times turns per minute times 60 gives millimetres per hour,
            // then divided by the millimetres in one unit: 4200 × 90 × 60 = 22,680,000 mm/h, ÷
            // 1,000,000 = 22.68 km/h.
            return distancePerTurnMm * setup.cadenceRpm * kMinutesPerHour /
                   static_cast<double>(MmPerUnit(setup.unit));
        case TargetKind::GearInches:
            // Distance per turn over π is the diameter of a wheel driven directly, here in inches:
            // 4200 / π / 25.4 ≈ 52.6.
            return distancePerTurnMm / std::numbers::pi / kMmPerInch;
        case TargetKind::Development:
            return distancePerTurnMm / kMmPerMetre;
    }
    // Reached only for a value that is not one of the three enumerators.
    return 0;
}

std::vector<NearGear> NearestGears(const Setup& setup, const GearTable& table, TargetKind kind,
                                   double target, int count) {
    // The negated comparison also refuses NaN, which fails every comparison.
    if (!(target > 0) || !std::isfinite(target) || count <= 0) return {};
    struct Candidate {
        int row;
        double value;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(table.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        candidates.push_back({static_cast<int>(i), GearValue(setup, table.rows[i], kind)});
    // With fewer rows than `count`, every row is returned; an empty table gives an empty result.
    const auto shown = std::min(candidates.size(), static_cast<std::size_t>(count));
    // Closest first; of two equally close gears the lower row comes first.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(shown),
                      candidates.end(), [target](const Candidate& a, const Candidate& b) {
                          const double da = std::abs(a.value - target);
                          const double db = std::abs(b.value - target);
                          return da != db ? da < db : a.row < b.row;
                      });
    std::vector<NearGear> nearest;
    nearest.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        // A gear above the target gives a positive percent: 22.68 km/h against a target of 20
        // gives +13.4.
        const double percent = (candidates[i].value - target) / target * 100;
        nearest.push_back({candidates[i].row, RoundedDecimal(percent, 1)});
    }
    return nearest;
}

}  // namespace velra::gear
