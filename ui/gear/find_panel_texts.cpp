// The find panel's texts, from the core's wording in the window's language.
#include "ui/gear/find_panel.h"

#include "core/gear/wording/find.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

// Each method here passes the window's language to the core's wording function and converts the
// UTF-8 result with ToQString; the words are all chosen in the core.
QString FindPanel::UseName(velra::gear::Use use) {
    return ToQString(velra::gear::UseName(use, WindowLanguage()));
}

QString FindPanel::CountsText(const velra::gear::FindResult& result, velra::gear::SpeedUnit unit,
                              char separator) {
    return ToQString(velra::gear::FindCountsText(result, unit, separator, WindowLanguage()));
}

QString FindPanel::RankingText(const velra::gear::FindResult& result) {
    return ToQString(velra::gear::FindRankingText(result, WindowLanguage()));
}

// A free function rather than a FindPanel member, and it takes no result: its text depends only on
// the language.
QString NoPedallingText() { return ToQString(velra::gear::NoPedallingText(WindowLanguage())); }

QString FindPanel::ProblemText(const velra::gear::FindProblem& problem) {
    return ToQString(velra::gear::FindProblemText(problem, WindowLanguage()));
}

}  // namespace velra::ui::gear
