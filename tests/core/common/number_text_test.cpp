#include "core/common/number_text.h"

#include "tests/support/separator_override.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/common/decimal_separator.h"

namespace velra {
namespace {

using test::SeparatorOverride;

// Sets the locale's separator for one test and puts "." back even when the
// test fails, so that no other test sees it.
// The exact decimal expansion of a / b by long division, with at most
// `fractionDigits` digits after the point and no trailing zeros.
std::string ExactExpansion(int a, int b, int fractionDigits) {
    std::string text = std::to_string(a / b);
    int remainder = a % b;
    if (remainder == 0) return text;
    text += '.';
    for (int i = 0; i < fractionDigits && remainder != 0; ++i) {
        remainder *= 10;
        text += static_cast<char>('0' + remainder / b);
        remainder %= b;
    }
    return text;
}

// A positive double from 1/60 to 60 rounded once to 15 significant digits,
// written in positional form without trailing zeros. Its exact value is
// mantissa / 2^shift with shift at most 59, so long division in 64 bits
// yields its decimal digits exactly.
std::string Exact15Digits(double q) {
    int binaryExponent = 0;
    const double fraction = std::frexp(q, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;
    const std::uint64_t one = std::uint64_t{1} << shift;

    // The first 16 significant digits; the value is about n * 10^-scale.
    std::uint64_t n = mantissa >> shift;
    int digits = n >= 10 ? 2 : n >= 1 ? 1 : 0;
    std::uint64_t remainder = mantissa & (one - 1);
    int scale = 0;
    while (digits < 16) {
        remainder *= 10;
        n = n * 10 + (remainder >> shift);
        remainder &= one - 1;
        ++scale;
        if (n != 0) ++digits;
    }
    // Half up by the 16th digit.
    n = (n + 5) / 10;
    --scale;
    if (n == 1'000'000'000'000'000) {
        n /= 10;
        --scale;
    }

    std::string text = std::to_string(n);
    const int integerDigits = static_cast<int>(text.size()) - scale;
    while (text.back() == '0' && static_cast<int>(text.size()) > integerDigits) text.pop_back();
    if (integerDigits <= 0)
        return "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + text;
    if (static_cast<int>(text.size()) == integerDigits) return text;
    return text.insert(static_cast<std::size_t>(integerDigits), ".");
}

TEST(RatioTextTest, EveryToothCountPairShowsTheExactExpansionCutToFourBytes) {
    for (int chainring = 1; chainring <= 60; ++chainring) {
        for (int sprocket = 1; sprocket <= 60; ++sprocket) {
            SCOPED_TRACE(std::to_string(chainring) + " / " + std::to_string(sprocket));
            EXPECT_EQ(RatioText(chainring, sprocket),
                      ExactExpansion(chainring, sprocket, 10).substr(0, 4));
        }
    }
}

TEST(RatioTextTest, KnownCellsOfTheGrid) {
    // Cut, never rounded; an inner zero stays; whole ratios have no point.
    const struct {
        int chainring;
        int sprocket;
        const char* text;
    } cases[] = {
        {52, 11, "4.72"}, {52, 21, "2.47"}, {46, 20, "2.3"}, {42, 15, "2.8"}, {30, 13, "2.30"},
        {52, 13, "4"},    {42, 12, "3.5"},  {60, 5, "12"},   {60, 1, "60"},   {59, 3, "19.6"},
        {1, 60, "0.01"},  {56, 3, "18.6"},  {60, 7, "8.57"}, {30, 30, "1"},   {48, 32, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chainring) + " / " + std::to_string(c.sprocket));
        EXPECT_EQ(RatioText(c.chainring, c.sprocket), c.text);
    }
}

TEST(GeneralNumberTextTest, EveryToothCountQuotientIsRoundedToFifteenDigits) {
    for (int a = 1; a <= 60; ++a) {
        for (int b = 1; b <= 60; ++b) {
            SCOPED_TRACE(std::to_string(a) + " / " + std::to_string(b));
            const double quotient = static_cast<double>(a) / static_cast<double>(b);
            EXPECT_EQ(GeneralNumberText(quotient), Exact15Digits(quotient));
        }
    }
}

TEST(GeneralNumberTextTest, Examples) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {52.0 / 11.0, "4.72727272727273"},
        {1.0 / 60.0, "0.0166666666666667"},
        {60, "60"},
        {1.0 / 3.0, "0.333333333333333"},
        {46.0 / 20.0, "2.3"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.000099999, "9.9999E-5"},
        {-0.00001, "-1E-5"},
        {999999999999999, "999999999999999"},
        // The 15-digit rounding carries into a new digit, and the form is
        // chosen after it.
        {999999999999999.9, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1.5e-7, "1.5E-7"},
        // Exactly 4.33642168809313499622...: 18 digits end in ...313500, and
        // cutting that to 15 rounds up.
        {4.336421688093135, "4.33642168809314"},
        // The limits of the fixed form: exponents -3 and 15.
        {0.000123, "0.000123"},
        {150000000000000, "150000000000000"},
        {1234567890123456, "1.23456789012346E15"},
        // Three-digit exponents at both ends of the double range.
        {DBL_MAX, "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {1e100, "1E100"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GeneralNumberText(c.value, '.'), c.text);
    }
}

TEST(GeneralNumberTextTest, UsesTheGivenSeparator) {
    EXPECT_EQ(GeneralNumberText(-1.5e-7, ','), "-1,5E-7");
    EXPECT_EQ(GeneralNumberText(0.0166, ','), "0,0166");
    EXPECT_EQ(GeneralNumberText(60, ','), "60");
}

TEST(GeneralNumberTextTest, FollowsTheLocaleSeparator) {
    const SeparatorOverride comma(',');
    EXPECT_EQ(GeneralNumberText(46.0 / 20.0), "2,3");
    EXPECT_EQ(RatioText(46, 20), "2,3");
    EXPECT_EQ(RatioText(52, 11), "4,72");
}

TEST(IntegerTextTest, PlainDecimalForm) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {2090, "2090"},
        {34, "34"},
        {-7, "-7"},
        {0, "0"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerText(c.value), c.text);
    }
}

TEST(IntegerFromTextTest, ReadsAWholeNumberAsAFieldDoes) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"2090", 2090},
        {"012", 12},
        {" 30 ", 30},
        {"\t30\r\n", 30},
        {"+12", 12},
        {"-12", -12},
        {"-0", 0},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"++1", std::nullopt},
        {"+ 1", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        // A fullwidth "12" and a "12" after a no-break space: only ASCII
        // digits and ASCII blanks count.
        {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},
        {"\xC2\xA0"
         "12",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerFromText(c.text), c.value);
    }
}

}  // namespace
}  // namespace velra
