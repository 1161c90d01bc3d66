// velra table: the gear table of a set-up, with the window's headings,
// figures and rounding.
#include "app/commands/commands.h"
#include "app/commands/output.h"

#include "core/gear/file/table_export.h"
#include "core/gear/file/table_json.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/figures.h"
#include "core/gear/view/view.h"
#include "core/gear/wording/problems.h"
#include "core/gear/wording/table.h"

namespace velra::app {

namespace {

using gear::TableColumns;

// The columns the window's export writes: its figure columns, chainring to
// step, then the marks; the climbing column belongs to the climbing panel.
// Headings and marks are the window's table's own words.
Sheet ExportSheet(const gear::GearTable& table, gear::SpeedUnit unit, char separator,
                  gear::Language language) {
    Sheet sheet;
    for (int column = TableColumns::Chainring; column <= TableColumns::Step; ++column)
        sheet.headings.push_back(
            gear::ColumnTitle(static_cast<TableColumns::Column>(column), unit, language));
    sheet.headings.push_back(gear::ColumnTitle(TableColumns::Marks, unit, language));
    for (const gear::GearRow& row : table.rows) {
        std::vector<std::string> texts = gear::FigureTexts(row, separator);
        texts.push_back(gear::MarksText(row, language));
        sheet.rows.push_back(std::move(texts));
    }
    sheet.wordColumns.assign(sheet.headings.size(), false);
    sheet.wordColumns.back() = true;
    return sheet;
}

// As the window shows the table: each gear named at the left ("50×17", and
// a hub's gear), the figures with the locale's mark, the summary below.
std::string TableText(const gear::GearTable& table, gear::SpeedUnit unit, char separator,
                      gear::Language language) {
    Sheet sheet = ExportSheet(table, unit, separator, language);
    sheet.headings.insert(sheet.headings.begin(), std::string());
    sheet.wordColumns.insert(sheet.wordColumns.begin(), true);
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        sheet.rows[r].insert(sheet.rows[r].begin(), gear::GearName(table.rows[r], language));
    return AlignedText(sheet) + '\n' + gear::SummaryLine(table.summary, unit, separator, language) +
           '\n';
}

}  // namespace

std::string RunTable(const OptionValues& values, char separator) {
    const OutputFormat format = values.Named(Option::Format, kFormats).value_or(OutputFormat::Text);
    const gear::Setup setup = ReadSetup(values);
    const gear::GearTable table = gear::ComputeTable(setup);
    const gear::Language language = values.Texts().language;
    if (format == OutputFormat::Json) return gear::TableJson(setup, table);
    if (format == OutputFormat::Text) return TableText(table, setup.unit, separator, language);
    return DelimitedSheet(ExportSheet(table, setup.unit, gear::kExportSeparator, language), format);
}

std::string TableNote(const OptionValues& values) {
    const gear::Setup setup = ReadSetup(values);
    const auto note = gear::TwoSprocketsNoteOf(setup.sprockets);
    if (!note) return {};
    return gear::TwoSprocketsText(note->smallest, note->largest, note->stepPercent, note->cassettes,
                                  values.Texts().language) +
           '\n';
}

}  // namespace velra::app
