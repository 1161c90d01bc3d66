// The table as delimited text: figures with "." whatever the locale (with the
// window's separator on a printed page), and quoting as RFC 4180 describes.
#include <gtest/gtest.h>

#include "core/gear/file/table_export.h"
#include "tests/support/separator_override.h"

namespace velra::gear {
namespace {

TEST(GearTableExport, FigureTextsUseAPointWhateverTheLocale) {
    gear::Setup setup;
    setup.chainrings = {50};
    setup.sprockets = {17, 15};
    const GearTable table = ComputeTable(setup);
    // The ladder: 50 × 17 first. 50/17 = 2.941 → "2.94"; 77.3 in, 6.16 m,
    // gain 5.77, 33.3 km/h, 81.1 rpm (see the figures' tests); the step to
    // 15 is 2 ÷ 15 = 13.3 %. 50 × 15 is the hardest gear: no step.
    const std::vector<std::string> expected{"50",   "17",   "2.94", "77.3", "6.16",
                                            "5.77", "33.3", "81.1", "13.3"};
    EXPECT_EQ(FigureTexts(table.rows[0], kExportSeparator), expected);
    EXPECT_EQ(FigureTexts(table.rows[1], kExportSeparator).back(), "");
    // With a comma the window's ratio text has a comma; the export, under a
    // comma locale too, not.
    const test::SeparatorOverride comma(',');
    EXPECT_EQ(DecimalText(ComputeTable(setup).rows[0].shownRatio, ','), "2,94");
    EXPECT_EQ(FigureTexts(ComputeTable(setup).rows[0], kExportSeparator)[2], "2.94");
    EXPECT_EQ(kExportSeparator, '.');
}

TEST(GearTableExport, APrintedPageTakesTheWindowsSeparator) {
    gear::Setup setup;
    setup.chainrings = {50};
    setup.sprockets = {17, 15};
    // The same figures as above, each decimal after a comma.
    const std::vector<std::string> expected{"50",   "17",   "2,94", "77,3", "6,16",
                                            "5,77", "33,3", "81,1", "13,3"};
    EXPECT_EQ(FigureTexts(ComputeTable(setup).rows[0], ','), expected);
}

// The exported ratio is the window's: rounded half away from zero to two
// decimals, always two shown.
TEST(GearTableExport, TheRatioAsTheWindowShowsIt) {
    gear::Setup setup;
    setup.chainrings = {50};
    // 50/20 = 2.5 → "2.50"; 50/11 = 4.5454… → "4.55" (its first four
    // characters would be "4.54").
    setup.sprockets = {11, 20};
    const GearTable table = ComputeTable(setup);
    EXPECT_EQ(FigureTexts(table.rows[0], kExportSeparator)[2], "2.50");
    EXPECT_EQ(FigureTexts(table.rows[1], kExportSeparator)[2], "4.55");
}

TEST(GearTableExport, DelimitedTextQuotesAsRfc4180) {
    const std::vector<std::vector<std::string>> rows{
        {"a", "b c", ""}, {"1,5", "say \"hi\"", "two\nlines"}, {"tab\there", "x", "y"}};
    EXPECT_EQ(DelimitedText(rows, ','),
              "a,b c,\r\n\"1,5\",\"say \"\"hi\"\"\",\"two\nlines\"\r\ntab\there,x,y\r\n");
    EXPECT_EQ(DelimitedText(rows, '\t'),
              "a\tb c\t\r\n1,5\t\"say \"\"hi\"\"\"\t\"two\nlines\"\r\n\"tab\there\"\tx\ty\r\n");
}

}  // namespace
}  // namespace velra::gear
