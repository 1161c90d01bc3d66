// Applying and matching presets, with their cascades, in the in-memory controls.
#include "core/presets.h"
#include "tests/core/fake_controls.h"

#include <gtest/gtest.h>

#include <set>

namespace velra::test {
namespace {

using enum Control;

// Selections the list went through, read from the log.
std::vector<int> Selections(const std::vector<std::string>& log, Control list) {
    // Collects, in order, the index from each selection entry for this list, including the -1
    // written when no row matches; all other entries are skipped.
    std::vector<int> seen;
    const std::string prefix = Name(list) + ".index=";
    for (const std::string& entry : log)
        if (entry.starts_with(prefix)) seen.push_back(std::stoi(entry.substr(prefix.size())));
    return seen;
}

// Reads the fields in the order given; each read goes through value() like a handler's read.
std::vector<int> Values(FakeForm& form, std::initializer_list<Control> fields) {
    std::vector<int> v;
    for (Control f : fields) v.push_back(form.value(f));
    return v;
}

// Checks a few list texts byte for byte. Then, for every table, each row's used counts must lie in
// 11 to 53, and no two rows may have equal teeth arrays, so a matching row is always the only one.
TEST(Presets, ListTextsAreExactAndNoTwoRowsOfATableAreEqual) {
    EXPECT_EQ(kTriplePresets.rows[3].text, "46-34-24");
    EXPECT_EQ(kDoublePresets.rows[5].text, "46-36");
    EXPECT_EQ(kCassette9Presets.rows[0].text, "11\xEF\xBD\x9E" "21");  // full-width wave dash
    EXPECT_EQ(kCassette7Presets.rows[6].text, "13\xEF\xBD\x9E" "26");
    for (const PresetTable* table :
         {&kTriplePresets, &kDoublePresets, &kCassette9Presets, &kCassette8Presets, &kCassette7Presets}) {
        std::set<std::array<std::int32_t, 9>> distinct;
        for (const Preset& row : table->rows) {
            distinct.insert(row.teeth);
            for (std::size_t i = 0; i < table->fields.size(); ++i) {
                EXPECT_GE(row.teeth[i], 11);
                EXPECT_LE(row.teeth[i], 53);
            }
        }
        EXPECT_EQ(distinct.size(), table->rows.size());
    }
}

// Picking row 3 writes fse1, fse2 and fse3 in that order. Each write reruns the matcher, which
// finds nothing until the last field is written.
TEST(Presets, TripleFrom524230PassesThroughNoSelection) {
    FakeForm form;
    form.log.clear();
    form.PickItem(fexa, 3);
    EXPECT_EQ(Values(form, {fse1, fse2, fse3}), (std::vector<int>{46, 34, 24}));
    // The user's pick, then no match after 46 and after 34, then the chosen entry.
    EXPECT_EQ(Selections(form.log, fexa), (std::vector<int>{3, -1, -1, 3}));
    EXPECT_EQ(form.itemIndex(fexa), 3);
    EXPECT_EQ(form.handlers.TripleIndex, 3);
}

// From row 1 (48-36-26), writing 46 to fse1 makes the counts row 2 for a moment, before fse2 and
// fse3 move on to row 3.
TEST(Presets, TripleFrom483626BrieflySelectsAnotherEntry) {
    FakeForm form;
    form.PickItem(fexa, 1);
    ASSERT_EQ(form.handlers.TripleIndex, 1);
    form.log.clear();
    form.PickItem(fexa, 3);
    // 46-36-26 matches after the first write.
    EXPECT_EQ(Selections(form.log, fexa), (std::vector<int>{3, 2, -1, 3}));
    EXPECT_EQ(form.handlers.TripleIndex, 3);
}

// After switching to two chainrings the fields show 53-42. Writing row 3's first count gives
// 52-42, which is row 2, and the second write reaches row 3. The triple index stays 0 because each
// table remembers its own row.
TEST(Presets, DoubleFrom5342PassesThrough5242) {
    FakeForm form;
    form.ClickRadio(RadioButton2);
    ASSERT_EQ(Values(form, {fse1, fse2}), (std::vector<int>{53, 42}));
    form.log.clear();
    form.PickItem(fexa, 3);
    EXPECT_EQ(Selections(form.log, fexa), (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(form.handlers.DoubleIndex, 3);
    EXPECT_EQ(form.handlers.TripleIndex, 0);
}

// Rows 2 and 1 differ only in fse1, and setText skips a write that leaves a spin field unchanged,
// so fse2 and fse3 run no change handler.
TEST(Presets, OnlyChangedFieldsRunTheirHandlers) {
    FakeForm form;
    form.PickItem(fexa, 2);  // 46-36-26
    form.log.clear();
    form.PickItem(fexa, 1);  // 48-36-26
    const std::vector<std::string> handlersRun = [&] {
        std::vector<std::string> run;
        for (const std::string& e : form.log)
            if (e.ends_with("Change")) run.push_back(e);
        return run;
    }();
    EXPECT_EQ(handlersRun, std::vector<std::string>{"fse1Change"});
    EXPECT_EQ(form.itemIndex(fexa), 1);
}

// Row 0 of the nine-speed list already matches the shown counts, so no field is written and no
// change handler runs; the log holds only the selection.
TEST(Presets, PickingThePresetAlreadyShownWritesNothing) {
    FakeForm form;
    form.handlers.Cassette9Index = 5;  // whatever it was, the click stores the pick
    form.log.clear();
    form.PickItem(rexa, 0);
    EXPECT_EQ(form.log, std::vector<std::string>{"rexa.index=0"});
    EXPECT_EQ(form.handlers.Cassette9Index, 0);
}

// One step of fse3 leaves every triple row unmatched; the step back restores row 0 in both the
// list and the remembered index.
TEST(Presets, ChangingAFieldClearsAndRestoresTheMatch) {
    FakeForm form;
    form.StepUp(fse3);
    EXPECT_EQ(form.itemIndex(fexa), -1);
    EXPECT_EQ(form.handlers.TripleIndex, -1);
    form.StepDown(fse3);
    EXPECT_EQ(form.itemIndex(fexa), 0);
    EXPECT_EQ(form.handlers.TripleIndex, 0);
}

// Each mode's table names only the fields it uses, so fields hidden in that mode may hold any
// count without breaking a match.
TEST(Presets, MatchingIgnoresTheFieldsTheModeHides) {
    FakeForm form;
    form.ClickRadio(RadioButton2);
    form.setValue(fse3, 44);
    form.setValue(fse1, 52);
    EXPECT_EQ(form.itemIndex(fexa), 2);  // 52-42, whatever fse3 holds

    form.ClickRadio(RadioButton4);  // 8s: rse9 takes no part
    ASSERT_EQ(form.itemIndex(rexa), 0);
    form.setValue(rse9, 40);
    EXPECT_EQ(form.itemIndex(rexa), 0);

    form.ClickRadio(RadioButton5);  // 7s: rse8 and rse9 take no part
    ASSERT_EQ(form.itemIndex(rexa), 0);
    form.setValue(rse8, 33);
    form.setValue(rse9, 44);
    EXPECT_EQ(form.itemIndex(rexa), 0);
    EXPECT_EQ(form.handlers.Cassette7Index, 0);
}

TEST(Presets, SevenSpeed1326HasNo19AndItsNeighbourMatchesNothing) {
    FakeForm form;
    form.ClickRadio(RadioButton5);
    form.PickItem(rexa, 6);
    EXPECT_EQ(Values(form, {rse7, rse6, rse5, rse4, rse3, rse2, rse1}),
              (std::vector<int>{13, 14, 15, 17, 21, 23, 26}));
    EXPECT_EQ(form.itemIndex(rexa), 6);
    const std::array<int, 7> other{13, 15, 17, 19, 21, 23, 26};
    // j runs from 7 down to 1, so rse7 gets other[0] = 13 and rse1 gets other[6] = 26. Swapping 14
    // for 19 leaves a ladder that no seven-speed row holds.
    for (int j = 7; j >= 1; --j) form.setValue(Rse(j), other.at(static_cast<std::size_t>(7 - j)));
    EXPECT_EQ(form.itemIndex(rexa), -1);
    EXPECT_EQ(form.handlers.Cassette7Index, -1);
}

// Every row of every list, picked from every other row of it, ends on that row.
TEST(Presets, EveryPickEndsOnTheChosenRow) {
    // Per mode: the radios that select it, the list it drives, its table and the Form1Handlers
    // member that remembers its row, read through the member pointer.
    struct ModeCase {
        Control front, rear, list;
        const PresetTable* table;
        std::int32_t Form1Handlers::*remembered;
    };
    const std::vector<ModeCase> cases{
        {RadioButton1, RadioButton3, fexa, &kTriplePresets, &Form1Handlers::TripleIndex},
        {RadioButton2, RadioButton3, fexa, &kDoublePresets, &Form1Handlers::DoubleIndex},
        {RadioButton1, RadioButton3, rexa, &kCassette9Presets, &Form1Handlers::Cassette9Index},
        {RadioButton1, RadioButton4, rexa, &kCassette8Presets, &Form1Handlers::Cassette8Index},
        {RadioButton1, RadioButton5, rexa, &kCassette7Presets, &Form1Handlers::Cassette7Index},
    };
    for (const ModeCase& m : cases) {
        const auto rows = static_cast<int>(m.table->rows.size());
        for (int from = 0; from < rows; ++from) {
            for (int to = 0; to < rows; ++to) {
                SCOPED_TRACE(Name(m.list) + " " + std::to_string(from) + "->" + std::to_string(to));
                // A fresh form for each (from, to) pair means each case starts from the stored
                // state, and the first pick sets the row that the second pick leaves.
                FakeForm form;
                form.ClickRadio(m.front);
                form.ClickRadio(m.rear);
                form.PickItem(m.list, from);
                form.PickItem(m.list, to);
                EXPECT_EQ(form.itemIndex(m.list), to);
                EXPECT_EQ(form.handlers.*m.remembered, to);
                // Only the table's own fields are compared, so counts in fields that the mode
                // hides are not checked.
                for (std::size_t i = 0; i < m.table->fields.size(); ++i)
                    EXPECT_EQ(form.value(m.table->fields[i]), m.table->rows[static_cast<std::size_t>(to)].teeth[i]);
            }
        }
    }
}

}  // namespace
}  // namespace velra::test
