#pragma once
// The drivetrains a search found, one row each with the figures the core
// worked out for it, written with the window's decimal separator; in the
// list of the nearest, what each misses and by how much.
#include "core/gear/find/find.h"
#include "core/gear/wording/find_rows.h"

#include <QAbstractTableModel>

#include <vector>

namespace velra::ui::gear {

class FindRowsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using Column = velra::gear::FoundColumns::Column;
    using enum velra::gear::FoundColumns::Column;

    explicit FindRowsModel(char separator) : separator_(separator) {}

    // The speeds are in `unit`, the unit the search was made in.
    void SetDrivetrains(std::vector<velra::gear::FoundDrivetrain> drivetrains,
                        velra::gear::SpeedUnit unit);
    const velra::gear::FoundDrivetrain& At(int row) const;

    // "1× 44 / 12s 10～51": what a drivetrain is made of.
    static QString Caption(const velra::gear::FoundDrivetrain& found, char separator);
    // The derailleur class that takes the drivetrain, as the find panel's
    // list of classes names it; what no class covers of a combination that
    // none takes ("キャパシティ 42 T に足りる種類なし"); "—" for a hub.
    static QString DerailleurText(const velra::gear::FoundDrivetrain& found);
    // "トップスピード 58.7 km/h（60 に 1.3 足りない）、…".
    static QString MissesText(const velra::gear::FoundDrivetrain& found,
                              velra::gear::SpeedUnit unit, char separator);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString Cell(const velra::gear::FoundDrivetrain& found, int column) const;

    char separator_;
    velra::gear::SpeedUnit unit_ = velra::gear::SpeedUnit::Kmh;
    std::vector<velra::gear::FoundDrivetrain> drivetrains_;
};

}  // namespace velra::ui::gear
