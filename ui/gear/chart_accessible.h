#pragma once
// The chart and its dots for assistive technology: the chart lists one
// child per dot, named as the geometry names it, with the dot's place on
// screen and whether it is the selected gear.
#include <QAccessibleInterface>
#include <QPointer>

namespace velra::ui::gear {

class ChartView;

class ChartDotAccessible : public QAccessibleInterface {
  public:
    ChartDotAccessible(ChartView* view, int dot);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

  private:
    QPointer<ChartView> view_;
    int dot_ = 0;
};

// Makes the chart's own interface list its dots; once per program.
void InstallChartAccessibleFactory();

}  // namespace velra::ui::gear
