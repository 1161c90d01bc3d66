// The fit panel's words, from the catalogue in the window's language: a file of
// their own beside texts.cpp, which is long enough.
#include "core/gear/wording/problems.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

namespace {

using velra::gear::FitField;

QString FitValue(FitField field, int value, char separator) {
    return ToQString(velra::gear::FitValueText(field, value, separator));
}

QString UseText(velra::gear::DerailleurUse use) {
    using enum velra::gear::DerailleurUse;
    switch (use) {
        case Road:
            return Tr("ロード");
        case RoadTouring:
            return Tr("ロード・ツーリング");
        case RoadGravel:
            return Tr("ロード・グラベル");
        case Gravel:
            return Tr("グラベル");
        case GravelMtbDerailleur:
            return Tr("グラベル（MTB 用ディレイラー）");
        case MtbGravel:
            return Tr("MTB・グラベル");
        case Mtb:
            return Tr("MTB");
        case MtbDownhill:
            return Tr("MTB ダウンヒル");
        case MtbFreeride:
            return Tr("MTB フリーライド");
        case GravelRoad:
            return Tr("グラベル・ロード");
        case RoadGravelMtb:
            return Tr("ロード・グラベル・MTB");
    }
    return {};
}

QString FrontText(velra::gear::FrontRings rings) {
    using enum velra::gear::FrontRings;
    switch (rings) {
        case One:
            return QStringLiteral("1×");
        case Two:
            return QStringLiteral("2×");
        case Three:
            return QStringLiteral("3×");
        case OneOrTwo:
            return QStringLiteral("1×/2×");
        case TwoOrThree:
            return QStringLiteral("2×/3×");
    }
    return {};
}

QString CageText(velra::gear::Cage cage) {
    using enum velra::gear::Cage;
    switch (cage) {
        case Short:
            return Tr("ショートケージ");
        case Medium:
            return Tr("ミディアムケージ");
        case Long:
            return Tr("ロングケージ");
        case OnlyOne:
            return Tr("ケージ1種");
        case Standard:
            return Tr("スタンダードケージ");
        case WideRange:
            return Tr("ワイドレンジケージ");
    }
    return {};
}

QString CheckText(FitItem item, const velra::gear::LimitCheck& check) {
    return Tr("%1 %2 T / 上限 %3 T: %4")
        .arg(FitItemName(item))
        .arg(check.needed)
        .arg(check.limit)
        .arg(FitVerdict(check));
}

// "チェーン（公式）: 110 リンク": a figure after its name.
QString NamedLine(FitItem item, const QString& figure) {
    return Tr("%1: %2").arg(FitItemName(item), figure);
}

QString LinksText(int links) { return Tr("%1 リンク").arg(links); }

}  // namespace

QString FitProblemText(const velra::gear::FitProblem& problem, char separator) {
    return ToQString(velra::gear::FitProblemText(problem, separator, WindowLanguage()));
}

QString NumberProblemText(std::optional<NumberProblem> reading, int decimals,
                          const QString& valid) {
    return ToQString(
        velra::gear::NumberProblemText(reading, decimals, ToUtf8(valid), WindowLanguage()));
}

QString DerailleurClassCaption(const velra::gear::DerailleurClass& derailleur) {
    const QString speeds =
        derailleur.speeds.min == derailleur.speeds.max
            ? Tr("%1速").arg(derailleur.speeds.min)
            : Tr("%1～%2速").arg(derailleur.speeds.min).arg(derailleur.speeds.max);
    QString kind = QStringLiteral("%1 %2 %3")
                       .arg(speeds, UseText(derailleur.use), FrontText(derailleur.frontRings));
    kind += Tr("、%1").arg(CageText(derailleur.cage));
    using enum velra::gear::Generation;
    if (derailleur.generation == Earlier) kind += Tr("（前期）");
    if (derailleur.generation == Later) kind += Tr("（後期）");
    if (derailleur.clutch) kind += Tr("、クラッチ付き");
    if (derailleur.frameMounted) kind += Tr("、フレーム直付け");
    QStringList limits;
    if (const auto& sprocket = derailleur.largestSprocketMax) {
        const QString teeth =
            sprocket->min == sprocket->max
                ? QString::number(sprocket->max)
                : QString::number(sprocket->min) + RangeDash() + QString::number(sprocket->max);
        // A class that works only down to a largest sprocket says so; one
        // made for a single cassette names its sprocket.
        const std::optional<int>& least = derailleur.largestSprocketMin;
        if (!least)
            limits << Tr("スプロケット ≤ %1 T").arg(teeth);
        else if (*least == sprocket->max)
            limits << Tr("スプロケット %1 T").arg(teeth);
        else
            limits << Tr("スプロケット %1～%2 T").arg(*least).arg(teeth);
    }
    if (derailleur.capacity) limits << Tr("キャパシティ %1 T").arg(*derailleur.capacity);
    if (derailleur.frontDifferenceMax)
        limits << Tr("前の歯数差 ≤ %1 T").arg(*derailleur.frontDifferenceMax);
    QString caption = Tr("%1: %2").arg(kind, limits.join(Tr("、")));
    if (derailleur.typical) caption += Tr("（目安）");
    return caption;
}

QString FitItemName(FitItem item) {
    switch (item) {
        case FitItem::WrapChain:
            return Tr("チェーン（巻き付け法）");
        case FitItem::FormulaChain:
            return Tr("チェーン（公式）");
        case FitItem::ShortestChain:
            return Tr("最短のチェーン");
        case FitItem::CapacityNeeded:
            return Tr("必要なキャパシティ");
        case FitItem::Capacity:
            return Tr("キャパシティ");
        case FitItem::LargestSprocket:
            return Tr("最大スプロケット");
        case FitItem::FrontDifference:
            return Tr("前の歯数差");
        case FitItem::SkidPatches:
            return Tr("スキッドパッチ");
    }
    return {};
}

QString FitVerdict(const velra::gear::LimitCheck& check) {
    return check.fits ? Tr("収まる") : Tr("%1 T 超過").arg(check.overBy);
}

QStringList FitFigureLines(const velra::gear::FitFigures& figures, char separator) {
    QStringList lines;
    if (figures.wrap) lines << NamedLine(FitItem::WrapChain, LinksText(figures.wrap->links));
    if (figures.formula)
        lines << NamedLine(FitItem::FormulaChain, LinksText(figures.formula->links));
    if (const auto& chain = figures.singleSpeed) {
        const QString move = FitValue(FitField::Chainstay, chain->axleMoveTenthMm, separator);
        lines << NamedLine(FitItem::ShortestChain,
                           Tr("%1（後ろ軸を %2 mm 後ろへ）").arg(LinksText(chain->links), move));
    }
    if (figures.capacityNeeded && !(figures.derailleur && figures.derailleur->capacity))
        lines << NamedLine(FitItem::CapacityNeeded, Tr("%1 T").arg(*figures.capacityNeeded));
    if (const auto& fit = figures.derailleur) {
        if (fit->capacity) lines << CheckText(FitItem::Capacity, *fit->capacity);
        if (fit->largestSprocket)
            lines << CheckText(FitItem::LargestSprocket, *fit->largestSprocket);
        if (fit->frontDifference)
            lines << CheckText(FitItem::FrontDifference, *fit->frontDifference);
    }
    if (const auto& skid = figures.skid)
        lines << NamedLine(
            FitItem::SkidPatches,
            Tr("%1 か所（左右どちらの足でも %2 か所）").arg(skid->single).arg(skid->ambidextrous));
    return lines;
}

QString FitLine(const QString& name, const velra::gear::FitFigures& figures, char separator) {
    return QStringLiteral("%1: %2").arg(
        name, FitFigureLines(figures, separator).join(QStringLiteral(" / ")));
}

QStringList FitComparisonLines(const velra::gear::FitFigures& a, const velra::gear::FitFigures& b) {
    const auto capacity = [](const velra::gear::FitFigures& figures) {
        return figures.capacityNeeded ? Tr("%1 T").arg(*figures.capacityNeeded) : Tr("なし");
    };
    return {Tr("チェーン: A %1 / B %2")
                .arg(LinksText(velra::gear::ChainLinks(a)), LinksText(velra::gear::ChainLinks(b))),
            Tr("必要なキャパシティ: A %1 / B %2").arg(capacity(a), capacity(b))};
}

}  // namespace velra::ui::gear
