#pragma once
// Sorting of the gear table by the core's rule: by any column's value,
// optionally grouped by chainring first (smallest ring first in ascending
// order).
#include "ui/gear/gear_table_model.h"

#include <QSortFilterProxyModel>

namespace velra::ui::gear {

class GearSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    // Orders `table`'s rows, which it takes as its source.
    explicit GearSortProxy(GearTableModel& table, QObject* parent = nullptr);

    void SetGroupedByChainring(bool grouped);
    bool GroupedByChainring() const { return grouped_; }

    // A column's title takes two lines in the window, its unit under its
    // name ("速度\n(km/h)"), so that each column is as narrow as its
    // figures and all of them fit beside the side panels. A screen reader
    // still hears the title on one line.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    const GearTableModel& table_;
    bool grouped_ = false;
};

}  // namespace velra::ui::gear
