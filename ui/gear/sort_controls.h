#pragma once
// The gear table's sort controls: grouping by chainring, the column and the
// order. They show the table's sort order however it was chosen, by a
// header click or by the lists, so that the keyboard reaches every sort.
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
    void Restore(bool grouped, int column, Qt::SortOrder order);

    bool Grouped() const;
    int Column() const;
    Qt::SortOrder Order() const;

  signals:
    // The grouping or the sort order changed.
    void Changed();

  private:
    void SortChosen();
    void SortShown(int column, Qt::SortOrder order);

    QTableView& table_;
    GearSortProxy& proxy_;
    QCheckBox* grouped_ = nullptr;
    QComboBox* column_ = nullptr;
    QComboBox* order_ = nullptr;
};

}  // namespace velra::ui::gear
