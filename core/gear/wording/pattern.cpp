/*
 * Writes the shift pattern table's text: titles, each rung's cells, the note on a front shift that
 * lands on a rung, and why no pattern exists. RungTextsOf reads the rung by index and fills its
 * gear name, ratio, step and front shift note. FrontShiftText searches the pattern's front shifts
 * for one that ends at that rung.
 */
#include "core/gear/wording/pattern.h"

#include "core/gear/texts/words.h"
#include "core/gear/wording/table.h"

#include <algorithm>

namespace velra::gear {

std::string PatternTitle(Language language) {
    return std::string(Word("変速パターン", language));
}

std::string FrontShiftTitle(Language language) {
    return std::string(Word("フロント変速", language));
}

std::string FrontShiftText(const ShiftPattern& pattern, int rung, Language language) {
    // Takes the first front shift that lands on this rung. If there is none, the cell stays empty.
    const auto shift = std::find_if(pattern.frontShifts.begin(), pattern.frontShifts.end(),
                                    [rung](const FrontShift& s) { return s.toRung == rung; });
    if (shift == pattern.frontShifts.end()) return {};
    // Both rung indexes are cast and used without a check, so they must lie within rungs.
    const std::string from =
        std::to_string(pattern.rungs[static_cast<std::size_t>(shift->fromRung)].chainring);
    const std::string to =
        std::to_string(pattern.rungs[static_cast<std::size_t>(shift->toRung)].chainring);
    // With no rear shifts the note uses a separate sentence. Otherwise Counted fills %n before
    // Format fills the rings, for example 50→34 with 2 rear shifts reads "50→34、リアを 2 段軽く".
    if (shift->rearShifts == 0) return Format(Word("%1→%2、リアはそのまま", language), {from, to});
    return Format(Counted("%1→%2、リアを %n 段軽く", shift->rearShifts, language), {from, to});
}

RungTexts RungTextsOf(const ShiftPattern& pattern, int rung, char separator, Language language) {
    const PatternRung& at = pattern.rungs[static_cast<std::size_t>(rung)];
    // A rung without a step gets an empty cell, not "—".
    return {GearName(at, language), DecimalText(at.shownRatio, separator),
            at.step ? DecimalText(*at.step, separator) : std::string(),
            FrontShiftText(pattern, rung, language)};
}

// Each refusal reason maps to its own sentence. The first two share an opening and differ only in
// the set-up they describe.
std::string RefusalText(PatternRefusal refusal, Language language) {
    switch (refusal) {
        case PatternRefusal::OneRing:
            return std::string(Word("変速パターンは、チェーンリングが2枚か3枚の外装変速の設定に"
                                    "だけあります。この設定はチェーンリングが1枚です",
                                    language));
        case PatternRefusal::Hub:
            return std::string(Word("変速パターンは、チェーンリングが2枚か3枚の外装変速の設定に"
                                    "だけあります。この設定は内装変速です",
                                    language));
        case PatternRefusal::NoFrontShift:
            return std::string(Word("隣り合うチェーンリングの間に、リアを2段まで軽くしてより重いギ"
                                    "アに移れるフロント変速がありません（クロスのギアは使いません）",
                                    language));
    }
    return {};
}

}  // namespace velra::gear
