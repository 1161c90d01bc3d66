#include "ui/common/column_sizer.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace velra::ui {

namespace {

// Between two texts of a column: a character no figure or caption has.
constexpr QChar kSeparator(0x1F);

}  // namespace

ColumnSizer::ColumnSizer(QTableView& view) : view_(view) {}

QString ColumnSizer::Contents(int column) const {
    const QAbstractItemModel* model = view_.model();
    const QHeaderView* header = view_.horizontalHeader();
    QString contents = model->headerData(column, Qt::Horizontal).toString();
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == column) {
        contents += kSeparator;
        contents += header->sortIndicatorOrder() == Qt::AscendingOrder ? u'+' : u'-';
    }
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        contents += kSeparator;
        contents += model->index(row, column).data().toString();
    }
    return contents;
}

void ColumnSizer::SizeToContents() {
    // Qt leaves room for the sort arrow in every header once it is shown.
    const QString measuredIn = view_.font().toString() + kSeparator + view_.style()->name() +
                               kSeparator +
                               QString::number(view_.horizontalHeader()->isSortIndicatorShown());
    if (measuredIn != measuredIn_) {
        measured_.clear();
        measuredIn_ = measuredIn;
    }
    const int columns = view_.model()->columnCount();
    measured_.resize(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        if (view_.isColumnHidden(column)) continue;
        Measured& measured = measured_[static_cast<std::size_t>(column)];
        QString contents = Contents(column);
        if (contents == measured.contents) {
            view_.setColumnWidth(column, measured.width);
            continue;
        }
        view_.resizeColumnToContents(column);
        measured = {std::move(contents), view_.columnWidth(column)};
    }
}

}  // namespace velra::ui
