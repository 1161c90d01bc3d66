#pragma once
// Sizes a table's columns to their contents, measuring again only the
// columns whose texts changed.
//
// Measuring a column lays out the text of every one of its cells, and a
// keystroke in the gear window changes the figures of a few columns only (a
// cadence, the speeds). A column whose header and cells read as they did at
// the last measure, in the same font and style, is exactly as wide as it was,
// so it takes back its width without being measured; a model reset, which
// forgets every width, costs no more than the columns that changed.

#include <QString>

#include <vector>

class QTableView;

namespace velra::ui {

class ColumnSizer {
  public:
    explicit ColumnSizer(QTableView& view);

    // Like QTableView::resizeColumnsToContents for the columns shown.
    void SizeToContents();

  private:
    // What a column's width depends on: its header (with the sort arrow) and
    // its cells' texts.
    QString Contents(int column) const;

    struct Measured {
        QString contents;
        int width = 0;
    };

    QTableView& view_;
    // The font, style and header the widths were measured in.
    QString measuredIn_;
    std::vector<Measured> measured_;
};

}  // namespace velra::ui
