// GeneralNumberText of any double: its text is made only of the allowed
// characters in one of the two forms, shows the value rounded first to 18 and
// then to 15 significant digits, chooses the form by the rounded exponent and
// reads back as the double nearest to that rounded value.
//
// Input: eight bytes are the double; a ninth byte "," makes the comma the
// decimal separator, anything else the point.
#include "core/common/number_text.h"
#include "fuzz/fail.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using velra::fuzz::Fail;
using velra::fuzz::Shown;

// Value = -1^negative x 0.d1d2d3... x 10^exponent, digits without trailing "0".
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string& s) {
    for (char c : s)
        if (!IsDigit(c)) return false;
    return !s.empty();
}

// The value of a finite, non-zero x at 15 digits, worked out with printf,
// which the C library rounds exactly: 18 digits with ties to even, then the
// 16th digit rounds the first 15 half up.
Decimal Expected(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(x));
    const std::string sci = buffer;  // d.ddddddddddddddddde[+-]XX
    const std::size_t mark = sci.find('e');
    Decimal d;
    d.negative = x < 0;
    d.digits = sci.substr(0, 1) + sci.substr(2, mark - 2);
    d.exponent = std::atoi(sci.c_str() + mark + 1) + 1;
    const bool up = d.digits[15] >= '5';
    d.digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            // All fifteen were "9": the carry makes 1 followed by zeros.
            d.digits[0] = '1';
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Reads a shown text strictly: "-"?, then either the fixed form (no leading
// "0" but the lone one before the separator of a value below one, no
// trailing "0" after the separator) or the exponent form (one digit, the
// separator and more digits only when there are more, "E", "-"? and an
// exponent without leading "0" or "+"). Fails on anything else.
Decimal Parse(const std::string& text, char separator) {
    auto bad = [&](const char* why) { Fail(std::string(why) + ": " + Shown(text)); };
    Decimal d;
    std::string rest = text;
    if (!rest.empty() && rest[0] == '-') {
        d.negative = true;
        rest.erase(0, 1);
    }
    const std::size_t mark = rest.find('E');
    const std::string mantissa = rest.substr(0, mark);
    const std::size_t point = mantissa.find(separator);
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    if (!AllDigits(whole)) bad("no digits before the separator or the end");
    if (point != std::string::npos && (!AllDigits(fraction) || fraction.back() == '0'))
        bad("a separator without digits after it, or a trailing zero");

    if (mark != std::string::npos) {
        std::string power = rest.substr(mark + 1);
        const bool negativePower = !power.empty() && power[0] == '-';
        if (negativePower) power.erase(0, 1);
        if (!AllDigits(power) || power[0] == '0') bad("a malformed exponent");
        if (whole.size() != 1 || whole == "0") bad("exponent form not led by one non-zero digit");
        d.digits = whole + fraction;
        d.exponent = (negativePower ? -std::atoi(power.c_str()) : std::atoi(power.c_str())) + 1;
    } else if (whole == "0") {
        if (fraction.empty()) bad("zero shown for a value that is not zero");
        const std::size_t first = fraction.find_first_not_of('0');
        d.digits = fraction.substr(first);
        d.exponent = -static_cast<int>(first);
    } else {
        if (whole[0] == '0') bad("a leading zero");
        d.digits = whole + fraction;
        d.exponent = static_cast<int>(whole.size());
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

double ReadBack(std::string text, char separator) {
    for (char& c : text)
        if (c == separator) c = '.';
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const char separator = size > sizeof x && data[sizeof x] == ',' ? ',' : '.';
    const std::string text = velra::GeneralNumberText(x, separator);

    if (std::isnan(x) || std::isinf(x) || x == 0) {
        const char* expected = std::isnan(x) ? "NAN" : std::isinf(x) ? "INF" : "0";
        if (text != expected) Fail("special value shown as " + Shown(text) + ", not " + expected);
        return 0;
    }
    for (char c : text)
        if (!IsDigit(c) && c != '-' && c != 'E' && c != separator)
            Fail("a foreign character in " + Shown(text));

    const Decimal expected = Expected(x);
    const Decimal shown = Parse(text, separator);
    if (shown.negative != expected.negative) Fail("wrong sign in " + Shown(text));
    if (shown.digits != expected.digits || shown.exponent != expected.exponent)
        Fail(Shown(text) + " is not 0." + expected.digits + "E" +
             std::to_string(expected.exponent));
    const bool fixed = expected.exponent >= -3 && expected.exponent <= 15;
    if (fixed != (text.find('E') == std::string::npos))
        Fail("wrong form for the exponent: " + Shown(text));

    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%s0.%se%d", expected.negative ? "-" : "",
                  expected.digits.c_str(), expected.exponent);
    if (ReadBack(text, separator) != std::strtod(rounded, nullptr))
        Fail(Shown(text) + " does not read back as " + rounded);
    return 0;
}
