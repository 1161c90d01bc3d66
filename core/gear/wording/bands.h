#pragma once
// The cadence-band chart's words: its axis title and what each set-up's
// gears leave uncovered across the band, in the language asked for, figures
// written with the separator asked for.
#include "core/gear/chart/chart.h"
#include "core/gear/texts/language.h"

#include <string>
#include <vector>

namespace velra::gear {

// "速度 (km/h)、70～100 rpm": the speed axis and the band its bars span.
std::string BandAxisTitle(SpeedUnit unit, CadenceBand band, Language language);

// One sentence per gap of each set-up, slowest first, A's before B's and
// named "A: " / "B: " when there are two: "no gear between 23.1 and 24.8
// km/h at 70–100 rpm". A set-up without a gap gets one sentence saying what
// its gears cover. Ends are written to a tenth of the chart's unit; a gap
// whose ends round to the same tenth is narrower than the figures show and
// is not named. Nothing for a dot chart.
std::vector<std::string> BandCoverageTexts(const ChartGeometry& chart, char separator,
                                           Language language);

}  // namespace velra::gear
