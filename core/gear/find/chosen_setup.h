#pragma once
// A drivetrain the search found, put into one of the rider's set-ups. The
// search judged the drivetrains on set-up A's wheel and crank, so the set-up
// takes those with the found gears: a found set-up carries only the wheel's
// circumference, and its cadence and speed are the search's top cadence and
// top speed, which the rider never set for the set-up it replaces.
#include "core/gear/setup.h"

namespace velra::gear {

// `found`'s chainrings, sprockets and hub ratios (none for a derailleur
// drivetrain); `a`'s circumference, tyre size and crank; `target`'s cadence,
// speed and unit. Valid when the three are.
Setup WithFoundGears(const Setup& target, const Setup& found, const Setup& a);

}  // namespace velra::gear
