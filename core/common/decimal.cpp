/*
 * Implements the rounded decimal: making one from an exact fraction or a double, dropping trailing
 * zeros, writing it as text and reading typed text. Each value is an integer of its last place, so
 * rounding happens only when a Decimal is made, and writing it is exact integer arithmetic.
 */
#include "core/common/decimal.h"

#include "core/common/text.h"

#include <cmath>
#include <cstdlib>

namespace velra {

namespace {

// n must not be negative; 10^18 is the largest power that fits in int64.
constexpr std::int64_t Pow10(int n) { return n == 0 ? 1 : 10 * Pow10(n - 1); }

}  // namespace

double Decimal::value() const {
    return static_cast<double>(scaled) / static_cast<double>(Pow10(decimals));
}

Decimal ExactDecimal(std::int64_t numerator, std::int64_t denominator, int decimals) {
    const std::int64_t scaledNumerator = numerator * Pow10(decimals);
    // Adding half the denominator before halving the division rounds the magnitude half up, then
    // the sign returns: 1/4 to one place is (20 + 4) / 8 = 3, so 0.3.
    const std::int64_t magnitude =
        (2 * std::abs(scaledNumerator) + denominator) / (2 * denominator);
    return {scaledNumerator < 0 ? -magnitude : magnitude, decimals};
}

Decimal RoundedDecimal(double value, int decimals) {
    // llround rounds half away from zero.
    return {std::llround(value * static_cast<double>(Pow10(decimals))), decimals};
}

Decimal WithoutTrailingZeros(Decimal decimal) {
    // Zero drops all its places and becomes {0, 0}.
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
    // Adding unit keeps the fraction's leading zeros: 0.05 is {5, 2}, and 105 gives "05" once its
    // "1" is cut.
    if (decimal.decimals > 0) out += separator + std::to_string(unit + magnitude % unit).substr(1);
    return out;
}

ParsedDecimal ParseDecimal(std::string_view typed, char localeSeparator, int maxDecimals) {
    // "９５" is 95 as a Japanese input method types it.
    const std::string halfWidth = HalfWidth(typed);
    std::string_view text = halfWidth;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {.problem = NumberProblem::Empty};

    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto isMark = [localeSeparator](char c) { return c == '.' || c == localeSeparator; };
    // Only the first mark splits the text; a second one lands in the fraction and fails the digit
    // check.
    const std::size_t mark = [&] {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (isMark(text[i])) return i;
        return std::string_view::npos;
    }();
    const std::string_view whole = text.substr(0, mark);
    const std::string_view fraction =
        mark == std::string_view::npos ? std::string_view{} : text.substr(mark + 1);
    const auto digitsOnly = [](std::string_view digits) {
        for (const char c : digits)
            if (c < '0' || c > '9') return false;
        return true;
    };
    // One empty side is allowed: "5." and ".5" pass, while "." and a bare "-" do not.
    if ((whole.empty() && fraction.empty()) || !digitsOnly(whole) || !digitsOnly(fraction))
        return {.problem = NumberProblem::NotANumber};

    // The digits that fall within the field's places; those after them must
    // all be zeros.
    const auto places = static_cast<std::size_t>(maxDecimals);
    const std::string_view kept = fraction.substr(0, places);
    if (fraction.size() > places &&
        fraction.find_first_not_of('0', places) != std::string_view::npos)
        return {.problem = NumberProblem::TooManyDecimals};

    constexpr std::int64_t kBeyond = Pow10(kMaxTypedDigits);
    std::int64_t scaled = 0;
    // Each digit enters at the last place, whole digits first and then exactly `places` fraction
    // digits padded with zeros ("27.5" at three places is 27500); stopping at 10^15 keeps int64
    // from overflowing.
    const auto append = [&scaled](char digit) {
        scaled = scaled * 10 + (digit - '0');
        return scaled < kBeyond;
    };
    for (const char c : whole)
        if (!append(c)) return {.problem = NumberProblem::TooLarge};
    for (std::size_t i = 0; i < places; ++i)
        if (!append(i < kept.size() ? kept[i] : '0')) return {.problem = NumberProblem::TooLarge};
    return {.value = {negative ? -scaled : scaled, maxDecimals}};
}

}  // namespace velra
