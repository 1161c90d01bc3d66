// How the printed table falls on pages, worked out by hand from the heights.
#include <gtest/gtest.h>

#include "core/gear/file/printed_pages.h"

namespace velra::gear {
namespace {

using Pages = std::vector<PrintedPage>;

// A page of 1000 with a title of 40 and a page number of 20 leaves 940;
// under the set-up lines (100) the first page has 840 for the table.
PrintedHeights Heights(double page, std::size_t rows, double setups = 100) {
    return {.page = page,
            .title = 40,
            .setups = setups,
            .tableHeader = 30,
            .row = 20,
            .footer = 20,
            .rows = rows,
            .chartLeast = 160,
            .chartMost = 420};
}

Pages PagesOf(const PrintedHeights& heights) {
    const auto planned = PlanPrintedPages(heights);
    EXPECT_TRUE(std::holds_alternative<Pages>(planned));
    return std::holds_alternative<Pages>(planned) ? std::get<Pages>(planned) : Pages{};
}

TEST(PrintedPages, TheChartFollowsTheTableWhereItFits) {
    // 840 - 30 - 10 × 20 = 610 left: the chart takes its most, 420.
    EXPECT_EQ(PagesOf(Heights(1000, 10)),
              (Pages{{.firstRow = 0, .rowCount = 10, .setups = true, .chartHeight = 420}}));
}

TEST(PrintedPages, AChartThatNoLongerFitsTakesAPageOfItsOwn) {
    // (840 - 30) / 20 = 40.5: all 39 gears fit, leaving 840 - 30 - 780 =
    // 30 < 160; the next page has 940, the chart 420 of it.
    EXPECT_EQ(PagesOf(Heights(1000, 39)),
              (Pages{{.firstRow = 0, .rowCount = 39, .setups = true},
                     {.chartHeight = 420}}));
}

TEST(PrintedPages, EveryGearReachesThePaperOverSeveralPages) {
    // A page of 600 leaves 540 under the title; the first page 440 under the
    // set-ups: (440 - 30) / 20 = 20.5, so 20 gears; the second (540 - 30) / 20
    // = 25.5, the other 19, leaving 540 - 30 - 380 = 130 < 160 for the chart.
    EXPECT_EQ(PagesOf(Heights(600, 39)),
              (Pages{{.firstRow = 0, .rowCount = 20, .setups = true},
                     {.firstRow = 20, .rowCount = 19},
                     {.chartHeight = 420}}));
    // 100 gears at 25 a page after the first's 20: 20 + 25 + 25 + 25 + 5, and
    // after the last five 540 - 30 - 100 = 410 for the chart.
    EXPECT_EQ(PagesOf(Heights(600, 100)),
              (Pages{{.firstRow = 0, .rowCount = 20, .setups = true},
                     {.firstRow = 20, .rowCount = 25},
                     {.firstRow = 45, .rowCount = 25},
                     {.firstRow = 70, .rowCount = 25},
                     {.firstRow = 95, .rowCount = 5, .chartHeight = 410}}));
}

TEST(PrintedPages, SetUpLinesThatLeaveNoRoomForAGearHaveTheFirstPage) {
    // 540 - 500 = 40 < 30 + 20: the gears start on the second page.
    EXPECT_EQ(PagesOf(Heights(600, 3, 500)),
              (Pages{{.setups = true}, {.firstRow = 0, .rowCount = 3, .chartHeight = 420}}));
}

TEST(PrintedPages, WhatCannotFitEvenAloneIsSaidBeforePrinting) {
    // 110 - 40 - 20 = 50 holds the column titles and one gear, not the chart.
    EXPECT_EQ(PlanPrintedPages(Heights(110, 39)),
              (std::variant<Pages, PrintProblem>(PrintProblem::ChartDoesNotFit)));
    // 109 leaves 49: not even one gear.
    EXPECT_EQ(PlanPrintedPages(Heights(109, 39)),
              (std::variant<Pages, PrintProblem>(PrintProblem::TableDoesNotFit)));
    // 220 leaves 160, the chart's least.
    EXPECT_TRUE(std::holds_alternative<Pages>(PlanPrintedPages(Heights(220, 39))));
}

}  // namespace
}  // namespace velra::gear
