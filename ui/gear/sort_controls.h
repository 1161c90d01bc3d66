#pragma once
// The gear table's sort controls: grouping by chainring, the column and the
// order. They show the table's sort order however it was chosen, by a
// header click or by the lists, so that the keyboard reaches every sort.
#include "core/gear/state/actions.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QTableView;

namespace velra::ui::gear {

class GearSortProxy;

class SortControls : public QWidget {
    Q_OBJECT
  public:
    // `table` shows `proxy`, which sorts and groups.
    SortControls(QTableView& table, GearSortProxy& proxy, QWidget* parent);

    // The column list names the columns as the table's headers do, which
    // name the speed's unit.
    void RefreshColumnNames();
    // Orders the table and shows the order in the controls.
    void Show(const velra::gear::TableOrder& order);

  signals:
    // The rider grouped the table or sorted it, by a header or the lists.
    void Acted(const velra::gear::Action& action);

  private:
    // The order the table and the grouping box show now.
    velra::gear::TableOrder Shown() const;
    void SortChosen();
    void SortShown(int column, Qt::SortOrder order);

    QTableView& table_;
    GearSortProxy& proxy_;
    QCheckBox* grouped_ = nullptr;
    QComboBox* column_ = nullptr;
    QComboBox* order_ = nullptr;
};

}  // namespace velra::ui::gear
