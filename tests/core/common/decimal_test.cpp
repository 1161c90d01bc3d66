// The rounded decimal: its exact rounding, the rounding of a double, its
// text, and the reading of a typed number.
#include "core/common/decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace velra {

// Found by gtest beside the type, for readable failures.
void PrintTo(const ParsedDecimal& parsed, std::ostream* os) {
    if (parsed.problem)
        *os << "problem " << static_cast<int>(*parsed.problem);
    else
        *os << parsed.value.scaled << " / 10^" << parsed.value.decimals;
}

namespace {

TEST(Decimal, TextWritesEveryDecimalWithTheGivenSeparator) {
    EXPECT_EQ(DecimalText({773, 1}, '.'), "77.3");
    EXPECT_EQ(DecimalText({5, 2}, '.'), "0.05");
    EXPECT_EQ(DecimalText({-7, 1}, '.'), "-0.7");
    EXPECT_EQ(DecimalText({440, 0}, '.'), "440");
    EXPECT_EQ(DecimalText({773, 1}, ','), "77,3");
    EXPECT_EQ(DecimalText({10, 1}, '.'), "1.0");
    EXPECT_DOUBLE_EQ((Decimal{616, 2}).value(), 6.16);
}

TEST(Decimal, ExactRoundingGoesHalfAwayFromZero) {
    const struct {
        std::int64_t numerator, denominator;
        int decimals;
        Decimal expected;
    } cases[] = {
        {1, 8, 2, {13, 2}},    // 0.125 is a tie: up to 0.13
        {-1, 8, 2, {-13, 2}},  // and down to -0.13
        {5, 2, 0, {3, 0}},     // 2.5 → 3
        {-5, 2, 0, {-3, 0}},
        {2, 3, 1, {7, 1}},  // 0.666… → 0.7
        {1, 3, 1, {3, 1}},  // 0.333… → 0.3
        {0, 7, 2, {0, 2}},
        // 1 less than the tie 0.125 × 10⁶: below half, down.
        {124'999, 1'000'000, 2, {12, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(ExactDecimal(c.numerator, c.denominator, c.decimals), c.expected);
    }
}

TEST(Decimal, ADoubleRoundsHalfAwayFromZero) {
    // 0.25 and 2.5 are exact in binary, so 0.25 × 10 is the tie 2.5 itself.
    EXPECT_EQ(RoundedDecimal(0.25, 1), (Decimal{3, 1}));
    EXPECT_EQ(RoundedDecimal(-0.25, 1), (Decimal{-3, 1}));
    EXPECT_EQ(RoundedDecimal(77.2549, 1), (Decimal{773, 1}));
    EXPECT_EQ(RoundedDecimal(0.004, 2), (Decimal{0, 2}));
    EXPECT_EQ(RoundedDecimal(305.5, 0), (Decimal{306, 0}));
}

TEST(Decimal, TrailingZerosDropped) {
    EXPECT_EQ(WithoutTrailingZeros({1500, 1}), (Decimal{150, 0}));
    EXPECT_EQ(WithoutTrailingZeros({25, 1}), (Decimal{25, 1}));
    EXPECT_EQ(WithoutTrailingZeros({27500, 3}), (Decimal{275, 1}));
    EXPECT_EQ(WithoutTrailingZeros({120000, 3}), (Decimal{120, 0}));
    EXPECT_EQ(WithoutTrailingZeros({0, 3}), (Decimal{0, 0}));
    // Zeros before the decimals stay.
    EXPECT_EQ(WithoutTrailingZeros({100, 0}), (Decimal{100, 0}));
}

ParsedDecimal Value(std::int64_t scaled, int decimals) { return {.value = {scaled, decimals}}; }
ParsedDecimal Refused(NumberProblem problem) { return {.problem = problem}; }

constexpr auto kEmpty = NumberProblem::Empty;
constexpr auto kNotANumber = NumberProblem::NotANumber;
constexpr auto kTooManyDecimals = NumberProblem::TooManyDecimals;
constexpr auto kTooLarge = NumberProblem::TooLarge;

// A text read in a field of one decimal under a locale whose separator is a
// point (C, ja_JP) and under one whose separator is a comma (de_DE, fr_FR).
struct Typed {
    std::string text;
    ParsedDecimal point;
    ParsedDecimal comma;
};

TEST(ParseDecimal, ReadsTheLocalesMarkAndThePointAndNothingElse) {
    const Typed cases[] = {
        // Tenths: 5,5 is 55 tenths where "," is the mark, no number where it is not.
        {"5,5", Refused(kNotANumber), Value(55, 1)},
        {"5.5", Value(55, 1), Value(55, 1)},
        {"5", Value(50, 1), Value(50, 1)},
        {"-3,5", Refused(kNotANumber), Value(-35, 1)},
        {"-3.5", Value(-35, 1), Value(-35, 1)},
        // Thousands separators are no field's: both marks, or a mark too many.
        {"1.000,5", Refused(kNotANumber), Refused(kNotANumber)},
        {"1,000.5", Refused(kNotANumber), Refused(kNotANumber)},
        {"1 000", Refused(kNotANumber), Refused(kNotANumber)},
        {"1'000", Refused(kNotANumber), Refused(kNotANumber)},
        // A mark with digits on one side only.
        {"5,", Refused(kNotANumber), Value(50, 1)},
        {"5.", Value(50, 1), Value(50, 1)},
        {",5", Refused(kNotANumber), Value(5, 1)},
        {".5", Value(5, 1), Value(5, 1)},
        {"-.5", Value(-5, 1), Value(-5, 1)},
        // A lone mark or sign, two marks.
        {".", Refused(kNotANumber), Refused(kNotANumber)},
        {",", Refused(kNotANumber), Refused(kNotANumber)},
        {"-", Refused(kNotANumber), Refused(kNotANumber)},
        {"5..5", Refused(kNotANumber), Refused(kNotANumber)},
        {"5,5,5", Refused(kNotANumber), Refused(kNotANumber)},
        {"5.5,5", Refused(kNotANumber), Refused(kNotANumber)},
        // Spaces and tabs around the number only.
        {" 5,5 ", Refused(kNotANumber), Value(55, 1)},
        {"\t7.5 ", Value(75, 1), Value(75, 1)},
        {"5 5", Refused(kNotANumber), Refused(kNotANumber)},
        {"- 5", Refused(kNotANumber), Refused(kNotANumber)},
        {"", Refused(kEmpty), Refused(kEmpty)},
        {"   ", Refused(kEmpty), Refused(kEmpty)},
        // Full-width "5", "5.5" and "5,5" (U+FF15, U+FF0E, U+FF0C), as a
        // Japanese input method types them, read as their ASCII; between
        // ideographic spaces (U+3000) too.
        {"\xEF\xBC\x95", Value(50, 1), Value(50, 1)},
        {"\xEF\xBC\x95\xEF\xBC\x8E\xEF\xBC\x95", Value(55, 1), Value(55, 1)},
        {"\xEF\xBC\x95\xEF\xBC\x8C\xEF\xBC\x95", Refused(kNotANumber), Value(55, 1)},
        {"\xE3\x80\x80\xEF\xBC\x97\xE3\x80\x80", Value(70, 1), Value(70, 1)},
        // Other digits are not ASCII digits: Arabic-Indic 5 (U+0665).
        {"\xD9\xA5", Refused(kNotANumber), Refused(kNotANumber)},
        // A plus, exponents, words.
        {"+5", Refused(kNotANumber), Refused(kNotANumber)},
        {"1e3", Refused(kNotANumber), Refused(kNotANumber)},
        {"0x10", Refused(kNotANumber), Refused(kNotANumber)},
        {"--5", Refused(kNotANumber), Refused(kNotANumber)},
        {"5-", Refused(kNotANumber), Refused(kNotANumber)},
        {"inf", Refused(kNotANumber), Refused(kNotANumber)},
        {"nan", Refused(kNotANumber), Refused(kNotANumber)},
        // A second decimal in a field of one: refused unless it is a zero.
        {"5.55", Refused(kTooManyDecimals), Refused(kTooManyDecimals)},
        {"5,55", Refused(kNotANumber), Refused(kTooManyDecimals)},
        {"5.50", Value(55, 1), Value(55, 1)},
        {"5.500000", Value(55, 1), Value(55, 1)},
        {"5.501", Refused(kTooManyDecimals), Refused(kTooManyDecimals)},
        {"-0.0", Value(0, 1), Value(0, 1)},
        {"007.5", Value(75, 1), Value(75, 1)},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ParseDecimal(c.text, '.', 1), c.point);
        EXPECT_EQ(ParseDecimal(c.text, ',', 1), c.comma);
    }
}

TEST(ParseDecimal, GivesTheValueInTheFieldsLastPlace) {
    const struct {
        const char* text;
        char separator;
        int maxDecimals;
        ParsedDecimal expected;
    } cases[] = {
        // A whole-number field: a decimal of zeros is still the whole number.
        {"90", '.', 0, Value(90, 0)},
        {"90.0", '.', 0, Value(90, 0)},
        {"90,", ',', 0, Value(90, 0)},
        {"90,0", ',', 0, Value(90, 0)},
        {"90.5", '.', 0, Refused(kTooManyDecimals)},
        {"90,5", ',', 0, Refused(kTooManyDecimals)},
        {"90,5", '.', 0, Refused(kNotANumber)},
        {"-20", '.', 0, Value(-20, 0)},
        // Thousandths: 27.5 is 27500 of them, 1.005 is 1005.
        {"27,5", ',', 3, Value(27500, 3)},
        {"27.5", ',', 3, Value(27500, 3)},
        {"1.005", '.', 3, Value(1005, 3)},
        {"1.0005", '.', 3, Refused(kTooManyDecimals)},
        {"1.0000", '.', 3, Value(1000, 3)},
        {"0,003", ',', 4, Value(30, 4)},
        // Fifteen digits in the last place are read, a sixteenth is too many:
        // 10^15 - 1, then 10^15 itself.
        {"999999999999999", '.', 0, Value(999'999'999'999'999, 0)},
        {"1000000000000000", '.', 0, Refused(kTooLarge)},
        {"-1000000000000000", '.', 0, Refused(kTooLarge)},
        // With three places, twelve digits before the mark fill the fifteen.
        {"999999999999", '.', 3, Value(999'999'999'999'000, 3)},
        {"1000000000000", '.', 3, Refused(kTooLarge)},
        // Leading zeros take no room.
        {"0000000000000000000001", '.', 0, Value(1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" with " + c.separator + ", " +
                     std::to_string(c.maxDecimals) + " places");
        EXPECT_EQ(ParseDecimal(c.text, c.separator, c.maxDecimals), c.expected);
    }
}

// What is read writes back the same way, with either separator.
TEST(ParseDecimal, ReadsBackTheTextOfAFigure) {
    for (const Decimal d : {Decimal{773, 1}, Decimal{-7, 1}, Decimal{5, 2}, Decimal{440, 0}})
        for (const char separator : {'.', ','}) {
            SCOPED_TRACE(DecimalText(d, separator));
            EXPECT_EQ(ParseDecimal(DecimalText(d, separator), separator, d.decimals),
                      (ParsedDecimal{.value = d}));
        }
}

}  // namespace
}  // namespace velra
