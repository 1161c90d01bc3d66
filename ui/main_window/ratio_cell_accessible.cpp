#include "ui/main_window/ratio_cell_accessible.h"

#include "ui/main_window/form_widgets.h"

#include <QPointer>

namespace velra::ui {

RatioCellAccessible::RatioCellAccessible(TRatioCell* cell)
    : QAccessibleWidget(cell, QAccessible::Button) {}

QAccessibleInterface* RatioCellAccessible::Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("velra::ui::TRatioCell")) return nullptr;
    auto* cell = qobject_cast<TRatioCell*>(object);
    return cell != nullptr ? new RatioCellAccessible(cell) : nullptr;
}

// Pressing is its only action: the cell takes no focus.
QStringList RatioCellAccessible::actionNames() const { return {pressAction()}; }

QStringList RatioCellAccessible::keyBindingsForAction(const QString&) const { return {}; }

// The click arrives from the event loop, as a mouse click does, and not
// inside the caller's request: the cadence may open a modal warning box,
// which must not hold a screen reader's call open until it closes.
void RatioCellAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) return;
    QPointer<TStaticText> cell = static_cast<TStaticText*>(widget());
    QMetaObject::invokeMethod(
        cell,
        [cell] {
            if (cell) emit cell->Click();
        },
        Qt::QueuedConnection);
}

}  // namespace velra::ui
