#pragma once
// The tagged value on which the cadence arithmetic computes.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace velra {

class Variant {
  public:
    enum class Kind : std::uint16_t { Integer = 3, Double = 5, Text = 0x100 };

    static Variant FromInteger(std::int32_t i) { return Variant(i); }
    static Variant FromDouble(double d) { return Variant(d); }
    static Variant FromText(std::string t) { return Variant(std::move(t)); }

    Kind kind() const { return static_cast<Kind>(kKinds[value_.index()]); }
    std::int32_t integer() const { return std::get<std::int32_t>(value_); }
    double real() const { return std::get<double>(value_); }
    const std::string& text() const { return std::get<std::string>(value_); }

  private:
    static constexpr std::uint16_t kKinds[] = {3, 5, 0x100};
    explicit Variant(std::int32_t i) : value_(i) {}
    explicit Variant(double d) : value_(d) {}
    explicit Variant(std::string t) : value_(std::move(t)) {}

    std::variant<std::int32_t, double, std::string> value_;
};

Variant VariantFromText(std::string t);
Variant VariantFromInteger(std::int32_t i);

// New values; the operands are left unchanged. An integer product that fits
// 32 bits stays an integer; everything else is the real operation (64-bit
// significand, right operand converted first, result stored as a double).
// Throws EVariantError, EZeroDivide, EInvalidOp or EOverflow.
Variant VariantMultiply(const Variant& left, const Variant& right);
Variant VariantDivide(const Variant& left, const Variant& right);

// Text of a value: a text as it is, numbers in the general number text.
std::string VariantToText(const Variant& v);

// Digits, optionally followed by the locale's decimal separator and at least
// one more digit, give the nearest double. Anything else (signs, blanks,
// exponents, another separator, a value no double can hold) throws
// EVariantError.
double TextToNumber(const std::string& t);

}  // namespace velra
