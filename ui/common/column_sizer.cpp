#include "ui/common/column_sizer.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

namespace velra::ui {

namespace {

// Between two texts of a column: a character no figure or caption has.
constexpr QChar kSeparator(0x1F);

// QFont::toString leaves the hinting out, which moves a text's width too.
QString FontKey(const QFont& font) {
    return font.toString() + kSeparator + QString::number(font.hintingPreference());
}

}  // namespace

ColumnSizer::ColumnSizer(QTableView& view) : view_(view) {}

QString ColumnSizer::Contents(int column) const {
    const QAbstractItemModel* model = view_.model();
    QString contents = model->headerData(column, Qt::Horizontal).toString();
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        // Qt measures the rows shown only.
        if (view_.isRowHidden(row)) continue;
        contents += kSeparator;
        contents += model->index(row, column).data().toString();
    }
    return contents;
}

QString ColumnSizer::Looks() const {
    const QHeaderView* header = view_.horizontalHeader();
    // A style behind a proxy, or set anew under the same name, is told
    // apart by its object.
    return FontKey(view_.font()) + kSeparator + FontKey(header->font()) + kSeparator +
           QString::number(reinterpret_cast<quintptr>(view_.style())) + kSeparator +
           view_.style()->name() + kSeparator + QString::number(view_.devicePixelRatioF()) +
           kSeparator + QString::number(view_.showGrid()) + kSeparator +
           // Qt leaves room for the sort arrow in every header once it is shown.
           QString::number(header->isSortIndicatorShown());
}

void ColumnSizer::SizeToContents() {
    const QString looks = Looks();
    if (looks != measuredIn_) {
        measured_.clear();
        measuredIn_ = looks;
    }
    const int columns = view_.model()->columnCount();
    measured_.resize(static_cast<std::size_t>(columns));
    // The view answers each column the header reports resized on a
    // zero-time timer, after the repaint of the new figures, and paints them
    // again then. Told nothing, it is laid out once below, and the figures'
    // one repaint shows the new widths.
    QHeaderView* header = view_.horizontalHeader();
    bool resized = false;
    {
        const QSignalBlocker quiet(header);
        for (int column = 0; column < columns; ++column) {
            if (view_.isColumnHidden(column)) continue;
            Measured& measured = measured_[static_cast<std::size_t>(column)];
            const int before = view_.columnWidth(column);
            QString contents = Contents(column);
            if (contents == measured.contents) {
                view_.setColumnWidth(column, measured.width);
            } else {
                view_.resizeColumnToContents(column);
                measured = {std::move(contents), view_.columnWidth(column)};
            }
            resized = resized || view_.columnWidth(column) != before;
        }
    }
    if (resized) view_.doItemsLayout();
}

}  // namespace velra::ui
