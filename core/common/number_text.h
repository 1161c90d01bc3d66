#pragma once
// Decimal texts of numbers: the general number text of a double, the ratio
// text of a ratio cell and the integer text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velra {

// x with 15 significant digits in the general form, using `separator` as the
// decimal separator: rounded first to 18 significant digits and then to 15,
// trailing zeros dropped, fixed form for decimal exponents -3..15 and
// exponent form ("1E15", "1.5E-7") otherwise; "INF", "NAN", "0".
std::string GeneralNumberText(double x, char separator);
// The same with the user locale's separator.
std::string GeneralNumberText(double x);

// A ratio as both windows show it: the first four bytes of its general
// number text, cut, never rounded.
std::string RatioText(double ratio, char separator);
// The main window's cell: chainring / sprocket, the quotient formed in
// double precision, with the user locale's separator.
std::string RatioText(int chainringTeeth, int sprocketTeeth);

// Plain decimal form: "-" for negative values, no leading zeros.
std::string IntegerText(std::int32_t i);

// The whole number a text reads as, the way the toolkit reads a field's
// number in the C locale: spaces, tabs and line breaks around it are
// ignored, one "+" or "-" may lead, then decimal digits only. Nothing for
// anything else or a value that does not fit an int.
std::optional<int> IntegerFromText(std::string_view text);

}  // namespace velra
