#include "core/gear/file/printed_pages.h"

#include <algorithm>

namespace velra::gear {

std::variant<std::vector<PrintedPage>, PrintProblem> PlanPrintedPages(const PrintedHeights& heights) {
    // The room below the title and above the page number.
    const double body = heights.page - heights.title - heights.footer;
    if (heights.rows > 0 && body < heights.tableHeader + heights.row)
        return PrintProblem::TableDoesNotFit;
    if (body < heights.chartLeast) return PrintProblem::ChartDoesNotFit;

    std::vector<PrintedPage> pages;
    PrintedPage page{.setups = true};
    double left = body - heights.setups;
    // Set-up lines so many that no gear fits below them leave the first
    // page to themselves.
    if (heights.rows > 0 && left < heights.tableHeader + heights.row) {
        pages.push_back(page);
        page = {};
        left = body;
    }
    std::size_t next = 0;
    while (next < heights.rows) {
        const auto fitting = static_cast<std::size_t>((left - heights.tableHeader) / heights.row);
        page.firstRow = next;
        page.rowCount = std::min(fitting, heights.rows - next);
        next += page.rowCount;
        left -= heights.tableHeader + static_cast<double>(page.rowCount) * heights.row;
        if (next == heights.rows) break;
        pages.push_back(page);
        page = {};
        left = body;
    }
    if (left < heights.chartLeast) {
        pages.push_back(page);
        page = {};
        left = body;
    }
    page.chartHeight = std::min(left, heights.chartMost);
    pages.push_back(page);
    return pages;
}

}  // namespace velra::gear
