/*
 * Turns the text of a set-up's number fields into values and back, using the common decimal parser
 * and writer with the field's decimals from DecimalsOf. ReadSetupField parses the text, then
 * checks the value against the range ValueRange gives. SetupValueText writes a value back.
 * SpeedTextIn reparses a typed speed to convert it when the rider switches units.
 */
#include "core/gear/setup_text.h"

namespace velra::gear {

SetupFieldValue ReadSetupField(SetupField field, std::string_view text, char separator,
                               SpeedUnit unit) {
    const IntRange range = ValueRange(field);
    // Set up before parsing so that both failure returns carry the field, its range and, for the
    // speed, the unit.
    SetupProblem problem{.field = field, .valid = range, .unit = unit};
    // For the crank, with one decimal and ',' as separator, "172,5" reads as 1725 tenths.
    const ParsedDecimal parsed = ParseDecimal(text, separator, DecimalsOf(field));
    // TooLarge falls through to the range check, so an oversized number is reported as out of
    // range, with the range to show, rather than as unreadable.
    if (parsed.problem && parsed.problem != NumberProblem::TooLarge) {
        problem.kind = SetupProblem::Kind::Unreadable;
        problem.reading = *parsed.problem;
        return {.problem = problem};
    }
    // Compared before narrowing: a fifteen-digit value is out of every range.
    const std::int64_t value = parsed.value.scaled;
    // Here parsed.problem can only be TooLarge.
    if (parsed.problem || value < range.min || value > range.max) {
        problem.kind = SetupProblem::Kind::OutOfRange;
        return {.problem = problem};
    }
    return {.value = static_cast<int>(value)};
}

std::string SetupValueText(SetupField field, int value, char separator) {
    return DecimalText(WithoutTrailingZeros({value, DecimalsOf(field)}), separator);
}

std::string SpeedTextIn(const TypedSpeed& typed, SpeedUnit unit, char separator) {
    if (unit == typed.unit) return typed.text;
    // Read as the speed field reads it, whatever the range: the look-up's
    // target speed has none but being above zero.
    const ParsedDecimal parsed = ParseDecimal(typed.text, separator, DecimalsOf(SetupField::Speed));
    // The parsed value is bounded on both sides before ConvertSpeedMilli gets it; text beyond the
    // bound is returned as typed.
    if (parsed.problem || parsed.value.scaled > kMaxConvertedSpeedMilli ||
        parsed.value.scaled < -kMaxConvertedSpeedMilli)
        return typed.text;
    return DecimalText(WithoutTrailingZeros(ConvertSpeedMilli(parsed.value.scaled, typed.unit, unit,
                                                              kSwitchedSpeedDecimals)),
                       separator);
}

}  // namespace velra::gear
