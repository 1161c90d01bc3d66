#pragma once
// The climbing panel's words in a language: its inputs' names, the names of
// its presets and bands, and its answer with its figures written with the
// separator asked for. The window's panel and the web page show these.
#include "core/gear/climb/inputs.h"
#include "core/gear/climb/report.h"
#include "core/gear/setup.h"
#include "core/gear/texts/language.h"

#include <string>

namespace velra::gear {

// "勾配", "ケイデンス下限": an input as a plain name, without a key.
std::string ClimbFieldName(ClimbField field, Language language);
// The name with its unit in `units`, as a screen reader says the input:
// "体重 (kg)"; the name alone for an input without a unit.
std::string ClimbFieldSpokenName(ClimbField field, UnitSystem units, Language language);

std::string PositionName(Position position, Language language);
std::string SurfaceName(Surface surface, Language language);
// "帯内": where a cadence lies against the comfortable band.
std::string BandText(BandPlace place, Language language);
// The preset lists' last choice: a figure typed instead of a preset.
std::string CustomValueName(Language language);

// "速度 8.4 km/h": the speed the climb is ridden at.
std::string ClimbSpeedText(const ClimbReport& report, SpeedUnit unit, char separator,
                           Language language);
// The answer in one line: the gear that suits, the nearest, or what the
// set-up lacks to come within the band; empty without an answer.
std::string ClimbAnswerText(const ClimbReport& report, SpeedUnit unit, char separator,
                            Language language);

}  // namespace velra::gear
