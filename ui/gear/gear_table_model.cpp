#include "ui/gear/gear_table_model.h"
#include "ui/gear/texts.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace velra::ui::gear {

namespace {

using velra::gear::GearRow;

// Titles carry their units ("%1" is the speed's); the ratio column says how
// it is rounded.
QString ColumnTitle(int column) {
    switch (column) {
        case GearTableModel::Chainring:
            return Tr("チェーンリング (T)");
        case GearTableModel::Sprocket:
            return Tr("スプロケット (T)");
        case GearTableModel::Ratio:
            return Tr("ギア比");
        case GearTableModel::GearInches:
            return Tr("ギアインチ (in)");
        case GearTableModel::Development:
            return Tr("展開 (m)");
        case GearTableModel::GainRatio:
            return Tr("ゲインレシオ");
        case GearTableModel::Speed:
            return Tr("速度 (%1)");
        case GearTableModel::Cadence:
            return Tr("ケイデンス (rpm)");
        case GearTableModel::Step:
            return Tr("ステップ (%)");
        case GearTableModel::ClimbCadence:
            return Tr("登坂ケイデンス");
        case GearTableModel::Marks:
            return Tr("マーク");
    }
    return {};
}

QString ColumnTip(int column) {
    switch (column) {
        case GearTableModel::Chainring:
            return Tr("チェーンリングの歯数");
        case GearTableModel::Sprocket:
            return Tr("スプロケットの歯数");
        case GearTableModel::Ratio:
            return Tr(
                "チェーンリング ÷ スプロケット (内装変速ではそのギアの比を掛けた値)。小数第2"
                "位に四捨五入して表示します。ほかの数値と並べ替えは丸める前の比によります。");
        case GearTableModel::GearInches:
            return Tr("ギア比 × 車輪の直径 (インチ)");
        case GearTableModel::Development:
            return Tr("クランク1回転で進む距離");
        case GearTableModel::GainRatio:
            return Tr("車輪の半径 ÷ クランク長 × ギア比");
        case GearTableModel::Speed:
            return Tr("設定したケイデンスでの速度");
        case GearTableModel::Cadence:
            return Tr("設定した速度に必要なケイデンス");
        case GearTableModel::Step:
            return Tr("同じチェーンリングで1段重いギアまでの差");
        case GearTableModel::ClimbCadence:
            return Tr("登坂の条件で出る速度でのケイデンス (rpm)。帯内: 快適なケイデンスの範囲");
        case GearTableModel::Marks:
            return Tr("重複: 2 % 以内に別のギアがある / クロス: たすき掛け");
    }
    return {};
}

}  // namespace

void GearTableModel::SetTable(velra::gear::GearTable table, velra::gear::SpeedUnit unit) {
    beginResetModel();
    table_ = std::move(table);
    highlighted_.clear();
    climb_.clear();
    const bool unitChanged = unit != unit_;
    unit_ = unit;
    endResetModel();
    if (unitChanged) emit headerDataChanged(Qt::Horizontal, Speed, Speed);
}

void GearTableModel::SetHighlighted(std::vector<int> rows) {
    highlighted_ = std::move(rows);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void GearTableModel::SetClimb(std::vector<velra::gear::GearCadence> cadences) {
    climb_ = std::move(cadences);
    if (rowCount() > 0)
        emit dataChanged(index(0, ClimbCadence), index(rowCount() - 1, ClimbCadence));
}

int GearTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int GearTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString GearTableModel::MarksText(const GearRow& row) {
    QStringList marks;
    if (row.nearDuplicate) marks << Tr("重複", "a row's mark");
    if (row.crossChained) marks << Tr("クロス", "a row's mark");
    return marks.join(QLatin1Char(' '));
}

QString GearTableModel::DisplayText(const GearRow& row, int column) const {
    switch (column) {
        case Chainring:
            return QString::number(row.chainring);
        case Sprocket:
            return QString::number(row.sprocket);
        case Ratio:
            return FigureText(row.shownRatio, separator_);
        case GearInches:
            return FigureText(row.gearInches, separator_);
        case Development:
            return FigureText(row.development, separator_);
        case GainRatio:
            return FigureText(row.gainRatio, separator_);
        case Speed:
            return FigureText(row.speed, separator_);
        case Cadence:
            return FigureText(row.cadence, separator_);
        case Step:
            return row.step ? FigureText(*row.step, separator_) : QString();
        case Marks:
            return MarksText(row);
        case ClimbCadence: {
            const auto* climb = ClimbOf(row);
            if (!climb) return {};
            return climb->inBand ? Tr("%1 帯内").arg(FigureText(climb->rpm, separator_))
                                 : FigureText(climb->rpm, separator_);
        }
    }
    return {};
}

QVariant GearTableModel::SortValue(const GearRow& row, int column) const {
    switch (column) {
        case Chainring:
            return row.chainring;
        case Sprocket:
            return row.sprocket;
        case Ratio:
            // The exact ratio: two gears shown alike still sort apart.
            return row.ratio;
        case GearInches:
            return row.gearInches.value();
        case Development:
            return row.development.value();
        case GainRatio:
            return row.gainRatio.value();
        case Speed:
            return row.speed.value();
        case Cadence:
            return row.cadence.value();
        case Step:
            // The hardest gear of a ring has no step; it sorts before all others.
            return row.step ? row.step->value() : -1.0;
        case Marks:
            return DisplayText(row, column);
        case ClimbCadence: {
            // Rows without a cadence sort before all others.
            const auto* climb = ClimbOf(row);
            return climb ? climb->rpm.value() : -1.0;
        }
    }
    return {};
}

const velra::gear::GearCadence* GearTableModel::ClimbOf(const GearRow& row) const {
    const auto index = static_cast<std::size_t>(&row - table_.rows.data());
    return index < climb_.size() ? &climb_[index] : nullptr;
}

bool GearTableModel::Highlighted(int row) const {
    return std::find(highlighted_.begin(), highlighted_.end(), row) != highlighted_.end();
}

QVariant GearTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const GearRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return DisplayText(row, index.column());
        case SortRole:
            return SortValue(row, index.column());
        case HighlightRole:
            return Highlighted(index.row());
        case Qt::TextAlignmentRole:
            return static_cast<int>(index.column() == Marks ? Qt::AlignLeft | Qt::AlignVCenter
                                                            : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return Highlighted(index.row()) ? QVariant(QBrush(QColor(255, 226, 122))) : QVariant();
        case Qt::ForegroundRole:
            return Highlighted(index.row()) ? QVariant(QBrush(Qt::black)) : QVariant();
        default:
            return {};
    }
}

QVariant GearTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= rowCount()) return {};
        return GearName(table_.rows[static_cast<std::size_t>(section)]);
    }
    if (section < 0 || section >= ColumnCount) return {};
    switch (role) {
        case Qt::DisplayRole: {
            const QString title = ColumnTitle(section);
            return section == Speed ? title.arg(UnitText(unit_)) : title;
        }
        case Qt::ToolTipRole:
            return ColumnTip(section);
        default:
            return {};
    }
}

}  // namespace velra::ui::gear
