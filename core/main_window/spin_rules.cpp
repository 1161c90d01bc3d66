#include "core/main_window/spin_rules.h"

#include <charconv>
#include <limits>

namespace velra {

namespace {

// A hexadecimal text is a 32-bit pattern, read as a signed value.
constexpr std::size_t kMaxHexDigits = 8;
constexpr int kHexBase = 16;
constexpr std::int64_t kDecimalBase = 10;
constexpr std::int64_t kLargestValue = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLargestMagnitude = -std::int64_t{std::numeric_limits<std::int32_t>::min()};

// Typed codes, read as signed bytes. The field takes every code below that of
// the digit "2" (not below the space, 32), except the carriage return.
constexpr signed char kFirstRefusedCode = '2';
constexpr signed char kCarriageReturn = 13;
constexpr signed char kBackspace = 8;
// The Delete key's virtual-key code, compared with the typed byte: it is ".".
constexpr signed char kDeleteKeyCode = 46;

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > kMaxHexDigits) return std::nullopt;
    std::uint32_t pattern = 0;
    auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), pattern, kHexBase);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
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
        magnitude = magnitude * kDecimalBase + (c - '0');
        if (magnitude > kLargestMagnitude) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > kLargestValue) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IsValidSpinChar(char c, char decimalSeparator, bool editorEnabled) {
    const auto code = static_cast<signed char>(c);
    bool valid = c == decimalSeparator || c == '+' || c == '-' || (c >= '0' && c <= '9') ||
                 (code < kFirstRefusedCode && code != kCarriageReturn);
    if (valid && !editorEnabled &&
        (code >= kFirstRefusedCode || code == kBackspace || code == kDeleteKeyCode))
        valid = false;
    return valid;
}

}  // namespace velra
