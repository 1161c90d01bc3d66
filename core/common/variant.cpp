#include "core/common/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/common/decimal_separator.h"
#include "core/common/failures.h"
#include "core/common/number_text.h"

namespace velra {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, optionally followed by the separator and more digits.
bool IsPlainNumeral(std::string_view t, char separator) {
    std::size_t i = 0;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == 0) return false;
    if (i == t.size()) return true;
    if (t[i] != separator || ++i == t.size()) return false;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i == t.size();
}

// long double carries the 64-bit significand of the x87 unit on x86-64, the
// precision in which the cadence arithmetic is defined.
long double ToExtended(const Variant& v) {
    if (v.kind() == Variant::Kind::Integer) return v.integer();
    if (v.kind() == Variant::Kind::Double) return v.real();
    return TextToNumber(v.text());
}

// Faults are raised instead of letting NaN or infinity through: a NaN made
// from numbers is an invalid operation, and an extended result too large for
// a double overflows when it is stored. Underflow quietly gives a denormal
// or zero.
Variant StoreResult(long double result, long double left, long double right) {
    if (std::isnan(result) && !std::isnan(left) && !std::isnan(right)) throw EInvalidOp();
    const auto stored = static_cast<double>(result);
    if (std::isinf(stored) && !std::isinf(result)) throw EOverflow();
    return Variant::FromDouble(stored);
}

Variant RealMultiply(const Variant& left, const Variant& right) {
    const long double r = ToExtended(right);
    const long double l = ToExtended(left);
    return StoreResult(l * r, l, r);
}

}  // namespace

Variant VariantFromText(std::string t) { return Variant::FromText(std::move(t)); }

Variant VariantFromInteger(std::int32_t i) { return Variant::FromInteger(i); }

Variant VariantMultiply(const Variant& left, const Variant& right) {
    if (left.kind() == Variant::Kind::Integer && right.kind() == Variant::Kind::Integer) {
        const std::int64_t product = std::int64_t{left.integer()} * right.integer();
        if (product >= std::numeric_limits<std::int32_t>::min() &&
            product <= std::numeric_limits<std::int32_t>::max())
            return Variant::FromInteger(static_cast<std::int32_t>(product));
    }
    return RealMultiply(left, right);
}

Variant VariantDivide(const Variant& left, const Variant& right) {
    const long double r = ToExtended(right);
    const long double l = ToExtended(left);
    // Zero over zero is invalid; any other finite value over zero divides by
    // zero. Both are faults here, never NaN or infinity.
    if (r == 0) {
        if (l == 0) throw EInvalidOp();
        if (std::isfinite(l)) throw EZeroDivide();
    }
    return StoreResult(l / r, l, r);
}

std::string VariantToText(const Variant& v) {
    if (v.kind() == Variant::Kind::Integer) return IntegerText(v.integer());
    if (v.kind() == Variant::Kind::Double) return GeneralNumberText(v.real());
    return v.text();
}

double TextToNumber(const std::string& t) {
    const char separator = DecimalSeparator();
    if (!IsPlainNumeral(t, separator)) throw EVariantError();
    // from_chars always reads "." as the point and ignores the C locale.
    std::string numeral = t;
    for (char& c : numeral)
        if (c == separator) c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(numeral.data(), numeral.data() + numeral.size(),
                                              value, std::chars_format::fixed);
    // A numeral too large for a double, or too small to tell from zero, is
    // refused rather than made infinite or zero.
    if (error != std::errc{} || end != numeral.data() + numeral.size()) throw EVariantError();
    return value;
}

}  // namespace velra
