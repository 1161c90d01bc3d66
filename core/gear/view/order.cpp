#include "core/gear/view/order.h"

#include <algorithm>
#include <numeric>

namespace velra::gear {

namespace {

// The marks in the order their texts sort in either language: none, cross
// only, near-duplicate only, both.
int MarksRank(const GearRow& row) { return (row.nearDuplicate ? 2 : 0) + (row.crossChained ? 1 : 0); }

double SortValue(const GearRow& row, const GearCadence* climb, TableColumns::Column column) {
    using enum TableColumns::Column;
    switch (column) {
        case Chainring:
            return row.chainring;
        case Sprocket:
            return row.sprocket;
        case Ratio:
            // The exact ratio: two gears shown alike still sort apart.
            return row.ratio;
        case GearInches:
            return row.gearInches.value();
        case Development:
            return row.development.value();
        case GainRatio:
            return row.gainRatio.value();
        case Speed:
            return row.speed.value();
        case Cadence:
            return row.cadence.value();
        case Step:
            // The hardest gear of a ring has no step; it sorts before all others.
            return row.step ? row.step->value() : -1.0;
        case Marks:
            return MarksRank(row);
        case ClimbCadence:
            // Rows without a cadence sort before all others.
            return climb != nullptr ? climb->rpm.value() : -1.0;
        case ColumnCount:
            break;
    }
    return 0;
}

}  // namespace

bool RowBefore(const GearRow& a, const GearCadence* climbA, const GearRow& b,
               const GearCadence* climbB, TableColumns::Column column, bool groupedByChainring) {
    if (groupedByChainring && a.chainring != b.chainring) return a.chainring < b.chainring;
    return SortValue(a, climbA, column) < SortValue(b, climbB, column);
}

std::vector<std::size_t> OrderedRows(const GearTable& table, std::span<const GearCadence> climb,
                                     TableColumns::Column column, bool descending,
                                     bool groupedByChainring) {
    std::vector<std::size_t> places(table.rows.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    const auto climbOf = [&climb](std::size_t place) {
        return place < climb.size() ? &climb[place] : nullptr;
    };
    const auto before = [&](std::size_t a, std::size_t b) {
        return RowBefore(table.rows[a], climbOf(a), table.rows[b], climbOf(b), column,
                         groupedByChainring);
    };
    // Descending is ascending read backwards except among equals, which
    // keep the ladder's order either way.
    if (descending)
        std::stable_sort(places.begin(), places.end(),
                         [&before](std::size_t a, std::size_t b) { return before(b, a); });
    else
        std::stable_sort(places.begin(), places.end(), before);
    return places;
}

}  // namespace velra::gear
