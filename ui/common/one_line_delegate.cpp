#include "ui/common/one_line_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QTextLayout>

namespace velra::ui {

namespace {

// Qt's own styles draw an item's text through the common style; a desktop
// style (a plug-in) may place or colour it otherwise. A proxy is taken at its
// base's word: the program's own proxy leaves items alone, and a test paints
// under it.
bool DrawsItemTextAsCommonStyle(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    const QString name = style->name();
    return name.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void OneLineDelegate::PaintAsStyle(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
}

void OneLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    constexpr auto kOwnDrawing =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // The focus frame is drawn over the text, tinting it in Fusion: only the
    // style can draw the current cell, one cell of the view. A selection that
    // is drawn under the text alone (tables draw it under the whole cell)
    // needs the text's place too.
    if (!DrawsItemTextAsCommonStyle(style) || (item.features & kOwnDrawing) ||
        (item.state & (QStyle::State_Editing | QStyle::State_HasFocus)) ||
        !item.showDecorationSelected || item.text.isEmpty())
        return PaintAsStyle(painter, option, index);

    // The text's place and options as the common style sets them.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode((item.features & QStyleOptionViewItem::WrapText)
                               ? QTextOption::WordWrap
                               : QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    QTextLayout layout(item.text, item.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > textRect.width())
        return PaintAsStyle(painter, option, index);

    const QString text = item.text;
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QPalette::ColorGroup group =
        (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QSize layoutSize(textRect.width(), static_cast<int>(line.height()));
    const QRect layoutRect =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment & Qt::AlignVertical_Mask,
                            layoutSize, textRect);
    painter->save();
    painter->setClipRect(item.rect, Qt::IntersectClip);
    painter->setPen(item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(textRect.x(), layoutRect.top()));
    painter->restore();
}

}  // namespace velra::ui
