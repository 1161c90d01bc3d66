// velra table: the gear table of a set-up, with the window's headings,
// figures and rounding, or with --pattern its shift pattern.
#include "app/commands/commands.h"
#include "app/commands/output.h"

#include "core/gear/file/table_export.h"
#include "core/gear/file/table_json.h"
#include "core/gear/pattern/pattern.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/figures.h"
#include "core/gear/view/view.h"
#include "core/gear/wording/pattern.h"
#include "core/gear/wording/problems.h"
#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"

#include <variant>

namespace velra::app {

namespace {

using gear::TableColumns;
using ui::ToQString;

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

// The pattern's rungs with the table's teeth, ratio and step headings and
// the front shift that lands on each rung.
Sheet PatternSheet(const gear::ShiftPattern& pattern, gear::SpeedUnit unit, char separator,
                   gear::Language language) {
    Sheet sheet;
    for (const auto column : {TableColumns::Chainring, TableColumns::Sprocket, TableColumns::Ratio,
                              TableColumns::Step})
        sheet.headings.push_back(gear::ColumnTitle(column, unit, language));
    sheet.headings.push_back(gear::FrontShiftTitle(language));
    for (std::size_t r = 0; r < pattern.rungs.size(); ++r) {
        const gear::PatternRung& rung = pattern.rungs[r];
        gear::RungTexts texts =
            gear::RungTextsOf(pattern, static_cast<int>(r), separator, language);
        sheet.rows.push_back({std::to_string(rung.chainring), std::to_string(rung.sprocket),
                              std::move(texts.ratio), std::move(texts.step),
                              std::move(texts.frontShift)});
    }
    sheet.wordColumns.assign(sheet.headings.size(), false);
    sheet.wordColumns.back() = true;
    return sheet;
}

// As the table's text: each rung named at the left, the title above.
std::string PatternText(const gear::ShiftPattern& pattern, gear::SpeedUnit unit, char separator,
                        gear::Language language) {
    Sheet sheet = PatternSheet(pattern, unit, separator, language);
    sheet.headings.insert(sheet.headings.begin(), std::string());
    sheet.wordColumns.insert(sheet.wordColumns.begin(), true);
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        sheet.rows[r].insert(sheet.rows[r].begin(), gear::GearName(pattern.rungs[r], language));
    return gear::PatternTitle(language) + '\n' + AlignedText(sheet);
}

std::string RunPattern(const OptionValues& values, const gear::Setup& setup,
                       const gear::GearTable& table, OutputFormat format, char separator) {
    const gear::Language language = values.Texts().language;
    const gear::PatternOrRefusal result = gear::ShiftPatternOf(setup, table);
    if (const auto* refusal = std::get_if<gear::PatternRefusal>(&result))
        throw UsageError{ToQString(values.Texts().switchRefused)
                             .arg(ToQString(NameOf(GearCommand::Table)),
                                  ToQString(NameOf(Option::Pattern)),
                                  ToQString(gear::RefusalText(*refusal, language)))};
    const gear::ShiftPattern& pattern = std::get<gear::ShiftPattern>(result);
    if (format == OutputFormat::Json) return gear::PatternJson(setup, pattern);
    if (format == OutputFormat::Text) return PatternText(pattern, setup.unit, separator, language);
    return DelimitedSheet(PatternSheet(pattern, setup.unit, gear::kExportSeparator, language),
                          format);
}

}  // namespace

std::string RunTable(const OptionValues& values, char separator) {
    const OutputFormat format = values.Named(Option::Format, kFormats).value_or(OutputFormat::Text);
    const gear::Setup setup = ReadSetup(values);
    const gear::GearTable table = gear::ComputeTable(setup);
    if (values.Has(Option::Pattern)) return RunPattern(values, setup, table, format, separator);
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
