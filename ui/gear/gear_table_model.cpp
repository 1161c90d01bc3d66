/*
 * Presents a gear table as a flat Qt table model whose rows follow the table's own row order,
 * handing cell texts, column titles and row ordering to core functions. SetTable resets the model
 * and clears both the highlights and the climb cadences, so cadences must be set again after each
 * new table. SetHighlighted, SetClimb and SetStale only re-emit dataChanged over the cells they
 * affect. Highlighted rows draw black on yellow, and stale figures draw in the palette's disabled
 * text colour.
 */
#include "ui/gear/gear_table_model.h"
#include "core/gear/view/order.h"
#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace velra::ui::gear {

namespace {

using velra::gear::GearRow;

}  // namespace

void GearTableModel::SetTable(velra::gear::GearTable table, velra::gear::SpeedUnit unit) {
    beginResetModel();
    table_ = std::move(table);
    highlighted_.clear();
    climb_.clear();
    const bool unitChanged = unit != unit_;
    unit_ = unit;
    endResetModel();
    // Only the speed column's title depends on unit_, so only a changed unit re-announces that one
    // header section.
    if (unitChanged) emit headerDataChanged(Qt::Horizontal, Speed, Speed);
}

void GearTableModel::SetHighlighted(std::vector<int> rows) {
    highlighted_ = std::move(rows);
    // Highlighting changes the background and foreground of every cell, hence the full range; an
    // empty table emits nothing, because index(-1, …) is invalid.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void GearTableModel::SetClimb(std::vector<velra::gear::GearCadence> cadences) {
    climb_ = std::move(cadences);
    // Cadences appear only in the climb cadence column, so only that column is refreshed.
    if (rowCount() > 0)
        emit dataChanged(index(0, ClimbCadence), index(rowCount() - 1, ClimbCadence));
}

void GearTableModel::SetStale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int GearTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int GearTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString GearTableModel::MarksText(const GearRow& row) {
    return ToQString(velra::gear::MarksText(row, WindowLanguage()));
}

QString GearTableModel::DisplayText(const GearRow& row, int column) const {
    return ToQString(velra::gear::CellText(row, static_cast<Column>(column), ClimbOf(row),
                                           separator_, WindowLanguage()));
}

bool GearTableModel::RowBefore(int left, int right, int column, bool groupedByChainring) const {
    const GearRow& a = table_.rows[static_cast<std::size_t>(left)];
    const GearRow& b = table_.rows[static_cast<std::size_t>(right)];
    return velra::gear::RowBefore(a, ClimbOf(a), b, ClimbOf(b), static_cast<Column>(column),
                                  groupedByChainring);
}

const velra::gear::GearCadence* GearTableModel::ClimbOf(const GearRow& row) const {
    // Gets the row's position by pointer difference from the vector's start, so `row` must belong
    // to table_.rows. Rows beyond climb_ get nullptr: with three cadences, the fourth row (index
    // 3) has none, and an empty climb_ gives none to every row.
    const auto index = static_cast<std::size_t>(&row - table_.rows.data());
    return index < climb_.size() ? &climb_[index] : nullptr;
}

bool GearTableModel::Highlighted(int row) const {
    // Linear search, repeated for each role request of each cell.
    return std::find(highlighted_.begin(), highlighted_.end(), row) != highlighted_.end();
}

QVariant GearTableModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range indices yield an empty variant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const GearRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return DisplayText(row, index.column());
        case HighlightRole:
            return Highlighted(index.row());
        case Qt::TextAlignmentRole:
            // The marks are text and align left; the figures align right so their digits line up.
            return static_cast<int>(index.column() == Marks ? Qt::AlignLeft | Qt::AlignVCenter
                                                            : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return Highlighted(index.row()) ? QVariant(QBrush(QColor(255, 226, 122))) : QVariant();
        case Qt::ForegroundRole:
            // A highlight wins over staleness, so a stale highlighted row stays black on yellow
            // rather than greyed.
            if (Highlighted(index.row())) return QBrush(Qt::black);
            if (stale_)
                return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
            return {};
        default:
            return {};
    }
}

QVariant GearTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The row header names each gear, for the display role only.
        if (role != Qt::DisplayRole || section < 0 || section >= rowCount()) return {};
        return GearName(table_.rows[static_cast<std::size_t>(section)]);
    }
    if (section < 0 || section >= ColumnCount) return {};
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(
                velra::gear::ColumnTitle(static_cast<Column>(section), unit_, WindowLanguage()));
        case Qt::ToolTipRole:
            return ToQString(
                velra::gear::ColumnTip(static_cast<Column>(section), WindowLanguage()));
        default:
            return {};
    }
}

}  // namespace velra::ui::gear
