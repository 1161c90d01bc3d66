#pragma once
// The speed of a set-up as text: the window's speed field and the main
// window's speed edit hold a decimal that the figures need exactly.
#include <optional>
#include <string>
#include <string_view>

namespace velra::gear {

// A typed speed has up to three decimals after the decimal point, as the
// speed is kept in thousandths of the unit.
inline constexpr int kTypedSpeedDecimals = 3;

// "30", "27.5", "27,5", ".5", "30." into thousandths (27.5 → 27500); spaces
// around the number are ignored. Nothing for an empty or malformed text, a
// sign, more than three decimals or a value that does not fit an int. The
// range is Validate's to check, so that it can say what the range is.
std::optional<int> ParseSpeedMilli(std::string_view text);

// "27.5" for 27500: "." as the decimal point and no trailing zeros.
std::string SpeedText(int speedMilli);

}  // namespace velra::gear
