/*
 * Formats a gear row's figures as texts and joins rows of texts into delimited text. FigureTexts
 * writes each decimal figure with the separator it is given. DelimitedText writes each row on a CR
 * LF line and quotes a field only when NeedsQuotes finds a character that would break the row.
 */
#include "core/gear/file/table_export.h"

namespace velra::gear {

namespace {

bool NeedsQuotes(const std::string& field, char delimiter) {
    // The characters that force quoting are the delimiter, a double quote, CR and LF; a field with
    // none of them is written as it stands.
    return field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string::npos;
}

}  // namespace

std::vector<std::string> FigureTexts(const GearRow& row, char separator) {
    return {std::to_string(row.chainring),
            std::to_string(row.sprocket),
            DecimalText(row.shownRatio, separator),
            DecimalText(row.gearInches, separator),
            DecimalText(row.development, separator),
            DecimalText(row.gainRatio, separator),
            DecimalText(row.speed, separator),
            DecimalText(row.cadence, separator),
            row.step ? DecimalText(*row.step, separator) : std::string()};
}

std::string DelimitedText(const std::vector<std::vector<std::string>>& rows, char delimiter) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The delimiter goes only between fields, so a row with no fields still gives a bare
            // CR LF line.
            if (i > 0) out += delimiter;
            if (!NeedsQuotes(row[i], delimiter)) {
                out += row[i];
                continue;
            }
            out += '"';
            for (const char c : row[i]) {
                // A double quote inside a quoted field is written twice, so a"b comes out as
                // "a""b".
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
