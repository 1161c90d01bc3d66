#pragma once
// An input of the fit checks that is out of range: which one, and the range
// it must be in. The ui words it.
#include "core/gear/setup.h"

#include <cstdint>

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
};

struct FitProblem {
    FitField field;
    int index = 0;  // which ring or sprocket of a list; 0 for a single value
    IntRange valid;
};

}  // namespace velra::gear
