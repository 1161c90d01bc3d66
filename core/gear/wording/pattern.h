#pragma once
// The shift pattern as the rider reads it: its titles, the front shift
// that lands on a rung, and why a set-up has no pattern. A rung is named
// as the table names its gear (GearName, table.h).
#include "core/gear/pattern/pattern.h"
#include "core/gear/texts/language.h"

#include <string>

namespace velra::gear {

// "変速パターン": the pattern's title in the window, the export and print.
std::string PatternTitle(Language language);
// The title of the column that names the front shifts.
std::string FrontShiftTitle(Language language);

// The front shift that lands on `rung`, "34→50、リアを 2 段軽く"; empty for
// a rung reached by a rear shift.
std::string FrontShiftText(const ShiftPattern& pattern, int rung, Language language);

// A rung as the window, the command line, the export and print show it:
// its gear, ratio, step from the rung before (empty for the first) and the
// front shift that lands on it (empty for a rear shift), figures written
// with `separator`.
struct RungTexts {
    std::string gear;
    std::string ratio;
    std::string step;
    std::string frontShift;
};
RungTexts RungTextsOf(const ShiftPattern& pattern, int rung, char separator, Language language);

std::string RefusalText(PatternRefusal refusal, Language language);

}  // namespace velra::gear
