/*
 * Serves a search's found drivetrains to a Qt table view as a flat list. SetDrivetrains replaces
 * the whole list and the speed unit at once. data and headerData then ask the core for each cell's
 * and column's words, in the window's language and with the separator given at construction. Rows
 * have no children, so any valid parent reports zero rows and columns.
 */
#include "ui/gear/find_rows_model.h"

#include "core/gear/wording/find_rows.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

QString FindRowsModel::DerailleurText(const velra::gear::FoundDrivetrain& found) {
    return ToQString(velra::gear::FoundDerailleurText(found, WindowLanguage()));
}

// Unlike the other texts, the caption takes no language: the core builds it from the drivetrain
// and the separator alone.
QString FindRowsModel::Caption(const velra::gear::FoundDrivetrain& found, char separator) {
    return ToQString(velra::gear::DrivetrainCaption(found, separator));
}

QString FindRowsModel::MissesText(const velra::gear::FoundDrivetrain& found,
                                  velra::gear::SpeedUnit unit, char separator) {
    return ToQString(velra::gear::FoundMissesText(found, unit, separator, WindowLanguage()));
}

void FindRowsModel::SetDrivetrains(std::vector<velra::gear::FoundDrivetrain> drivetrains,
                                   velra::gear::SpeedUnit unit) {
    // A full reset rather than row inserts, since both the row count and every cell may change.
    // The TopSpeed header is signalled afterwards because its title depends on unit_.
    beginResetModel();
    drivetrains_ = std::move(drivetrains);
    unit_ = unit;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, TopSpeed, TopSpeed);
}

const velra::gear::FoundDrivetrain& FindRowsModel::At(int row) const {
    // std::vector::at throws std::out_of_range for a row outside the list; a negative row cast to
    // size_t becomes huge and throws too.
    return drivetrains_.at(static_cast<std::size_t>(row));
}

int FindRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(drivetrains_.size());
}

int FindRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString FindRowsModel::Cell(const velra::gear::FoundDrivetrain& found, int column) const {
    return ToQString(velra::gear::FoundCellText(found, static_cast<Column>(column), unit_,
                                                separator_, WindowLanguage()));
}

QVariant FindRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const velra::gear::FoundDrivetrain& found = At(index.row());
    if (role == Qt::DisplayRole) return Cell(found, index.column());
    if (role == Qt::TextAlignmentRole) {
        // Columns holding words align left; the rest hold figures and align right, so their digits
        // line up.
        const bool words = index.column() == Drivetrain || index.column() == Derailleur ||
                           index.column() == Misses;
        return QVariant::fromValue(words ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant FindRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Vertical headers number rows from one: section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= ColumnCount) return {};
    return ToQString(
        velra::gear::FoundColumnTitle(static_cast<Column>(section), unit_, WindowLanguage()));
}

}  // namespace velra::ui::gear
