#pragma once
// The character a key press types, as a key filter sees it.
#include <QKeyEvent>

#include <optional>

namespace velra::ui {

// The first byte of the typed text in UTF-8, so a multi-byte character shows
// its lead byte (128 or more). Keys that type nothing give none; Delete does
// not count as typing although X11 reports DEL as its text.
inline std::optional<char> TypedChar(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Delete) return std::nullopt;
    const QByteArray bytes = event.text().toUtf8();
    if (bytes.isEmpty()) return std::nullopt;
    return bytes.front();
}

}  // namespace velra::ui
