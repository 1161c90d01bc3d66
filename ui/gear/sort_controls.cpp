/*
 * Keeps the sort controls above the gear table and the table's header in step with the state's
 * table order. The rider's changes leave as OrderTable actions. The check box sends one directly.
 * The column and direction boxes sort the table, and the header's indicator change then reports.
 * Show writes the state's order back with those signals blocked, so none of it echoes back as an
 * action.
 */
#include "ui/gear/sort_controls.h"

#include "ui/gear/gear_sort_proxy.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>

namespace velra::ui::gear {

SortControls::SortControls(QTableView& table, GearSortProxy& proxy, QWidget* parent)
    : QWidget(parent), table_(table), proxy_(proxy) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grouped_ = new QCheckBox(Tr("チェーンリングごとにまとめる"), this);
    grouped_->setObjectName(QStringLiteral("groupByChainring"));
    auto* sortCaption = new QLabel(Tr("並べ替え:"), this);
    column_ = new QComboBox(this);
    column_->setObjectName(QStringLiteral("sortColumn"));
    column_->setAccessibleName(Tr("並べ替える列"));
    sortCaption->setBuddy(column_);
    // One empty item per model column, so a box index is a column index; RefreshColumnNames gives
    // them their titles and must run before the names mean anything.
    for (int column = 0; column < GearTableModel::ColumnCount; ++column) column_->addItem({});
    auto* orderCaption = new QLabel(Tr("向き:"), this);
    order_ = new QComboBox(this);
    orderCaption->setBuddy(order_);
    order_->setObjectName(QStringLiteral("sortOrder"));
    order_->setAccessibleName(Tr("並べ替えの向き"));
    // Each direction keeps its Qt::SortOrder as item data, which SortChosen casts back and
    // SortShown looks up with findData.
    order_->addItem(Tr("昇順"), static_cast<int>(Qt::AscendingOrder));
    order_->addItem(Tr("降順"), static_cast<int>(Qt::DescendingOrder));
    layout->addWidget(grouped_);
    layout->addSpacing(24);
    layout->addWidget(sortCaption);
    layout->addWidget(column_);
    layout->addWidget(orderCaption);
    layout->addWidget(order_);
    layout->addStretch(1);
    // Tab reaches the controls before the table they sort, as they stand
    // above it.
    setTabOrder(order_, &table_);

    connect(grouped_, &QCheckBox::toggled, this,
            [this] { emit Acted(velra::gear::OrderTable{Shown()}); });
    // The boxes emit no action of their own: activated fires only on the rider's choice,
    // SortChosen sorts the table, and the header's sortIndicatorChanged below sends the action.
    connect(column_, &QComboBox::activated, this, &SortControls::SortChosen);
    connect(order_, &QComboBox::activated, this, &SortControls::SortChosen);
    // A click on a header sorts the table by itself; the state follows.
    connect(table_.horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { emit Acted(velra::gear::OrderTable{Shown()}); });
}

void SortControls::RefreshColumnNames() {
    // The titles on one line, as the table's source model writes them.
    const QAbstractItemModel& model = *proxy_.sourceModel();
    for (int column = 0; column < GearTableModel::ColumnCount; ++column)
        column_->setItemText(column,
                             model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

void SortControls::Show(const velra::gear::TableOrder& order) {
    // The order shown is the state's already: the box and the header tell
    // nobody. (The view sorts by itself on sortByColumn.)
    const QSignalBlocker quietBox(grouped_);
    const QSignalBlocker quietHeader(table_.horizontalHeader());
    proxy_.SetGroupedByChainring(order.groupedByChainring);
    grouped_->setChecked(order.groupedByChainring);
    const Qt::SortOrder sortOrder = order.descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The box was just set, so Shown() differs here only in column or direction; an order already
    // shown is not sorted again.
    if (Shown() != order) table_.sortByColumn(order.column, sortOrder);
    SortShown(order.column, sortOrder);
}

velra::gear::TableOrder SortControls::Shown() const {
    const QHeaderView& header = *table_.horizontalHeader();
    // Column and direction come from the header's sort indicator, not from the boxes, so a header
    // click counts too.
    return {grouped_->isChecked(), header.sortIndicatorSection(),
            header.sortIndicatorOrder() == Qt::DescendingOrder};
}

void SortControls::SortChosen() {
    table_.sortByColumn(column_->currentIndex(),
                        static_cast<Qt::SortOrder>(order_->currentData().toInt()));
}

void SortControls::SortShown(int column, Qt::SortOrder order) {
    // setCurrentIndex does not fire activated, so syncing the boxes never calls SortChosen.
    column_->setCurrentIndex(column);
    order_->setCurrentIndex(order_->findData(static_cast<int>(order)));
}

}  // namespace velra::ui::gear
