// TextToNumber either reads a plain numeral as the nearest double or refuses
// the text with EVariantError: no other result and no other exception.
//
// Input: the first byte picks the locale's decimal separator ("," for a
// comma, "." for anything else); the remaining bytes are the text.
#include "core/common/decimal_separator.h"
#include "core/common/failures.h"
#include "core/common/variant.h"
#include "fuzz/fail.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

using velra::fuzz::Fail;
using velra::fuzz::Shown;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, optionally followed by the separator and at least one more digit.
bool IsPlainNumeral(const std::string& t, char separator) {
    const std::size_t point = t.find(separator);
    const std::string whole = t.substr(0, point);
    const std::string fraction = point == std::string::npos ? "1" : t.substr(point + 1);
    auto allDigits = [](const std::string& s) {
        for (char c : s)
            if (!IsDigit(c)) return false;
        return !s.empty();
    };
    return allDigits(whole) && allDigits(fraction);
}

struct Reference {
    double value = 0;
    bool outOfRange = false;  // overflow, or too small for a normal double
};

// The C library's correctly rounded reading, in the "C" locale where the
// point is ".".
Reference ReadWithStrtod(std::string numeral, char separator) {
    for (char& c : numeral)
        if (c == separator) c = '.';
    errno = 0;
    Reference r;
    r.value = std::strtod(numeral.c_str(), nullptr);
    r.outOfRange = errno == ERANGE;
    return r;
}

bool AllZeroDigits(const std::string& numeral) {
    for (char c : numeral)
        if (IsDigit(c) && c != '0') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    velra::SetDecimalSeparator(separator);

    const bool numeral = IsPlainNumeral(text, separator);
    double value = 0;
    try {
        value = velra::TextToNumber(text);
    } catch (const velra::EVariantError&) {
        // A numeral may be refused only when no double holds it.
        if (numeral && !ReadWithStrtod(text, separator).outOfRange)
            Fail("a numeral within the double range was refused: " + Shown(text));
        return 0;
    } catch (const std::exception& e) {
        Fail(std::string("unexpected exception \"") + e.what() + "\" for " + Shown(text));
    } catch (...) {
        Fail("an exception of no standard type for " + Shown(text));
    }

    if (!std::isfinite(value)) Fail("a result that is not finite for " + Shown(text));
    if (!numeral) Fail("a text that is no plain numeral was read: " + Shown(text));
    const Reference nearest = ReadWithStrtod(text, separator);
    if (value != nearest.value)
        Fail("read " + Shown(text) + " as " + std::to_string(value) + ", not the nearest double");
    if (value == 0 && !AllZeroDigits(text))
        Fail("a numeral that is not zero was read as 0: " + Shown(text));
    return 0;
}
