#include "core/gear/climb/inputs.h"

#include "core/gear/climb/field_units.h"

namespace velra::gear {
namespace {

// RangeOf finds a field's range by its position.
static_assert([] {
    for (std::size_t i = 0; i < kClimbFieldRanges.size(); ++i)
        if (static_cast<std::size_t>(kClimbFieldRanges[i].field) != i) return false;
    return true;
}());

}  // namespace

std::optional<ClimbProblem> Validate(const ClimbInputs& inputs) {
    for (const auto& range : kClimbFieldRanges) {
        const double value = inputs.*range.member;
        // Written so that NaN fails too.
        if (!(value >= range.min && value <= range.max))
            return ClimbProblem{range.field, ClimbProblem::Kind::OutOfRange};
    }
    if (!(inputs.cadenceLowRpm < inputs.cadenceHighRpm))
        return ClimbProblem{ClimbField::CadenceHigh, ClimbProblem::Kind::BandNotAboveLow};
    return std::nullopt;
}

ClimbFieldValue ReadClimbField(ClimbField field, std::string_view text, char separator,
                               UnitSystem units) {
    const ParsedDecimal parsed = ParseDecimal(text, separator, ShownDecimals(field, units));
    if (parsed.problem && parsed.problem != NumberProblem::TooLarge)
        return {.problem =
                    ClimbProblem{field, ClimbProblem::Kind::Unreadable, *parsed.problem, units}};
    // The shown range holds exactly the values that convert into the SI
    // one, to the decimals typed; checked first, a value converts without
    // overflow.
    const ShownRange range = RangeShown(field, units);
    if (parsed.problem || parsed.value.scaled < range.min.scaled ||
        parsed.value.scaled > range.max.scaled)
        return {.problem = ClimbProblem{field, ClimbProblem::Kind::OutOfRange,
                                        NumberProblem::NotANumber, units}};
    return {.value = SiValue(field, parsed.value, units)};
}

std::string ClimbValueText(ClimbField field, double value, char separator, UnitSystem units) {
    return DecimalText(WithoutTrailingZeros(ShownValue(field, value, units)), separator);
}

}  // namespace velra::gear
