#pragma once
// Sizes a table's columns to their contents, measuring again only the
// columns whose texts changed.
//
// Measuring a column lays out the text of every one of its cells, and a
// keystroke in the gear window changes the figures of a few columns only (a
// cadence, the speeds). A column whose header and shown cells read as they
// did at the last measure, in the same fonts, style, scale and grid, is
// exactly as wide as it was, so it takes back its width without being
// measured. Only the display texts are compared: the tables it sizes give
// their cells no font or size of their own.

#include <QString>

#include <vector>

class QTableView;

namespace velra::ui {

class ColumnSizer {
  public:
    explicit ColumnSizer(QTableView& view);

    // Like QTableView::resizeColumnsToContents for the columns shown. The
    // columns are sized one by one, so a last section that stretches keeps
    // filling the view.
    void SizeToContents();

  private:
    // What a column's width depends on besides the view's looks: its header
    // and its shown cells' texts.
    QString Contents(int column) const;
    // What every column's width depends on: the fonts, style, scale, grid
    // and the room the header leaves for a sort arrow.
    QString Looks() const;

    struct Measured {
        QString contents;
        int width = 0;
    };

    QTableView& view_;
    QString measuredIn_;
    std::vector<Measured> measured_;
};

}  // namespace velra::ui
