#pragma once
// Two set-ups side by side: for each gear of B the nearest gear of A, and
// the summaries of both with their differences.
#include "core/gear/table/figures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velra::gear {

// Gears of two set-ups are compared by the distance the bicycle travels per
// crank turn (ratio × circumference), so that different wheels count.
struct GearMatch {
    int rowB = 0;      // index into B's GearTable::rows
    int nearestA = 0;  // index into A's GearTable::rows
    // (B ÷ A − 1) × 100 of the distances, exactly, 1 decimal.
    Decimal differencePercent;

    friend bool operator==(const GearMatch&, const GearMatch&) = default;
};

enum class CompareQuantity : std::uint8_t {
    LowestGearInches,
    HighestGearInches,
    RangePercent,
    DistinctGears,
    LargestStep,
    MeanStep,
    // The cadence of each set-up's easiest gear on the climbing panel's
    // climb: a figure of the climb, not of the tables, so the view adds it
    // (View::climbCadence) and Compare does not.
    EasiestClimbCadence,
};
// The quantities Compare gives, each a figure of the two tables.
inline constexpr std::size_t kCompareQuantityCount = 6;

struct CompareLine {
    CompareQuantity quantity = CompareQuantity::LowestGearInches;
    // The figure as the summary shows it; none where a set-up has no step.
    std::optional<Decimal> a, b;
    // b − a of the shown figures, in the same unit (percentage points for
    // the per-cent lines); none unless both exist.
    std::optional<Decimal> difference;

    friend bool operator==(const CompareLine&, const CompareLine&) = default;
};

struct Comparison {
    std::vector<GearMatch> matches;  // one per gear of B, in B's ladder order
    std::array<CompareLine, kCompareQuantityCount> summary;  // in CompareQuantity order

    friend bool operator==(const Comparison&, const Comparison&) = default;
};

// A line of the comparison: b − a of the figures as shown, where both are.
CompareLine LineOf(CompareQuantity quantity, std::optional<Decimal> a, std::optional<Decimal> b);

// The mean of the table's steps, each unrounded, 1 decimal; none when no
// gear has a step.
std::optional<Decimal> MeanStep(const GearTable& table);

// Both set-ups valid and their tables computed by ComputeTable. Of gears of A
// equally near a gear of B, the lower on A's ladder is taken.
Comparison Compare(const Setup& a, const GearTable& tableA, const Setup& b,
                   const GearTable& tableB);

}  // namespace velra::gear
