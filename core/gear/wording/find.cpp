/*
 * Turns a search's outcome and its input problems into display text: each sentence is a Japanese
 * source phrase that Word looks up for the chosen language, and Format fills its numbered
 * placeholders. FindCountsText picks one of three sentences depending on whether any combinations
 * lack a fitting derailleur class and whether those were listed. FindRankingText picks one of
 * four: no candidates, no drivetrains left, nearest matches only, or the normal ranking. The
 * figures are written once with the caller's decimal separator.
 */
#include "core/gear/wording/find.h"

#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"

namespace velra::gear {

std::string UseName(Use use, Language language) {
    switch (use) {
        case Use::Road:
            return std::string(Word("ロード", language));
        case Use::Gravel:
            return std::string(Word("グラベル", language));
        case Use::Mtb:
            return std::string(Word("MTB", language));
        case Use::Other:
            return std::string(Word("その他", language));
    }
    // Reached only for a value outside the four enumerators, which yields an empty name.
    return {};
}

std::string FindCountsText(const FindResult& result, SpeedUnit unit, char separator,
                           Language language) {
    // Each figure is formatted once up front so that every branch below shows the same text.
    const std::string speed = DecimalText(result.climbSpeed, separator);
    const std::string range = DecimalText(result.neededRangePercent, separator);
    const std::string candidates = std::to_string(result.candidates);
    const std::string qualifying = std::to_string(result.qualifying);
    const std::string untaken = std::to_string(result.untaken);
    // With nothing left out, the sentence has no %6, so the untaken count is not passed.
    if (result.untaken == 0)
        return Format(
            Word("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち %5 通りが条件を満たします。",
                 language),
            {speed, UnitSymbol(unit), range, candidates, qualifying});
    // The untaken combinations appear in the list with a mark, so the sentence counts them as
    // included.
    if (result.untakenListed)
        return Format(
            Word("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち %5 通りが条件を満たします。"
                 "合うリアディレイラーの種類がない %6 通りも含め、印を付けて示します。",
                 language),
            {speed, UnitSymbol(unit), range, candidates, qualifying, untaken});
    // Here %6 comes before %5 in the sentence; the numbers, not the position in the sentence, pick
    // the argument. For example, with candidates 12, untaken 3 and qualifying 7 it reads "12
    // 通りのうち、…ない 3 通りを除き、7 通り…".
    return Format(
        Word("登坂 %1 %2、必要なレンジ %3 %。%4 通りのうち、合うリアディレイラーの種類がない "
             "%6 通りを除き、%5 通りが条件を満たします。",
             language),
        {speed, UnitSymbol(unit), range, candidates, qualifying, untaken});
}

std::string FindRankingText(const FindResult& result, Language language) {
    // Checked before the empty-list case, so an empty catalogue match gets its own sentence rather
    // than the derailleur one.
    if (result.candidates == 0)
        return std::string(Word("この指定に合う組み合わせはカタログにありません。", language));
    // Every combination left out: none can be built.
    if (result.drivetrains.empty())
        return std::string(
            Word("この指定の組み合わせには、合うリアディレイラーの種類がありません。", language));
    // Counted fills %n with the number of drivetrains actually listed, not with the number of
    // candidates.
    if (result.nearest)
        return Counted(
            "条件を満たすものがないため、最も近い %n 通りを近い順に示します。"
            "満たさない条件とその差は右端の列にあります。",
            static_cast<int>(result.drivetrains.size()), language);
    // The fixed sentence for an ordinary list of qualifying drivetrains.
    return std::string(
        Word("並び順: 最大ステップの小さい順、次に必要なレンジを超える分の少ない順、"
             "次に歯数の合計の少ない順。",
             language));
}

std::string NoPedallingText(Language language) {
    return std::string(Word("この登坂の出力ではペダルをこがないため、探せません", language));
}

std::string FindProblemText(const FindProblem& problem, Language language) {
    // Reuses NoPedallingText as %1, so this message and the find panel's notice share the same
    // wording.
    if (problem.kind == FindProblem::Kind::NoPedalling)
        return Format(Word("%1。登坂タブの出力を確かめてください。", language),
                      {NoPedallingText(language)});
    // Every other kind of problem gets the same generic pointer to the climb tab and set-up A.
    return std::string(Word("登坂タブと設定 A の入力を確かめてください。", language));
}

}  // namespace velra::gear
