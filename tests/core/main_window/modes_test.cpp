// Front and rear mode switches in the in-memory controls.
#include "core/common/number_text.h"
#include "core/main_window/presets.h"
#include "tests/support/fake_controls.h"
#include "tests/support/form_invariants.h"

#include <gtest/gtest.h>

namespace velra::test {
namespace {

using enum Control;

// 625 = 5^4, so each code is read as four base-5 digits, lowest first, each choosing a radio. For
// example, code 7 gives digits 2, 1, 0, 0, which is RadioButton3, RadioButton2, RadioButton1,
// RadioButton1. The invariants are checked after every click.
TEST(Modes, VisibleSetFollowsTheModePairInEveryOrderOfSwitching) {
    constexpr std::array radios{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                RadioButton5};
    // Every sequence of four clicks: all six pairs, reached from every side.
    for (int code = 0; code < 625; ++code) {
        FakeForm form;
        std::string path;
        for (int step = 0, rest = code; step < 4; ++step, rest /= 5) {
            const Control radio = radios[static_cast<std::size_t>(rest % 5)];
            // The clicks so far, shown with a failure.
            path += Name(radio) + " ";
            form.ClickRadio(radio);
            // InvariantViolation returns an empty string when every invariant holds.
            ASSERT_EQ(InvariantViolation(form), "") << path;
        }
    }
}

// The captions of a table's rows, in row order, for comparison with a list's items.
std::vector<std::string> Texts(const PresetTable& table) {
    std::vector<std::string> texts;
    for (const Preset& row : table.rows) texts.emplace_back(row.text);
    return texts;
}

// Switching to double refills fexa with the double table, restores index 0 and applies 53-42. fse3
// keeps 30 while it is hidden.
TEST(Modes, DoubleThenTripleRestoresAndAppliesEachListsPosition) {
    FakeForm form;
    form.log.clear();
    form.ClickRadio(RadioButton2);
    EXPECT_EQ(form.items(fexa), Texts(kDoublePresets));
    EXPECT_EQ(form.itemIndex(fexa), 0);
    EXPECT_EQ(form.value(fse1), 53);
    EXPECT_EQ(form.value(fse3), 30);
    // fse2 already holds 42: only the first column is recomputed.
    EXPECT_NE(std::find(form.log.begin(), form.log.end(), "fse1Change"), form.log.end());
    EXPECT_EQ(std::find(form.log.begin(), form.log.end(), "fse2Change"), form.log.end());

    // Back in triple, TripleIndex 0 is applied again, so fse1 returns to 52.
    form.ClickRadio(RadioButton1);
    EXPECT_EQ(form.items(fexa), Texts(kTriplePresets));
    EXPECT_EQ(form.itemIndex(fexa), 0);
    EXPECT_EQ(form.value(fse1), 52);
    EXPECT_EQ(form.text(StaticText21), "2.30");  // kept current while hidden
    EXPECT_EQ(form.text(StaticText27), "1.42");
}

// The 8-speed switch applies 11～28 to rse8 down to rse1. rse9 keeps its 11, and its row's first
// cell, StaticText19, is hidden while StaticText20 is shown.
TEST(Modes, EightSpeedAppliesItsFirstRowAndLeavesRse9) {
    FakeForm form;
    form.ClickRadio(RadioButton4);
    EXPECT_EQ(form.items(rexa), Texts(kCassette8Presets));
    EXPECT_EQ(form.itemIndex(rexa), 0);
    const std::array<int, 8> expected{11, 12, 14, 16, 18, 21, 24, 28};
    // j runs from 8 down to 1 and is paired with expected[8 - j], so rse8 gets 11 and rse1 gets
    // 28.
    for (int j = 8; j >= 1; --j)
        EXPECT_EQ(form.value(Rse(j)), expected.at(static_cast<std::size_t>(8 - j))) << j;
    EXPECT_EQ(form.value(rse9), 11);
    EXPECT_FALSE(form.visible(StaticText19));
    EXPECT_TRUE(form.visible(StaticText20));
}

// fse3 = 31 leaves no triple row matching, so TripleIndex is -1. Returning to triple restores -1
// and applies nothing: fse1 keeps the double's 53, fse3 keeps 31, and no Change handler runs.
TEST(Modes, UnmatchedPositionIsRestoredAsNoSelectionAndNothingIsWritten) {
    FakeForm form;
    form.setValue(fse3, 31);
    ASSERT_EQ(form.handlers.TripleIndex, -1);
    form.ClickRadio(RadioButton2);
    form.log.clear();
    form.ClickRadio(RadioButton1);
    EXPECT_EQ(form.itemIndex(fexa), -1);
    EXPECT_EQ(form.value(fse1), 53);
    EXPECT_EQ(form.value(fse3), 31);
    for (const std::string& e : form.log) EXPECT_FALSE(e.ends_with("Change")) << e;
}

// Four lists remember four positions: 9 speeds at 6, 8 speeds at 4, 7 speeds at 2, and triple at
// 5, picked while triple was still shown. Each later switch restores its own list's position. Row
// 5 of the triple table starts with 42.
TEST(Modes, EachListKeepsItsOwnRememberedPosition) {
    FakeForm form;
    form.PickItem(rexa, 6);  // 12～25
    form.ClickRadio(RadioButton4);
    form.PickItem(rexa, 4);
    form.ClickRadio(RadioButton5);
    form.PickItem(rexa, 2);
    form.PickItem(fexa, 5);
    form.ClickRadio(RadioButton2);

    form.ClickRadio(RadioButton3);
    EXPECT_EQ(form.itemIndex(rexa), 6);
    // The 9-speed row 6 counts, compared field by field in the table's field order.
    const auto& row = kCassette9Presets.rows[6];
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(form.value(kCassette9Presets.fields[i]), row.teeth[i]);
    form.ClickRadio(RadioButton5);
    EXPECT_EQ(form.itemIndex(rexa), 2);
    form.ClickRadio(RadioButton4);
    EXPECT_EQ(form.itemIndex(rexa), 4);
    form.ClickRadio(RadioButton1);
    EXPECT_EQ(form.itemIndex(fexa), 5);
    EXPECT_EQ(form.value(fse1), 42);
}

// The steps of a switch in their order: visibility first, then the list is
// refilled and its remembered position restored, then applied.
TEST(Modes, EightSpeedSwitchRunsItsStepsInOrder) {
    FakeForm form;
    form.log.clear();
    form.ClickRadio(RadioButton4);
    // In 8 speeds, the column lines alternate: rse9 and the top cells 1, 10 and 19 are hidden,
    // while rse8 and cells 2, 11 and 20 are shown. Then rexa is cleared, refilled row by row, and
    // set to index 0, and rse8=11 is the first write of the applied row.
    std::vector<std::string> expected{
        "visible:rse9=0",         "visible:rse8=1",         "visible:StaticText1=0",
        "visible:StaticText2=1",  "visible:StaticText10=0", "visible:StaticText11=1",
        "visible:StaticText19=0", "visible:StaticText20=1", "rexa.clear"};
    for (const Preset& row : kCassette8Presets.rows)
        expected.push_back("rexa+" + std::string(row.text));
    expected.push_back("rexa.index=0");
    expected.push_back("rse8=11");  // then the first write of the applied row
    // Guards the slice below against a log shorter than the expected prefix.
    ASSERT_GE(form.log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(form.log.begin(),
                                       form.log.begin() + static_cast<long>(expected.size())),
              expected);
}

// With 8 speeds active, showing the third column leaves its top cell, StaticText19, hidden and
// shows 20 to 27. These ten visibility entries come before fexa.clear at position 10.
TEST(Modes, TripleSwitchShowsItsTopCellsByTheRearMode) {
    FakeForm form;
    form.ClickRadio(RadioButton2);
    form.ClickRadio(RadioButton4);
    form.log.clear();
    form.ClickRadio(RadioButton1);
    const std::vector<std::string> head(form.log.begin(), form.log.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"visible:fse3=1", "visible:StaticText19=0",
                                              "visible:StaticText20=1", "visible:StaticText21=1",
                                              "visible:StaticText22=1", "visible:StaticText23=1",
                                              "visible:StaticText24=1", "visible:StaticText25=1",
                                              "visible:StaticText26=1", "visible:StaticText27=1"}));
    EXPECT_EQ(form.log.at(10), "fexa.clear");
}

}  // namespace
}  // namespace velra::test
