/*
 * Tests Variant arithmetic, text-to-number reading and number-to-text writing against worked
 * values, exact exception types and messages, and the locale's decimal separator. The helpers I, D
 * and T build operands of each kind, Apply picks multiply or divide from a table row, and Describe
 * labels a case for SCOPED_TRACE. Table-driven tests loop over literal cases and check the
 * result's kind before reading its value.
 */
#include "core/common/variant.h"

#include "tests/support/separator_override.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/common/decimal_separator.h"
#include "core/common/failures.h"

namespace velra {
namespace {

using test::SeparatorOverride;

// Sets the locale's separator for one test and puts "." back even when the
// test fails, so that no other test sees it.
Variant I(std::int32_t i) { return VariantFromInteger(i); }
Variant D(double d) { return Variant::FromDouble(d); }
Variant T(std::string t) { return VariantFromText(std::move(t)); }

// Lets one table hold both operations, so a single loop checks multiplication and division cases
// side by side.
enum class Op { Multiply, Divide };

// Any op other than Multiply divides.
Variant Apply(Op op, const Variant& left, const Variant& right) {
    return op == Op::Multiply ? VariantMultiply(left, right) : VariantDivide(left, right);
}

// Any kind other than Integer and Double is printed as text; std::to_string writes doubles with
// six decimals, so 0.5 shows as "double 0.500000".
std::string Describe(const Variant& v) {
    if (v.kind() == Variant::Kind::Integer) return "integer " + std::to_string(v.integer());
    if (v.kind() == Variant::Kind::Double) return "double " + std::to_string(v.real());
    return "text \"" + v.text() + "\"";
}

TEST(VariantArithmeticTest, OperandKindsDecideTheOperation) {
    const struct {
        Variant left;
        Op op;
        Variant right;
        Variant::Kind kind;
        // One double holds both expectations: integer cases compare after a cast back to int32,
        // which is exact here, e.g. -2147483648.0 becomes INT32_MIN.
        double value;
    } cases[] = {
        {I(6), Op::Multiply, I(7), Variant::Kind::Integer, 42},
        // The integer product stays an integer up to the 32-bit limits ...
        {I(-65536), Op::Multiply, I(32768), Variant::Kind::Integer, -2147483648.0},
        // ... and becomes the real operation, not a failure, beyond them.
        {I(65536), Op::Multiply, I(32768), Variant::Kind::Double, 2147483648.0},
        {I(100000), Op::Multiply, I(100000), Variant::Kind::Double, 1e10},
        // Division is always real, also of two whole numbers.
        {I(30), Op::Divide, I(60), Variant::Kind::Double, 0.5},
        {I(6), Op::Divide, I(3), Variant::Kind::Double, 2},
        // Texts are read as numbers, never joined.
        {T("30"), Op::Divide, I(60), Variant::Kind::Double, 0.5},
        {T("6"), Op::Multiply, T("7"), Variant::Kind::Double, 42},
        {I(3), Op::Multiply, T("4"), Variant::Kind::Double, 12},
        {I(7), Op::Multiply, D(0.5), Variant::Kind::Double, 3.5},
        {D(0.5), Op::Multiply, I(1000000), Variant::Kind::Double, 500000},
        {D(2.5), Op::Divide, D(0.5), Variant::Kind::Double, 5},
        // The exact product lies above the largest double by less than half
        // a unit in its last place, so it rounds down to it: no overflow.
        {D(0x1.ffffffbfe007ep1000), Op::Multiply, D(0x1.000000200ffc1p23), Variant::Kind::Double,
         DBL_MAX},
        // An underflow quietly gives zero.
        {D(1e-300), Op::Multiply, D(1e-300), Variant::Kind::Double, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.left) + (c.op == Op::Multiply ? " * " : " / ") + Describe(c.right));
        const Variant result = Apply(c.op, c.left, c.right);
        // ASSERT rather than EXPECT, so a wrong kind ends the case before integer() is read from a
        // double result or real() from an integer one.
        ASSERT_EQ(result.kind(), c.kind);
        if (c.kind == Variant::Kind::Integer)
            EXPECT_EQ(result.integer(), static_cast<std::int32_t>(c.value));
        else
            EXPECT_EQ(result.real(), c.value);
    }
}

TEST(VariantArithmeticTest, ComputesWithSixtyFourBitSignificandThenStoresADouble) {
    // With a = 1 + 2^-26 and b = 1 + 2^-27 + 2^-51 the exact product is
    // m + 2^-78, where m = 1 + 2^-26 + 2^-27 + 2^-51 + 2^-53 lies halfway
    // between two doubles. A 64-bit significand drops the 2^-78, and the tie
    // then goes to the even double below; a product rounded once to 53 bits
    // would go up instead.
    const double a = 1.0 + 0x1p-26;
    // b's 2^-51 term makes the exact product land a hair above the halfway point, so the two
    // rounding paths split.
    const double b = 1.0 + 0x1p-27 + 0x1p-51;
    // m with its 2^-53 dropped: the even neighbour below m, which the 64-bit path must give.
    const double twiceRounded = 1.0 + 0x1p-26 + 0x1p-27 + 0x1p-51;
    // Proves that plain double multiplication here rounds up, so the next check can tell the two
    // paths apart.
    ASSERT_NE(a * b, twiceRounded);
    EXPECT_EQ(VariantMultiply(D(a), D(b)).real(), twiceRounded);
}

// Per crank turn 2090 × 4.72 = 9864.8, and 30 ÷ 60 × 1 000 000 = 500 000, so the cadence is 500
// 000 ÷ 9864.8 = 50.6852647798232, written with 15 significant digits.
TEST(VariantArithmeticTest, CadenceWorkedExamples) {
    // Circumference "2090", speed "30" and a ratio cell's text.
    const struct {
        const char* ratio;
        const char* distance;
        const char* cadence;
    } cases[] = {
        {"4.72", "9864.8", "50.6852647798232"}, {"4", "8360", "59.8086124401914"},
        {"3.23", "6750.7", "74.0663931147881"}, {"2", "4180", "119.617224880383"},
        {"2.30", "4807", "104.014978156855"},   {"1.42", "2967.8", "168.474964620257"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const Variant circumference = T("2090");
        const Variant ratio = T(c.ratio);
        const Variant distance = VariantMultiply(circumference, ratio);
        ASSERT_EQ(distance.kind(), Variant::Kind::Double);
        EXPECT_EQ(VariantToText(distance), c.distance);
        // The text operands keep their kind and text after the arithmetic reads them as numbers.
        EXPECT_EQ(circumference.text(), "2090");
        EXPECT_EQ(ratio.text(), c.ratio);

        const Variant perMinute = VariantDivide(T("30"), I(60));
        const Variant millimetres = VariantMultiply(perMinute, I(1000000));
        EXPECT_EQ(millimetres.real(), 500000);
        EXPECT_EQ(VariantToText(VariantDivide(millimetres, distance)), c.cadence);
    }
    // Checks the raw double, not only its text, so 2090 × 4.72 must round to the same double as
    // the literal 9864.8.
    EXPECT_EQ(VariantMultiply(T("2090"), T("4.72")).real(), 9864.8);
}

TEST(VariantArithmeticTest, FaultsThrowWithTheirMessages) {
    // 10^200 and 10^-200 each fit a double, but 10^200 × 10^200 and 10^200 ÷ 10^-200 both give
    // 10^400, beyond the largest double.
    const std::string huge = "1" + std::string(200, '0');
    const std::string tiny = "0." + std::string(199, '0') + "1";
    const struct {
        const char* name;
        std::function<Variant()> run;
        std::type_index type;
        const char* message;
    } cases[] = {
        {"letter", [] { return VariantMultiply(T("d"), T("4.72")); }, typeid(EVariantError),
         "バリアントの型変換が不正です"},
        {"empty", [] { return VariantDivide(T("30"), T("")); }, typeid(EVariantError),
         "バリアントの型変換が不正です"},
        {"non-zero / 0", [] { return VariantDivide(I(500000), D(0)); }, typeid(EZeroDivide),
         "0 による浮動小数点数除算"},
        {"non-zero / -0", [] { return VariantDivide(D(-1), D(-0.0)); }, typeid(EZeroDivide),
         "0 による浮動小数点数除算"},
        {"0 / 0", [] { return VariantDivide(I(0), I(0)); }, typeid(EInvalidOp),
         "不正な浮動小数点数演算命令"},
        {"0 / 0 from texts", [] { return VariantDivide(T("00"), T("0")); }, typeid(EInvalidOp),
         "不正な浮動小数点数演算命令"},
        {"huge * huge", [&] { return VariantMultiply(T(huge), T(huge)); }, typeid(EOverflow),
         "浮動小数点数のオーバーフロー"},
        {"huge / tiny", [&] { return VariantDivide(T(huge), T(tiny)); }, typeid(EOverflow),
         "浮動小数点数のオーバーフロー"},
        {"largest * 2", [] { return VariantMultiply(D(DBL_MAX), I(2)); }, typeid(EOverflow),
         "浮動小数点数のオーバーフロー"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const Variant result = c.run();
            // A case that returns a value fails here; an exception not derived from Exception
            // leaves the try block and fails the test as uncaught.
            ADD_FAILURE() << "no failure, got " << Describe(result);
        } catch (const Exception& e) {
            // typeid on the caught reference gives the dynamic type, so a subclass of the expected
            // exception does not match.
            EXPECT_EQ(std::type_index(typeid(e)), c.type);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TextToNumberTest, ReadsPlainDecimalNumerals) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2090", 2090},
        {"30", 30},
        {"4.72", 4.72},
        {"0.01", 0.01},
        {"60", 60},
        {"0", 0},
        {"007", 7},
        // The nearest double, ties to even, however many digits are given.
        {"9007199254740993", 9007199254740992.0},
        {"0.1000000000000000055511151231257827", 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToNumber(c.text), c.value);
    }
}

// Refused are signs, exponents, hex, spaces, a missing digit on either side of the separator, a
// full-width digit, and values that overflow or round to nothing.
TEST(TextToNumberTest, RefusesEverythingElse) {
    const std::string refused[] = {"d", "", "1.2.3", " 5", "5 ", "4,72", ".", ".5", "5.", "1e5",
                                   "0x10", "inf", "nan", "-1", "+1", "５",
                                   // Beyond what a double can hold.
                                   "1" + std::string(400, '0'), "0." + std::string(400, '0') + "1"};
    for (const auto& text : refused) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_THROW(TextToNumber(text), EVariantError);
    }
}

TEST(TextToNumberTest, FollowsTheLocaleSeparator) {
    const SeparatorOverride comma(',');
    // With the comma set, the comma is the only separator accepted.
    EXPECT_EQ(TextToNumber("4,72"), 4.72);
    EXPECT_THROW(TextToNumber("4.72"), EVariantError);
}

// Doubles are written with at most 15 significant digits: 46 ÷ 20 is just below 2.3 and
// 1664999999.9999998 rounds to 1665000000, while -1.5e-7 takes the E form.
TEST(VariantToTextTest, WritesEachKind) {
    EXPECT_EQ(VariantToText(T("d")), "d");
    EXPECT_EQ(VariantToText(T("")), "");
    EXPECT_EQ(VariantToText(I(-7)), "-7");
    EXPECT_EQ(VariantToText(I(std::numeric_limits<std::int32_t>::min())), "-2147483648");
    EXPECT_EQ(VariantToText(D(46.0 / 20.0)), "2.3");
    EXPECT_EQ(VariantToText(D(1664999999.9999998)), "1665000000");
    EXPECT_EQ(VariantToText(D(-1.5e-7)), "-1.5E-7");
}

TEST(VariantToTextTest, FollowsTheLocaleSeparator) {
    const SeparatorOverride comma(',');
    EXPECT_EQ(VariantToText(D(2.5)), "2,5");
    // Only double results use the separator; integers have none, and a text variant is returned
    // byte for byte.
    EXPECT_EQ(VariantToText(I(2090)), "2090");
    EXPECT_EQ(VariantToText(T("2.5")), "2.5");
}

}  // namespace
}  // namespace velra
