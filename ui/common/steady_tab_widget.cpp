#include "ui/common/steady_tab_widget.h"

#include <QEvent>
#include <QTabBar>

namespace velra::ui {

SteadyTabWidget::SteadyTabWidget(QWidget* parent) : QTabWidget(parent) {}

SteadyTabWidget::Placing SteadyTabWidget::Current() const {
    return {size(), tabBar()->sizeHint(), count(), currentIndex()};
}

bool SteadyTabWidget::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        if (!isVisible()) {
            placed_.reset();
        } else if (const Placing now = Current(); now == placed_) {
            // A page's size hints may have changed: the parent's layout
            // reads them again, and moves this widget if it must.
            updateGeometry();
            return true;
        } else {
            placed_ = now;
        }
    }
    return QTabWidget::event(event);
}

}  // namespace velra::ui
