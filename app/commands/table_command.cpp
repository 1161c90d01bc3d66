// velra table: the gear table of a set-up, with the window's headings,
// figures and rounding.
#include "app/commands/commands.h"
#include "app/commands/output.h"

#include "core/gear/file/table_export.h"
#include "core/gear/file/table_json.h"
#include "core/gear/table/figures.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/summary_line.h"
#include "ui/gear/texts.h"

namespace velra::app {

namespace {

using ui::ToUtf8;
using ui::gear::GearTableModel;

// The columns the window's export writes: its figure columns, chainring to
// step, then the marks; the climbing column belongs to the climbing panel.
// Headings and marks come from the window's own table model.
Sheet ExportSheet(const GearTableModel& model, char separator) {
    Sheet sheet;
    for (int column = GearTableModel::Chainring; column <= GearTableModel::Step; ++column)
        sheet.headings.push_back(
            ToUtf8(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
    sheet.headings.push_back(ToUtf8(
        model.headerData(GearTableModel::Marks, Qt::Horizontal, Qt::DisplayRole).toString()));
    const auto& rows = model.Table().rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> texts = gear::FigureTexts(rows[r], separator);
        texts.push_back(
            ToUtf8(model.index(static_cast<int>(r), GearTableModel::Marks).data().toString()));
        sheet.rows.push_back(std::move(texts));
    }
    sheet.wordColumns.assign(sheet.headings.size(), false);
    sheet.wordColumns.back() = true;
    return sheet;
}

// As the window shows the table: each gear named at the left ("50×17", and
// a hub's gear), the figures with the locale's mark, the summary below.
std::string TableText(const GearTableModel& model, gear::SpeedUnit unit, char separator) {
    Sheet sheet = ExportSheet(model, separator);
    sheet.headings.insert(sheet.headings.begin(), std::string());
    sheet.wordColumns.insert(sheet.wordColumns.begin(), true);
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        sheet.rows[r].insert(sheet.rows[r].begin(),
                             ToUtf8(ui::gear::GearName(model.Table().rows[r])));
    return AlignedText(sheet) + '\n' +
           ToUtf8(ui::gear::SummaryLine(model.Table().summary, unit, separator)) + '\n';
}

}  // namespace

std::string RunTable(const OptionValues& values, char separator) {
    const OutputFormat format = values.Named(Option::Format, kFormats).value_or(OutputFormat::Text);
    const gear::Setup setup = ReadSetup(values);
    const gear::GearTable table = gear::ComputeTable(setup);
    if (format == OutputFormat::Json) return gear::TableJson(setup, table);
    GearTableModel model(separator);
    model.SetTable(table, setup.unit);
    if (format == OutputFormat::Text) return TableText(model, setup.unit, separator);
    return DelimitedSheet(ExportSheet(model, gear::kExportSeparator), format);
}

}  // namespace velra::app
