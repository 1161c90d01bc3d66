#include "core/main_window/spin_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace velra {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(ParseSpinTextTest, DecimalAndHexadecimalForms) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"42", 42},
        {"007", 7},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {" -0", 0},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"  $10", 16},
        {"$00000010", 16},
        // Hexadecimal is a 32-bit pattern, so the top bit makes it negative.
        {"$FFFFFFFF", -1},
        {"$80000000", kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSpinText(c.text), c.value);
    }
}

TEST(ParseSpinTextTest, RefusesOtherTexts) {
    const std::string refused[] = {
        "",    " ",    "42 ",  "4a",         "+",          "-",           "--1",
        "+-1", "\t5",  "1.5",  "1e3",        "2147483648", "-2147483649", "99999999999999999999",
        "$",   "x",    "0x",   "$123456789", "$G",         "-$1",         "$-1",
        "$+1", "0X10", "0x 1", "６",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_EQ(ParseSpinText(text), std::nullopt);
    }
}

TEST(CheckValueTest, ClampsToTheBounds) {
    const struct {
        std::int32_t n;
        std::int32_t minValue;
        std::int32_t maxValue;
        std::int32_t expected;
    } cases[] = {
        {0, 1, 60, 1},
        {61, 1, 60, 60},
        {1, 1, 60, 1},
        {60, 1, 60, 60},
        {30, 1, 60, 30},
        {-1, 0, 10, 0},
        {kMin, 1, 60, 1},
        {kMax, 1, 60, 60},
        // Equal bounds mean no bound at all.
        {5, 0, 0, 5},
        {-100, 0, 0, -100},
        {kMin, 7, 7, kMin},
        // Crossed bounds: below the lower one gives it, anything else the
        // upper one.
        {7, 10, 5, 10},
        {12, 10, 5, 5},
        {10, 10, 5, 5},
        {3, 10, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " in " + std::to_string(c.minValue) + ".." +
                     std::to_string(c.maxValue));
        EXPECT_EQ(CheckValue(c.n, c.minValue, c.maxValue), c.expected);
    }
}

TEST(IsValidSpinCharTest, AcceptsDigitsSignsSeparatorAndLowCodes) {
    const struct {
        char c;
        char separator;
        bool editorEnabled;
        bool valid;
    } cases[] = {
        {'0', '.', true, true},
        {'9', '.', true, true},
        {'+', '.', true, true},
        {'-', '.', true, true},
        {'.', '.', true, true},
        // Every code below 50 (the digit "2") except carriage return.
        {' ', '.', true, true},
        {'\0', '.', true, true},
        {'\b', '.', true, true},
        {',', '.', true, true},
        {'\r', '.', true, false},
        {':', '.', true, false},
        {'a', '.', true, false},
        {'A', '.', true, false},
        {'\x7F', '.', true, false},
        // A separator above the digits is accepted only as the separator.
        {';', ';', true, true},
        {';', '.', true, false},
        // Codes from 128 on are negative as signed bytes, so every byte of a
        // multi-byte character passes.
        {'\x80', '.', true, true},
        {'\xE3', '.', true, true},
        {'\xFF', '.', true, true},
        // With the editor off, codes from 50 up, backspace and "." are
        // refused after all.
        {'5', '.', false, false},
        {'2', '.', false, false},
        {'1', '.', false, true},
        {'\b', '.', false, false},
        {'.', '.', false, false},
        {';', ';', false, false},
        {' ', '.', false, true},
        {'-', '.', false, true},
        {'\xE3', '.', false, true},
        {'\r', '.', false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(static_cast<unsigned char>(c.c)) + ", separator " +
                     c.separator + (c.editorEnabled ? ", editor on" : ", editor off"));
        EXPECT_EQ(IsValidSpinChar(c.c, c.separator, c.editorEnabled), c.valid);
    }
}

}  // namespace
}  // namespace velra
