#pragma once
// The rounded decimal: a number with a fixed count of decimals, held
// exactly as an integer of its last place. Every figure that a window shows
// is one, and turns into text in one way.
#include <cstdint>
#include <string>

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

}  // namespace velra
