/*
 * Turns the typed largest step into tenths of a per cent and back. ReadMaxStep parses with one
 * decimal, takes an empty field as no limit, and range-checks the value. MaxStepText writes a kept
 * value without trailing zeros.
 */
#include "core/gear/find/step_text.h"

#include "core/gear/find/inputs.h"

namespace velra::gear {

namespace {
constexpr int kStepDecimals = 1;
}  // namespace

MaxStepValue ReadMaxStep(std::string_view text, char separator) {
    const ParsedDecimal parsed = ParseDecimal(text, separator, kStepDecimals);
    if (parsed.problem == NumberProblem::Empty) return {};
    if (parsed.problem && parsed.problem != NumberProblem::TooLarge)
        return {.reading = parsed.problem};
    // Compared before narrowing: a fifteen-digit value is out of the range.
    const std::int64_t value = parsed.value.scaled;
    // Only TooLarge can remain here, and it counts as out of range rather than unreadable.
    if (parsed.problem || value < kMaxStepTenthPercent.min || value > kMaxStepTenthPercent.max)
        return {.outOfRange = true};
    return {.tenthPercent = static_cast<int>(value)};
}

std::string MaxStepText(int tenthPercent, char separator) {
    return DecimalText(WithoutTrailingZeros({tenthPercent, kStepDecimals}), separator);
}

}  // namespace velra::gear
