#pragma once
// A list of tooth counts as typed, "50-34": 1 to `maxCount` whole numbers in
// a range, separated by "-", spaces or commas.
#include "core/gear/setup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velra::gear {

enum class ListState : std::uint8_t {
    // A character no list has, more counts than allowed, or a count with
    // more digits than the largest count has: typing on cannot mend it.
    Invalid,
    // Not a list yet, or a count outside the range: typing on may mend it.
    Intermediate,
    Acceptable,
};

// The state of a text as the counts are read in order: the first count that
// is out of range or too long decides.
ListState CheckTeethList(std::string_view text, int maxCount, IntRange teeth);

// The counts of an acceptable text, in the order typed; none otherwise. The
// full-width forms a Japanese input method types ("５２－３６") are read as
// the ASCII they stand for (HalfWidth).
std::optional<std::vector<int>> ParseTeethList(std::string_view text, int maxCount, IntRange teeth);

// "11-12-13": counts joined the way the catalogue writes them.
std::string TeethText(const std::vector<int>& teeth);

}  // namespace velra::gear
