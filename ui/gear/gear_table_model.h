#pragma once
// The gear table as an item model: one row per gear of the core's table, in
// the core's ladder order. Display texts come from the core's figures, and a
// proxy orders the rows by the core's rule (RowBefore).
#include "core/gear/climb/report.h"
#include "core/gear/setup.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/figures.h"

#include <QAbstractTableModel>

#include <vector>

namespace velra::ui::gear {

class GearTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The core's columns, numbered as the view numbers them.
    using Column = velra::gear::TableColumns::Column;
    using enum velra::gear::TableColumns::Column;
    // True for the gears that the reverse look-up found.
    static constexpr int HighlightRole = Qt::UserRole;

    // Every figure takes `separator`, the window's decimal separator, which
    // is the main window's: both windows write their numbers alike.
    explicit GearTableModel(char separator) : separator_(separator) {}

    void SetTable(velra::gear::GearTable table, velra::gear::SpeedUnit unit);
    void SetHighlighted(std::vector<int> rows);
    // Each row's cadence at the climbing speed, in the rows' order; empty
    // when the rider is not pedalling. A new table clears it.
    void SetClimb(std::vector<velra::gear::GearCadence> cadences);
    // The table is the last valid set-up's while a field is refused: its
    // figures are drawn greyed, so that they never look current.
    void SetStale(bool stale);
    const velra::gear::GearTable& Table() const { return table_; }
    // The marks column's text of `row`, of this table or another.
    static QString MarksText(const velra::gear::GearRow& row);
    // Whether row `left` comes before row `right` in ascending order of
    // `column`, grouped by chainring first when asked.
    bool RowBefore(int left, int right, int column, bool groupedByChainring) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString DisplayText(const velra::gear::GearRow& row, int column) const;
    bool Highlighted(int row) const;
    const velra::gear::GearCadence* ClimbOf(const velra::gear::GearRow& row) const;

    char separator_;
    velra::gear::GearTable table_;
    velra::gear::SpeedUnit unit_ = velra::gear::SpeedUnit::Kmh;
    std::vector<int> highlighted_;
    std::vector<velra::gear::GearCadence> climb_;
    bool stale_ = false;
};

}  // namespace velra::ui::gear
