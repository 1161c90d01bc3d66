#include "core/gear/climb/field_units.h"

namespace velra::gear {
namespace {

constexpr std::int64_t Pow10(int n) { return n == 0 ? 1 : 10 * Pow10(n - 1); }

// A value rounded to its kept decimals reads back as the one typed: the
// kept value is off by at most half its last place, which must convert to
// less than half the shown last place; that is, 10^shown ÷ siPerUnit <
// 10^kept.
static_assert([] {
    for (const ImperialUnit& unit : kImperialUnits) {
        if (unit.keptDecimals < RangeOf(unit.field).decimals) return false;
        if (Pow10(unit.shownDecimals) * unit.siPerUnit.denominator >=
            Pow10(unit.keptDecimals) * unit.siPerUnit.numerator)
            return false;
    }
    return true;
}());

// The input's imperial unit; none for one shown in SI whichever the units.
const ImperialUnit* ImperialOf(ClimbField field, UnitSystem units) {
    if (units != UnitSystem::Imperial) return nullptr;
    for (const ImperialUnit& unit : kImperialUnits)
        if (unit.field == field) return &unit;
    return nullptr;
}

// numerator ÷ denominator (denominator > 0) rounded down or up to a whole
// number.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}
std::int64_t CeilDivide(std::int64_t numerator, std::int64_t denominator) {
    return -FloorDivide(-numerator, denominator);
}

// An SI value in an imperial unit, as the fraction numerator ÷ denominator
// in units of the shown last place: x = si ÷ siPerUnit + offset.
struct ShownFraction {
    std::int64_t numerator;
    std::int64_t denominator;
};
ShownFraction ToShown(const ImperialUnit& unit, double si) {
    const Decimal kept = RoundedDecimal(si, unit.keptDecimals);
    const std::int64_t denominator = Pow10(kept.decimals) * unit.siPerUnit.numerator;
    return {(kept.scaled * unit.siPerUnit.denominator + unit.offset * denominator) *
                Pow10(unit.shownDecimals),
            denominator};
}

}  // namespace

std::string_view ShownUnit(ClimbField field, UnitSystem units) {
    const ImperialUnit* imperial = ImperialOf(field, units);
    return imperial ? imperial->unit : RangeOf(field).unit;
}

int ShownDecimals(ClimbField field, UnitSystem units) {
    const ImperialUnit* imperial = ImperialOf(field, units);
    return imperial ? imperial->shownDecimals : RangeOf(field).decimals;
}

int KeptDecimals(ClimbField field) {
    const ImperialUnit* imperial = ImperialOf(field, UnitSystem::Imperial);
    return imperial ? imperial->keptDecimals : RangeOf(field).decimals;
}

ShownRange RangeShown(ClimbField field, UnitSystem units) {
    const ClimbFieldRange& range = RangeOf(field);
    const ImperialUnit* imperial = ImperialOf(field, units);
    if (!imperial)
        return {RoundedDecimal(range.min, range.decimals),
                RoundedDecimal(range.max, range.decimals)};
    const ShownFraction min = ToShown(*imperial, range.min);
    const ShownFraction max = ToShown(*imperial, range.max);
    return {{CeilDivide(min.numerator, min.denominator), imperial->shownDecimals},
            {FloorDivide(max.numerator, max.denominator), imperial->shownDecimals}};
}

Decimal ShownValue(ClimbField field, double si, UnitSystem units) {
    const ImperialUnit* imperial = ImperialOf(field, units);
    if (!imperial) return RoundedDecimal(si, RangeOf(field).decimals);
    const ShownFraction shown = ToShown(*imperial, si);
    return {ExactDecimal(shown.numerator, shown.denominator, 0).scaled, imperial->shownDecimals};
}

double SiValue(ClimbField field, Decimal shown, UnitSystem units) {
    const ImperialUnit* imperial = ImperialOf(field, units);
    if (!imperial) return shown.value();
    const std::int64_t unitsAboveOffset = shown.scaled - imperial->offset * Pow10(shown.decimals);
    return ExactDecimal(unitsAboveOffset * imperial->siPerUnit.numerator,
                        Pow10(shown.decimals) * imperial->siPerUnit.denominator,
                        imperial->keptDecimals)
        .value();
}

}  // namespace velra::gear
