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
            .tables = {rows},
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
              (Pages{{.gears = {{.firstRow = 0, .rowCount = 10}}, .setups = true, .chartHeight = 420}}));
}

TEST(PrintedPages, AChartThatNoLongerFitsTakesAPageOfItsOwn) {
    // (840 - 30) / 20 = 40.5: all 39 gears fit, leaving 840 - 30 - 780 =
    // 30 < 160; the next page has 940, the chart 420 of it.
    EXPECT_EQ(PagesOf(Heights(1000, 39)),
              (Pages{{.gears = {{.firstRow = 0, .rowCount = 39}}, .setups = true},
                     {.chartHeight = 420}}));
}

TEST(PrintedPages, EveryGearReachesThePaperOverSeveralPages) {
    // A page of 600 leaves 540 under the title; the first page 440 under the
    // set-ups: (440 - 30) / 20 = 20.5, so 20 gears; the second (540 - 30) / 20
    // = 25.5, the other 19, leaving 540 - 30 - 380 = 130 < 160 for the chart.
    EXPECT_EQ(PagesOf(Heights(600, 39)),
              (Pages{{.gears = {{.firstRow = 0, .rowCount = 20}}, .setups = true},
                     {.gears = {{.firstRow = 20, .rowCount = 19}}},
                     {.chartHeight = 420}}));
    // 100 gears at 25 a page after the first's 20: 20 + 25 + 25 + 25 + 5, and
    // after the last five 540 - 30 - 100 = 410 for the chart.
    EXPECT_EQ(PagesOf(Heights(600, 100)),
              (Pages{{.gears = {{.firstRow = 0, .rowCount = 20}}, .setups = true},
                     {.gears = {{.firstRow = 20, .rowCount = 25}}},
                     {.gears = {{.firstRow = 45, .rowCount = 25}}},
                     {.gears = {{.firstRow = 70, .rowCount = 25}}},
                     {.gears = {{.firstRow = 95, .rowCount = 5}}, .chartHeight = 410}}));
}

TEST(PrintedPages, AComparedSetUpsTableFollowsUnderItsOwnCaption) {
    // Two tables of 10 and 30 gears, each under a caption of 20: the first
    // page has 840, A takes 20 + 30 + 200 = 250, leaving 590; B's first
    // part (590 - 50) / 20 = 27 gears, leaving 590 - 50 - 540 = 0; its other
    // 3 gears start the next page: 940 - 50 - 60 = 830, the chart 420.
    PrintedHeights heights = Heights(1000, 0);
    heights.tableCaption = 20;
    heights.tables = {10, 30};
    EXPECT_EQ(PagesOf(heights),
              (Pages{{.gears = {{.table = 0, .firstRow = 0, .rowCount = 10},
                                {.table = 1, .firstRow = 0, .rowCount = 27}},
                      .setups = true},
                     {.gears = {{.table = 1, .firstRow = 27, .rowCount = 3}}, .chartHeight = 420}}));
    // Where B's caption, column titles and one gear do not fit under A
    // (A's 39 gears leave 840 - 50 - 780 = 10), B starts a page.
    heights.tables = {39, 2};
    EXPECT_EQ(PagesOf(heights),
              (Pages{{.gears = {{.table = 0, .firstRow = 0, .rowCount = 39}}, .setups = true},
                     {.gears = {{.table = 1, .firstRow = 0, .rowCount = 2}}, .chartHeight = 420}}));
    // A set-up without gears takes no room.
    heights.tables = {0, 5};
    EXPECT_EQ(PagesOf(heights),
              (Pages{{.gears = {{.table = 1, .firstRow = 0, .rowCount = 5}},
                      .setups = true,
                      .chartHeight = 420}}));
}

TEST(PrintedPages, SetUpLinesThatLeaveNoRoomForAGearHaveTheFirstPage) {
    // 540 - 500 = 40 < 30 + 20: the gears start on the second page.
    EXPECT_EQ(PagesOf(Heights(600, 3, 500)),
              (Pages{{.setups = true}, {.gears = {{.firstRow = 0, .rowCount = 3}}, .chartHeight = 420}}));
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
