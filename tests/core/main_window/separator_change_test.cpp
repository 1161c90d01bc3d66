// The shown numbers follow a change of the locale's decimal separator.
#include "tests/support/fake_controls.h"
#include "tests/support/separator_override.h"

#include <gtest/gtest.h>

namespace velra::test {
namespace {

using enum Control;

TEST(SeparatorChange, RewritesEveryShownFractionAndNothingElse) {
    FakeForm form;
    form.ClickCell(1);  // 50.6 with 4.72, 52-11
    const SeparatorOverride comma(',');
    form.log.clear();
    form.handlers.DecimalSeparatorChange('.');

    EXPECT_EQ(form.text(StaticText1), "4,72");
    EXPECT_EQ(form.text(StaticText3), "4");
    EXPECT_EQ(form.text(StaticText27), "1,42");
    EXPECT_EQ(form.text(rpm), "50,6");
    EXPECT_EQ(form.hint(rpm), "rpm=50,6");
    EXPECT_EQ(form.text(Label5), "4,72");
    EXPECT_EQ(form.text(Label6), "52-11");
    EXPECT_EQ(form.text(Edit1), "2090");
    // 23 cells hold a fraction (27 less "4", "3", "2" and "2"), then rpm and
    // Label5: 25 writes; no tooth count is read and no handler runs.
    EXPECT_EQ(form.log.size(), 25U);
    for (const std::string& entry : form.log)
        EXPECT_EQ(entry.find('?'), std::string::npos) << entry;

    // Every cell still gives its cadence: 500000 / (2090 × 2.30) = 104.01…
    form.ClickCell(21);
    EXPECT_EQ(form.text(rpm), "104,0");
    EXPECT_EQ(form.text(Label5), "2,30");
}

TEST(SeparatorChange, TheSameSeparatorWritesNothing) {
    FakeForm form;
    form.ClickCell(1);
    form.log.clear();
    form.handlers.DecimalSeparatorChange('.');
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(form.text(StaticText1), "4.72");
}

TEST(SeparatorChange, BackToThePointRestoresTheStoredTexts) {
    FakeForm form;
    {
        const SeparatorOverride comma(',');
        form.handlers.DecimalSeparatorChange('.');
        form.ClickCell(27);
    }
    form.handlers.DecimalSeparatorChange(',');
    EXPECT_EQ(form.text(StaticText1), "4.72");
    EXPECT_EQ(form.text(rpm), "168.4");
    EXPECT_EQ(form.hint(rpm), "rpm=168.4");
}

}  // namespace
}  // namespace velra::test
