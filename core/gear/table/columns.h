#pragma once
// The gear table's columns, in the order the window and the page show them
// and the command line's export writes them; the table may be ordered by any
// of them, by the ladder's (the ratio) at first.
#include "core/gear/setup.h"

namespace velra::gear {

// Numbered from 0 without a scope of their own: the toolkit's models and the
// settings number columns by int.
struct TableColumns {
    enum Column : int {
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
        ColumnCount
    };
};

inline constexpr IntRange kSortColumns{0, TableColumns::ColumnCount - 1};
inline constexpr int kLadderColumn = TableColumns::Ratio;

}  // namespace velra::gear
