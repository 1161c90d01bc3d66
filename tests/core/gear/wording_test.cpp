// The sentences the window, the command line and the web page share, in
// both languages and with both decimal marks: a row's cells, a gear's name,
// the summary and a refused text's reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gear/wording/problems.h"
#include "core/gear/wording/table.h"

namespace velra::gear {
namespace {

using enum TableColumns::Column;

// A row with both nearDuplicate and crossChained set, so the Marks cell carries both words. Each
// Decimal is digits with a place count: {294, 2} is 2.94.
GearRow FiftySeventeen() {
    GearRow row;
    row.chainring = 50;
    row.sprocket = 17;
    row.shownRatio = {294, 2};
    row.gearInches = {773, 1};
    row.development = {616, 2};
    row.gainRatio = {363, 2};
    row.speed = {333, 1};
    row.cadence = {810, 1};
    row.nearDuplicate = true;
    row.crossChained = true;
    return row;
}

TEST(Wording, EachCellWritesItsFigureWithTheMarkGiven) {
    const GearRow row = FiftySeventeen();
    // The last field being true is what adds "in band" (Japanese 帯内) after the 72.4 rpm in the
    // climb cadence cell.
    const GearCadence climb{50, 17, std::nullopt, {724, 1}, true};
    struct Case {
        Language language;
        char separator;
        std::vector<std::string> cells;  // Chainring to Marks, in column order
    };
    const Case cases[] = {
        {Language::English, '.',
         {"50", "17", "2.94", "77.3", "6.16", "3.63", "33.3", "81.0", "", "72.4 in band",
          "duplicate cross"}},
        {Language::Japanese, ',',
         {"50", "17", "2,94", "77,3", "6,16", "3,63", "33,3", "81,0", "", "72,4 帯内",
          "重複 クロス"}},
    };
    // The column index is cast from 0 up to ColumnCount, so a column added to the enum without a
    // cell here fails on the vector's length.
    for (const Case& c : cases)
        for (int column = 0; column < ColumnCount; ++column)
            EXPECT_EQ(CellText(row, static_cast<TableColumns::Column>(column), &climb, c.separator,
                               c.language),
                      c.cells[static_cast<std::size_t>(column)])
                << "column " << column << ", mark " << c.separator;
    // Without the climbing figures the column is empty, not a zero.
    EXPECT_EQ(CellText(row, ClimbCadence, nullptr, '.', Language::English), "");
}

// hubGear is counted from zero, so 2 is named "gear 3" in English and "3速" in Japanese. With no
// hub gear the name is just ring × sprocket.
TEST(Wording, AHubsGearIsNamedByItsPlaceCountedFromOne) {
    GearRow row = FiftySeventeen();
    EXPECT_EQ(GearName(row, Language::English), "50×17");
    row.hubGear = 2;
    EXPECT_EQ(GearName(row, Language::English), "50×17 gear 3");
    EXPECT_EQ(GearName(row, Language::Japanese), "50×17 3速");
}

TEST(Wording, TheSpeedColumnCarriesItsUnit) {
    EXPECT_EQ(ColumnTitle(Speed, SpeedUnit::Mph, Language::Japanese), "速度 (mph)");
    EXPECT_EQ(ColumnTitle(Speed, SpeedUnit::Kmh, Language::English), "Speed (km/h)");
}

// One distinct gear takes the singular. With no largestStep set, the step part is left out of the
// line; setting it to 154 tenths adds "15.4 %".
TEST(Wording, TheSummaryCountsItsGearsInTheLanguagesForms) {
    Summary summary;
    summary.lowestGearInches = {330, 1};
    summary.highestGearInches = {1227, 1};
    summary.lowestSpeed = {141, 1};
    summary.highestSpeed = {527, 1};
    summary.rangePercent = {372, 0};
    summary.distinctGears = 1;
    EXPECT_EQ(SummaryLine(summary, SpeedUnit::Kmh, ',', Language::English),
              "Lowest gear 33,0 in, 14,1 km/h / highest gear 122,7 in, 52,7 km/h / range 372 % "
              "/ 1 distinct gear");
    summary.distinctGears = 18;
    summary.largestStep = {154, 1};
    EXPECT_EQ(SummaryLine(summary, SpeedUnit::Mph, '.', Language::Japanese),
              "最も軽いギア 33.0 in・14.1 mph / 最も重いギア 122.7 in・52.7 mph / レンジ 372 % "
              "/ 実質 18 段 / 最大ステップ 15.4 %");
}

// The field's valid range goes into the second sentence. kCircumferenceMm is written as "500 to
// 3500 mm".
TEST(Wording, ARefusedTextSaysWhyThenWhatTheFieldTakes) {
    const SetupProblem unreadable{.field = SetupField::Circumference,
                                  .kind = SetupProblem::Kind::Unreadable,
                                  .valid = kCircumferenceMm,
                                  .reading = NumberProblem::NotANumber};
    // The circumference is whole millimetres: no word of a decimal mark.
    EXPECT_EQ(SetupProblemText(unreadable, ',', Language::English),
              "Not a whole number. Enter a circumference from 500 to 3500 mm");
    // The speed range is held in thousandths: 1000 to 150000 is written as "1 to 150" in the
    // field's unit. Because speed takes decimals, the reason names both marks.
    const SetupProblem speed{.field = SetupField::Speed,
                             .kind = SetupProblem::Kind::Unreadable,
                             .valid = {1000, 150000},
                             .unit = SpeedUnit::Mph,
                             .reading = NumberProblem::NotANumber};
    EXPECT_EQ(SetupProblemText(speed, ',', Language::English),
              "Not a number (decimal mark \",\" or \".\"). Enter a speed from 1 to 150 mph");
}

}  // namespace
}  // namespace velra::gear
