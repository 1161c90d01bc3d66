#pragma once
// The drivetrains a search found as a list shows them, in a language: its
// columns' titles and each cell's text with the figures the core worked out,
// written with the separator asked for; in the list of the nearest, what
// each misses and by how much. The window's list, the command line's find
// and the web page show these.
#include "core/gear/find/find.h"
#include "core/gear/setup.h"
#include "core/gear/texts/language.h"

#include <string>

namespace velra::gear {

// Numbered from 0 without a scope of their own, as the toolkit's models
// number columns by int. The misses' column only for the nearest.
struct FoundColumns {
    enum Column : int {
        Drivetrain,
        ClimbCadence,
        TopSpeed,
        Range,
        LargestStep,
        MeanStep,
        DistinctGears,
        Capacity,
        ChainLinks,
        Derailleur,
        Misses,
        ColumnCount
    };
};

// The speeds are in `unit`, the unit the search was made in.
std::string FoundColumnTitle(FoundColumns::Column column, SpeedUnit unit, Language language);
// A figure the drivetrain lacks (a hub's steps, the chain without a
// chainstay) is "—".
std::string FoundCellText(const FoundDrivetrain& found, FoundColumns::Column column, SpeedUnit unit,
                          char separator, Language language);

// "1× 44 / 12s 10～51": what a drivetrain is made of.
std::string DrivetrainCaption(const FoundDrivetrain& found, char separator);
// The derailleur class that takes the drivetrain, as the fit's list of
// classes names it; what no class covers of a combination that none takes
// ("キャパシティ 42 T に足りる種類なし"); "—" for a hub.
std::string FoundDerailleurText(const FoundDrivetrain& found, Language language);
// "トップスピード 58.7 km/h（60 に 1.3 足りない）、…".
std::string FoundMissesText(const FoundDrivetrain& found, SpeedUnit unit, char separator,
                            Language language);

}  // namespace velra::gear
