/*
 * Writes the fit panel's text. Private helpers turn the use, front-ring, cage and limit-check
 * values into words. DerailleurClassCaption builds a class's description (speeds, use, rings, cage
 * and extras) and then its limits after a colon. FitFigureLines appends one line per figure that
 * is present, in a fixed order, through two lambdas that share the output vector. FitLine joins
 * those lines into one, and FitComparisonLines sets two set-ups' chain and capacity side by side.
 */
#include "core/gear/wording/fit.h"

#include "core/gear/fit/inputs.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"

namespace velra::gear {

namespace {

// Each derailleur use maps to its own phrase. A value outside the enumerators gives an empty
// string.
std::string UseText(DerailleurUse use, Language language) {
    using enum DerailleurUse;
    switch (use) {
        case Road:
            return std::string(Word("ロード", language));
        case RoadTouring:
            return std::string(Word("ロード・ツーリング", language));
        case RoadGravel:
            return std::string(Word("ロード・グラベル", language));
        case Gravel:
            return std::string(Word("グラベル", language));
        case GravelMtbDerailleur:
            return std::string(Word("グラベル（MTB 用ディレイラー）", language));
        case MtbGravel:
            return std::string(Word("MTB・グラベル", language));
        case Mtb:
            return std::string(Word("MTB", language));
        case MtbDownhill:
            return std::string(Word("MTB ダウンヒル", language));
        case MtbFreeride:
            return std::string(Word("MTB フリーライド", language));
        case GravelRoad:
            return std::string(Word("グラベル・ロード", language));
        case RoadGravelMtb:
            return std::string(Word("ロード・グラベル・MTB", language));
    }
    return {};
}

// Ring counts are written the same way in every language, so this helper takes no language.
std::string FrontText(FrontRings rings) {
    using enum FrontRings;
    switch (rings) {
        case One:
            return "1×";
        case Two:
            return "2×";
        case Three:
            return "3×";
        case OneOrTwo:
            return "1×/2×";
        case TwoOrThree:
            return "2×/3×";
    }
    return {};
}

std::string CageText(Cage cage, Language language) {
    using enum Cage;
    switch (cage) {
        case Short:
            return std::string(Word("ショートケージ", language));
        case Medium:
            return std::string(Word("ミディアムケージ", language));
        case Long:
            return std::string(Word("ロングケージ", language));
        case OnlyOne:
            return std::string(Word("ケージ1種", language));
        case Standard:
            return std::string(Word("スタンダードケージ", language));
        case WideRange:
            return std::string(Word("ワイドレンジケージ", language));
    }
    return {};
}

// For example, a check with needed 41, limit 39, fits false and overBy 2 reads "キャパシティ 41 T / 上限
// 39 T: 2 T 超過".
std::string CheckText(FitItem item, const LimitCheck& check, Language language) {
    return Format(Word("%1 %2 T / 上限 %3 T: %4", language),
                  {FitItemName(item, language), std::to_string(check.needed),
                   std::to_string(check.limit), FitVerdict(check, language)});
}

// "チェーン（公式）: 110 リンク": a figure after its name.
std::string NamedLine(FitItem item, std::string_view figure, Language language) {
    return Format(Word("%1: %2", language), {FitItemName(item, language), figure});
}

std::string LinksText(int links, Language language) {
    return Format(Word("%1 リンク", language), {std::to_string(links)});
}

std::string TeethFigure(int teeth, Language language) {
    return Format(Word("%1 T", language), {std::to_string(teeth)});
}

}  // namespace

std::string DerailleurClassCaption(const DerailleurClass& derailleur, Language language) {
    // A single speed count shows one number, for example 11 and 11 gives "11速", while 10 to 12
    // gives "10～12速".
    const std::string speeds =
        derailleur.speeds.min == derailleur.speeds.max
            ? Format(Word("%1速", language), {std::to_string(derailleur.speeds.min)})
            : Format(Word("%1～%2速", language), {std::to_string(derailleur.speeds.min),
                                                  std::to_string(derailleur.speeds.max)});
    // Speeds, use and rings are separated by spaces. The cage and the extras below follow after
    // "、".
    std::string kind =
        speeds + ' ' + UseText(derailleur.use, language) + ' ' + FrontText(derailleur.frontRings);
    kind += Format(Word("、%1", language), {CageText(derailleur.cage, language)});
    using enum Generation;
    // Only these two generations add a suffix; any other generation adds nothing.
    if (derailleur.generation == Earlier) kind += Word("（前期）", language);
    if (derailleur.generation == Later) kind += Word("（後期）", language);
    if (derailleur.clutch) kind += Word("、クラッチ付き", language);
    if (derailleur.frameMounted) kind += Word("、フレーム直付け", language);
    std::vector<std::string> limits;
    if (const auto& sprocket = derailleur.largestSprocketMax) {
        // Collapses to one number when the range of largest sprockets is a single value, for
        // example 34 and 34 gives "34".
        const std::string teeth = sprocket->min == sprocket->max
                                      ? std::to_string(sprocket->max)
                                      : std::to_string(sprocket->min) + RangeDash(language) +
                                            std::to_string(sprocket->max);
        // A class that works only down to a largest sprocket says so; one
        // made for a single cassette names its sprocket.
        const std::optional<int>& least = derailleur.largestSprocketMin;
        // Three cases follow. With no lower bound the limit reads "≤". A lower bound equal to the
        // upper one names a single sprocket. Otherwise it reads as a span, for example least 50
        // with max 52 gives "スプロケット 50～52 T".
        if (!least)
            limits.push_back(Format(Word("スプロケット ≤ %1 T", language), {teeth}));
        else if (*least == sprocket->max)
            limits.push_back(Format(Word("スプロケット %1 T", language), {teeth}));
        else
            limits.push_back(
                Format(Word("スプロケット %1～%2 T", language), {std::to_string(*least), teeth}));
    }
    if (derailleur.capacity)
        limits.push_back(
            Format(Word("キャパシティ %1 T", language), {std::to_string(*derailleur.capacity)}));
    if (derailleur.frontDifferenceMax)
        limits.push_back(Format(Word("前の歯数差 ≤ %1 T", language),
                                {std::to_string(*derailleur.frontDifferenceMax)}));
    // The limits follow the description after a colon, separated by "、".
    std::string caption =
        Format(Word("%1: %2", language), {kind, Joined(limits, Word("、", language))});
    // The typical-figures mark goes after everything, limits included.
    if (derailleur.typical) caption += Word("（目安）", language);
    return caption;
}

std::string FitItemName(FitItem item, Language language) {
    switch (item) {
        case FitItem::WrapChain:
            return std::string(Word("チェーン（巻き付け法）", language));
        case FitItem::FormulaChain:
            return std::string(Word("チェーン（公式）", language));
        case FitItem::ShortestChain:
            return std::string(Word("最短のチェーン", language));
        case FitItem::CapacityNeeded:
            return std::string(Word("必要なキャパシティ", language));
        case FitItem::Capacity:
            return std::string(Word("キャパシティ", language));
        case FitItem::LargestSprocket:
            return std::string(Word("最大スプロケット", language));
        case FitItem::FrontDifference:
            return std::string(Word("前の歯数差", language));
        case FitItem::SkidPatches:
            return std::string(Word("スキッドパッチ", language));
    }
    return {};
}

std::string FitVerdict(const LimitCheck& check, Language language) {
    return check.fits ? std::string(Word("収まる", language))
                      : Format(Word("%1 T 超過", language), {std::to_string(check.overBy)});
}

std::vector<std::string> FitFigureLines(const FitFigures& figures, char separator,
                                        Language language) {
    std::vector<std::string> lines;
    // Both lambdas append to lines, so the order of the if statements below is the order of the
    // panel's lines.
    const auto named = [&lines, language](FitItem item, std::string_view figure) {
        lines.push_back(NamedLine(item, figure, language));
    };
    const auto checked = [&lines, language](FitItem item, const LimitCheck& check) {
        lines.push_back(CheckText(item, check, language));
    };
    if (figures.wrap) named(FitItem::WrapChain, LinksText(figures.wrap->links, language));
    if (figures.formula) named(FitItem::FormulaChain, LinksText(figures.formula->links, language));
    if (const auto& chain = figures.singleSpeed) {
        // The axle's move is kept in tenths of a millimetre and is written the same way the
        // chainstay field writes its values.
        const std::string move =
            FitValueText(FitField::Chainstay, chain->axleMoveTenthMm, separator);
        named(FitItem::ShortestChain, Format(Word("%1（後ろ軸を %2 mm 後ろへ）", language),
                                             {LinksText(chain->links, language), move}));
    }
    // Capacity needed is shown on its own only without a derailleur capacity check, because
    // CheckText already prints the needed teeth.
    if (figures.capacityNeeded && !(figures.derailleur && figures.derailleur->capacity))
        named(FitItem::CapacityNeeded, TeethFigure(*figures.capacityNeeded, language));
    if (const auto& fit = figures.derailleur) {
        // Each derailleur check is optional and shows only when the fit computed it.
        if (fit->capacity) checked(FitItem::Capacity, *fit->capacity);
        if (fit->largestSprocket) checked(FitItem::LargestSprocket, *fit->largestSprocket);
        if (fit->frontDifference) checked(FitItem::FrontDifference, *fit->frontDifference);
    }
    if (const auto& skid = figures.skid)
        named(FitItem::SkidPatches,
              Format(Word("%1 か所（左右どちらの足でも %2 か所）", language),
                     {std::to_string(skid->single), std::to_string(skid->ambidextrous)}));
    return lines;
}

std::string FitLine(std::string_view name, const FitFigures& figures, char separator,
                    Language language) {
    // The ": " and " / " separators are not translated.
    return std::string(name) + ": " + Joined(FitFigureLines(figures, separator, language), " / ");
}

std::vector<std::string> FitComparisonLines(const FitFigures& a, const FitFigures& b,
                                            Language language) {
    const auto capacity = [language](const FitFigures& figures) {
        // A set-up without a capacity figure shows the word for "none" rather than a blank.
        return figures.capacityNeeded ? TeethFigure(*figures.capacityNeeded, language)
                                      : std::string(Word("なし", language));
    };
    // ChainLinks picks each set-up's chain length, so A and B are compared on the same figure.
    return {Format(Word("チェーン: A %1 / B %2", language),
                   {LinksText(ChainLinks(a), language), LinksText(ChainLinks(b), language)}),
            Format(Word("必要なキャパシティ: A %1 / B %2", language), {capacity(a), capacity(b)})};
}

}  // namespace velra::gear
