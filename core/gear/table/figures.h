#pragma once
// Every figure of the gear table, computed from a set-up. Figures that are
// rational for whole-millimetre circumferences are rounded on their exact
// value with integers; rounding is half away from zero.
#include "core/common/decimal.h"
#include "core/gear/setup.h"
#include "core/gear/table/ratio.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velra::gear {

struct GearRow {
    int chainring = 0;       // teeth
    int sprocket = 0;        // teeth
    int chainringIndex = 0;  // position in Setup::chainrings
    int sprocketIndex = 0;   // position in ascending sprocket order
    // With a hub: the position of this gear in Setup::hubRatioMilli.
    std::optional<int> hubGear;
    // chainring ÷ sprocket, times the hub gear's ratio with a hub (RatioOf);
    // exactly ratioNumerator ÷ ratioDenominator. Every figure, and the order
    // by ratio, takes this exact value, never the shown one.
    double ratio = 0;
    std::int64_t ratioNumerator = 0;
    std::int64_t ratioDenominator = 1;
    Decimal shownRatio;   // 2 decimals, as the gear window shows the ratio
    Decimal gearInches;   // 1 decimal
    Decimal development;  // metres, 2 decimals
    Decimal gainRatio;    // 2 decimals
    Decimal speed;        // at the set-up's cadence, in its unit, 1 decimal
    Decimal cadence;      // rpm at the set-up's speed, 1 decimal
    // Per cent to the next-harder gear on the same chainring (the next
    // smaller sprocket, or with a hub the next higher hub gear), (that ratio
    // ÷ this one − 1) × 100, 1 decimal; none for the hardest gear of a ring.
    std::optional<Decimal> step;
    // Another gear whose ratio is within 2 %: larger ÷ smaller ≤ 1.02, exactly.
    bool nearDuplicate = false;
    // With 2 or 3 rings: the largest ring on the ⌈n/4⌉ largest of n sprockets,
    // or the smallest ring on the ⌈n/4⌉ smallest. Of equal rings, the first
    // counts as the largest and the last as the smallest.
    bool crossChained = false;

    friend bool operator==(const GearRow&, const GearRow&) = default;
};

struct Summary {
    Decimal lowestGearInches, highestGearInches;
    Decimal lowestSpeed, highestSpeed;
    Decimal rangePercent;  // highest ÷ lowest × 100, 0 decimals
    // Up the ladder, a gear counts when its ratio is more than 2 % above the
    // last gear that counted; the lowest gear always counts.
    int distinctGears = 0;
    std::optional<Decimal> largestStep;  // none when every ring has one sprocket

    friend bool operator==(const Summary&, const Summary&) = default;
};

struct GearTable {
    // The gear ladder: all gears by ratio ascending; gears of equal ratio in
    // the set-up's ring order.
    std::vector<GearRow> rows;
    Summary summary;

    friend bool operator==(const GearTable&, const GearTable&) = default;
};

// `setup` must be valid (see Validate).
GearTable ComputeTable(const Setup& setup);

// The row's ratio, the exact fraction that RatioOf gave it.
GearRatio RatioOf(const GearRow& row);

}  // namespace velra::gear
