#pragma once
// What a key press types, as a key filter sees it.
#include "ui/common/utf8_text.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <string>

namespace velra::ui {

// The bytes that a key types, in UTF-8, so every byte of a multi-byte
// character is 128 or more. Delete types nothing although X11 reports DEL as
// its text, and Ctrl with a letter types the letter's control code (Ctrl+V is
// 22) whether or not the platform reports it so; Ctrl+Backspace types DEL
// (127), not a backspace.
inline std::string TypedBytes(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Delete) return {};
    const bool ctrlOnly =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (ctrlOnly && event.key() == Qt::Key_Backspace) return "\x7f";
    std::string bytes = ToUtf8(event.text());
    const bool letter = bytes.size() == 1 && ((bytes[0] >= 'a' && bytes[0] <= 'z') ||
                                              (bytes[0] >= 'A' && bytes[0] <= 'Z'));
    if (ctrlOnly && letter) bytes[0] = static_cast<char>(bytes[0] & 0x1F);
    return bytes;
}

// What became of a key press in a filtered edit.
enum class TypedKey : std::uint8_t {
    NoText,  // it types nothing and acts as a key
    PassOn,  // every byte it types was kept: the key itself goes on to the edit
    Done,    // what was kept of its bytes has been acted on here
};

// Runs each byte that `event` types through `keep`, which refuses a byte by
// returning false and may replace it, or discard it by setting it to '\0'.
// A lone kept backspace deletes one character, or the selection, whatever key
// typed it; kept bytes that differ from the typed ones are inserted as text.
inline TypedKey FilterTypedKey(QLineEdit& edit, const QKeyEvent& event,
                               const std::function<bool(char&)>& keep) {
    const std::string typed = TypedBytes(event);
    if (typed.empty()) return TypedKey::NoText;
    std::string kept;
    for (char c : typed)
        if (keep(c) && c != '\0') kept.push_back(c);
    if (kept == "\b") {
        edit.backspace();
        return TypedKey::Done;
    }
    if (kept == typed) return TypedKey::PassOn;
    if (!kept.empty()) edit.insert(ToQString(kept));
    return TypedKey::Done;
}

}  // namespace velra::ui
