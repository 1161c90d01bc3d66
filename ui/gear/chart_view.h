#pragma once
// The gear chart: paints the core's chart geometry, one lane per chainring
// and one dot per gear, or a bar per gear in cadence-band mode, and reports
// a click on a dot or bar. It computes nothing:
// every position comes with the geometry. Each dot is an accessible child
// named by the geometry ("50×17 76.6 in"); the table is the chart's text
// alternative.
#include "core/gear/chart/chart.h"
#include "core/gear/setup.h"

#include <QAccessible>
#include <QPen>
#include <QWidget>

#include <optional>
#include <vector>

namespace velra::ui::gear {

// A gear of the chart: the set-up (0 for A, 1 for B) and its row in that
// set-up's table.
struct ChartGear {
    int setupIndex = 0;
    int row = 0;
    friend bool operator==(const ChartGear&, const ChartGear&) = default;
};

class ChartView : public QWidget {
    Q_OBJECT
  public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // The speed axis is in `unit` at `cadenceRpm`, as the geometry's
    // second axis was computed.
    void SetChart(velra::gear::ChartGeometry chart, velra::gear::SpeedUnit unit, int cadenceRpm);
    void SetSelected(std::optional<ChartGear> gear);
    // The reverse look-up's gears of set-up A, drawn with a ring.
    void SetHighlightedRows(std::vector<int> rows);

    const velra::gear::ChartGeometry& Chart() const { return chart_; }
    std::optional<ChartGear> Selected() const { return selected_; }
    // The dot's rectangle, or its bar's, in the widget's coordinates.
    QRectF DotRect(int dot) const;
    QAccessibleInterface* DotInterface(int dot) const;
    int DotAt(QPointF position) const;

    // Paints on any device, e.g. an image or an SVG generator, at `size`.
    void Render(QPainter& painter, QSizeF size) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void GearClicked(ChartGear gear);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // How the dots are drawn: as outlines for any device, or copied from a
    // picture of each kind of dot, for the screen.
    enum class Dots { Outlines, Pictures };
    void Render(QPainter& painter, QSizeF size, Dots dots) const;
    QRectF PlotRect(QSizeF size) const;
    QPointF DotCentre(int dot, const QRectF& plot) const;
    bool Bands() const { return chart_.mode == velra::gear::ChartMode::CadenceBands; }
    QRectF BarRect(int dot, const QRectF& plot) const;
    void PaintBars(QPainter& painter, const QRectF& plot) const;
    // How a gear is ringed: selected, or one of the look-up's; none for
    // neither.
    std::optional<QPen> RingPen(const velra::gear::ChartDot& dot) const;
    template <class DrawDot>
    void PaintDots(QPainter& painter, const QRectF& plot, const DrawDot& drawDot) const;
    double DotRadius() const;
    void ForgetDotInterfaces();

    velra::gear::ChartGeometry chart_;
    velra::gear::SpeedUnit unit_ = velra::gear::SpeedUnit::Kmh;
    int cadenceRpm_ = 0;
    std::optional<ChartGear> selected_;
    std::vector<int> highlighted_;
    // Made when assistive technology first asks for a dot; registered with
    // QAccessible, which owns them until they are forgotten.
    mutable std::vector<QAccessible::Id> dotIds_;
};

}  // namespace velra::ui::gear
