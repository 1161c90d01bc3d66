#include "core/common/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/common/decimal_separator.h"

namespace velra {

namespace {

constexpr int kShownDigits = 15;
// The digits are rounded first to this many places and only then cut to the
// shown fifteen, so a value like 4.336421688093135 (exactly ...3134996...)
// shows its last digit rounded up.
constexpr int kFirstRoundingDigits = 18;
constexpr int kFixedFormLowestExponent = -3;
constexpr int kFixedFormHighestExponent = 15;
// A ratio's text is cut to this many bytes.
constexpr std::size_t kRatioTextBytes = 4;

struct DecimalDigits {
    std::string digits;  // no leading or trailing "0"
    int exponent = 0;    // value = 0.d1d2d3... x 10^exponent
};

// The shown digits of a finite, non-zero magnitude.
DecimalDigits RoundedDigits(double magnitude) {
    // Scientific form with 17 places after the point holds 18 significant
    // digits, rounded exactly with ties to even, whatever the C locale says.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kFirstRoundingDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t exponentMark = text.find('e');

    // "d.ddd...e+x": the digit before the point and those after it up to the
    // shown fifteen; the sixteenth decides the rounding. Fifteen digits fit
    // the string's own buffer, which matters in the cascades that write
    // dozens of ratios per user action.
    DecimalDigits out;
    out.digits.assign(1, text.front());
    out.digits.append(text.substr(2, kShownDigits - 1));
    int scientificExponent = 0;
    const std::string_view exponentText = text.substr(exponentMark + 1);
    const std::size_t signLength = exponentText.front() == '+' ? 1 : 0;
    std::from_chars(exponentText.data() + signLength, exponentText.data() + exponentText.size(),
                    scientificExponent);
    out.exponent = scientificExponent + 1;

    const bool roundUp = text[kShownDigits + 1] >= '5';
    if (roundUp) {
        std::size_t i = out.digits.size();
        while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
        if (i == 0) {
            out.digits.insert(out.digits.begin(), '1');
            out.digits.pop_back();
            ++out.exponent;
        } else {
            ++out.digits[i - 1];
        }
    }
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    return out;
}

void AppendFixedForm(std::string& out, const DecimalDigits& d, char separator) {
    if (d.exponent <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= integerDigits) {
        out += d.digits;
        out.append(integerDigits - d.digits.size(), '0');
        return;
    }
    out.append(d.digits, 0, integerDigits);
    out += separator;
    out.append(d.digits, integerDigits);
}

void AppendExponentForm(std::string& out, const DecimalDigits& d, char separator) {
    out += d.digits.front();
    if (d.digits.size() > 1) {
        out += separator;
        out.append(d.digits, 1);
    }
    out += 'E';
    // The exponent of d1.d2d3..., one below that of 0.d1d2d3...; to_chars
    // writes the "-" and never a "+".
    std::array<char, 8> exponent{};
    const auto result =
        std::to_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent - 1);
    out.append(exponent.data(), result.ptr);
}

}  // namespace

std::string GeneralNumberText(double x, char separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return "INF";
    if (x == 0) return "0";

    const DecimalDigits d = RoundedDigits(std::fabs(x));
    std::string out;
    if (x < 0) out += '-';
    if (d.exponent >= kFixedFormLowestExponent && d.exponent <= kFixedFormHighestExponent)
        AppendFixedForm(out, d, separator);
    else
        AppendExponentForm(out, d, separator);
    return out;
}

std::string GeneralNumberText(double x) { return GeneralNumberText(x, DecimalSeparator()); }

std::string RatioText(double ratio, char separator) {
    return GeneralNumberText(ratio, separator).substr(0, kRatioTextBytes);
}

std::string RatioText(int chainringTeeth, int sprocketTeeth) {
    // The quotient must be formed in double precision: in single precision
    // 46 / 20 would show "2.29" instead of "2.3".
    const double ratio = static_cast<double>(chainringTeeth) / static_cast<double>(sprocketTeeth);
    return RatioText(ratio, DecimalSeparator());
}

std::string IntegerText(std::int32_t i) {
    std::array<char, 12> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), i);
    return std::string(buffer.data(), result.ptr);
}

std::optional<int> IntegerFromText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // One past the largest magnitude, so that a long run of digits stops early.
    constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c - '0'), kBeyond);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace velra
