/*
 * Reads a speed typed with '.' or ',' into whole thousandths of its unit, digit by digit. It
 * writes thousandths back with '.' through the common decimal writer.
 */
#include "core/gear/speed_text.h"

#include "core/common/decimal.h"

#include <cstdint>
#include <limits>

namespace velra::gear {

namespace {

constexpr int kMilliPerUnit = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces are trimmed. An all-space text becomes empty and is then rejected as having neither
// a whole part nor a fraction.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int> ParseSpeedMilli(std::string_view text) {
    text = Trimmed(text);
    const auto point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Rejects "" and a lone "." or ",".
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (fraction.size() > static_cast<std::size_t>(kTypedSpeedDecimals)) return std::nullopt;

    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    std::int64_t milli = 0;
    for (char c : whole) {
        if (!IsDigit(c)) return std::nullopt;
        milli = milli * 10 + (c - '0');
        // Checked at each digit, before the scaling below, so milli stays within int range
        // throughout: "2147484" already fails here.
        if (milli * kMilliPerUnit > kLimit) return std::nullopt;
    }
    milli *= kMilliPerUnit;
    std::int64_t place = kMilliPerUnit;
    for (char c : fraction) {
        if (!IsDigit(c)) return std::nullopt;
        // place goes 100, 10, 1, so for "27.5" the digit 5 adds 500 to 27000, giving 27500.
        place /= 10;
        milli += (c - '0') * place;
    }
    // The fraction can still push the value past the limit: "2147483.648" gives 2147483648, one
    // above the int maximum.
    if (milli > kLimit) return std::nullopt;
    return static_cast<int>(milli);
}

std::string SpeedText(int speedMilli) {
    return DecimalText(WithoutTrailingZeros({speedMilli, kTypedSpeedDecimals}), '.');
}

}  // namespace velra::gear
