#pragma once
// The gear table as text: each row's figures, with "." as the decimal point
// for other programs whatever the locale and with the window's separator on
// a printed page, and delimited text with quoting as RFC 4180 describes, for
// the clipboard (tabs) and CSV files (commas).
#include "core/gear/table/figures.h"

#include <string>
#include <vector>

namespace velra::gear {

// The decimal point of the figures that other programs read, the clipboard
// and CSV files: machine-readable whatever the locale.
inline constexpr char kExportSeparator = '.';

// Chainring, sprocket, ratio (two decimals, as the window shows it), gear
// inches, development, gain ratio, speed, cadence and step (empty for the
// hardest gear of a ring): the figure columns in the table's order, with
// `separator` before the decimals.
std::vector<std::string> FigureTexts(const GearRow& row, char separator);

// One line per row, fields joined by `delimiter` and lines ended by CR LF.
// A field that holds the delimiter, a double quote, CR or LF is quoted, its
// double quotes doubled.
std::string DelimitedText(const std::vector<std::vector<std::string>>& rows, char delimiter);

// The UTF-8 byte-order mark, so that spreadsheets read a CSV file as UTF-8.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace velra::gear
