/*
 * Writes each found drivetrain as a row of cells. FoundCellText switches on the column: figures
 * that are always present are written directly, optional ones become "—", the derailleur cell
 * names the fitting class or else what no class covers, and the misses cell joins one phrase per
 * shortfall. The helpers in the anonymous namespace render optional figures, speed limits,
 * shortfalls and uncovered checks. Derailleur limits take their names from the fit's wording so
 * that both panels name a check alike.
 */
#include "core/gear/wording/find_rows.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/find.h"
#include "core/gear/wording/fit.h"
#include "core/gear/wording/problems.h"

#include <algorithm>
#include <vector>

namespace velra::gear {

namespace {

// What a list shows where a drivetrain has no figure.
constexpr std::string_view kNone = "—";

// An absent figure shows as kNone rather than as an empty cell.
std::string Text(const std::optional<Decimal>& figure, char separator) {
    return figure ? DecimalText(*figure, separator) : std::string(kNone);
}

std::string Text(const std::optional<int>& count) {
    return count ? std::to_string(*count) : std::string(kNone);
}

// A speed limit is kept in thousandths as typed; shown as the rider wrote it.
std::string Shortest(Decimal figure, char separator) {
    return DecimalText(WithoutTrailingZeros(figure), separator);
}

// A derailleur's limit missed, named as the fit names the same check and
// with its teeth written as the fit writes them.
std::string TeethOverText(FitItem item, std::string_view value, std::string_view limit,
                          std::string_view by, Language language) {
    // Reuses FitItemName so the find list and the fit panel name the same check with the same
    // words.
    return Format(Word("%1 %2 T（%3 T を %4 T 超える）", language),
                  {FitItemName(item, language), value, limit, by});
}

std::string ShortfallText(const Shortfall& s, SpeedUnit unit, char separator, Language language) {
    // The value is the drivetrain's own figure. The limit and by come from the rider's typed
    // limit, so they are trimmed.
    const std::string value = DecimalText(s.value, separator);
    const std::string limit = Shortest(s.limit, separator);
    const std::string by = Shortest(s.by, separator);
    switch (s.constraint) {
        case FindConstraint::ClimbCadence:
            return Format(Word("登坂 %1 rpm（%2 rpm に %3 足りない）", language),
                          {value, limit, by});
        // Top speed is the only shortfall that carries a unit symbol, taken from the unit the
        // search was made in.
        case FindConstraint::TopSpeed:
            return Format(Word("最高速 %1 %2（%3 に %4 足りない）", language),
                          {value, UnitSymbol(unit), limit, by});
        // A largest step fails by exceeding its limit, so this phrase says "超える" where cadence and
        // speed say "足りない".
        case FindConstraint::LargestStep:
            return Format(Word("最大ステップ %1 %（%2 % を %3 超える）", language),
                          {value, limit, by});
        // The three derailleur limits share one wording, differing only in which fit item names
        // them.
        case FindConstraint::Capacity:
            return TeethOverText(FitItem::Capacity, value, limit, by, language);
        case FindConstraint::LargestSprocket:
            return TeethOverText(FitItem::LargestSprocket, value, limit, by, language);
        case FindConstraint::FrontDifference:
            return TeethOverText(FitItem::FrontDifference, value, limit, by, language);
    }
    // Reached only for a constraint outside the enumerators.
    return {};
}

// The uses of a combination's parts, each once: the crankset's, where it
// has one of its own, then the cassette's.
std::string UsesText(const Uncovered& uncovered, Language language) {
    // A use the two parts share is named once. For example, a gravel crankset with a gravel
    // cassette gives a single "グラベル". A missing use is skipped.
    std::vector<std::string> uses;
    for (const std::optional<Use>& use : {uncovered.cranksetUse, uncovered.cassetteUse}) {
        if (!use) continue;
        std::string name = UseName(*use, language);
        if (std::ranges::find(uses, name) == uses.end()) uses.push_back(std::move(name));
    }
    return Joined(uses, Word("、", language));
}

std::string UncoveredText(const Uncovered& uncovered, Language language) {
    // figure is the combination's number for the failed check. The use check ignores it and names
    // the parts' uses instead.
    const std::string figure = std::to_string(uncovered.figure);
    switch (uncovered.check) {
        case ClassCheck::Speeds:
            return Format(Word("%1速に合う種類なし", language), {figure});
        case ClassCheck::Use:
            return Format(Word("用途（%1）に合う種類なし", language),
                          {UsesText(uncovered, language)});
        case ClassCheck::Rings:
            return Format(Word("チェーンリング %1 枚に合う種類なし", language), {figure});
        case ClassCheck::LargestSprocket:
            return Format(Word("最大スプロケット %1 T に合う種類なし", language), {figure});
        case ClassCheck::Capacity:
            return Format(Word("キャパシティ %1 T に足りる種類なし", language), {figure});
        case ClassCheck::FrontDifference:
            return Format(Word("前の歯数差 %1 T に合う種類なし", language), {figure});
    }
    return {};
}

}  // namespace

// ColumnCount is the number of columns, not a column, so it falls through to an empty title.
std::string FoundColumnTitle(FoundColumns::Column column, SpeedUnit unit, Language language) {
    using enum FoundColumns::Column;
    switch (column) {
        case Drivetrain:
            return std::string(Word("ドライブトレイン", language));
        case ClimbCadence:
            return std::string(Word("登坂の最も軽いギア (rpm)", language));
        case TopSpeed:
            // Only the top speed title depends on the unit.
            return Format(Word("最高速 (%1)", language), {UnitSymbol(unit)});
        case Range:
            return std::string(Word("レンジ (%)", language));
        case LargestStep:
            return std::string(Word("最大ステップ (%)", language));
        case MeanStep:
            return std::string(Word("平均ステップ (%)", language));
        case DistinctGears:
            return std::string(Word("実質段数", language));
        case Capacity:
            return std::string(Word("必要キャパシティ (T)", language));
        case ChainLinks:
            return std::string(Word("チェーン (リンク)", language));
        case Derailleur:
            return std::string(Word("リアディレイラー", language));
        case Misses:
            return std::string(Word("満たさない条件", language));
        case ColumnCount:
            break;
    }
    return {};
}

std::string FoundCellText(const FoundDrivetrain& found, FoundColumns::Column column, SpeedUnit unit,
                          char separator, Language language) {
    using enum FoundColumns::Column;
    const ShownFigures& f = found.figures;
    switch (column) {
        case Drivetrain:
            // The caption does not depend on the language, only on the separator.
            return DrivetrainCaption(found, separator);
        case ClimbCadence:
            // Cadence, top speed and range are plain decimals here. Steps, capacity and chain
            // links are optional and may show "—".
            return DecimalText(f.climbCadence, separator);
        case TopSpeed:
            return DecimalText(f.topSpeed, separator);
        case Range:
            return DecimalText(f.rangePercent, separator);
        case LargestStep:
            return Text(f.largestStep, separator);
        case MeanStep:
            return Text(f.meanStep, separator);
        case DistinctGears:
            return std::to_string(f.distinctGears);
        case Capacity:
            return Text(f.capacityNeeded);
        case ChainLinks:
            return Text(f.chainLinks);
        case Derailleur:
            // This cell and the next take the language because their words are translated; the
            // figure cells above only need the separator.
            return FoundDerailleurText(found, language);
        case Misses:
            return FoundMissesText(found, unit, separator, language);
        case ColumnCount:
            break;
    }
    return {};
}

// The first part is the crankset's label if there is one. Otherwise a hub drivetrain shows its
// first chainring × first sprocket, and anything else shows "1× " and its first chainring. These
// branches read front(), so the set-up needs at least one chainring, and a hub also needs a
// sprocket. For example, with no crankset or hub and a 44 ring, the caption begins "1× 44".
std::string DrivetrainCaption(const FoundDrivetrain& found, char separator) {
    std::vector<std::string> parts;
    const Setup& setup = found.setup;
    if (found.crankset)
        parts.push_back(Label(*found.crankset));
    else if (found.hub)
        parts.push_back(std::to_string(setup.chainrings.front()) + "×" +
                        std::to_string(setup.sprockets.front()));
    else
        parts.push_back("1× " + std::to_string(setup.chainrings.front()));
    if (found.cassette) parts.push_back(Label(*found.cassette));
    if (found.hub) parts.push_back(Label(*found.hub, separator));
    return Joined(parts, " / ");
}

std::string FoundDerailleurText(const FoundDrivetrain& found, Language language) {
    // A matching class takes precedence over an uncovered reason. The class number indexes
    // DerailleurClasses() directly, so it must lie within that list.
    if (found.derailleurClass)
        return DerailleurClassCaption(
            DerailleurClasses()[static_cast<std::size_t>(*found.derailleurClass)], language);
    if (found.uncovered) return UncoveredText(*found.uncovered, language);
    // Shown when there is neither a class nor an uncovered reason.
    return std::string(kNone);
}

std::string FoundMissesText(const FoundDrivetrain& found, SpeedUnit unit, char separator,
                            Language language) {
    std::vector<std::string> misses;
    // One phrase per shortfall, in the order the search stored them.
    for (const Shortfall& s : found.shortfalls)
        misses.push_back(ShortfallText(s, unit, separator, language));
    return Joined(misses, Word("、", language));
}

}  // namespace velra::gear
