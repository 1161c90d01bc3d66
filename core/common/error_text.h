#pragma once
// Texts of the error box.
#include <string>
#include <string_view>

namespace velra {

// The message as the error box shows it: "." is appended when the message is
// not empty and its last byte compares greater than "." (a final multi-byte
// character always does).
std::string ErrorBoxText(std::string_view message);

// The application title from the executable's path: the file name cut before
// its first ".", every letter after the first character lower-cased.
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace velra
