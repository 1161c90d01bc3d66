#include "core/gear/climb/inputs.h"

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

ClimbFieldValue ReadClimbField(ClimbField field, std::string_view text, char separator) {
    const ClimbFieldRange& range = RangeOf(field);
    const ParsedDecimal parsed = ParseDecimal(text, separator, range.decimals);
    if (parsed.problem && parsed.problem != NumberProblem::TooLarge)
        return {.problem = ClimbProblem{field, ClimbProblem::Kind::Unreadable, *parsed.problem}};
    const double value = parsed.value.value();
    if (parsed.problem || value < range.min || value > range.max)
        return {.problem = ClimbProblem{field, ClimbProblem::Kind::OutOfRange}};
    return {.value = value};
}

std::string ClimbValueText(ClimbField field, double value, char separator) {
    return DecimalText(WithoutTrailingZeros(RoundedDecimal(value, RangeOf(field).decimals)),
                       separator);
}

}  // namespace velra::gear
