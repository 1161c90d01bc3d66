#include "ui/common/settle_layouts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace velra::ui {

void SettleLayouts(QWidget& window) {
    // findChildren lists a parent before everything inside it, so the list
    // read backwards reaches every widget after all of its descendants: a
    // request that a child's pass makes of its parent is handled in this
    // same walk. Widgets with nothing waiting cost one check each.
    const QList<QWidget*> inside = window.findChildren<QWidget*>();
    for (auto widget = inside.crbegin(); widget != inside.crend(); ++widget)
        QCoreApplication::sendPostedEvents(*widget, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(&window, QEvent::LayoutRequest);
}

}  // namespace velra::ui
