// The rounded decimal: its exact rounding, the rounding of a double, and its
// text.
#include "core/common/decimal.h"

#include <gtest/gtest.h>

namespace velra {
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

}  // namespace
}  // namespace velra
