#include "ui/gear/sort_controls.h"

#include "ui/gear/gear_sort_proxy.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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
    for (int column = 0; column < GearTableModel::ColumnCount; ++column) column_->addItem({});
    auto* orderCaption = new QLabel(Tr("向き:"), this);
    order_ = new QComboBox(this);
    orderCaption->setBuddy(order_);
    order_->setObjectName(QStringLiteral("sortOrder"));
    order_->setAccessibleName(Tr("並べ替えの向き"));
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

    connect(grouped_, &QCheckBox::toggled, this, [this](bool grouped) {
        proxy_.SetGroupedByChainring(grouped);
        emit Changed();
    });
    connect(column_, &QComboBox::activated, this, &SortControls::SortChosen);
    connect(order_, &QComboBox::activated, this, &SortControls::SortChosen);
    connect(table_.horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                SortShown(column, order);
                emit Changed();
            });
}

void SortControls::RefreshColumnNames() {
    // The titles on one line, as the table's source model writes them.
    const QAbstractItemModel& model = *proxy_.sourceModel();
    for (int column = 0; column < GearTableModel::ColumnCount; ++column)
        column_->setItemText(column,
                             model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

void SortControls::Restore(bool grouped, int column, Qt::SortOrder order) {
    grouped_->setChecked(grouped);
    proxy_.SetGroupedByChainring(grouped);
    table_.sortByColumn(column, order);
    SortShown(column, order);
}

bool SortControls::Grouped() const { return grouped_->isChecked(); }

int SortControls::Column() const { return table_.horizontalHeader()->sortIndicatorSection(); }

Qt::SortOrder SortControls::Order() const {
    return table_.horizontalHeader()->sortIndicatorOrder();
}

void SortControls::SortChosen() {
    table_.sortByColumn(column_->currentIndex(),
                        static_cast<Qt::SortOrder>(order_->currentData().toInt()));
}

void SortControls::SortShown(int column, Qt::SortOrder order) {
    column_->setCurrentIndex(column);
    order_->setCurrentIndex(order_->findData(static_cast<int>(order)));
}

}  // namespace velra::ui::gear
