#pragma once
// The rounded decimal: a number with a fixed count of decimals, held
// exactly as an integer of its last place. Every figure that a window shows
// is one, and turns into text in one way; every number typed into a field
// is read into one in one way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velra {

// `scaled` ÷ 10^decimals, exactly.
struct Decimal {
    std::int64_t scaled = 0;
    int decimals = 0;

    double value() const;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// numerator ÷ denominator (denominator > 0) rounded half away from zero to
// `decimals` places, exactly, in integers.
Decimal ExactDecimal(std::int64_t numerator, std::int64_t denominator, int decimals);

// `value` rounded half away from zero to `decimals` places: for the figures
// that no fraction of integers gives, those with π or a solved speed. A
// finite value within the range of `scaled`.
Decimal RoundedDecimal(double value, int decimals);

// The same number with the zeros at its end dropped: 1500 tenths are 150,
// 27500 thousandths 27.5.
Decimal WithoutTrailingZeros(Decimal decimal);

// "76.6", "-1.3", "0.05", "150": every decimal written, "-" for a negative
// value, `separator` before the decimals.
std::string DecimalText(Decimal decimal, char separator);

// Why a typed text is not a number of a field.
enum class NumberProblem : std::uint8_t {
    Empty,            // nothing, or only spaces
    NotANumber,       // anything but digits with one optional mark and a leading "-"
    TooManyDecimals,  // a decimal that is not zero beyond the field's places
    TooLarge,         // more than kMaxTypedDigits digits before the field's places end
};

// The most digits a typed number holds, counted in the field's last place:
// well within what a double keeps exactly, and beyond every field's range.
inline constexpr int kMaxTypedDigits = 15;

// A typed number in units of the field's last place ({275, 1} for "27.5" in
// a field of one decimal, {27500, 3} in one of three), or why there is none.
struct ParsedDecimal {
    Decimal value{};
    std::optional<NumberProblem> problem{};

    friend bool operator==(const ParsedDecimal&, const ParsedDecimal&) = default;
};

// Reads what a rider typed into a number field of `maxDecimals` places:
// spaces and tabs around it are ignored; then an optional "-", digits, and
// at most one decimal mark with digits on at least one side of it ("5.",
// ".5"). The mark is `localeSeparator` or ".", so that a rider under a comma
// locale may type either; under a point locale "5,5" is not a number, never
// 55. No thousands separators, "+", exponents or digits other than ASCII;
// the full-width forms a Japanese input method types ("９０", "５．５") are
// read as the ASCII they stand for (HalfWidth).
// Decimals beyond `maxDecimals` are taken when they are zeros ("90.0" is 90
// in a whole-number field): they change nothing, and a figure copied from
// the window reads back. Whether the value is in the field's range is the
// field's own check.
ParsedDecimal ParseDecimal(std::string_view text, char localeSeparator, int maxDecimals);

}  // namespace velra
