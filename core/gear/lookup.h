#pragma once
// The reverse look-up: the gears nearest to a target figure.
#include "core/gear/figures.h"

#include <vector>

namespace velra::gear {

enum class TargetKind : std::uint8_t { Speed, GearInches, Development };

struct NearGear {
    int row = 0;              // index into GearTable::rows
    Figure differencePercent; // (gear − target) ÷ target, signed, 1 decimal
};

// The `count` gears nearest to `target` (closest first).
std::vector<NearGear> NearestGears(const GearTable& table, TargetKind kind, double target,
                                   int count = 3);

}  // namespace velra::gear
