#include "ui/gear/find_rows_model.h"

#include "core/gear/catalogue/derailleurs.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/find_panel.h"
#include "ui/gear/texts.h"

#include <QStringList>

namespace velra::ui::gear {

namespace {

using velra::gear::FindConstraint;
using velra::gear::FoundDrivetrain;
using velra::gear::Shortfall;

QString Text(const std::optional<Decimal>& figure, char separator) {
    return figure ? FigureText(*figure, separator) : QStringLiteral("—");
}

QString Text(const std::optional<int>& count) {
    return count ? QString::number(*count) : QStringLiteral("—");
}

// A speed limit is kept in thousandths as typed; shown as the rider wrote it.
QString Shortest(Decimal figure, char separator) {
    return FigureText(WithoutTrailingZeros(figure), separator);
}

// A derailleur's limit missed, named as the fit panel names the same check
// and with its teeth written as the panel writes them.
QString TeethOverText(FitItem item, const QString& value, const QString& limit, const QString& by) {
    return Tr("%1 %2 T（%3 T を %4 T 超える）").arg(FitItemName(item), value, limit, by);
}

QString ShortfallText(const Shortfall& s, velra::gear::SpeedUnit unit, char separator) {
    const QString value = FigureText(s.value, separator);
    const QString limit = Shortest(s.limit, separator);
    const QString by = Shortest(s.by, separator);
    switch (s.constraint) {
        case FindConstraint::ClimbCadence:
            return Tr("登坂 %1 rpm（%2 rpm に %3 足りない）").arg(value, limit, by);
        case FindConstraint::TopSpeed:
            return Tr("最高速 %1 %2（%3 に %4 足りない）").arg(value, UnitText(unit), limit, by);
        case FindConstraint::LargestStep:
            return Tr("最大ステップ %1 %（%2 % を %3 超える）").arg(value, limit, by);
        case FindConstraint::Capacity:
            return TeethOverText(FitItem::Capacity, value, limit, by);
        case FindConstraint::LargestSprocket:
            return TeethOverText(FitItem::LargestSprocket, value, limit, by);
        case FindConstraint::FrontDifference:
            return TeethOverText(FitItem::FrontDifference, value, limit, by);
    }
    return {};
}

// The uses of a combination's parts, each once: the crankset's, where it
// has one of its own, then the cassette's.
QString UsesText(const velra::gear::Uncovered& uncovered) {
    QStringList uses;
    for (const std::optional<velra::gear::Use>& use :
         {uncovered.cranksetUse, uncovered.cassetteUse}) {
        if (!use) continue;
        const QString name = FindPanel::UseName(*use);
        if (!uses.contains(name)) uses << name;
    }
    return uses.join(Tr("、"));
}

QString UncoveredText(const velra::gear::Uncovered& uncovered) {
    using velra::gear::ClassCheck;
    const int figure = uncovered.figure;
    switch (uncovered.check) {
        case ClassCheck::Speeds:
            return Tr("%1速に合う種類なし").arg(figure);
        case ClassCheck::Use:
            return Tr("用途（%1）に合う種類なし").arg(UsesText(uncovered));
        case ClassCheck::Rings:
            return Tr("チェーンリング %1 枚に合う種類なし").arg(figure);
        case ClassCheck::LargestSprocket:
            return Tr("最大スプロケット %1 T に合う種類なし").arg(figure);
        case ClassCheck::Capacity:
            return Tr("キャパシティ %1 T に足りる種類なし").arg(figure);
        case ClassCheck::FrontDifference:
            return Tr("前の歯数差 %1 T に合う種類なし").arg(figure);
    }
    return {};
}

}  // namespace

QString FindRowsModel::DerailleurText(const FoundDrivetrain& found) {
    if (found.derailleurClass)
        return DerailleurClassCaption(
            velra::gear::DerailleurClasses()[static_cast<std::size_t>(*found.derailleurClass)]);
    if (found.uncovered) return UncoveredText(*found.uncovered);
    return QStringLiteral("—");
}

QString FindRowsModel::Caption(const FoundDrivetrain& found, char separator) {
    QStringList parts;
    const velra::gear::Setup& setup = found.setup;
    if (found.crankset)
        parts << ToQString(velra::gear::Label(*found.crankset));
    else if (found.hub)
        parts << QStringLiteral("%1×%2").arg(setup.chainrings.front()).arg(setup.sprockets.front());
    else
        parts << QStringLiteral("1× %1").arg(setup.chainrings.front());
    if (found.cassette) parts << ToQString(velra::gear::Label(*found.cassette));
    if (found.hub) parts << ToQString(velra::gear::Label(*found.hub, separator));
    return parts.join(QStringLiteral(" / "));
}

QString FindRowsModel::MissesText(const FoundDrivetrain& found, velra::gear::SpeedUnit unit,
                                  char separator) {
    QStringList misses;
    for (const Shortfall& s : found.shortfalls) misses << ShortfallText(s, unit, separator);
    return misses.join(Tr("、"));
}

void FindRowsModel::SetDrivetrains(std::vector<FoundDrivetrain> drivetrains,
                                   velra::gear::SpeedUnit unit) {
    beginResetModel();
    drivetrains_ = std::move(drivetrains);
    unit_ = unit;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, TopSpeed, TopSpeed);
}

const FoundDrivetrain& FindRowsModel::At(int row) const {
    return drivetrains_.at(static_cast<std::size_t>(row));
}

int FindRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(drivetrains_.size());
}

int FindRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString FindRowsModel::Cell(const FoundDrivetrain& found, int column) const {
    const velra::gear::ShownFigures& f = found.figures;
    switch (column) {
        case Drivetrain:
            return Caption(found, separator_);
        case ClimbCadence:
            return FigureText(f.climbCadence, separator_);
        case TopSpeed:
            return FigureText(f.topSpeed, separator_);
        case Range:
            return FigureText(f.rangePercent, separator_);
        case LargestStep:
            return Text(f.largestStep, separator_);
        case MeanStep:
            return Text(f.meanStep, separator_);
        case DistinctGears:
            return QString::number(f.distinctGears);
        case Capacity:
            return Text(f.capacityNeeded);
        case ChainLinks:
            return Text(f.chainLinks);
        case Derailleur:
            return DerailleurText(found);
        case Misses:
            return MissesText(found, unit_, separator_);
        default:
            return {};
    }
}

QVariant FindRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const FoundDrivetrain& found = At(index.row());
    if (role == Qt::DisplayRole) return Cell(found, index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool words = index.column() == Drivetrain || index.column() == Derailleur ||
                           index.column() == Misses;
        return QVariant::fromValue(words ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant FindRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case Drivetrain:
            return Tr("ドライブトレイン");
        case ClimbCadence:
            return Tr("登坂の最も軽いギア (rpm)");
        case TopSpeed:
            return Tr("最高速 (%1)").arg(UnitText(unit_));
        case Range:
            return Tr("レンジ (%)");
        case LargestStep:
            return Tr("最大ステップ (%)");
        case MeanStep:
            return Tr("平均ステップ (%)");
        case DistinctGears:
            return Tr("実質段数");
        case Capacity:
            return Tr("必要キャパシティ (T)");
        case ChainLinks:
            return Tr("チェーン (リンク)");
        case Derailleur:
            return Tr("リアディレイラー");
        case Misses:
            return Tr("満たさない条件");
        default:
            return {};
    }
}

}  // namespace velra::ui::gear
