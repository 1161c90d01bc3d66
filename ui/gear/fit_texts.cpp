// The fit panel's words, in the window's one translation context: a file of
// their own beside texts.cpp, which is long enough.
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

namespace velra::ui::gear {

namespace {

using velra::gear::FitField;

QString FitValue(FitField field, int value, char separator) {
    return ToQString(velra::gear::FitValueText(field, value, separator));
}

QString ReadingOf(NumberProblem reading, int decimals) {
    switch (reading) {
        case NumberProblem::Empty:
            return {};
        case NumberProblem::NotANumber:
            return decimals > 0 ? Texts::tr("数として読めません")
                                : Texts::tr("整数として読めません");
        case NumberProblem::TooManyDecimals:
            return decimals > 0 ? Texts::tr("小数は%n桁までです", nullptr, decimals)
                                : Texts::tr("小数は入力できません");
        case NumberProblem::TooLarge:
            return Texts::tr("桁が多すぎます");
    }
    return {};
}

QString UseText(velra::gear::DerailleurUse use) {
    using enum velra::gear::DerailleurUse;
    switch (use) {
        case Road:
            return Texts::tr("ロード");
        case RoadTouring:
            return Texts::tr("ロード・ツーリング");
        case RoadGravel:
            return Texts::tr("ロード・グラベル");
        case Gravel:
            return Texts::tr("グラベル");
        case GravelMtbDerailleur:
            return Texts::tr("グラベル（MTB 用ディレイラー）");
        case MtbGravel:
            return Texts::tr("MTB・グラベル");
        case Mtb:
            return Texts::tr("MTB");
        case MtbDownhill:
            return Texts::tr("MTB ダウンヒル");
        case MtbFreeride:
            return Texts::tr("MTB フリーライド");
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
            return Texts::tr("ショートケージ");
        case Medium:
            return Texts::tr("ミディアムケージ");
        case Long:
            return Texts::tr("ロングケージ");
        case OnlyOne:
            return Texts::tr("ケージ1種");
    }
    return {};
}

QString CheckText(FitItem item, const velra::gear::LimitCheck& check) {
    return Texts::tr("%1 %2 T / 上限 %3 T: %4")
        .arg(FitItemName(item))
        .arg(check.needed)
        .arg(check.limit)
        .arg(FitVerdict(check));
}

// "チェーン（公式）: 110 リンク": a figure after its name.
QString NamedLine(FitItem item, const QString& figure) {
    return Texts::tr("%1: %2").arg(FitItemName(item), figure);
}

QString LinksText(int links) { return Texts::tr("%1 リンク").arg(links); }

}  // namespace

QString FitProblemText(const velra::gear::FitProblem& problem, char separator) {
    const QString min = FitValue(problem.field, problem.valid.min, separator);
    const QString max = FitValue(problem.field, problem.valid.max, separator);
    QString valid;
    switch (problem.field) {
        case FitField::Chainstay:
            valid = Texts::tr("チェーンステー長は%1～%2 mmの範囲で入力してください").arg(min, max);
            break;
        case FitField::LargestSprocketMax:
            valid = Texts::tr("最大スプロケットは%1～%2 Tの範囲で入力してください").arg(min, max);
            break;
        case FitField::Capacity:
            valid = Texts::tr("キャパシティは%1～%2 Tの範囲で入力してください").arg(min, max);
            break;
        case FitField::DerailleurClass:
            valid = Texts::tr("ディレイラーの種類は%1～%2番のどれかにしてください").arg(min, max);
            break;
        case FitField::FrontDifferenceMax:
            valid = Texts::tr("前の歯数差の上限は%1～%2 Tの範囲で入力してください").arg(min, max);
            break;
        case FitField::Ring:
            valid = Texts::tr("チェーンリングの歯数は%1～%2の範囲で入力してください").arg(min, max);
            break;
        case FitField::Sprocket:
            valid = Texts::tr("スプロケットの歯数は%1～%2の範囲で入力してください").arg(min, max);
            break;
        case FitField::RingCount:
            valid = Texts::tr("チェーンリングの数は%1～%2の範囲で入力してください").arg(min, max);
            break;
        case FitField::SprocketCount:
            valid = Texts::tr("スプロケットの数は%1～%2の範囲で入力してください").arg(min, max);
            break;
    }
    const int decimals = problem.field == FitField::Chainstay ? velra::gear::kChainstayDecimals : 0;
    return NumberProblemText(problem.reading, decimals, valid);
}

QString NumberProblemText(std::optional<NumberProblem> reading, int decimals,
                          const QString& valid) {
    const QString reason = reading ? ReadingOf(*reading, decimals) : QString();
    if (reason.isEmpty()) return valid;
    return Texts::tr("%1。%2", "a reason, then what the field takes").arg(reason, valid);
}

QString DerailleurClassCaption(const velra::gear::DerailleurClass& derailleur) {
    const QString speeds =
        derailleur.speeds.min == derailleur.speeds.max
            ? Texts::tr("%1速").arg(derailleur.speeds.min)
            : Texts::tr("%1～%2速").arg(derailleur.speeds.min).arg(derailleur.speeds.max);
    QString kind = QStringLiteral("%1 %2 %3")
                       .arg(speeds, UseText(derailleur.use), FrontText(derailleur.frontRings));
    kind += Texts::tr("、%1").arg(CageText(derailleur.cage));
    using enum velra::gear::Generation;
    if (derailleur.generation == Earlier) kind += Texts::tr("（前期）");
    if (derailleur.generation == Later) kind += Texts::tr("（後期）");
    if (derailleur.clutch) kind += Texts::tr("、クラッチ付き");
    QStringList limits;
    if (const auto& sprocket = derailleur.largestSprocketMax) {
        const QString teeth =
            sprocket->min == sprocket->max
                ? QString::number(sprocket->max)
                : QString::number(sprocket->min) + RangeDash() + QString::number(sprocket->max);
        limits << Texts::tr("スプロケット ≤ %1 T").arg(teeth);
    }
    if (derailleur.capacity) limits << Texts::tr("キャパシティ %1 T").arg(*derailleur.capacity);
    if (derailleur.frontDifferenceMax)
        limits << Texts::tr("前の歯数差 ≤ %1 T").arg(*derailleur.frontDifferenceMax);
    QString caption = Texts::tr("%1: %2").arg(kind, limits.join(Texts::tr("、")));
    if (derailleur.typical) caption += Texts::tr("（目安）");
    return caption;
}

QString FitItemName(FitItem item) {
    switch (item) {
        case FitItem::WrapChain:
            return Texts::tr("チェーン（巻き付け法）");
        case FitItem::FormulaChain:
            return Texts::tr("チェーン（公式）");
        case FitItem::ShortestChain:
            return Texts::tr("最短のチェーン");
        case FitItem::CapacityNeeded:
            return Texts::tr("必要なキャパシティ");
        case FitItem::Capacity:
            return Texts::tr("キャパシティ");
        case FitItem::LargestSprocket:
            return Texts::tr("最大スプロケット");
        case FitItem::FrontDifference:
            return Texts::tr("前の歯数差");
        case FitItem::SkidPatches:
            return Texts::tr("スキッドパッチ");
    }
    return {};
}

QString FitVerdict(const velra::gear::LimitCheck& check) {
    return check.fits ? Texts::tr("収まる") : Texts::tr("%1 T 超過").arg(check.overBy);
}

QStringList FitFigureLines(const velra::gear::FitFigures& figures, char separator) {
    QStringList lines;
    if (figures.wrap) lines << NamedLine(FitItem::WrapChain, LinksText(figures.wrap->links));
    if (figures.formula)
        lines << NamedLine(FitItem::FormulaChain, LinksText(figures.formula->links));
    if (const auto& chain = figures.singleSpeed) {
        const QString move = FitValue(FitField::Chainstay, chain->axleMoveTenthMm, separator);
        lines << NamedLine(
            FitItem::ShortestChain,
            Texts::tr("%1（後ろ軸を %2 mm 後ろへ）").arg(LinksText(chain->links), move));
    }
    if (figures.capacityNeeded && !(figures.derailleur && figures.derailleur->capacity))
        lines << NamedLine(FitItem::CapacityNeeded, Texts::tr("%1 T").arg(*figures.capacityNeeded));
    if (const auto& fit = figures.derailleur) {
        if (fit->capacity) lines << CheckText(FitItem::Capacity, *fit->capacity);
        if (fit->largestSprocket)
            lines << CheckText(FitItem::LargestSprocket, *fit->largestSprocket);
        if (fit->frontDifference)
            lines << CheckText(FitItem::FrontDifference, *fit->frontDifference);
    }
    if (const auto& skid = figures.skid)
        lines << NamedLine(FitItem::SkidPatches, Texts::tr("%1 か所（左右どちらの足でも %2 か所）")
                                                     .arg(skid->single)
                                                     .arg(skid->ambidextrous));
    return lines;
}

QString FitLine(const QString& name, const velra::gear::FitFigures& figures, char separator) {
    return QStringLiteral("%1: %2").arg(
        name, FitFigureLines(figures, separator).join(QStringLiteral(" / ")));
}

QStringList FitComparisonLines(const velra::gear::FitFigures& a, const velra::gear::FitFigures& b) {
    const auto capacity = [](const velra::gear::FitFigures& figures) {
        return figures.capacityNeeded ? Texts::tr("%1 T").arg(*figures.capacityNeeded)
                                      : Texts::tr("なし");
    };
    return {Texts::tr("チェーン: A %1 / B %2")
                .arg(LinksText(velra::gear::ChainLinks(a)), LinksText(velra::gear::ChainLinks(b))),
            Texts::tr("必要なキャパシティ: A %1 / B %2").arg(capacity(a), capacity(b))};
}

}  // namespace velra::ui::gear
