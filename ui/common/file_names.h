#pragma once
// File names between the toolkit and the file system. The toolkit holds a
// name as text and decodes the system's bytes as UTF-8, turning each byte
// that is not UTF-8 into U+FFFD, so a Latin-1 name such as "caf\xE9" cannot
// be encoded back into its bytes. The program therefore keeps a file's name
// as the system's bytes, finds those bytes again for a name the toolkit
// hands it, and shows a name only through ShownFileName
// (core/common/preview.h).
#include <QString>

#include <string>
#include <string_view>

namespace velra::ui {

// The bytes of the file that a name from the toolkit (a file dialog's
// answer, a word of the command line) stands for: its encoding, unless that
// names nothing and decoding lost bytes; then each part of the path that
// lost bytes is matched against the entries of its folder as the toolkit
// decodes them, and the one entry that matches is taken. With no match, or
// two, the name stays as encoded, and opening it says that it is missing.
std::string PathBytes(const QString& name);

// A path as the messages and the command line show it, and its last part
// as a title or a menu names the file: escaped and shortened in the middle.
QString ShownPath(std::string_view pathBytes);
QString ShownFileNameOf(std::string_view pathBytes);

}  // namespace velra::ui
