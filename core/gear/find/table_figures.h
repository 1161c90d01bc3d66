#pragma once
// Everything the finder takes from the gear table, the climbing panel and
// the fit checks, kept in this one place: a drivetrain's figures in the
// finder are the ones the window shows for the same set-up because they come
// from the same functions.
#include "core/gear/climb/report.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"
#include "core/gear/table/ratio.h"

#include <cstdint>
#include <optional>
#include <span>

namespace velra::gear {

// The power model's speed on the climb, once per search, and as the
// climbing panel shows it. `climb` valid.
struct ClimbSpeedShown {
    double metresPerSecond = 0;
    Decimal inUnit;
};
ClimbSpeedShown SpeedOnTheClimb(const ClimbInputs& climb, SpeedUnit unit);

// One gear by its teeth, with the ratio of its hub gear in thousandths
// (none for a direct drive).
struct GearTeeth {
    int chainring = 0;
    int sprocket = 0;
    std::optional<int> hubMilli{};
};

// The gear's ratio, by the table's one rule.
GearRatio RatioOf(const GearTeeth& gear);

// Pedal turns per minute in the gear at a ground speed, unrounded, by the
// climbing panel's formula.
double ClimbCadenceRpm(double metresPerSecond, const GearTeeth& gear, int circumferenceMm);

// The table's largest step of a set-up; none when no ring has two gears.
std::optional<Decimal> LargestStepOf(const Setup& setup);

// The fit of the rings and sprockets against a derailleur's limits, by the
// fit checks.
DerailleurFit FitOf(std::span<const int> rings, std::span<const int> sprockets,
                    const DerailleurLimits& limits);

// What the window shows of a set-up that the finder lists.
struct ShownFigures {
    // The easiest gear's cadence on the climb, as the climbing panel shows it.
    Decimal climbCadence;
    // The hardest gear's speed at the set-up's cadence, as the table's
    // summary shows it.
    Decimal topSpeed;
    Decimal rangePercent;
    std::optional<Decimal> largestStep;
    std::optional<Decimal> meanStep;
    int distinctGears = 0;
    // Needed by a rear derailleur; none for a hub, which has none.
    std::optional<int> capacityNeeded;
    // As the fit panel shows them for the set-up (ChainLinks): by the wrap
    // method for a derailleur, the shortest chain that fits for
    // a hub; none without a chainstay.
    std::optional<int> chainLinks;
};

// `setup` and `climb` valid, `climb` pedalled (its power above zero).
ShownFigures ShownFiguresOf(const Setup& setup, const ClimbInputs& climb,
                            std::optional<int> chainstayTenthMm);

}  // namespace velra::gear
