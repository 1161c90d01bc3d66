/*
 * Sorts the gear table model through a proxy that hands every comparison to the model's RowBefore,
 * along with the sorted column and a chainring-grouping flag, and changing that flag re-sorts the
 * rows.
 */
#include "ui/gear/gear_sort_proxy.h"

namespace velra::ui::gear {

GearSortProxy::GearSortProxy(GearTableModel& table, QObject* parent)
    : QSortFilterProxyModel(parent), table_(table) {
    setSourceModel(&table);
    // Equal values keep the ladder order of the source rows.
    setDynamicSortFilter(true);
}

void GearSortProxy::SetGroupedByChainring(bool grouped) {
    if (grouped == grouped_) return;
    grouped_ = grouped;
    // invalidate re-runs the sort with the new grouping; an unchanged flag returns early, so no
    // needless re-sort happens.
    invalidate();
}

QVariant GearSortProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool title = orientation == Qt::Horizontal &&
                       (role == Qt::DisplayRole || role == Qt::AccessibleTextRole);
    if (!title) return QSortFilterProxyModel::headerData(section, orientation, role);
    QString text =
        QSortFilterProxyModel::headerData(section, orientation, Qt::DisplayRole).toString();
    const qsizetype lastSpace = text.lastIndexOf(QLatin1Char(' '));
    // Only the display role breaks the title, at its last space, so "速度 (km/h)" becomes two lines;
    // a title with no space, or one only at the start (lastSpace 0), stays on one line.
    if (role == Qt::DisplayRole && lastSpace > 0) text[lastSpace] = QLatin1Char('\n');
    return text;
}

bool GearSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // The proxy passes source indices, so their rows index the model's table directly.
    return table_.RowBefore(left.row(), right.row(), left.column(), grouped_);
}

}  // namespace velra::ui::gear
