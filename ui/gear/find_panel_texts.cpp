// The find panel's texts: the derailleur classes, the uses, and the lines
// over the list saying what was found and how it is ranked.
#include "ui/gear/find_panel.h"

#include "core/gear/catalogue/derailleurs.h"
#include "ui/gear/texts.h"

#include <QStringList>

namespace velra::ui::gear {

namespace {

using velra::gear::DerailleurClass;

QString SpeedsText(const velra::gear::IntRange& speeds) {
    if (speeds.min == speeds.max) return Texts::tr("%1速").arg(speeds.min);
    return Texts::tr("%1～%2速").arg(speeds.min).arg(speeds.max);
}

QString DerailleurUseName(velra::gear::DerailleurUse use) {
    using velra::gear::DerailleurUse;
    switch (use) {
        case DerailleurUse::Road:
            return Texts::tr("ロード");
        case DerailleurUse::RoadTouring:
            return Texts::tr("ロード・ツーリング");
        case DerailleurUse::RoadGravel:
            return Texts::tr("ロード・グラベル");
        case DerailleurUse::Gravel:
            return Texts::tr("グラベル");
        case DerailleurUse::GravelMtbDerailleur:
            return Texts::tr("グラベル（MTB用ディレイラー）");
        case DerailleurUse::MtbGravel:
            return Texts::tr("MTB・グラベル");
        case DerailleurUse::Mtb:
            return Texts::tr("MTB");
        case DerailleurUse::MtbDownhill:
            return Texts::tr("MTB ダウンヒル");
        case DerailleurUse::MtbFreeride:
            return Texts::tr("MTB フリーライド");
    }
    return {};
}

QString FrontRingsText(velra::gear::FrontRings rings) {
    using velra::gear::FrontRings;
    switch (rings) {
        case FrontRings::One:
            return QStringLiteral("1×");
        case FrontRings::Two:
            return QStringLiteral("2×");
        case FrontRings::Three:
            return QStringLiteral("3×");
        case FrontRings::OneOrTwo:
            return QStringLiteral("1×/2×");
        case FrontRings::TwoOrThree:
            return QStringLiteral("2×/3×");
    }
    return {};
}

QString CageText(velra::gear::Cage cage) {
    using velra::gear::Cage;
    switch (cage) {
        case Cage::Short:
            return Texts::tr("ショートケージ");
        case Cage::Medium:
            return Texts::tr("ミドルケージ");
        case Cage::Long:
            return Texts::tr("ロングケージ");
        case Cage::OnlyOne:
            return {};
    }
    return {};
}

}  // namespace

QString FindPanel::DerailleurCaption(const DerailleurClass& d) {
    QStringList words{SpeedsText(d.speeds), DerailleurUseName(d.use), FrontRingsText(d.frontRings)};
    if (const QString cage = CageText(d.cage); !cage.isEmpty()) words << cage;
    if (d.generation == velra::gear::Generation::Earlier) words << Texts::tr("旧世代");
    if (d.generation == velra::gear::Generation::Later) words << Texts::tr("新世代");
    if (d.clutch) words << Texts::tr("クラッチ付き");
    // The limits that become the search's constraints, as the check takes
    // them (LimitsOf): the lower end of a rated range.
    QStringList limits;
    if (d.capacity) limits << Texts::tr("キャパシティ %1T").arg(*d.capacity);
    if (d.largestSprocketMax)
        limits << Texts::tr("最大スプロケット %1T").arg(d.largestSprocketMax->min);
    if (d.frontDifferenceMax) limits << Texts::tr("フロント歯数差 %1T").arg(*d.frontDifferenceMax);
    const QString caption = words.join(QLatin1Char(' '));
    if (limits.isEmpty()) return caption;
    return Texts::tr("%1（%2）", "a derailleur class, then its limits")
        .arg(caption, limits.join(Texts::tr("、")));
}

QString FindPanel::UseName(velra::gear::Use use) {
    switch (use) {
        case velra::gear::Use::Road:
            return Texts::tr("ロード");
        case velra::gear::Use::Gravel:
            return Texts::tr("グラベル");
        case velra::gear::Use::Mtb:
            return Texts::tr("MTB");
        case velra::gear::Use::Other:
            return Texts::tr("その他");
    }
    return {};
}

QString FindPanel::CountsText(const velra::gear::FindResult& result,
                              velra::gear::SpeedUnit unit) const {
    return Texts::tr("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち %5 通りが条件を満たします。")
        .arg(FigureText(result.climbSpeed, separator_), UnitText(unit),
             FigureText(result.neededRangePercent, separator_))
        .arg(result.candidates)
        .arg(result.qualifying);
}

QString FindPanel::RankingText(const velra::gear::FindResult& result) {
    if (result.candidates == 0)
        return Texts::tr("この指定に合う組み合わせはカタログにありません。");
    if (result.nearest)
        return Texts::tr(
            "条件を満たすものがないため、最も近い %n 通りを近い順に示します。"
            "満たさない条件とその差は右端の列にあります。",
            nullptr, static_cast<int>(result.drivetrains.size()));
    return Texts::tr(
        "並び順: 最大ステップの小さい順、次に必要なレンジを超える分の少ない順、"
        "次に歯数の合計の少ない順。");
}

QString FindPanel::ProblemText(const velra::gear::FindProblem& problem) {
    if (problem.kind == velra::gear::FindProblem::Kind::NoPedalling)
        return Texts::tr(
            "この登坂の出力ではペダルをこがないため、探せません。登坂タブの出力を確かめてください"
            "。");
    return Texts::tr("登坂タブと設定 A の入力を確かめてください。");
}

}  // namespace velra::ui::gear
