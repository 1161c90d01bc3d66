// The circumference check and the key filters.
#include "tests/support/fake_controls.h"

#include <gtest/gtest.h>

namespace velra::test {
namespace {

using enum Control;

// The exact warning text. The log records a shown warning as "warning:" followed by this text.
constexpr const char* kLeadingZero = "1から9999までの値を入力してください";

// Every char code from 0 to 255 is passed by reference to Edit1KeyPress. A kept key comes back
// unchanged and any other key comes back as '\0'. Code 8 is backspace.
TEST(Inputs, EditKeyFilterKeepsDigitsBackspaceAndLowerCaseD) {
    FakeForm form;
    for (int code = 0; code < 256; ++code) {
        char key = static_cast<char>(code);
        form.handlers.Edit1KeyPress(key);
        const bool kept = (code >= '0' && code <= '9') || code == 8 || code == 'd';
        EXPECT_EQ(key, kept ? static_cast<char>(code) : '\0') << "code " << code;
    }
}

// Both tooth-count key handlers zero what they are given. KeyDown does this for navigation keys,
// Delete and printable codes. KeyPress does it for digits, punctuation, backspace and a byte above
// 0x7F.
TEST(Inputs, ToothCountKeysAreAllDiscarded) {
    FakeForm form;
    for (int key : {0x01000013 /* Up */, 0x01000007 /* Delete */, int{'5'}, int{'a'}}) {
        int k = key;
        form.handlers.rse9KeyDown(k);
        EXPECT_EQ(k, 0);
    }
    for (char ch : {'5', '-', ' ', '\x08', static_cast<char>(0xE3)}) {
        form.handlers.rse9KeyPress(ch);
        EXPECT_EQ(ch, '\0');
    }
}

struct CircumferenceCase {
    const char* name;
    std::string before;  // accepted text in the field
    std::string typed;   // the field's text after the edit
    int answer;          // warning box result
    std::string after;   // field text afterwards
    std::string last;    // LastCircumferenceText afterwards
    bool warned;
};

// A text that starts with '0' after an edit warns once. kWarningOk puts the previous accepted text
// back. Closing the box leaves the typed text in the field, but LastCircumferenceText keeps the
// old value. The empty text and "d" are accepted without a warning.
TEST(Inputs, CircumferenceMayNotStartWithZero) {
    const std::vector<CircumferenceCase> cases{
        {"typed zero in front, OK", "209", "0209", kWarningOk, "209", "209", true},
        {"typed zero in front, close box", "209", "0209", kWarningClosed, "0209", "209", true},
        {"deleted first digit, OK", "1050", "050", kWarningOk, "1050", "1050", true},
        {"emptied then zero, OK", "", "0", kWarningOk, "", "", true},
        {"ordinary edit", "2090", "2100", kWarningOk, "2100", "2100", false},
        {"letter d accepted", "2090", "d", kWarningOk, "d", "d", false},
        {"emptied", "2090", "", kWarningOk, "", "", false},
    };
    for (const CircumferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForm form;
        // Typing the starting text first sets LastCircumferenceText, and the ASSERT confirms that
        // baseline before the edit.
        form.TypeText(Edit1, c.before);
        ASSERT_EQ(form.handlers.LastCircumferenceText, c.before);
        // The warning box returns this case's answer, whatever its message.
        form.answerWarning = [&](const std::string&) { return c.answer; };
        form.log.clear();
        form.TypeText(Edit1, c.typed);
        EXPECT_EQ(form.text(Edit1), c.after);
        EXPECT_EQ(form.handlers.LastCircumferenceText, c.last);
        const auto warnings =
            std::count(form.log.begin(), form.log.end(), std::string("warning:") + kLeadingZero);
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
    }
}

// With the form's default answer, putting 2090 back is itself a change. Edit1Change runs a second
// time, finds no leading zero, and records 2090.
TEST(Inputs, RestoredTextRunsTheCheckOnceMore) {
    FakeForm form;
    form.log.clear();
    form.TypeText(Edit1, "0209");
    EXPECT_EQ(form.log, (std::vector<std::string>{"Edit1=0209", "Edit1Change",
                                                  std::string("warning:") + kLeadingZero,
                                                  "Edit1=2090", "Edit1Change"}));
    EXPECT_EQ(form.handlers.LastCircumferenceText, "2090");
}

}  // namespace
}  // namespace velra::test
