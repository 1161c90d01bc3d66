#pragma once
// How input problems look: the message beside a field in red, and the field
// itself tinted while its text is not valid. Palettes rather than style
// sheets, which would put the widgets on the slower style-sheet style.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velra::ui::gear {

inline void LookLikeProblemMessage(QWidget* message) {
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    message->setPalette(palette);
}

inline void LookLikeProblem(QWidget* field, bool problem) {
    if (!problem) {
        field->setPalette(QPalette());  // back to the window's own
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(0xff, 0xe4, 0xe4));
    field->setPalette(palette);
}

}  // namespace velra::ui::gear
