#pragma once
// A preview of text that came from outside the program (a file, the command
// line) for a message box: short, on one line, and showing what a reader
// could not otherwise see.
#include <cstddef>
#include <string>
#include <string_view>

namespace velra {

// At most `maxCharacters` code points of UTF-8, counting the escapes and the
// "…" that ends a text that was cut:
//   \n \t \r \\            line feed, tab, carriage return, backslash
//   \u0000 to \u009F       the other C0 controls, DEL and the C1 controls
//   \uXXXX, \UXXXXXXXX     format characters, and the line and paragraph
//                          separators (see preview.cpp for the list)
//   \xNN                   a byte that is not part of well-formed UTF-8
// An escape or a character is shown whole or not at all. Only the part of
// the text that is shown is read, plus the one character or byte that no
// longer fits, so the work does not grow with the length of the text.
std::string Preview(std::string_view utf8, std::size_t maxCharacters = 60);

}  // namespace velra
