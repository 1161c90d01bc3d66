/*
 * Turns the climbing panel's enums and report into text in the language asked for. Each name is a
 * phrase looked up by Word; the answer sentence is chosen by the report's answer kind, and for a
 * set-up too hard for the band it is extended by the teeth it would need.
 */
#include "core/gear/wording/climb.h"

#include "core/gear/climb/field_units.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"
#include "core/gear/wording/table.h"

namespace velra::gear {

// Each input has its own phrase; a value outside the listed cases gives an empty string, as in the
// other switches here.
std::string ClimbFieldName(ClimbField field, Language language) {
    switch (field) {
        case ClimbField::Gradient:
            return std::string(Word("勾配", language));
        case ClimbField::Power:
            return std::string(Word("出力", language));
        case ClimbField::RiderMass:
            return std::string(Word("体重", language));
        case ClimbField::BikeMass:
            return std::string(Word("車体重量", language));
        case ClimbField::Cda:
            return std::string(Word("CdA", language));
        case ClimbField::Crr:
            return std::string(Word("Crr", language));
        case ClimbField::Altitude:
            return std::string(Word("標高", language));
        case ClimbField::Temperature:
            return std::string(Word("気温", language));
        case ClimbField::HeadWind:
            return std::string(Word("向かい風", language));
        case ClimbField::CadenceLow:
            return std::string(Word("ケイデンス下限", language));
        case ClimbField::CadenceHigh:
            return std::string(Word("ケイデンス上限", language));
    }
    return {};
}

std::string ClimbFieldSpokenName(ClimbField field, UnitSystem units, Language language) {
    // An input whose unit is kg reads as its name followed by (kg); an empty unit leaves the name
    // alone.
    const std::string_view unit = ShownUnit(field, units);
    const std::string name = ClimbFieldName(field, language);
    return unit.empty() ? name : Format(Word("%1 (%2)", language), {name, unit});
}

std::string PositionName(Position position, Language language) {
    switch (position) {
        case Position::Upright:
            return std::string(Word("上体を起こす", language));
        case Position::Hoods:
            return std::string(Word("ブラケット", language));
        case Position::Drops:
            return std::string(Word("下ハンドル", language));
        case Position::AeroBars:
            return std::string(Word("エアロバー", language));
    }
    return {};
}

std::string SurfaceName(Surface surface, Language language) {
    switch (surface) {
        case Surface::RacingTyreSmoothAsphalt:
            return std::string(Word("レース用タイヤ・平滑な舗装", language));
        case Surface::RoadTyre:
            return std::string(Word("ロード用タイヤ", language));
        case Surface::Gravel:
            return std::string(Word("グラベル", language));
        case Surface::OffRoad:
            return std::string(Word("オフロード", language));
    }
    return {};
}

std::string BandText(BandPlace place, Language language) {
    switch (place) {
        case BandPlace::Below:
            return std::string(Word("帯より低い", language));
        case BandPlace::Inside:
            return std::string(Word("帯内", language));
        case BandPlace::Above:
            return std::string(Word("帯より高い", language));
    }
    return {};
}

std::string CustomValueName(Language language) { return std::string(Word("数値で指定", language)); }

std::string ClimbSpeedText(const ClimbReport& report, SpeedUnit unit, char separator,
                           Language language) {
    // The speed is the report's own figure in the unit; only the separator and unit symbol are
    // chosen here.
    return Format(Word("速度 %1 %2", language),
                  {DecimalText(report.speedInUnit, separator), UnitSymbol(unit)});
}

std::string ClimbAnswerText(const ClimbReport& report, SpeedUnit unit, char separator,
                            Language language) {
    // No answer gives an empty line.
    if (!report.answer) return {};
    const ClimbAnswer& answer = *report.answer;
    using Kind = ClimbAnswer::Kind;
    // Standing and NoPedallingNeeded name no gear, so they return before the gear is looked up.
    if (answer.kind == Kind::Standing) return std::string(Word("この出力では進めません", language));
    if (answer.kind == Kind::NoPedallingNeeded)
        return Format(Word("ペダルをこがなくても %1 %2 で進みます", language),
                      {DecimalText(report.speedInUnit, separator), UnitSymbol(unit)});
    // at() throws std::out_of_range should the answer's gear lie outside the report's gears.
    const GearCadence& gear = report.gears.at(static_cast<std::size_t>(answer.gear));
    // With a hub the name carries the hub gear: its teeth alone name every one.
    const std::string name = GearName(gear, language);
    const std::string rpm = DecimalText(gear.rpm, separator);
    // A best gear inside the band is called the fit; outside it, only the nearest, marked as
    // outside the band.
    if (answer.kind == Kind::BestGear)
        return gear.inBand ? Format(Word("%1 が最適: %2 rpm", language), {name, rpm})
                           : Format(Word("%1 が最も近い: %2 rpm（帯の外）", language), {name, rpm});
    // Every remaining kind starts from this sentence: even the easiest gear turns below the band.
    const std::string below =
        Format(Word("最も軽い %1 でも %2 rpm で帯より低い", language), {name, rpm});
    // The needs are added by which teeth counts the answer holds: a rear sprocket at least this
    // large, a chainring at most this large, or either.
    if (answer.sprocketNeeded && answer.chainringNeeded)
        return Format(Word("%1。リア %2T 以上かフロント %3T 以下が必要です", language),
                      {below, std::to_string(*answer.sprocketNeeded),
                       std::to_string(*answer.chainringNeeded)});
    if (answer.sprocketNeeded)
        return Format(Word("%1。リア %2T 以上が必要です", language),
                      {below, std::to_string(*answer.sprocketNeeded)});
    if (answer.chainringNeeded)
        return Format(Word("%1。フロント %2T 以下が必要です", language),
                      {below, std::to_string(*answer.chainringNeeded)});
    // Neither count is known: the sentence says the band cannot be reached with the teeth
    // available.
    return Format(Word("%1。選べる歯数では帯に届きません", language), {below});
}

}  // namespace velra::gear
