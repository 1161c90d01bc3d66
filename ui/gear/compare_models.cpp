/*
 * Serves the comparison of set-ups A and B to Qt views as two read-only table models.
 * CompareGearsModel keeps both gear tables, the matches that pair each of B's rows with a row of
 * A, and B's climb cadences, and builds each cell from a match only when a view asks for it.
 * CompareSummaryModel keeps the summary lines with the climb line appended. Each setter replaces
 * everything inside a model reset, while SetStale only repaints: when stale, the foreground role
 * answers with the palette's disabled text colour.
 */
#include "ui/gear/compare_models.h"

#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace velra::ui::gear {

namespace {

// An absent figure shows as a dash, so a quantity that one set-up lacks still fills its cell.
QString Text(const std::optional<Decimal>& figure, char separator) {
    return figure ? FigureText(*figure, separator) : QStringLiteral("—");
}

QString QuantityName(velra::gear::CompareQuantity quantity) {
    using velra::gear::CompareQuantity;
    switch (quantity) {
        case CompareQuantity::LowestGearInches:
            return Tr("最も軽いギア (in)");
        case CompareQuantity::HighestGearInches:
            return Tr("最も重いギア (in)");
        case CompareQuantity::RangePercent:
            return Tr("レンジ (%)");
        case CompareQuantity::DistinctGears:
            return Tr("実質段数");
        case CompareQuantity::LargestStep:
            return Tr("最大ステップ (%)");
        case CompareQuantity::MeanStep:
            return Tr("平均ステップ (%)");
        case CompareQuantity::EasiestClimbCadence:
            return Tr("登坂で最も軽いギア (rpm)");
    }
    return {};
}

}  // namespace

void CompareGearsModel::SetComparison(velra::gear::GearTable a, velra::gear::GearTable b,
                                      std::vector<velra::gear::GearMatch> matches,
                                      std::vector<velra::gear::GearCadence> climbB) {
    // The reset brackets every move, so views drop their old indexes before the tables and matches
    // change; afterwards the rows are matches_ in its own order.
    beginResetModel();
    a_ = std::move(a);
    b_ = std::move(b);
    matches_ = std::move(matches);
    climbB_ = std::move(climbB);
    endResetModel();
}

void CompareGearsModel::SetStale(bool stale) {
    // An unchanged flag returns early; otherwise every cell is reported changed, because only the
    // foreground role depends on the flag.
    if (stale == stale_) return;
    stale_ = stale;
    // With no rows the range would start at row -1, so the signal is skipped.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// Comparison rows follow match order, and rowB is the source row in B's table. RowFor undoes this
// with a linear search and gives -1 when no match names rowB: with rowB values 2, 0, 1, RowOfB(1)
// is 0 and RowFor(2) is 0.
int CompareGearsModel::RowOfB(int row) const {
    return matches_[static_cast<std::size_t>(row)].rowB;
}

int CompareGearsModel::RowFor(int rowB) const {
    for (std::size_t i = 0; i < matches_.size(); ++i)
        if (matches_[i].rowB == rowB) return static_cast<int>(i);
    return -1;
}

int CompareGearsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

int CompareGearsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CompareGearsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Alignment and the stale colour apply to every cell and are checked before the display role;
    // any other role gets an empty variant.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && stale_)
        return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    if (role != Qt::DisplayRole) return {};
    const velra::gear::GearMatch& match = matches_[static_cast<std::size_t>(index.row())];
    // rowB and nearestA index b_ and a_, so the matches must belong to the tables that
    // SetComparison stores with them.
    const velra::gear::GearRow& b = b_.rows[static_cast<std::size_t>(match.rowB)];
    const velra::gear::GearRow& a = a_.rows[static_cast<std::size_t>(match.nearestA)];
    switch (index.column()) {
        case GearB:
            return GearName(b);
        case GearInchesB:
            return FigureText(b.gearInches, separator_);
        case ClimbB: {
            // climbB_ may be shorter than B's rows or empty; a row past its end passes nullptr to
            // CellText instead of a cadence.
            const auto rowB = static_cast<std::size_t>(match.rowB);
            return ToQString(velra::gear::CellText(b, velra::gear::TableColumns::ClimbCadence,
                                                   rowB < climbB_.size() ? &climbB_[rowB] : nullptr,
                                                   separator_, WindowLanguage()));
        }
        case NearestA:
            return GearName(a);
        case GearInchesA:
            return FigureText(a.gearInches, separator_);
        case Difference:
            return SignedText(match.differencePercent, separator_);
    }
    return {};
}

QVariant CompareGearsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case GearB:
            return Tr("B のギア");
        case GearInchesB:
            return Tr("B (in)");
        case ClimbB:
            return Tr("B 登坂ケイデンス");
        case NearestA:
            return Tr("近い A のギア");
        case GearInchesA:
            return Tr("A (in)");
        case Difference:
            return Tr("差 (%)");
    }
    return {};
}

void CompareSummaryModel::SetSummary(
    const std::array<velra::gear::CompareLine, velra::gear::kCompareQuantityCount>& lines,
    const velra::gear::CompareLine& climb) {
    beginResetModel();
    // The rows are the array's lines in order, then the climb line, so after the first call there
    // are always kCompareQuantityCount + 1 rows.
    lines_.assign(lines.begin(), lines.end());
    lines_.push_back(climb);
    endResetModel();
}

void CompareSummaryModel::SetStale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int CompareSummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int CompareSummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CompareSummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && stale_)
        return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    if (role != Qt::DisplayRole) return {};
    const velra::gear::CompareLine& line = lines_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case A:
            return Text(line.a, separator_);
        case B:
            return Text(line.b, separator_);
        case Difference:
            // The difference is optional on its own, apart from the two figures, and also falls
            // back to a dash.
            return line.difference ? SignedText(*line.difference, separator_) : QStringLiteral("—");
    }
    return {};
}

QVariant CompareSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Each row is named by its own line's quantity, not by its position.
    if (orientation == Qt::Vertical)
        return QuantityName(lines_.at(static_cast<std::size_t>(section)).quantity);
    switch (section) {
        case A:
            return QStringLiteral("A");
        case B:
            return QStringLiteral("B");
        case Difference:
            return Tr("差 (B − A)");
    }
    return {};
}

}  // namespace velra::ui::gear
