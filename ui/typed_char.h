#pragma once
// What a key press types, as a key filter sees it.
#include <QKeyEvent>
#include <QLineEdit>

namespace velra::ui {

// The bytes that a key types, in UTF-8, so every byte of a multi-byte
// character is 128 or more. Delete types nothing although X11 reports DEL as
// its text, and Ctrl with a letter types the letter's control code (Ctrl+V is
// 22) whether or not the platform reports it so; Ctrl+Backspace types DEL
// (127), not a backspace.
inline QByteArray TypedBytes(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Delete) return {};
    const bool ctrlOnly =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (ctrlOnly && event.key() == Qt::Key_Backspace) return QByteArrayLiteral("\x7f");
    QByteArray bytes = event.text().toUtf8();
    const bool letter = bytes.size() == 1 && ((bytes[0] >= 'a' && bytes[0] <= 'z') ||
                                              (bytes[0] >= 'A' && bytes[0] <= 'Z'));
    if (ctrlOnly && letter) bytes[0] = static_cast<char>(bytes[0] & 0x1F);
    return bytes;
}

// Acts on what a key filter kept of the bytes a key typed. A lone backspace
// deletes one character, or the selection, whatever key typed it. When
// everything was kept the key itself should go on to the edit: returns true.
// Otherwise the kept bytes, if any, are inserted as typed text.
inline bool ActOnKept(QLineEdit& edit, const QByteArray& typed, const QByteArray& kept) {
    if (kept == "\b") {
        edit.backspace();
        return false;
    }
    if (kept == typed) return true;
    if (!kept.isEmpty()) edit.insert(QString::fromUtf8(kept));
    return false;
}

}  // namespace velra::ui
