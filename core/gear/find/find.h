#pragma once
// What to fit: every drivetrain the filters allow that can be built,
// judged against the climb, the top speed, the largest step and the
// derailleur, and ranked; when none qualifies, the ten nearest with what
// each misses and by how much.
//
// A derailleur drivetrain can be built when a rear-derailleur class takes
// it (TakingClass, taking_class.h), the chosen class if there is one; those
// that none takes are left out and counted, or, when the inputs ask for any
// combination, judged as the others and marked with what no class covers.
// A hub drivetrain needs no derailleur.
//
// A drivetrain qualifies when, in the figures the window shows for it,
// - its easiest gear turns at least the lowest cadence on the climb (the
//   climbing panel's cadence at the power model's speed on the climb),
// - its hardest gear reaches the top speed at the top cadence (the table's
//   speed),
// - its largest step is at most the step accepted (the table's), and
// - a derailleur drivetrain fits the derailleur's limits.
// Judging the figures shown means that a drivetrain shown at 70.0 rpm meets
// a lowest cadence of 70, as in the climbing panel.
//
// Ranking, best first: the smaller largest step; then the smaller excess
// range; then fewer teeth in all; then the candidates' fixed order.
//
// The range the two ends need is the top ratio ÷ the climb ratio: the top
// ratio reaches the top speed exactly at the top cadence, the climb ratio
// turns exactly the lowest cadence at the climb's speed. A drivetrain's
// excess range is its range ÷ that need, written as per cent over it. A
// ratio rather than a difference of per cents, because gears are spaced by
// ratio: the same excess costs the same in step size whether the need is
// 300 % or 500 %. It is also (top speed ÷ top speed wanted) × (climb
// cadence ÷ lowest cadence): what it has to spare at both ends together.
//
// Nearness, when none qualifies: the sum over the constraints missed of the
// shortfall as a fraction of the limit missed (cadence short ÷ lowest
// cadence, speed short ÷ top speed, step over ÷ step accepted, teeth over ÷
// the derailleur's limit, a limit of 0 counting as 1), as a per cent with 2
// decimals. Fractions make rpm, km/h, per cent and teeth comparable, and a
// drivetrain 5 % short of both ends is as near as one 10 % short of one.
// Cadence and speed shortfalls are measured on the unrounded values; ties of
// the rounded sum go by the ranking above.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/find/inputs.h"
#include "core/gear/find/table_figures.h"
#include "core/gear/fit/taking_class.h"
#include "core/gear/setup.h"

#include <cstdint>
#include <vector>

namespace velra::gear {

enum class FindConstraint : std::uint8_t {
    ClimbCadence,
    TopSpeed,
    LargestStep,
    Capacity,
    LargestSprocket,
    FrontDifference,
};

// A constraint missed, in the figures the window shows.
struct Shortfall {
    FindConstraint constraint = FindConstraint::ClimbCadence;
    // The drivetrain's figure: 64.2 rpm, 52.1 in the speed unit, 14.2 %,
    // 45 teeth.
    Decimal value;
    // What the inputs ask: 70 rpm, 55.000 in the unit (thousandths, as
    // typed), 12.0 %, 42 teeth.
    Decimal limit;
    // The gap in the same unit, percentage points for the step: 5.8, 2.900,
    // 2.2, 3.
    Decimal by;

    friend bool operator==(const Shortfall&, const Shortfall&) = default;
};

struct FoundDrivetrain {
    // Its gears on set-up A's wheel and crank; WithFoundGears puts them into
    // a set-up of the window.
    Setup setup;
    // What it is made of, for its caption: the catalogue's crankset (1× ones
    // included), the cassette of a derailleur drivetrain, the hub; a ring of
    // the range is in `setup`.
    const Crankset* crankset = nullptr;
    const Cassette* cassette = nullptr;
    const Hub* hub = nullptr;
    // The place in DerailleurClasses() of the class that takes a derailleur
    // drivetrain; none for a hub, and for a combination no class takes,
    // where `uncovered` says what no class covers.
    std::optional<int> derailleurClass{};
    std::optional<Uncovered> uncovered{};
    ShownFigures figures;
    // The ranking keys after figures.largestStep: 1 decimal, negative by a
    // little where a figure shown meets a limit that the unrounded value
    // misses.
    Decimal excessRangePercent;
    int teeth = 0;
    // Position in the candidates' fixed order.
    int order = 0;
    // Only in the nearest list: what it misses, in FindConstraint order, and
    // its distance from qualifying, the sum of the fractions missed by, in
    // per cent.
    std::vector<Shortfall> shortfalls;
    Decimal distancePercent;
};

inline constexpr int kNearestCount = 10;

struct FindResult {
    // The speed on the climb, as the climbing panel shows it.
    Decimal climbSpeed;
    // The range that the climb and the top speed need, 0 decimals as the
    // table's range.
    Decimal neededRangePercent;
    // Allowed by the filters; of those, the derailleur drivetrains that no
    // class takes, left out unless `untakenListed`; and those qualifying.
    int candidates = 0;
    int untaken = 0;
    bool untakenListed = false;
    int qualifying = 0;
    // The qualifying drivetrains best first, at most `limit`; when none
    // qualifies, the kNearestCount nearest, nearest first, and `nearest`.
    std::vector<FoundDrivetrain> drivetrains;
    bool nearest = false;
};

// `inputs` must pass Validate.
FindResult FindDrivetrains(const FindInputs& inputs);

}  // namespace velra::gear
