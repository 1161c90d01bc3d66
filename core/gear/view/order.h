#pragma once
// The gear table's order as the rider chose it: by any column's value,
// optionally grouped by chainring first. The window's table and the web
// page order their rows by this one rule.
#include "core/gear/climb/report.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/figures.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velra::gear {

// Whether gear `a` comes before gear `b` in ascending order of `column`,
// with the rings' sizes first when grouped. Each gear's climbing cadence
// is given, or null without one. Gears with equal values are neither before
// the other: a stable order keeps them in the ladder's order.
bool RowBefore(const GearRow& a, const GearCadence* climbA, const GearRow& b,
               const GearCadence* climbB, TableColumns::Column column, bool groupedByChainring);

// The rows' places in `table` in the order shown; `climb` holds the rows'
// cadences in the table's order, or nothing.
std::vector<std::size_t> OrderedRows(const GearTable& table, std::span<const GearCadence> climb,
                                     TableColumns::Column column, bool descending,
                                     bool groupedByChainring);

}  // namespace velra::gear
