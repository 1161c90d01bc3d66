#pragma once
// The find panel's words in a language: the uses it filters by, the lines
// over its list saying what was found and how it is ranked, and why nothing
// could be looked for. The window's panel, the command line's find and the
// web page show these.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/find/find.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup.h"
#include "core/gear/texts/language.h"

#include <string>

namespace velra::gear {

// "ロード", "その他": a use as the filter and the list name it.
std::string UseName(Use use, Language language);

// "登坂 8.4 km/h、必要なレンジ 420 %。…": the climb's speed and the range
// needed, and how many of the combinations qualify, with those that no
// derailleur class takes counted where there are any.
std::string FindCountsText(const FindResult& result, SpeedUnit unit, char separator,
                           Language language);
// How the list is ranked, or why it is empty or lists the nearest.
std::string FindRankingText(const FindResult& result, Language language);

// Why nothing can be found for a climb that is not pedalled at the power
// given, as the find panel says it and the command line refuses the power.
std::string NoPedallingText(Language language);
// What the rider should look at when the inputs cannot be searched with.
std::string FindProblemText(const FindProblem& problem, Language language);

}  // namespace velra::gear
