#pragma once
// The largest step accepted as a rider types it: a per cent with one
// decimal, read by the one decimal parser with the window's separator, or
// nothing at all for any step.
#include "core/common/decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace velra::gear {

struct MaxStepValue {
    // In tenths of a per cent; none for an empty field, which accepts every
    // step.
    std::optional<int> tenthPercent{};
    // Why the text is no number of one decimal.
    std::optional<NumberProblem> reading{};
    // A number outside kMaxStepTenthPercent.
    bool outOfRange = false;

    bool Valid() const { return !reading && !outOfRange; }
    friend bool operator==(const MaxStepValue&, const MaxStepValue&) = default;
};

MaxStepValue ReadMaxStep(std::string_view text, char separator);

// "12.5", "12", or with a comma: as the field shows a kept value.
std::string MaxStepText(int tenthPercent, char separator);

}  // namespace velra::gear
