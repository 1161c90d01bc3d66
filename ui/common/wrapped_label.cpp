/*
 * Keeps QLabel's height-for-width answers per width, tied to the text they were measured for;
 * event drops them when the font, style or contents rectangle changes.
 */
#include "ui/common/wrapped_label.h"

#include <QEvent>

namespace velra::ui {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

int WrappedLabel::heightForWidth(int width) const {
    // A new text, or 64 widths already kept, starts the cache afresh; the mutable fields let this
    // const query fill it.
    if (text() != measuredText_ || heights_.size() >= kMaxKept) {
        heights_.clear();
        measuredText_ = text();
    }
    const auto kept = heights_.constFind(width);
    if (kept != heights_.constEnd()) return *kept;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

bool WrappedLabel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ContentsRectChange:
            heights_.clear();
            break;
        default:
            break;
    }
    return QLabel::event(event);
}

}  // namespace velra::ui
