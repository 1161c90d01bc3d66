#pragma once
// How printed gear tables fall on pages: every gear of every set-up on
// paper, one table after the other, the header repeated on each page, the
// chart after the last table or on a page of its own,
// or, before anything is printed, what cannot fit on the paper chosen. The
// heights are measured by the window in one unit (its layout's pixels);
// here they are only added up.
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace velra::gear {

struct PrintedHeights {
    double page = 0;         // the printable height of a page, within its margins
    double title = 0;        // the title, at the top of every page
    double setups = 0;       // the set-up lines, under the title of the first page only
    // The line naming the set-up above a table's column titles, wherever its
    // gears start on a page: 0 when one set-up is printed and needs no name.
    double tableCaption = 0;
    double tableHeader = 0;  // the table's column titles, on every page with its gears
    double row = 0;          // one gear
    double footer = 0;       // the page number, at the foot of every page
    std::vector<std::size_t> tables;  // each table's gears, in the order printed
    double chartLeast = 0;  // the chart is not drawn smaller than this
    double chartMost = 0;   // nor larger
};

// Gears of one table on one page: its rows [firstRow, firstRow + rowCount).
struct PrintedRows {
    std::size_t table = 0;
    std::size_t firstRow = 0;
    std::size_t rowCount = 0;

    friend bool operator==(const PrintedRows&, const PrintedRows&) = default;
};

struct PrintedPage {
    // Each with its caption and column titles, top to bottom.
    std::vector<PrintedRows> gears{};
    bool setups = false;     // the first page: the set-up lines under the title
    double chartHeight = 0;  // the chart's height on this page, 0 for none

    friend bool operator==(const PrintedPage&, const PrintedPage&) = default;
};

// What cannot fit within the page's margins, even alone on a page.
enum class PrintProblem : std::uint8_t {
    TableDoesNotFit,  // the title, a caption, the column titles, one gear and the page number
    ChartDoesNotFit,  // the title, the chart at its least height and the page number
};

// The pages in order: the gears fill each page from the top, a table
// starting under the one before it where its caption, column titles and a
// gear fit; the chart follows the last gear where at least its least height
// is left, and else takes a page of its own.
std::variant<std::vector<PrintedPage>, PrintProblem> PlanPrintedPages(const PrintedHeights& heights);

}  // namespace velra::gear
