// The drivetrain that the gear window takes from the main window.
#include "core/main_window/drivetrain.h"
#include "tests/support/fake_controls.h"

#include <gtest/gtest.h>

namespace velra::test {
namespace {

using enum Control;

TEST(Drivetrain, TakesTheFieldsThatTheModesShowAndTheEditsAsTheyStand) {
    FakeForm form;
    // Double and 7 speeds apply the lists' first rows, 53-42 and 11～28
    // (11, 13, 15, 18, 21, 24, 28 into rse7 down to rse1); then the smallest
    // sprocket becomes the largest, so the fields no longer ascend.
    form.ClickRadio(RadioButton2);
    form.ClickRadio(RadioButton5);
    form.setValue(rse7, 30);
    form.TypeText(Edit1, "");
    const std::vector<std::string> before = form.log;

    EXPECT_EQ(ReadDrivetrain(form), (Drivetrain{"53-42", "13-15-18-21-24-28-30", "", "30"}));
    // Reading writes nothing and runs no handler.
    EXPECT_EQ(form.log, before);

    // Triple and 9 speeds apply 52-42-30 and 11～21.
    form.ClickRadio(RadioButton1);
    form.ClickRadio(RadioButton3);
    form.TypeText(Edit1, "2100");
    EXPECT_EQ(ReadDrivetrain(form),
              (Drivetrain{"52-42-30", "11-12-13-14-15-16-17-19-21", "2100", "30"}));
}

}  // namespace
}  // namespace velra::test
