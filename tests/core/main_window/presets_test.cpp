// Applying and matching presets, with their cascades, in the in-memory controls.
#include "core/main_window/presets.h"
#include "tests/support/fake_controls.h"

#include <gtest/gtest.h>

#include <set>

namespace velra::test {
namespace {

using enum Control;

// Selections the list went through, read from the log.
std::vector<int> Selections(const std::vector<std::string>& log, Control list) {
    // Every "<list>.index=" entry of the log, parsed in order. This includes -1 for no selection.
    std::vector<int> seen;
    const std::string prefix = Name(list) + ".index=";
    for (const std::string& entry : log)
        if (entry.starts_with(prefix)) seen.push_back(std::stoi(entry.substr(prefix.size())));
    return seen;
}

// The fields' current counts, in the given order.
std::vector<int> Values(FakeForm& form, const std::vector<Control>& fields) {
    std::vector<int> v;
    for (Control f : fields) v.push_back(form.value(f));
    return v;
}

// The catalogue as the rider knows it, written out here on its own: every
// entry's list text and the counts a pick of it leaves in the named fields.
struct Catalogue {
    // The radios that select the mode, the list whose rows are picked, and the fields that receive
    // a row's counts in order.
    Control front, rear, list;
    std::vector<Control> fields;
    std::vector<std::pair<std::string, std::vector<int>>> rows;
};

// Built once, on the first call.
const std::vector<Catalogue>& Catalogues() {
    static const std::vector<Catalogue> catalogues{
        {RadioButton1,
         RadioButton3,
         fexa,
         {fse1, fse2, fse3},
         {{"52-42-30", {52, 42, 30}},
          {"48-36-26", {48, 36, 26}},
          {"46-36-26", {46, 36, 26}},
          {"46-34-24", {46, 34, 24}},
          {"44-32-22", {44, 32, 22}},
          {"42-32-22", {42, 32, 22}}}},
        {RadioButton2,
         RadioButton3,
         fexa,
         {fse1, fse2},
         {{"53-42", {53, 42}},
          {"53-39", {53, 39}},
          {"52-42", {52, 42}},
          {"52-39", {52, 39}},
          {"50-39", {50, 39}},
          {"46-36", {46, 36}}}},
        {RadioButton1,
         RadioButton3,
         rexa,
         {rse9, rse8, rse7, rse6, rse5, rse4, rse3, rse2, rse1},
         {{"11～21", {11, 12, 13, 14, 15, 16, 17, 19, 21}},
          {"11～23", {11, 12, 13, 14, 15, 17, 19, 21, 23}},
          {"11～32", {11, 12, 14, 16, 18, 21, 24, 28, 32}},
          {"11～34", {11, 13, 15, 17, 20, 23, 26, 30, 34}},
          {"12～21", {12, 13, 14, 15, 16, 17, 18, 19, 21}},
          {"12～23", {12, 13, 14, 15, 16, 17, 19, 21, 23}},
          {"12～25", {12, 13, 14, 15, 17, 19, 21, 23, 25}},
          {"12～27", {12, 13, 14, 15, 17, 19, 21, 24, 27}},
          {"12～34", {12, 14, 16, 18, 20, 23, 26, 30, 34}},
          {"13～23", {13, 14, 15, 16, 17, 18, 19, 21, 23}},
          {"13～25", {13, 14, 15, 16, 17, 19, 21, 23, 25}},
          {"14～25", {14, 15, 16, 17, 18, 19, 21, 23, 25}}}},
        {RadioButton1,
         RadioButton4,
         rexa,
         {rse8, rse7, rse6, rse5, rse4, rse3, rse2, rse1},
         {{"11～28", {11, 12, 14, 16, 18, 21, 24, 28}},
          {"11～30", {11, 13, 15, 17, 20, 23, 26, 30}},
          {"12～21", {12, 13, 14, 15, 16, 17, 19, 21}},
          {"12～23", {12, 13, 14, 15, 17, 19, 21, 23}},
          {"12～25", {12, 13, 15, 17, 19, 21, 23, 25}},
          {"13～23", {13, 14, 15, 16, 17, 19, 21, 23}},
          {"13～26", {13, 14, 15, 17, 19, 21, 23, 26}}}},
        {RadioButton1,
         RadioButton5,
         rexa,
         {rse7, rse6, rse5, rse4, rse3, rse2, rse1},
         {{"11～28", {11, 13, 15, 18, 21, 24, 28}},
          {"11～30", {11, 13, 15, 18, 21, 24, 30}},
          {"12～21", {12, 13, 14, 15, 17, 19, 21}},
          {"12～28", {12, 14, 16, 18, 21, 24, 28}},
          {"13～21", {13, 14, 15, 16, 17, 19, 21}},
          {"13～23", {13, 14, 15, 17, 19, 21, 23}},
          {"13～26", {13, 14, 15, 17, 21, 23, 26}},
          {"13～28", {13, 15, 17, 19, 21, 24, 28}}}},
    };
    return catalogues;
}

// For each entry, a fresh form switches to the entry's modes. It checks the list's size and
// caption, picks the entry, and expects the counts to follow and the selection to stay on that
// entry.
TEST(Presets, EveryEntryShowsItsTextAndFillsItsFields) {
    for (const Catalogue& catalogue : Catalogues()) {
        for (std::size_t i = 0; i < catalogue.rows.size(); ++i) {
            const auto& [text, teeth] = catalogue.rows[i];
            SCOPED_TRACE(text);
            FakeForm form;
            form.ClickRadio(catalogue.front);
            form.ClickRadio(catalogue.rear);
            ASSERT_EQ(form.items(catalogue.list).size(), catalogue.rows.size());
            EXPECT_EQ(form.items(catalogue.list)[i], text);
            form.PickItem(catalogue.list, static_cast<int>(i));
            EXPECT_EQ(Values(form, catalogue.fields), teeth);
            EXPECT_EQ(form.itemIndex(catalogue.list), static_cast<int>(i));
        }
    }
}

// Each used count must lie from 11 to 53. Rows are compared as whole 9-element arrays.
TEST(Presets, NoTwoRowsOfATableAreEqual) {
    for (const PresetTable* table : {&kTriplePresets, &kDoublePresets, &kCassette9Presets,
                                     &kCassette8Presets, &kCassette7Presets}) {
        // Equal arrays collapse in the set, so its size equals the row count only if no two rows
        // are equal.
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

// From 52-42-30, picking row 3 writes one field at a time, and each write reruns the matching.
// After fse1 = 46 the fields read 46-42-30, which matches nothing, so -1. After fse2 = 34 they
// read 46-34-30, again -1. After fse3 = 24 they read 46-34-24, which is row 3.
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

// From 48-36-26, writing fse1 = 46 gives 46-36-26, which is row 2. Then fse2 = 34 matches nothing,
// and fse3 = 24 gives row 3.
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

// From 53-42, writing fse1 = 52 gives 52-42, which is row 2. Then fse2 = 39 gives 52-39, which is
// row 3. Only DoubleIndex follows, and TripleIndex keeps its 0.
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

// 46-36-26 and 48-36-26 differ only in fse1, so fse1Change is the only handler that runs.
TEST(Presets, OnlyChangedFieldsRunTheirHandlers) {
    FakeForm form;
    form.PickItem(fexa, 2);  // 46-36-26
    form.log.clear();
    form.PickItem(fexa, 1);  // 48-36-26
    // An immediately invoked lambda that collects the log's "Change" entries.
    const std::vector<std::string> handlersRun = [&] {
        std::vector<std::string> run;
        for (const std::string& e : form.log)
            if (e.ends_with("Change")) run.push_back(e);
        return run;
    }();
    EXPECT_EQ(handlersRun, std::vector<std::string>{"fse1Change"});
    EXPECT_EQ(form.itemIndex(fexa), 1);
}

// The start state already holds row 0 of the 9-speed list, so no field is written. The pick is
// still logged and stored over the 5.
TEST(Presets, PickingThePresetAlreadyShownWritesNothing) {
    FakeForm form;
    form.handlers.Cassette9Index = 5;  // whatever it was, the click stores the pick
    form.log.clear();
    form.PickItem(rexa, 0);
    EXPECT_EQ(form.log, std::vector<std::string>{"rexa.index=0"});
    EXPECT_EQ(form.handlers.Cassette9Index, 0);
}

// One step up takes fse3 from 30 to 31, and nothing matches. One step down takes it back to 30,
// which matches row 0 again.
TEST(Presets, ChangingAFieldClearsAndRestoresTheMatch) {
    FakeForm form;
    form.StepUp(fse3);
    EXPECT_EQ(form.itemIndex(fexa), -1);
    EXPECT_EQ(form.handlers.TripleIndex, -1);
    form.StepDown(fse3);
    EXPECT_EQ(form.itemIndex(fexa), 0);
    EXPECT_EQ(form.handlers.TripleIndex, 0);
}

// In double mode, matching compares only fse1 and fse2, so fse3 = 44 does not matter and 52-42 is
// row 2.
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

// Row 6 of the 7-speed list is 13～26, with no 19. Setting the same ends with 15, 17 and 19 in the
// middle matches no row, so both the list and Cassette7Index become -1.
TEST(Presets, SevenSpeed1326HasNo19AndItsNeighbourMatchesNothing) {
    FakeForm form;
    form.ClickRadio(RadioButton5);
    form.PickItem(rexa, 6);
    EXPECT_EQ(Values(form, {rse7, rse6, rse5, rse4, rse3, rse2, rse1}),
              (std::vector<int>{13, 14, 15, 17, 21, 23, 26}));
    EXPECT_EQ(form.itemIndex(rexa), 6);
    const std::array<int, 7> other{13, 15, 17, 19, 21, 23, 26};
    // j runs from 7 down to 1 with other[7 - j], so rse7 gets 13 and rse1 gets 26.
    for (int j = 7; j >= 1; --j) form.setValue(Rse(j), other.at(static_cast<std::size_t>(7 - j)));
    EXPECT_EQ(form.itemIndex(rexa), -1);
    EXPECT_EQ(form.handlers.Cassette7Index, -1);
}

// Every row of every list, picked from every other row of it, ends on that row.
TEST(Presets, EveryPickEndsOnTheChosenRow) {
    // One list in one mode pair: its table and a pointer to the Form1Handlers member that
    // remembers its position.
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
    // All from→to pairs, each on a fresh form. The triple table alone makes 6 × 6 = 36 cases.
    for (const ModeCase& m : cases) {
        const auto rows = static_cast<int>(m.table->rows.size());
        for (int from = 0; from < rows; ++from) {
            for (int to = 0; to < rows; ++to) {
                SCOPED_TRACE(Name(m.list) + " " + std::to_string(from) + "->" + std::to_string(to));
                FakeForm form;
                form.ClickRadio(m.front);
                form.ClickRadio(m.rear);
                form.PickItem(m.list, from);
                form.PickItem(m.list, to);
                EXPECT_EQ(form.itemIndex(m.list), to);
                // Reads the remembered position through the pointer to member.
                EXPECT_EQ(form.handlers.*m.remembered, to);
                for (std::size_t i = 0; i < m.table->fields.size(); ++i)
                    EXPECT_EQ(form.value(m.table->fields[i]),
                              m.table->rows[static_cast<std::size_t>(to)].teeth[i]);
            }
        }
    }
}

}  // namespace
}  // namespace velra::test
