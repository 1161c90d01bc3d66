#pragma once
// The reverse look-up: the gears nearest to a target figure.
#include "core/gear/table/figures.h"

#include <vector>

namespace velra::gear {

enum class TargetKind : std::uint8_t { Speed, GearInches, Development };

// The row's figure of `kind`, unrounded: speed at the set-up's cadence in its
// unit, gear inches or development in metres. All three are proportional to
// the distance the bicycle travels per crank turn.
double GearValue(const Setup& setup, const GearRow& row, TargetKind kind);

struct NearGear {
    int row = 0;                // index into GearTable::rows
    Decimal differencePercent;  // (gear − target) ÷ target, signed, 1 decimal
};

// The `count` gears of `table`, computed from `setup`, nearest to `target`
// (closest first; equally close gears in row order). The target is a speed at
// the set-up's cadence in its unit, gear inches or development in metres; the
// gears' unrounded figures are compared. Nothing for a target that is not a
// positive number.
std::vector<NearGear> NearestGears(const Setup& setup, const GearTable& table, TargetKind kind,
                                   double target, int count = 3);

}  // namespace velra::gear
