#pragma once
// An input of the fit checks that is out of range: which one, and the range
// it must be in. The ui words it.
#include "core/common/decimal.h"
#include "core/gear/setup.h"

#include <cstdint>
#include <optional>

namespace velra::gear {

enum class FitField : std::uint8_t {
    Chainstay,      // tenths of a millimetre
    Ring,           // teeth of one chainring
    Sprocket,       // teeth of one sprocket
    RingCount,      // how many chainrings
    SprocketCount,  // how many sprockets
    Capacity,       // a derailleur's total capacity, teeth
    LargestSprocketMax,
    FrontDifferenceMax,
    // A derailleur class by its place in DerailleurClasses().
    DerailleurClass,
};

struct FitProblem {
    FitField field;
    int index = 0;  // which ring or sprocket of a list; 0 for a single value
    IntRange valid;
    // When the field's typed text is no number at all: why. The range is
    // still given, for the message to say what the field takes.
    std::optional<NumberProblem> reading{};

    friend bool operator==(const FitProblem&, const FitProblem&) = default;
};

}  // namespace velra::gear
