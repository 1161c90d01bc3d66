#pragma once
// The focus reasons that mean the user went nowhere: another window, a popup
// or the menu bar (Alt, or a menu opened and closed with Esc) took the focus
// for a while and gives it back. A field that had the focus neither leaves
// nor is entered for such a visit.
#include <Qt>

namespace velra::ui {

inline bool IsVisitElsewhere(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// The reason to hand on to QLineEdit::focusOutEvent: Qt's edit keeps its
// selection for a popup's visit but drops it for the menu bar's, and the two
// are the same kind of visit.
inline Qt::FocusReason EditFocusOutReason(Qt::FocusReason reason) {
    return reason == Qt::MenuBarFocusReason ? Qt::PopupFocusReason : reason;
}

}  // namespace velra::ui
