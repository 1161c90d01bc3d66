// Change handlers of the ratio grid against the in-memory controls.
#include "core/common/number_text.h"
#include "core/main_window/events.h"
#include "tests/support/fake_controls.h"
#include "tests/support/test_locales.h"

#include <gtest/gtest.h>

namespace velra::test {
namespace {

using enum Control;

// The cell captions a handler wrote, in writing order.
std::vector<std::string> CellWrites(const std::vector<std::string>& log) {
    // Keeps only the cell writes: every log entry that starts with "StaticText" is cut at its '=',
    // so an entry such as StaticText18=x becomes StaticText18. Reads, which start with '?', and
    // list or handler entries are dropped.
    std::vector<std::string> writes;
    for (const std::string& entry : log)
        if (entry.starts_with("StaticText")) writes.push_back(entry.substr(0, entry.find('=')));
    return writes;
}

// One change handler under test: the field whose handler is run, the cells it must write in that
// order, and the list whose "index=0" must be the last log entry.
struct HandlerCase {
    Control field;
    std::vector<std::string> writes;
    Control matchedList;
};

// A front field writes its whole column, bottom row first: fse1 writes StaticText9 down to
// StaticText1, fse2 writes 18 down to 10, and fse3 writes 27 down to 19. A rear field rseJ writes
// one cell per column, StaticText(10-J), (19-J) and (28-J). For example, rse9 writes 1, 10 and 19.
// Front fields are matched against fexa and rear fields against rexa.
const std::vector<HandlerCase> kHandlerCases{
    {fse1,
     {"StaticText9", "StaticText8", "StaticText7", "StaticText6", "StaticText5", "StaticText4",
      "StaticText3", "StaticText2", "StaticText1"},
     fexa},
    {fse2,
     {"StaticText18", "StaticText17", "StaticText16", "StaticText15", "StaticText14",
      "StaticText13", "StaticText12", "StaticText11", "StaticText10"},
     fexa},
    {fse3,
     {"StaticText27", "StaticText26", "StaticText25", "StaticText24", "StaticText23",
      "StaticText22", "StaticText21", "StaticText20", "StaticText19"},
     fexa},
    {rse9, {"StaticText1", "StaticText10", "StaticText19"}, rexa},
    {rse8, {"StaticText2", "StaticText11", "StaticText20"}, rexa},
    {rse7, {"StaticText3", "StaticText12", "StaticText21"}, rexa},
    {rse6, {"StaticText4", "StaticText13", "StaticText22"}, rexa},
    {rse5, {"StaticText5", "StaticText14", "StaticText23"}, rexa},
    {rse4, {"StaticText6", "StaticText15", "StaticText24"}, rexa},
    {rse3, {"StaticText7", "StaticText16", "StaticText25"}, rexa},
    {rse2, {"StaticText8", "StaticText17", "StaticText26"}, rexa},
    {rse1, {"StaticText9", "StaticText18", "StaticText27"}, rexa},
};

// The cell texts in every test locale: the stored captions are shown with the
// locale's separator, and recomputing gives the same texts.
class GridInLocale : public InEveryLocale {};

// Runs every TEST_P of GridInLocale once for each entry of kTestLocales, named by LocaleTestName.
INSTANTIATE_TEST_SUITE_P(Locales, GridInLocale, ::testing::ValuesIn(kTestLocales), LocaleTestName);

// At the start, rse7 holds 13, so 52 / 13 gives exactly 4. StaticText3 then shows "4" with no
// separator, which is why it is not passed through L. 52 / 11 = 4.727… is shown as 4.72, cut
// rather than rounded.
TEST_P(GridInLocale, StartCaptionsUseTheLocaleSeparator) {
    FakeForm form;
    EXPECT_EQ(form.text(StaticText1), L("4.72"));
    EXPECT_EQ(form.text(StaticText3), "4");
    EXPECT_EQ(form.text(StaticText21), L("2.30"));
    EXPECT_EQ(form.text(StaticText27), L("1.42"));
}

// Runs each handler on the untouched start state. Since no count changed, every caption it writes
// must equal the one already stored. The log is cleared first so that only the handler's own
// entries are checked.
TEST_P(GridInLocale, RecomputingTheStoredStateReproducesTheStoredCaptionsInOrder) {
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(Name(c.field));
        FakeForm form;
        std::vector<std::string> before;
        // Snapshot of all 27 cells, indexed n - 1, taken before the handler runs.
        for (int n = 1; n <= 27; ++n) before.push_back(form.text(Cell(n)));
        form.log.clear();

        (form.handlers.*EventsOf(c.field).change)();

        EXPECT_EQ(CellWrites(form.log), c.writes);
        ASSERT_FALSE(form.log.empty());
        // The matching runs last and selects the stored preset again.
        EXPECT_EQ(form.log.back(), Name(c.matchedList) + ".index=0");
        // All 27 cells are compared, including those the handler does not write.
        for (int n = 1; n <= 27; ++n)
            EXPECT_EQ(form.text(Cell(n)), before.at(static_cast<std::size_t>(n - 1))) << n;
    }
}

// A handler reads all its inputs before its first write. fse2Change reads fse2 and then the nine
// rear fields, rse1 to rse9, which makes ten "?" entries before StaticText18. rse4Change reads
// rse4 and the three front fields, four entries, before StaticText6.
TEST(GridHandlers, EveryFieldIsReadBeforeTheFirstCellIsWritten) {
    FakeForm form;
    form.log.clear();
    form.handlers.fse2Change();
    const std::vector<std::string> reads(form.log.begin(), form.log.begin() + 10);
    EXPECT_EQ(reads, (std::vector<std::string>{"?fse2", "?rse1", "?rse2", "?rse3", "?rse4", "?rse5",
                                               "?rse6", "?rse7", "?rse8", "?rse9"}));
    EXPECT_TRUE(form.log.at(10).starts_with("StaticText18="));

    form.log.clear();
    form.handlers.rse4Change();
    const std::vector<std::string> rowReads(form.log.begin(), form.log.begin() + 4);
    EXPECT_EQ(rowReads, (std::vector<std::string>{"?rse4", "?fse1", "?fse2", "?fse3"}));
    EXPECT_TRUE(form.log.at(4).starts_with("StaticText6="));
}

// Each set value reruns the field's handler, so the cells change at once. rse5 maps to
// StaticText5, 14 and 23. A sprocket below 10 gives ratios of 9 and more, and the last case checks
// a ratio above 10.
TEST_P(GridInLocale, ChangedFieldRewritesItsColumnOrRowWithTheNewRatios) {
    FakeForm form;
    form.setValue(fse1, 46);
    EXPECT_EQ(form.text(StaticText1), L("4.18"));  // 46 / 11
    EXPECT_EQ(form.text(StaticText9), L("2.19"));  // 46 / 21
    form.setValue(rse5, 20);
    EXPECT_EQ(form.text(StaticText5), L("2.3"));   // 46 / 20, never "2.29"
    EXPECT_EQ(form.text(StaticText14), L("2.1"));  // 42 / 20
    EXPECT_EQ(form.text(StaticText23), L("1.5"));  // 30 / 20
    form.setValue(rse5, 5);
    EXPECT_EQ(form.text(StaticText5), L("9.2"));   // 46 / 5
    EXPECT_EQ(form.text(StaticText14), L("8.4"));  // 42 / 5
    form.setValue(rse5, 3);
    EXPECT_EQ(form.text(StaticText5), L("15.3"));  // 46 / 3 = 15.33…
}

// Writing the value a field already holds, 52 in fse1 or 11 in rse9, logs nothing: no handler runs
// and no cell is written.
TEST(GridHandlers, UnchangedWriteRunsNothing) {
    FakeForm form;
    form.log.clear();
    form.setValue(fse1, 52);
    form.setValue(rse9, 11);
    EXPECT_TRUE(form.log.empty());

    // A write clamped to the value already shown is no change either.
    form.setValue(rse1, 75);
    // 75 is clamped to 60, the field's upper bound, and that write does change the field.
    ASSERT_EQ(form.text(rse1), "60");
    form.log.clear();
    // 99 is clamped to 60 again. The value is the same, so nothing runs and rexa keeps the -1 left
    // by the earlier change to 60.
    form.setValue(rse1, 99);
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(form.itemIndex(rexa), -1);
}

// In double and 7-speed modes, cells in the hidden third column and the top two rows are still
// recomputed. RatioText builds the expected text from the counts the fields hold now.
TEST_P(GridInLocale, HiddenCellsStayCurrent) {
    FakeForm form;
    form.ClickRadio(RadioButton2);  // third column hidden
    form.ClickRadio(RadioButton5);  // top two rows hidden
    form.setValue(rse5, 23);
    EXPECT_FALSE(form.visible(StaticText23));
    EXPECT_EQ(form.text(StaticText23), RatioText(form.value(fse3), 23));
    form.setValue(fse1, 44);
    EXPECT_FALSE(form.visible(StaticText1));
    EXPECT_EQ(form.text(StaticText1), RatioText(44, form.value(rse9)));
    EXPECT_EQ(form.text(StaticText2), RatioText(44, form.value(rse8)));
}

}  // namespace
}  // namespace velra::test
