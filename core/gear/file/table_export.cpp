#include "core/gear/file/table_export.h"

#include "core/common/number_text.h"

namespace velra::gear {

namespace {

// The window cuts the ratio's text to four characters like the main window.
constexpr std::size_t kRatioTextLength = 4;

bool NeedsQuotes(const std::string& field, char delimiter) {
    return field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string::npos;
}

}  // namespace

std::vector<std::string> FigureTexts(const GearRow& row) {
    return {std::to_string(row.chainring),
            std::to_string(row.sprocket),
            GeneralNumberText(row.ratio, '.').substr(0, kRatioTextLength),
            row.gearInches.text(),
            row.development.text(),
            row.gainRatio.text(),
            row.speed.text(),
            row.cadence.text(),
            row.step ? row.step->text() : std::string()};
}

std::string DelimitedText(const std::vector<std::vector<std::string>>& rows, char delimiter) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += delimiter;
            if (!NeedsQuotes(row[i], delimiter)) {
                out += row[i];
                continue;
            }
            out += '"';
            for (const char c : row[i]) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace velra::gear
