/*
 * Turns a Sheet into the text a command prints. AlignedText pads each cell to its column's widest
 * display width, which DisplayWidth counts code point by code point through NextCodePoint and
 * IsWide. DelimitedSheet puts the headings ahead of the rows and hands them all to the core's
 * delimited-text writer.
 */
#include "app/commands/output.h"

#include "core/gear/file/table_export.h"

#include <algorithm>

namespace velra::app {

namespace {

// The code point starting at `at`, and where the next one starts. Text from
// the program's own tables and the core's figures is well-formed UTF-8.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The length comes from the lead byte, and 0x7F shifted right by the length keeps its value
    // bits. For the fullwidth tilde U+FF5E, bytes EF BD 9E: lead 0xEF gives length 3 and 0xF, then
    // (0xF<<6)|0x3D = 0x3FD, then (0x3FD<<6)|0x1E = 0xFF5E.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int i = 1; i < length && at + static_cast<std::size_t>(i) < utf8.size(); ++i)
        code = (code << 6) |
               (static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(i)]) & 0x3Fu);
    // Advances by the whole length even when the text ends mid-sequence, which keeps
    // DisplayWidth's loop moving to its end.
    at += static_cast<std::size_t>(length);
    return code;
}

// East Asian wide and fullwidth characters: the blocks the program's texts
// draw on (kana, CJK ideographs, fullwidth forms).
bool IsWide(char32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6);
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < utf8.size();) width += IsWide(NextCodePoint(utf8, at)) ? 2u : 1u;
    return width;
}

std::string AlignedText(const Sheet& sheet) {
    // One width per heading, so each row is taken to have no more cells than the headings.
    std::vector<std::size_t> widths(sheet.headings.size());
    const auto measure = [&widths](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    };
    measure(sheet.headings);
    for (const auto& row : sheet.rows) measure(row);

    std::string out;
    const auto write = [&](const std::vector<std::string>& row) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            const std::string padding(widths[c] - DisplayWidth(row[c]), ' ');
            const bool words = c < sheet.wordColumns.size() && sheet.wordColumns[c];
            // With a width of 5, the figure "12" becomes "   12"; in a word column it becomes "12
            // ".
            line += words ? row[c] + padding : padding + row[c];
        }
        // Drops the padding a flush-left last column leaves. A line of spaces only becomes empty,
        // since npos plus one is zero.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + '\n';
    };
    write(sheet.headings);
    for (const auto& row : sheet.rows) write(row);
    return out;
}

std::string DelimitedSheet(const Sheet& sheet, OutputFormat format) {
    std::vector<std::vector<std::string>> rows{sheet.headings};
    rows.insert(rows.end(), sheet.rows.begin(), sheet.rows.end());
    if (format == OutputFormat::Csv)
        return std::string(gear::kUtf8ByteOrderMark) + gear::DelimitedText(rows, ',');
    return gear::DelimitedText(rows, '\t');
}

}  // namespace velra::app
