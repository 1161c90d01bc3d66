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

// How a file's name or path is shown wherever the program names a file (a
// window title, a menu, a question, a message, a printed page, the command
// line's messages): every character and byte escaped as Preview escapes it,
// so that a right-to-left override cannot turn "…exe.velragear" into
// "…raeglarev.exe" and a name that is not UTF-8 still shows what it holds,
// and a name wider than `maxCharacters` code points shortened in the middle
// with "…", keeping its start and its end (the suffix tells what it is). The
// bytes themselves are the system's: any byte string, UTF-8 or not.
inline constexpr std::size_t kShownFileNameCharacters = 80;
std::string ShownFileName(std::string_view bytes,
                          std::size_t maxCharacters = kShownFileNameCharacters);

}  // namespace velra
