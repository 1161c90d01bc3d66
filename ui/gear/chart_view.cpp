#include "ui/gear/chart_view.h"

#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/chart_accessible.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace velra::ui::gear {

namespace {

// Mark colours that keep their contrast on a light and on a dark base.
struct MarkColours {
    QColor plain;
    QColor nearDuplicate;
    QColor crossChained;
};

MarkColours ColoursFor(const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (dark) return {QColor(0x6e, 0xa8, 0xff), QColor(0xff, 0xa6, 0x4d), QColor(0xff, 0x6b, 0x5e)};
    return {QColor(0x1f, 0x5f, 0xc4), QColor(0xc8, 0x64, 0x00), QColor(0xb0, 0x24, 0x18)};
}

QString AxisTitle(velra::gear::ChartAxis axis) {
    return ToQString(velra::gear::ChartAxisTitle(axis, WindowLanguage()));
}

QString SpeedTitle(velra::gear::SpeedUnit unit, int cadenceRpm) {
    return ToQString(velra::gear::ChartSpeedTitle(unit, cadenceRpm, WindowLanguage()));
}

// A near-duplicate is a diamond, any other gear a circle; a cross-chained
// gear is drawn hollow. Shape and fill tell the marks apart without colour.
QPainterPath DotShape(QPointF centre, double radius, bool nearDuplicate) {
    QPainterPath path;
    if (nearDuplicate) {
        const double r = radius * 1.3;
        path.moveTo(centre.x(), centre.y() - r);
        path.lineTo(centre.x() + r, centre.y());
        path.lineTo(centre.x(), centre.y() + r);
        path.lineTo(centre.x() - r, centre.y());
        path.closeSubpath();
    } else {
        path.addEllipse(centre, radius, radius);
    }
    return path;
}

void PaintDot(QPainter& painter, QPointF centre, double radius, bool nearDuplicate,
              bool crossChained, const MarkColours& colours, const QColor& base) {
    const QColor colour = crossChained    ? colours.crossChained
                          : nearDuplicate ? colours.nearDuplicate
                                          : colours.plain;
    painter.setPen(QPen(colour, radius * 0.45));
    painter.setBrush(crossChained ? base : colour);
    painter.drawPath(DotShape(centre, crossChained ? radius * 0.8 : radius, nearDuplicate));
}

// A dot drawn once into a picture at the device's scale, kept in the
// application's pixmap cache.
QPixmap DotPicture(double radius, bool nearDuplicate, bool crossChained, const MarkColours& colours,
                   const QColor& base, qreal scale) {
    const QString key = QStringLiteral("velra-chart-dot/%1/%2/%3/%4/%5/%6/%7/%8")
                            .arg(radius)
                            .arg(nearDuplicate)
                            .arg(crossChained)
                            .arg(colours.plain.rgba())
                            .arg(colours.nearDuplicate.rgba())
                            .arg(colours.crossChained.rgba())
                            .arg(base.rgba())
                            .arg(scale);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    // The diamond reaches 1.3 radii from the centre, its outline half a pen
    // further, and antialiasing one device pixel more.
    const int side = static_cast<int>(std::ceil(2 * radius * (1.3 + 0.45 / 2) * scale)) + 2;
    picture = QPixmap(side, side);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double middle = side / scale / 2;
    PaintDot(painter, QPointF(middle, middle), radius, nearDuplicate, crossChained, colours, base);
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    InstallChartAccessibleFactory();
    setObjectName(QStringLiteral("gearChart"));
    setAccessibleName(Tr("ギアのグラフ"));
    setAccessibleDescription(Tr("各ギアの位置。同じ内容はギア表にあります"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartView::~ChartView() { ForgetDotInterfaces(); }

void ChartView::SetChart(velra::gear::ChartGeometry chart, velra::gear::SpeedUnit unit,
                         int cadenceRpm) {
    ForgetDotInterfaces();
    // The chart's size hints follow its number of lanes alone; asking the
    // window's layouts again for every new set-up would lay it out twice.
    const bool lanesChanged = chart.lanes.size() != chart_.lanes.size();
    chart_ = std::move(chart);
    unit_ = unit;
    cadenceRpm_ = cadenceRpm;
    if (lanesChanged) updateGeometry();
    update();
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

void ChartView::SetSelected(std::optional<ChartGear> gear) {
    if (selected_ == gear) return;
    selected_ = gear;
    update();
}

void ChartView::SetHighlightedRows(std::vector<int> rows) {
    highlighted_ = std::move(rows);
    update();
}

QSize ChartView::sizeHint() const {
    const int line = fontMetrics().height();
    return {40 * line, static_cast<int>(chart_.lanes.size() + 4) * 2 * line};
}

QSize ChartView::minimumSizeHint() const {
    // Room for both axes and every lane's label without overlap.
    const int line = fontMetrics().height();
    const auto lanes = static_cast<double>(std::max<std::size_t>(chart_.lanes.size(), 2));
    return {20 * line, static_cast<int>((5 + 1.6 * lanes) * line)};
}

double ChartView::DotRadius() const { return fontMetrics().height() * 0.28; }

QRectF ChartView::PlotRect(QSizeF size) const {
    const QFontMetricsF metrics(font());
    double labelWidth = 0;
    for (const velra::gear::ChartLane& lane : chart_.lanes)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ToQString(lane.label)));
    const double line = metrics.height();
    const double left = labelWidth + line;
    const double top = 2.4 * line;
    const double bottom = 2.6 * line;
    const double right = 1.5 * line;
    return {left, top, std::max(1.0, size.width() - left - right),
            std::max(1.0, size.height() - top - bottom)};
}

QPointF ChartView::DotCentre(int dot, const QRectF& plot) const {
    const velra::gear::ChartDot& d = chart_.dots[static_cast<std::size_t>(dot)];
    const velra::gear::ChartLane& lane = chart_.lanes[static_cast<std::size_t>(d.lane)];
    return {plot.left() + d.x * plot.width(), plot.top() + lane.y * plot.height()};
}

QRectF ChartView::DotRect(int dot) const {
    const QPointF centre = DotCentre(dot, PlotRect(size()));
    const double r = DotRadius() * 1.3;
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

int ChartView::DotAt(QPointF position) const {
    const QRectF plot = PlotRect(size());
    const double reach = DotRadius() + 4;
    int nearest = -1;
    double nearestDistance = reach;
    for (int dot = 0; dot < static_cast<int>(chart_.dots.size()); ++dot) {
        const QPointF delta = DotCentre(dot, plot) - position;
        const double distance = std::hypot(delta.x(), delta.y());
        if (distance <= nearestDistance) {
            nearest = dot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int dot = DotAt(event->position());
    if (dot < 0) return;
    const velra::gear::ChartDot& d = chart_.dots[static_cast<std::size_t>(dot)];
    emit GearClicked({d.setupIndex, d.row});
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Stroking and filling every dot's antialiased outline took half of the
    // chart's repaint, and the chart repaints at every keystroke.
    Render(painter, size(), Dots::Pictures);
}

void ChartView::Render(QPainter& painter, QSizeF size) const {
    Render(painter, size, Dots::Outlines);
}

void ChartView::Render(QPainter& painter, QSizeF size, Dots dots) const {
    const QPalette& pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    QColor grid = pal.color(QPalette::Mid);
    grid.setAlphaF(0.6F);
    const MarkColours colours = ColoursFor(pal);
    const auto drawDot = [&](QPointF centre, double radius, bool nearDuplicate, bool crossChained) {
        if (dots == Dots::Outlines)
            return PaintDot(painter, centre, radius, nearDuplicate, crossChained, colours, base);
        const qreal scale = painter.device()->devicePixelRatioF();
        const QPixmap picture =
            DotPicture(radius, nearDuplicate, crossChained, colours, base, scale);
        // At whole device pixels: a picture placed between them would be
        // resampled. The dot moves by half a device pixel at most.
        const double half = picture.width() / scale / 2;
        painter.drawPixmap(QPointF(std::round((centre.x() - half) * scale) / scale,
                                   std::round((centre.y() - half) * scale) / scale),
                           picture);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In pixels, so that the text keeps its size on a printer or in an SVG
    // whose painter is scaled to the chart's size.
    QFont pixelFont = font();
    pixelFont.setPixelSize(QFontInfo(font()).pixelSize());
    painter.setFont(pixelFont);
    painter.fillRect(QRectF(QPointF(0, 0), size), base);
    if (chart_.dots.empty()) {
        painter.restore();
        return;
    }
    const QRectF plot = PlotRect(size);
    const QFontMetricsF metrics(font());
    const double line = metrics.height();

    // Grid and the gear axis below the plot, the speed axis above it.
    painter.setPen(QPen(grid, 1));
    for (const velra::gear::ChartTick& tick : chart_.ticks) {
        const double x = plot.left() + tick.x * plot.width();
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.setPen(QPen(text, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.topRight());
    for (const velra::gear::ChartTick& tick : chart_.ticks) {
        const double x = plot.left() + tick.x * plot.width();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + line * 0.25));
        painter.drawText(QRectF(x - 3 * line, plot.bottom() + line * 0.25, 6 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, ToQString(tick.label));
    }
    for (const velra::gear::ChartTick& tick : chart_.speedTicks) {
        const double x = plot.left() + tick.x * plot.width();
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.top() - line * 0.25));
        painter.drawText(QRectF(x - 3 * line, plot.top() - line * 1.25, 6 * line, line),
                         Qt::AlignHCenter | Qt::AlignBottom, ToQString(tick.label));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.3, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, AxisTitle(chart_.axis));
    painter.drawText(QRectF(plot.left(), 0, plot.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     SpeedTitle(unit_, cadenceRpm_));

    // Lanes with their labels.
    for (const velra::gear::ChartLane& lane : chart_.lanes) {
        const double y = plot.top() + lane.y * plot.height();
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - line / 2, plot.left() - line * 0.5, line),
                         Qt::AlignRight | Qt::AlignVCenter, ToQString(lane.label));
    }

    if (chart_.targetX) {
        const double x = plot.left() + *chart_.targetX * plot.width();
        painter.setPen(QPen(text, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    QColor join = text;
    join.setAlphaF(0.45F);
    painter.setPen(QPen(join, 1.5));
    for (const velra::gear::ChartJoin& j : chart_.joins)
        painter.drawLine(DotCentre(j.from, plot), DotCentre(j.to, plot));

    const double radius = DotRadius();
    for (int dot = 0; dot < static_cast<int>(chart_.dots.size()); ++dot) {
        const velra::gear::ChartDot& d = chart_.dots[static_cast<std::size_t>(dot)];
        const QPointF centre = DotCentre(dot, plot);
        drawDot(centre, radius, d.nearDuplicate, d.crossChained);
        const bool found = d.setupIndex == 0 && std::find(highlighted_.begin(), highlighted_.end(),
                                                          d.row) != highlighted_.end();
        const bool selected = selected_ == ChartGear{d.setupIndex, d.row};
        if (found || selected) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(selected ? QPen(pal.color(QPalette::Highlight), 2.5)
                                    : QPen(text, 1.2, Qt::DotLine));
            painter.drawEllipse(centre, radius + 4, radius + 4);
        }
    }

    // The legend names the marks by their shapes, for print and for riders
    // who do not tell the colours apart.
    const double legendY = plot.bottom() + line * 1.8;
    double x = plot.right();
    const std::pair<QString, std::pair<bool, bool>> legend[] = {
        {Tr("クロス", "the chart's legend"), {false, true}},
        {Tr("重複", "the chart's legend"), {true, false}}};
    for (const auto& [caption, marks] : legend) {
        const double width = metrics.horizontalAdvance(caption);
        x -= width;
        painter.setPen(text);
        painter.drawText(QRectF(x, legendY - line / 2, width, line), Qt::AlignVCenter, caption);
        x -= radius * 2 + 4;
        drawDot(QPointF(x + radius, legendY), radius, marks.first, marks.second);
        x -= line;
    }
    painter.restore();
}

QAccessibleInterface* ChartView::DotInterface(int dot) const {
    if (dot < 0 || dot >= static_cast<int>(chart_.dots.size())) return nullptr;
    if (dotIds_.empty()) {
        for (int i = 0; i < static_cast<int>(chart_.dots.size()); ++i)
            dotIds_.push_back(QAccessible::registerAccessibleInterface(
                new ChartDotAccessible(const_cast<ChartView*>(this), i)));
    }
    return QAccessible::accessibleInterface(dotIds_[static_cast<std::size_t>(dot)]);
}

void ChartView::ForgetDotInterfaces() {
    for (const QAccessible::Id id : dotIds_) QAccessible::deleteAccessibleInterface(id);
    dotIds_.clear();
}

}  // namespace velra::ui::gear
