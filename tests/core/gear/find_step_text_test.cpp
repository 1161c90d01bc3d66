// The largest step accepted as typed: empty for any step, one decimal, the
// window's separator or a point, and 1 % to 100 %.
#include <gtest/gtest.h>

#include "core/gear/find/step_text.h"

namespace velra::gear {
namespace {

struct StepCase {
    const char* text;
    char separator;
    MaxStepValue expected;
};

class ReadMaxStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ReadMaxStepTest, ReadsTheTypedText) {
    const StepCase& c = GetParam();
    EXPECT_EQ(ReadMaxStep(c.text, c.separator), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMaxStepTest,
    ::testing::Values(
        // Nothing typed accepts every step.
        StepCase{"", '.', {}}, StepCase{"  ", ',', {}}, StepCase{"12", '.', {.tenthPercent = 120}},
        StepCase{"12.5", '.', {.tenthPercent = 125}},
        // Under a comma locale both marks read; under a point locale only the point.
        StepCase{"12,5", ',', {.tenthPercent = 125}}, StepCase{"12.5", ',', {.tenthPercent = 125}},
        StepCase{"12,5", '.', {.reading = NumberProblem::NotANumber}},
        StepCase{"12.55", '.', {.reading = NumberProblem::TooManyDecimals}},
        StepCase{"12.50", '.', {.tenthPercent = 125}},
        // The ends of 1 % to 100 %, and just beyond them.
        StepCase{"1", '.', {.tenthPercent = 10}}, StepCase{"100", '.', {.tenthPercent = 1000}},
        StepCase{"0.9", '.', {.outOfRange = true}}, StepCase{"100.1", '.', {.outOfRange = true}},
        StepCase{"-5", '.', {.outOfRange = true}},
        // Too many digits to read is out of range, as in the set-up's fields.
        StepCase{"9999999999999999", '.', {.outOfRange = true}}));

TEST(MaxStepText, WritesTheKeptValueAsTheFieldShowsIt) {
    EXPECT_EQ(MaxStepText(125, ','), "12,5");
    EXPECT_EQ(MaxStepText(120, '.'), "12");
}

}  // namespace
}  // namespace velra::gear
