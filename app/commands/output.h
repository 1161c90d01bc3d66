#pragma once
// A command's answer as rows of texts, written out in the format asked for:
// aligned columns for a terminal, or delimited text as the gear window
// exports it.
#include "app/commands/option_values.h"

#include <string>
#include <string_view>
#include <vector>

namespace velra::app {

struct Sheet {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    // Columns of words rather than figures, set flush left in a terminal.
    std::vector<bool> wordColumns;
};

// Columns a terminal shows for the UTF-8 text: two for a wide character
// (the Japanese headings, the catalogue's fullwidth tilde), one for others.
std::size_t DisplayWidth(std::string_view utf8);

// The headings and rows in columns two spaces apart, figures flush right,
// each line ended by a line feed and without spaces at its end.
std::string AlignedText(const Sheet& sheet);

// The headings and rows as the window's export writes them: tab-separated
// as it copies the table, comma-separated with the byte-order mark as it
// writes a CSV file; lines ended by CR LF.
std::string DelimitedSheet(const Sheet& sheet, OutputFormat format);

}  // namespace velra::app
