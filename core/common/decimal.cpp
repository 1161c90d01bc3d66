#include "core/common/decimal.h"

#include <cmath>
#include <cstdlib>

namespace velra {

namespace {

constexpr std::int64_t Pow10(int n) { return n == 0 ? 1 : 10 * Pow10(n - 1); }

}  // namespace

double Decimal::value() const {
    return static_cast<double>(scaled) / static_cast<double>(Pow10(decimals));
}

Decimal ExactDecimal(std::int64_t numerator, std::int64_t denominator, int decimals) {
    const std::int64_t scaledNumerator = numerator * Pow10(decimals);
    const std::int64_t magnitude =
        (2 * std::abs(scaledNumerator) + denominator) / (2 * denominator);
    return {scaledNumerator < 0 ? -magnitude : magnitude, decimals};
}

Decimal RoundedDecimal(double value, int decimals) {
    // llround rounds half away from zero.
    return {std::llround(value * static_cast<double>(Pow10(decimals))), decimals};
}

Decimal WithoutTrailingZeros(Decimal decimal) {
    while (decimal.decimals > 0 && decimal.scaled % 10 == 0) {
        decimal.scaled /= 10;
        --decimal.decimals;
    }
    return decimal;
}

std::string DecimalText(Decimal decimal, char separator) {
    const std::int64_t unit = Pow10(decimal.decimals);
    const std::int64_t magnitude = std::abs(decimal.scaled);
    std::string out = decimal.scaled < 0 ? "-" : "";
    out += std::to_string(magnitude / unit);
    if (decimal.decimals > 0) out += separator + std::to_string(unit + magnitude % unit).substr(1);
    return out;
}

}  // namespace velra
