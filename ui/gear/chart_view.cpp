/*
 * Draws the gear chart from a ChartGeometry built by the core. When Bands() holds, each gear is a
 * horizontal bar on a row of its own; otherwise it is a dot on its lane, placed at fractions of
 * the plot's width and height. SetChart, SetSelected and SetHighlightedRows store what to show and
 * schedule a repaint. paintEvent and the public Render share one drawing routine: on screen dots
 * come from cached pictures, through Render as vector outlines. DotAt maps a point back to a dot
 * for clicks and for the accessible interfaces, which the view registers lazily and deletes
 * whenever the chart changes.
 */
#include "ui/gear/chart_view.h"

#include "core/gear/wording/bands.h"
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
    // A base colour of lightness below 128 counts as dark: a base of lightness 40 takes the
    // brighter set below.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (dark) return {QColor(0x6e, 0xa8, 0xff), QColor(0xff, 0xa6, 0x4d), QColor(0xff, 0x6b, 0x5e)};
    return {QColor(0x1f, 0x5f, 0xc4), QColor(0xc8, 0x64, 0x00), QColor(0xb0, 0x24, 0x18)};
}

QString AxisTitle(velra::gear::ChartAxis axis) {
    return ToQString(velra::gear::ChartAxisTitle(axis, WindowLanguage()));
}

QString AxisTitle(const velra::gear::ChartGeometry& chart) {
    if (chart.mode == velra::gear::ChartMode::CadenceBands)
        return ToQString(velra::gear::BandAxisTitle(chart.speedUnit, chart.band, WindowLanguage()));
    return AxisTitle(chart.axis);
}

QString SpeedTitle(velra::gear::SpeedUnit unit, int cadenceRpm) {
    return ToQString(velra::gear::ChartSpeedTitle(unit, cadenceRpm, WindowLanguage()));
}

// A near-duplicate is a diamond, any other gear a circle; a cross-chained
// gear is drawn hollow. Shape and fill tell the marks apart without colour.
QPainterPath DotShape(QPointF centre, double radius, bool nearDuplicate) {
    QPainterPath path;
    if (nearDuplicate) {
        // Each corner sits 1.3 radii from the centre; DotRect and DotPicture size their boxes to
        // this reach.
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

// A bar takes its mark from the dot's: a near-duplicate is hatched, a
// cross-chained gear hollow, so that grey print tells them apart too.
void PaintBar(QPainter& painter, const QRectF& bar, bool nearDuplicate, bool crossChained,
              const MarkColours& colours, const QColor& base) {
    const QColor colour = crossChained    ? colours.crossChained
                          : nearDuplicate ? colours.nearDuplicate
                                          : colours.plain;
    // The outline is a fifth of the bar's height, at most 2 pixels: a 6-pixel bar gets 1.2, a
    // 20-pixel bar 2.
    const double pen = std::min(bar.height() * 0.2, 2.0);
    painter.setPen(QPen(colour, pen));
    painter.setBrush(crossChained    ? QBrush(base)
                     : nearDuplicate ? QBrush(colour, Qt::BDiagPattern)
                                     : QBrush(colour));
    // Inset by half the pen, so the stroke lies inside the bar's rectangle instead of straddling
    // its edge.
    painter.drawRect(bar.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
}

void PaintDot(QPainter& painter, QPointF centre, double radius, bool nearDuplicate,
              bool crossChained, const MarkColours& colours, const QColor& base) {
    const QColor colour = crossChained    ? colours.crossChained
                          : nearDuplicate ? colours.nearDuplicate
                                          : colours.plain;
    // The outline is 0.45 of a radius wide; a cross-chained mark is drawn at 0.8 of the radius and
    // filled with the base colour.
    painter.setPen(QPen(colour, radius * 0.45));
    painter.setBrush(crossChained ? base : colour);
    painter.drawPath(DotShape(centre, crossChained ? radius * 0.8 : radius, nearDuplicate));
}

// A dot drawn once into a picture at the device's scale, kept in the
// application's pixmap cache.
QPixmap DotPicture(double radius, bool nearDuplicate, bool crossChained, const MarkColours& colours,
                   const QColor& base, qreal scale) {
    // Every value the drawing depends on is in the key, so a palette change or a screen of another
    // scale gets a picture of its own.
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
    // With this ratio the picture paints at side / scale logical pixels, the same logical size as
    // the outline path.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre in logical coordinates, the middle of the picture.
    const double middle = side / scale / 2;
    PaintDot(painter, QPointF(middle, middle), radius, nearDuplicate, crossChained, colours, base);
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Installed from the constructor, so the factory is in place before any chart's interface is
    // asked for.
    InstallChartAccessibleFactory();
    setObjectName(QStringLiteral("gearChart"));
    setAccessibleName(Tr("ギアのグラフ"));
    setAccessibleDescription(Tr("各ギアの位置。同じ内容はギア表にあります"));
    // Qt skips erasing the background, since Render fills the whole area with the base colour
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartView::~ChartView() { ForgetDotInterfaces(); }

void ChartView::SetChart(velra::gear::ChartGeometry chart, velra::gear::SpeedUnit unit,
                         int cadenceRpm) {
    // The dot interfaces name dots by index into the old chart, so they are deleted before it is
    // replaced; DotInterface registers new ones when asked.
    ForgetDotInterfaces();
    // The chart's size hints follow its number of lanes, and of bars, alone;
    // asking the window's layouts again for every new set-up would lay it
    // out twice.
    const bool lanesChanged =
        chart.lanes.size() != chart_.lanes.size() || chart.bars.size() != chart_.bars.size();
    chart_ = std::move(chart);
    unit_ = unit;
    cadenceRpm_ = cadenceRpm;
    if (lanesChanged) updateGeometry();
    update();
    // ObjectReorder tells assistive technology the children changed, so it asks for the dots
    // again.
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

void ChartView::SetSelected(std::optional<ChartGear> gear) {
    // An unchanged selection costs no repaint.
    if (selected_ == gear) return;
    selected_ = gear;
    update();
}

void ChartView::SetHighlightedRows(std::vector<int> rows) {
    // Rows count only for dots of set-up 0; RingPen does the matching.
    highlighted_ = std::move(rows);
    update();
}

QSize ChartView::sizeHint() const {
    const int line = fontMetrics().height();
    // A bar chart gives each gear a row of its own.
    if (Bands())
        return {40 * line,
                static_cast<int>((6 + 0.9 * static_cast<double>(chart_.bars.size())) * line)};
    // Two lines per lane plus four for axes and titles: 3 lanes on a 16-pixel line give 640 by
    // 224.
    return {40 * line, static_cast<int>(chart_.lanes.size() + 4) * 2 * line};
}

QSize ChartView::minimumSizeHint() const {
    // Room for both axes and every lane's label without overlap; for bars,
    // rows a little over half a line high.
    const int line = fontMetrics().height();
    if (Bands())
        return {20 * line,
                static_cast<int>((5 + 0.6 * static_cast<double>(chart_.bars.size())) * line)};
    // At least two lanes' worth, so an empty or one-lane chart keeps room for its axes: 0 lanes on
    // a 16-pixel line give 320 by (5 + 3.2) × 16 = 131.
    const auto lanes = static_cast<double>(std::max<std::size_t>(chart_.lanes.size(), 2));
    return {20 * line, static_cast<int>((5 + 1.6 * lanes) * line)};
}

// The radius follows the font: a 16-pixel line gives 4.48.
double ChartView::DotRadius() const { return fontMetrics().height() * 0.28; }

QRectF ChartView::PlotRect(QSizeF size) const {
    const QFontMetricsF metrics(font());
    // The left margin is the widest lane label plus one line, so labels right-aligned there end
    // half a line before the plot.
    double labelWidth = 0;
    for (const velra::gear::ChartLane& lane : chart_.lanes)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ToQString(lane.label)));
    const double line = metrics.height();
    const double left = labelWidth + line;
    // A band chart has no speed axis above: its own axis is speed.
    const double top = (Bands() ? 1.0 : 2.4) * line;
    const double bottom = 2.6 * line;
    const double right = 1.5 * line;
    // Clamped to 1, so a widget smaller than its margins still gets a plot of positive size for
    // the fractions to scale against.
    return {left, top, std::max(1.0, size.width() - left - right),
            std::max(1.0, size.height() - top - bottom)};
}

QPointF ChartView::DotCentre(int dot, const QRectF& plot) const {
    const velra::gear::ChartDot& d = chart_.dots[static_cast<std::size_t>(dot)];
    // For bars the dot's index is also its bar's index; otherwise every dot on a lane shares the
    // lane's height.
    const double y = Bands() ? chart_.bars[static_cast<std::size_t>(dot)].y
                             : chart_.lanes[static_cast<std::size_t>(d.lane)].y;
    // x 0.5 on a plot from 100 wide 400 gives 300.
    return {plot.left() + d.x * plot.width(), plot.top() + y * plot.height()};
}

QRectF ChartView::BarRect(int dot, const QRectF& plot) const {
    const velra::gear::ChartBar& bar = chart_.bars[static_cast<std::size_t>(dot)];
    // The bar's y is its centre line; its height is a fraction of the plot's height.
    const double height = bar.height * plot.height();
    return {plot.left() + bar.xFrom * plot.width(), plot.top() + bar.y * plot.height() - height / 2,
            (bar.xTo - bar.xFrom) * plot.width(), height};
}

QRectF ChartView::DotRect(int dot) const {
    if (Bands()) return BarRect(dot, PlotRect(size()));
    const QPointF centre = DotCentre(dot, PlotRect(size()));
    // The box covers the diamond's 1.3-radius reach for either shape.
    const double r = DotRadius() * 1.3;
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

int ChartView::DotAt(QPointF position) const {
    const QRectF plot = PlotRect(size());
    if (Bands()) {
        // Bars have rows of their own; a thin one is hit a little around it.
        for (int dot = 0; dot < static_cast<int>(chart_.bars.size()); ++dot)
            if (BarRect(dot, plot).adjusted(-2, -2, 2, 2).contains(position)) return dot;
        return -1;
    }
    // Only dots within the radius plus 4 pixels are hit; of those the nearest wins, and with <= a
    // later dot at equal distance replaces an earlier one.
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
    // Other buttons get QWidget's handling.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int dot = DotAt(event->position());
    // A click on empty space emits nothing and leaves the selection as it was.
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

// The public entry always draws vector outlines; only paintEvent uses the cached pictures.
void ChartView::Render(QPainter& painter, QSizeF size) const {
    Render(painter, size, Dots::Outlines);
}

void ChartView::Render(QPainter& painter, QSizeF size, Dots dots) const {
    const QPalette& pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    QColor grid = pal.color(QPalette::Mid);
    // The grid is drawn at 60 % opacity of the palette's mid colour.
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
        // Scale 2, centre x 10.3, half 6.75: (10.3 − 6.75) × 2 = 7.1, rounded to 7, places the
        // picture at 3.5.
        painter.drawPixmap(QPointF(std::round((centre.x() - half) * scale) / scale,
                                   std::round((centre.y() - half) * scale) / scale),
                           picture);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In pixels, so that the text keeps its size on a printer or in an SVG
    // whose painter is scaled to the chart's size.
    QFont pixelFont = font();
    // QFontInfo gives the pixel size the widget's font actually has, whether it was set in points
    // or pixels.
    pixelFont.setPixelSize(QFontInfo(font()).pixelSize());
    painter.setFont(pixelFont);
    painter.fillRect(QRectF(QPointF(0, 0), size), base);
    // An empty chart is only the base fill: no axes, lanes or legend.
    if (chart_.dots.empty()) {
        painter.restore();
        return;
    }
    const QRectF plot = PlotRect(size);
    // Line height from the widget's font, the same measure PlotRect, the size hints and DotRadius
    // use.
    const QFontMetricsF metrics(font());
    const double line = metrics.height();

    // Grid and the gear axis below the plot, the speed axis above it.
    painter.setPen(QPen(grid, 1));
    // Grid lines come first, so the axes, bars and dots are drawn over them.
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
        // Each tick label gets a box six lines wide centred on its tick, just under the tick mark.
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
                     Qt::AlignHCenter | Qt::AlignTop, AxisTitle(chart_));
    if (!Bands())
        painter.drawText(QRectF(plot.left(), 0, plot.width(), line),
                         Qt::AlignHCenter | Qt::AlignTop, SpeedTitle(unit_, cadenceRpm_));

    // Lanes with their labels.
    for (const velra::gear::ChartLane& lane : chart_.lanes) {
        const double y = plot.top() + lane.y * plot.height();
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        // Band charts keep the lane labels but draw no dotted guide across the plot.
        if (!Bands()) painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - line / 2, plot.left() - line * 0.5, line),
                         Qt::AlignRight | Qt::AlignVCenter, ToQString(lane.label));
    }

    // The target, when the geometry has one, is a dashed line across the whole plot's height.
    if (chart_.targetX) {
        const double x = plot.left() + *chart_.targetX * plot.width();
        painter.setPen(QPen(text, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    const double radius = DotRadius();
    if (Bands())
        PaintBars(painter, plot);
    else
        PaintDots(painter, plot, drawDot);

    // The legend names the marks by their shapes and fills, for print and
    // for riders who do not tell the colours apart.
    const double legendY = plot.bottom() + line * 1.8;
    double x = plot.right();
    // The legend is laid out right to left from the plot's right edge: a caption, its mark to the
    // left, then a line's gap before the next.
    const std::pair<QString, std::pair<bool, bool>> legend[] = {
        {Tr("クロス", "the chart's legend"), {false, true}},
        {Tr("重複", "the chart's legend"), {true, false}}};
    for (const auto& [caption, marks] : legend) {
        const double width = metrics.horizontalAdvance(caption);
        x -= width;
        painter.setPen(text);
        painter.drawText(QRectF(x, legendY - line / 2, width, line), Qt::AlignVCenter, caption);
        if (Bands()) {
            x -= line * 1.6 + 4;
            PaintBar(painter, QRectF(x, legendY - line * 0.3, line * 1.6, line * 0.6), marks.first,
                     marks.second, colours, base);
        } else {
            x -= radius * 2 + 4;
            // Legend dots go through drawDot, so on screen they also come from the cached
            // pictures.
            drawDot(QPointF(x + radius, legendY), radius, marks.first, marks.second);
        }
        x -= line;
    }
    painter.restore();
}

template <class DrawDot>
void ChartView::PaintDots(QPainter& painter, const QRectF& plot, const DrawDot& drawDot) const {
    const QPalette& pal = palette();
    const QColor text = pal.color(QPalette::Text);
    QColor join = text;
    join.setAlphaF(0.45F);
    // Joins are drawn before the dots, so each dot covers the ends of its lines.
    painter.setPen(QPen(join, 1.5));
    for (const velra::gear::ChartJoin& j : chart_.joins)
        painter.drawLine(DotCentre(j.from, plot), DotCentre(j.to, plot));

    const double radius = DotRadius();
    for (int dot = 0; dot < static_cast<int>(chart_.dots.size()); ++dot) {
        const velra::gear::ChartDot& d = chart_.dots[static_cast<std::size_t>(dot)];
        const QPointF centre = DotCentre(dot, plot);
        drawDot(centre, radius, d.nearDuplicate, d.crossChained);
        if (const auto pen = RingPen(d)) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(*pen);
            painter.drawEllipse(centre, radius + 4, radius + 4);
        }
    }
}

std::optional<QPen> ChartView::RingPen(const velra::gear::ChartDot& dot) const {
    // The selection outranks a highlight; a highlighted row rings only the dot of set-up 0, not
    // the same row in other set-ups.
    if (selected_ == ChartGear{dot.setupIndex, dot.row})
        return QPen(palette().color(QPalette::Highlight), 2.5);
    const bool found = dot.setupIndex == 0 && std::find(highlighted_.begin(), highlighted_.end(),
                                                        dot.row) != highlighted_.end();
    if (found) return QPen(palette().color(QPalette::Text), 1.2, Qt::DotLine);
    return std::nullopt;
}

void ChartView::PaintBars(QPainter& painter, const QRectF& plot) const {
    const QPalette& pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const MarkColours colours = ColoursFor(pal);
    for (int dot = 0; dot < static_cast<int>(chart_.dots.size()); ++dot) {
        const velra::gear::ChartDot& d = chart_.dots[static_cast<std::size_t>(dot)];
        const QRectF bar = BarRect(dot, plot);
        PaintBar(painter, bar, d.nearDuplicate, d.crossChained, colours, base);
        if (const auto pen = RingPen(d)) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(*pen);
            // The ring sits 3 pixels outside the bar on every side.
            painter.drawRect(bar.adjusted(-3, -3, 3, 3));
        }
    }
}

QAccessibleInterface* ChartView::DotInterface(int dot) const {
    if (dot < 0 || dot >= static_cast<int>(chart_.dots.size())) return nullptr;
    // All dots' interfaces are registered together on the first request and kept until
    // ForgetDotInterfaces; the const method fills the list, so it has to be mutable.
    if (dotIds_.empty()) {
        for (int i = 0; i < static_cast<int>(chart_.dots.size()); ++i)
            dotIds_.push_back(QAccessible::registerAccessibleInterface(
                new ChartDotAccessible(const_cast<ChartView*>(this), i)));
    }
    return QAccessible::accessibleInterface(dotIds_[static_cast<std::size_t>(dot)]);
}

void ChartView::ForgetDotInterfaces() {
    // Deleting by id removes each registered dot interface from Qt's registry and frees it.
    for (const QAccessible::Id id : dotIds_) QAccessible::deleteAccessibleInterface(id);
    dotIds_.clear();
}

}  // namespace velra::ui::gear
