// Cadence of a clicked ratio cell, end to end through the cell click handlers.
#include "core/common/failures.h"
#include "tests/support/fake_controls.h"
#include "tests/support/test_locales.h"

#include <gtest/gtest.h>

namespace velra::test {
namespace {

using enum Control;

// The four texts a click changes: the cadence, its hint, the ratio label and the ring-sprocket
// label. They are compared as one value.
struct Readouts {
    std::string rpm, hint, ratio, combination;
    bool operator==(const Readouts&) const = default;
};

// Label5 holds the ratio text and Label6 the "ring-sprocket" pair, matching the Readouts order.
Readouts Read(FakeForm& form) {
    return {form.text(rpm), form.hint(rpm), form.text(Label5), form.text(Label6)};
}

// Googletest calls this to print a Readouts value in a failure message, in place of raw bytes.
void PrintTo(const Readouts& r, std::ostream* os) {
    *os << "{" << r.rpm << ", " << r.hint << ", " << r.ratio << ", " << r.combination << "}";
}

// The cadence tests run in every test locale; expected texts are written
// with "." and read with the locale's separator through L().
class Cadence : public InEveryLocale {
  protected:
    // Only the three figures pass through the locale's separator. The combination such as "52-11"
    // has no decimal mark and is kept as written.
    Readouts L(const Readouts& r) const {
        return {InEveryLocale::L(r.rpm), InEveryLocale::L(r.hint), InEveryLocale::L(r.ratio),
                r.combination};
    }
    using InEveryLocale::L;
};

// Each TEST_P in Cadence runs once per entry of kTestLocales, named through LocaleTestName.
INSTANTIATE_TEST_SUITE_P(Locales, Cadence, ::testing::ValuesIn(kTestLocales), LocaleTestName);

TEST_P(Cadence, WorkedExamplesWithTheStartInputs) {
    // The cadence is 500000 ÷ (2090 × the ratio text shown in the cell), cut to one decimal. For
    // cell 1: 500000 ÷ (2090 × 4.72) = 50.68…, shown as 50.6. A whole ratio shows as "2", not
    // "2.00".
    const std::vector<std::pair<int, Readouts>> cases{
        {1, {"50.6", "rpm=50.6", "4.72", "52-11"}},
        {3, {"59.8", "rpm=59.8", "4", "52-13"}},
        {12, {"74.0", "rpm=74.0", "3.23", "42-13"}},
        {18, {"119.6", "rpm=119.6", "2", "42-21"}},
        {21, {"104.0", "rpm=104.0", "2.30", "30-13"}},
        {27, {"168.4", "rpm=168.4", "1.42", "30-21"}},  // cut, never rounded to 168.5
    };
    // A fresh form per case shows that every readout starts empty before any click.
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(cell);
        FakeForm form;
        EXPECT_EQ(Read(form), (Readouts{"", "", "", ""}));
        form.ClickCell(cell);
        EXPECT_EQ(Read(form), L(expected));
        form.ClickCell(cell);  // the same click again gives the same texts
        EXPECT_EQ(Read(form), L(expected));
    }
}

// Every cell of the start state, and again after a preset changed all of
// them, gives a cadence: one decimal after the locale's separator, the cell's
// own text as the ratio.
TEST_P(Cadence, EveryCellGivesItsCadenceAtStartAndAfterAChange) {
    FakeForm form;
    const auto clickAll = [&](const char* when) {
        // Cells 1 to 27 are nine sprocket rows for each of the three chainrings.
        for (int n = 1; n <= 27; ++n) {
            SCOPED_TRACE(std::string(when) + " StaticText" + std::to_string(n));
            ASSERT_NO_THROW(form.ClickCell(n));
            const std::string cadence = form.text(rpm);
            // The cadence must be digits, the locale's separator, then exactly one digit, so at
            // least three characters.
            ASSERT_GE(cadence.size(), 3U);
            EXPECT_EQ(cadence[cadence.size() - 2], GetParam().separator);
            EXPECT_EQ(cadence.find_first_not_of("0123456789"), cadence.size() - 2);
            EXPECT_EQ(form.text(Label5), form.text(Cell(n)));
        }
    };
    clickAll("at start");
    form.PickItem(fexa, 3);                       // 46-34-24
    form.PickItem(rexa, 3);                       // 11～34
    EXPECT_EQ(form.text(StaticText5), L("2.3"));  // 46 / 20
    clickAll("after presets");
}

// Every cell names the two counts its ratio was made from.
TEST_P(Cadence, EveryCellNamesItsChainringAndSprocket) {
    FakeForm form;
    // Distinct chainrings and sprockets of 31 to 39 let each label be traced to a single field.
    const std::array<int, 3> chainrings{53, 39, 24};
    for (int c = 1; c <= 3; ++c)
        form.setValue(Fse(c), chainrings.at(static_cast<std::size_t>(c - 1)));
    for (int j = 1; j <= 9; ++j) form.setValue(Rse(j), 40 - j);
    for (int n = 1; n <= 27; ++n) {
        form.ClickCell(n);
        // Cell n is chainring column (n − 1) ÷ 9 + 1 and row (n − 1) mod 9 + 1. The row reads
        // sprocket field 10 − row, so cell 1 is 53-31 and cell 12 is 39-33.
        const int column = (n - 1) / 9 + 1, row = (n - 1) % 9 + 1;
        EXPECT_EQ(form.text(Label6),
                  std::to_string(chainrings.at(static_cast<std::size_t>(column - 1))) + "-" +
                      std::to_string(40 - (10 - row)))
            << n;
        EXPECT_EQ(form.text(Label5), form.text(Cell(n))) << n;
    }
}

TEST_P(Cadence, UsesTheCellsCurrentTextAndFields) {
    FakeForm form;
    form.setValue(fse1, 46);
    form.setValue(rse5, 20);
    form.ClickCell(5);  // 46 / 20 shows "2.3"
    // 500000 / (2090 × 2.3) = 104.01…
    EXPECT_EQ(Read(form), L(Readouts{"104.0", "rpm=104.0", "2.3", "46-20"}));
}

TEST_P(Cadence, WholeQuotientShowsOneZeroDecimal) {
    FakeForm form;
    // Typing 2000 into Edit1 replaces the start circumference of 2090, so cell 20's 2.5 gives
    // exactly 100. The zero decimal is still written.
    form.TypeText(Edit1, "2000");
    form.ClickCell(20);  // 30 / 12 shows "2.5": 500000 / 5000 = 100 exactly
    EXPECT_EQ(Read(form), L(Readouts{"100.0", "rpm=100.0", "2.5", "30-12"}));
    // A speed of "00" gives a cadence of "0.0", in the one-decimal form.
    form.TypeText(Edit2, "00");
    form.ClickCell(20);
    EXPECT_EQ(form.text(rpm), L("0.0"));
}

TEST_P(Cadence, SpeedZeroShowsZeroAndKeepsTheRest) {
    FakeForm form;
    form.ClickCell(1);
    // A speed of "0" instead writes a bare "0". The hint, ratio and combination keep cell 1's
    // texts, not cell 27's.
    form.TypeText(Edit2, "0");
    form.ClickCell(27);
    EXPECT_EQ(Read(form), L(Readouts{"0", "rpm=50.6", "4.72", "52-11"}));
}

struct EmptyCase {
    const char* circumference;
    const char* speed;
    const char* message;
    Control focusOnOk;
};

// A plain TEST, so it runs once, not once per locale.
TEST(CadenceWarnings, EmptyInputsWarnAndMoveTheFocusOnlyOnOk) {
    const std::vector<EmptyCase> cases{
        {"", "", "タイヤ周長と走行速度が入力されていません", Edit1},
        {"", "30", "タイヤ周長が入力されていません", Edit1},
        {"2090", "", "走行速度が入力されていません", Edit2},
    };
    for (const EmptyCase& c : cases) {
        // Each message is checked with both answers. Only OK moves the focus to the empty field,
        // Edit1 first when both are empty; closing leaves it on fse1.
        for (int answer : {kWarningOk, kWarningClosed}) {
            SCOPED_TRACE(std::string(c.message) + " answer " + std::to_string(answer));
            FakeForm form;
            form.ClickCell(1);
            const Readouts before = Read(form);
            form.TypeText(Edit1, c.circumference);
            form.TypeText(Edit2, c.speed);
            form.setFocus(fse1);
            std::vector<std::string> shown;
            form.answerWarning = [&](const std::string& m) {
                shown.push_back(m);
                return answer;
            };
            form.ClickCell(9);
            // Exactly one warning is shown per click, and no readout changes.
            EXPECT_EQ(shown, std::vector<std::string>{c.message});
            EXPECT_EQ(form.focus(), answer == kWarningOk ? c.focusOnOk : fse1);
            EXPECT_EQ(Read(form), before);
        }
    }
}

struct FailureCase {
    const char* name;
    const char* circumference;
    const char* speed;
    const char* message;
};

// Each failure must throw Exception with its message, leaving cell 1's readouts as they were.
TEST_P(Cadence, FailuresLeaveEveryReadoutAsItWas) {
    const std::vector<FailureCase> cases{
        {"d as circumference", "d", "30", "バリアントの型変換が不正です"},
        {"d as speed", "2090", "d", "バリアントの型変換が不正です"},
        {"zero circumference", "0", "30", "0 による浮動小数点数除算"},
        {"zero circumference and speed", "0", "00", "不正な浮動小数点数演算命令"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeForm form;
        form.ClickCell(1);
        const Readouts before = Read(form);
        form.answerWarning = [](const std::string&) {
            return kWarningClosed;
        };  // keep a leading "0"
        form.TypeText(Edit1, c.circumference);
        form.TypeText(Edit2, c.speed);
        // The typed text must still stand as typed, so the failure comes from the click and not
        // from the field rejecting the text.
        ASSERT_EQ(form.text(Edit1), c.circumference);
        try {
            // If ClickCell returns without throwing, the case fails here.
            form.ClickCell(10);
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Read(form), before);
    }
}

}  // namespace
}  // namespace velra::test
