#pragma once
// The shift pattern of a derailleur set-up with two or three chainrings: the
// gears in the order a rider takes them, easiest to hardest, and the front
// shifts between them.
//
// The rule, as a rider reads it:
// - Each ring is ridden without its cross-chained gears (the table's mark).
// - The rider starts on the smallest ring's easiest gear and shifts up its
//   cassette. At some gear g of that ring the rider moves to the next larger
//   ring and, in the same move, takes the rear 0, 1 or 2 sprockets larger
//   (easier), landing on gear h of the larger ring. Of every such move where
//   g and h are both ridden gears and h is harder than g, the one with the
//   smallest step h ÷ g − 1 is taken; of equal steps, the one with fewer
//   rear shifts, then the one lower on the ladder (the rider leaves the
//   smaller ring as early as the step allows).
// - From h the rider shifts up the larger ring. With three rings the move
//   from the middle ring to the large one is chosen the same way among the
//   middle ring's gears from h on, and the large ring is ridden up to its
//   hardest gear.
// Steps are compared exactly, as fractions of teeth.
#include "core/common/decimal.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace velra::gear {

struct PatternRung {
    int chainring = 0;  // teeth
    int sprocket = 0;   // teeth
    Decimal shownRatio;  // as the table shows it
    // Per cent from the rung before to this one, (this ratio ÷ that one − 1)
    // × 100, 1 decimal as the table's step column; none for the first rung.
    std::optional<Decimal> step;

    friend bool operator==(const PatternRung&, const PatternRung&) = default;
};

struct FrontShift {
    int fromRung = 0;  // the last rung on the smaller ring
    int toRung = 0;    // the first rung on the larger ring: fromRung + 1
    // Sprockets the rear moves toward easier in the same move: 0, 1 or 2.
    int rearShifts = 0;

    friend bool operator==(const FrontShift&, const FrontShift&) = default;
};

struct ShiftPattern {
    // Easiest first.
    std::vector<PatternRung> rungs;
    // One per pair of adjacent rings, smaller pair first.
    std::vector<FrontShift> frontShifts;

    friend bool operator==(const ShiftPattern&, const ShiftPattern&) = default;
};

// Why a set-up has no shift pattern.
enum class PatternRefusal : std::uint8_t {
    OneRing,       // one chainring: no front shift to place
    Hub,           // an internal-gear hub shifts by itself
    NoFrontShift,  // two adjacent rings with no move that meets the rule
};

using PatternOrRefusal = std::variant<ShiftPattern, PatternRefusal>;

// `table` is ComputeTable(setup); `setup` must be valid (see Validate).
PatternOrRefusal ShiftPatternOf(const Setup& setup, const GearTable& table);

}  // namespace velra::gear
