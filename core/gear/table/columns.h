#pragma once
// The gear table's columns, in the order the window and the page show them
// and the command line's export writes them; the table may be ordered by any
// of them, by the ladder's (the ratio) at first.
#include "core/gear/setup.h"

#include <cstdint>

namespace velra::gear {

enum class TableColumn : std::uint8_t {
    Chainring,
    Sprocket,
    Ratio,
    GearInches,
    Development,
    GainRatio,
    Speed,
    Cadence,
    Step,
    ClimbCadence,
    Marks,
};
inline constexpr int kTableColumnCount = static_cast<int>(TableColumn::Marks) + 1;

inline constexpr IntRange kSortColumns{0, kTableColumnCount - 1};
inline constexpr int kLadderColumn = static_cast<int>(TableColumn::Ratio);

}  // namespace velra::gear
