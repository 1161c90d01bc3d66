#pragma once
// Paints a table's cells exactly as the style's item delegate does, at a
// fraction of its cost when a cell's text is one line that fits.
//
// The standard delegate lays each cell's text out several times per paint:
// to place the text, to see whether it must be shortened with "…", to draw
// it. Painting the gear window's tables that way was the largest part of a
// keystroke. For a one-line text that fits, this delegate lets the style
// paint the cell without its text (background, selection, focus) and lays
// the text out once, with the same options, position and pen as the style's
// own drawing. Any other cell (a text too wide or on two lines, an icon, a
// check box, the cell with the keyboard focus), and every cell under a style
// that draws its items' texts its own way, goes to the standard delegate.

#include <QStyledItemDelegate>

namespace velra::ui {

class OneLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    // The standard delegate's painting of a cell.
    virtual void PaintAsStyle(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const;
};

}  // namespace velra::ui
