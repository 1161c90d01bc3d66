#pragma once
// The comparison of set-ups A and B as item models over the core's
// comparison: one row per gear of B with the nearest gear of A, and the
// summary of both with their differences; figures with the window's decimal
// separator.
#include "core/gear/climb/report.h"
#include "core/gear/table/compare.h"

#include <QAbstractTableModel>

#include <array>
#include <optional>
#include <vector>

namespace velra::ui::gear {

class CompareGearsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { GearB, GearInchesB, ClimbB, NearestA, GearInchesA, Difference, ColumnCount };

    explicit CompareGearsModel(char separator) : separator_(separator) {}

    // `climbB`: each of B's gears' cadence on the climb, in B's table's
    // order; empty where the climb is not pedalled.
    void SetComparison(velra::gear::GearTable a, velra::gear::GearTable b,
                       std::vector<velra::gear::GearMatch> matches,
                       std::vector<velra::gear::GearCadence> climbB);

    // B's figures are its last valid set-up's: drawn greyed.
    void SetStale(bool stale);
    // The row of B's table that a comparison row stands for, and back.
    int RowOfB(int row) const;
    int RowFor(int rowB) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    char separator_;
    velra::gear::GearTable a_;
    velra::gear::GearTable b_;
    std::vector<velra::gear::GearMatch> matches_;
    std::vector<velra::gear::GearCadence> climbB_;
    bool stale_ = false;
};

class CompareSummaryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { A, B, Difference, ColumnCount };

    explicit CompareSummaryModel(char separator) : separator_(separator) {}

    // The tables' lines, then the climb's.
    void SetSummary(
        const std::array<velra::gear::CompareLine, velra::gear::kCompareQuantityCount>& lines,
        const velra::gear::CompareLine& climb);

    // The figures are the last valid set-ups': drawn greyed.
    void SetStale(bool stale);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    char separator_;
    bool stale_ = false;
    // Empty until the first comparison.
    std::vector<velra::gear::CompareLine> lines_;
};

}  // namespace velra::ui::gear
