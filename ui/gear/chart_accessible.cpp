/*
 * Exposes the chart to assistive technology. A factory, installed once, gives each ChartView an
 * interface with the Chart role. That interface's children are the dot interfaces, which the view
 * registers and hands out through DotInterface. Each dot interface keeps a guarded pointer to the
 * view and its dot's index, and reads its name, rectangle and selection from the view's current
 * chart at every call. Once the view is gone, or the chart has fewer dots than the index, it
 * reports itself invalid.
 */
#include "ui/gear/chart_accessible.h"
#include "ui/common/utf8_text.h"

#include "ui/gear/chart_view.h"
#include "ui/gear/texts.h"

#include <QAccessibleWidget>

namespace velra::ui::gear {

namespace {

class ChartAccessible : public QAccessibleWidget {
  public:
    explicit ChartAccessible(ChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    int childCount() const override { return static_cast<int>(View()->Chart().dots.size()); }
    QAccessibleInterface* child(int index) const override { return View()->DotInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares against each dot's registered interface; DotInterface returns the same object
        // for a dot until the chart is replaced.
        for (int i = 0; i < childCount(); ++i)
            if (View()->DotInterface(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into the view; a point on no dot gives -1, for which
        // DotInterface returns null.
        return View()->DotInterface(View()->DotAt(View()->mapFromGlobal(QPointF(x, y))));
    }

  private:
    ChartView* View() const { return static_cast<ChartView*>(widget()); }
};

QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
    // Only a widget whose class name is exactly ChartView's gets this interface; for any other
    // object the factory returns null.
    if (className == QLatin1String(ChartView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ChartAccessible(static_cast<ChartView*>(object));
    return nullptr;
}

}  // namespace

ChartDotAccessible::ChartDotAccessible(ChartView* view, int dot) : view_(view), dot_(dot) {}

bool ChartDotAccessible::isValid() const {
    return view_ && dot_ < static_cast<int>(view_->Chart().dots.size());
}

QObject* ChartDotAccessible::object() const { return nullptr; }

QWindow* ChartDotAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ChartDotAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_.data());
}

QAccessibleInterface* ChartDotAccessible::child(int) const { return nullptr; }
int ChartDotAccessible::childCount() const { return 0; }
int ChartDotAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }
QAccessibleInterface* ChartDotAccessible::childAt(int, int) const { return nullptr; }

QString ChartDotAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return {};
    // The index is checked against the current dots first, since the view may have taken a smaller
    // chart since.
    return ChartDotName(view_->Chart().dots[static_cast<std::size_t>(dot_)]);
}

void ChartDotAccessible::setText(QAccessible::Text, const QString&) {}

QRect ChartDotAccessible::rect() const {
    if (!isValid()) return {};
    const QRectF local = view_->DotRect(dot_);
    // The view-local rectangle is moved to screen coordinates, its size rounded to whole pixels.
    return QRect(view_->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
}

QAccessible::Role ChartDotAccessible::role() const { return QAccessible::Graphic; }

QAccessible::State ChartDotAccessible::state() const {
    QAccessible::State state;
    state.selectable = true;
    if (isValid()) {
        const velra::gear::ChartDot& d = view_->Chart().dots[static_cast<std::size_t>(dot_)];
        // Selected when the view's selected gear names this dot's set-up and row.
        state.selected = view_->Selected() == ChartGear{d.setupIndex, d.row};
    }
    return state;
}

void InstallChartAccessibleFactory() {
    // The function-local static runs the lambda only once, so constructing many chart views
    // installs the factory once.
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace velra::ui::gear
