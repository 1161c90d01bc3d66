/*
 * Reads a spin field's text as a 32-bit signed value and filters the bytes typed into it.
 * ParseSpinText skips leading spaces and then sends hexadecimal prefixes to ParseHex, or else
 * reads an optional sign and decimal digits with range checks.
 */
#include "core/spin_rules.h"

#include <charconv>

namespace velra {

namespace {

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    // Eight hex digits at most, so the pattern fits 32 bits, and from_chars must consume every
    // byte.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // The top bit becomes the sign: "FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(pattern);
}

}  // namespace

std::optional<std::int32_t> ParseSpinText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view rest = text.substr(i);
    if (rest.starts_with("0x")) return ParseHex(rest.substr(2));
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return ParseHex(rest.substr(1));

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) return std::nullopt;
    // Digits only: from_chars would otherwise take a second sign.
    for (char c : rest)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : rest) {
        magnitude = magnitude * 10 + (c - '0');
        // 2147483648 is the magnitude of the int32 minimum, allowed only for "-". The check inside
        // the loop keeps long digit runs from overflowing int64.
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // "-2147483648" passes here, while "2147483648" is refused.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IsValidSpinChar(char c, char decimalSeparator, bool editorEnabled) {
    const auto code = static_cast<signed char>(c);
    // 50 is the code of '2'. Bytes of multi-byte characters are negative as signed char, so they
    // pass.
    bool valid = c == decimalSeparator || c == '+' || c == '-' || (c >= '0' && c <= '9') ||
                 (code < 50 && code != 13);
    // 46 is the code of '.', and 8 is backspace.
    if (valid && !editorEnabled && (code >= 50 || code == 8 || code == 46)) valid = false;
    return valid;
}

}  // namespace velra
