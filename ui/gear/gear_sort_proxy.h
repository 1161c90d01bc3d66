#pragma once
// Sorting of the gear table: by any column's numeric value, optionally
// grouped by chainring first (smallest ring first in ascending order).
#include <QSortFilterProxyModel>

namespace velra::ui::gear {

class GearSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit GearSortProxy(QObject* parent = nullptr);

    void SetGroupedByChainring(bool grouped);
    bool GroupedByChainring() const { return grouped_; }

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    bool grouped_ = false;
};

}  // namespace velra::ui::gear
