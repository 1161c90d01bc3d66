#pragma once
// Value rules of the numeric spin field, shared by the Qt control and the
// in-memory controls of the tests so that both clamp and repair alike.
#include <cstdint>
#include <optional>
#include <string_view>

namespace velra {

// Reads a spin field's text as a 32-bit signed integer: leading spaces, then
// an optional sign and decimal digits, or a hexadecimal pattern of at most
// eight digits after "$", "x", "X" or "0x"; nothing may follow.
std::optional<std::int32_t> ParseSpinText(std::string_view text);

// Clamps n to [minValue, maxValue]; equal bounds mean no bound. The lower
// bound is tested first, so crossed bounds give minValue below it and
// maxValue otherwise.
constexpr std::int32_t CheckValue(std::int32_t n, std::int32_t minValue, std::int32_t maxValue) {
    if (maxValue == minValue) return n;
    if (n < minValue) return minValue;
    if (n > maxValue) return maxValue;
    return n;
}

// Whether a typed byte may reach the field's owner; the byte is read as a
// signed 8-bit code, so every byte of a multi-byte character counts as valid.
bool IsValidSpinChar(char c, char decimalSeparator, bool editorEnabled);

}  // namespace velra
