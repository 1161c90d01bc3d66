#include "core/gear/file/printed_pages.h"

#include <algorithm>

namespace velra::gear {

std::variant<std::vector<PrintedPage>, PrintProblem> PlanPrintedPages(const PrintedHeights& heights) {
    // The room below the title and above the page number.
    const double body = heights.page - heights.title - heights.footer;
    // What a table needs wherever its gears start or go on.
    const double tableStart = heights.tableCaption + heights.tableHeader;
    const bool anyGears =
        std::any_of(heights.tables.begin(), heights.tables.end(), [](std::size_t n) { return n > 0; });
    if (anyGears && body < tableStart + heights.row) return PrintProblem::TableDoesNotFit;
    if (body < heights.chartLeast) return PrintProblem::ChartDoesNotFit;

    std::vector<PrintedPage> pages;
    PrintedPage page{.setups = true};
    double left = body - heights.setups;
    const auto nextPage = [&] {
        pages.push_back(std::move(page));
        page = {};
        left = body;
    };
    for (std::size_t table = 0; table < heights.tables.size(); ++table) {
        const std::size_t rows = heights.tables[table];
        for (std::size_t next = 0; next < rows;) {
            // Set-up lines so many, or a table ending so low, that no gear
            // fits below them leave the rest of the page empty.
            if (left < tableStart + heights.row) nextPage();
            const auto fitting = static_cast<std::size_t>((left - tableStart) / heights.row);
            const std::size_t count = std::min(fitting, rows - next);
            page.gears.push_back({.table = table, .firstRow = next, .rowCount = count});
            next += count;
            left -= tableStart + static_cast<double>(count) * heights.row;
        }
    }
    if (left < heights.chartLeast) nextPage();
    page.chartHeight = std::min(left, heights.chartMost);
    pages.push_back(std::move(page));
    return pages;
}

}  // namespace velra::gear
