#pragma once
// The climbing panel's inputs: the presets of drag area and rolling
// resistance, each input's valid range, their check, which names the first
// input out of range as a problem for the window to word, and their texts.
#include "core/common/decimal.h"
#include "core/gear/units.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velra::gear {

// Typical drag areas by riding position and rolling-resistance coefficients
// by tyre and surface.
enum class Position : std::uint8_t { Upright, Hoods, Drops, AeroBars };
enum class Surface : std::uint8_t { RacingTyreSmoothAsphalt, RoadTyre, Gravel, OffRoad };

struct CdaPreset {
    Position position;
    double cdaM2;
};
struct CrrPreset {
    Surface surface;
    double crr;
};

inline constexpr std::array<CdaPreset, 4> kCdaPresets{{
    {Position::Upright, 0.55},
    {Position::Hoods, 0.32},
    {Position::Drops, 0.28},
    {Position::AeroBars, 0.23},
}};
inline constexpr std::array<CrrPreset, 4> kCrrPresets{{
    {Surface::RacingTyreSmoothAsphalt, 0.003},
    {Surface::RoadTyre, 0.004},
    {Surface::Gravel, 0.008},
    {Surface::OffRoad, 0.012},
}};

constexpr double CdaOf(Position position) {
    for (const auto& preset : kCdaPresets)
        if (preset.position == position) return preset.cdaM2;
    return 0;
}
constexpr double CrrOf(Surface surface) {
    for (const auto& preset : kCrrPresets)
        if (preset.surface == surface) return preset.crr;
    return 0;
}

// What the rider enters. Defaults are those the panel starts with.
struct ClimbInputs {
    double gradientPercent = 6;
    double powerW = 200;
    double riderMassKg = 70;
    double bikeMassKg = 9;
    double cdaM2 = CdaOf(Position::Hoods);
    double crr = CrrOf(Surface::RoadTyre);
    double altitudeM = 0;
    double temperatureC = 15;
    // Wind along the road in m/s, as weather reports give it; head wind positive.
    double headWindMs = 0;
    double cadenceLowRpm = 70;
    double cadenceHighRpm = 100;

    friend bool operator==(const ClimbInputs&, const ClimbInputs&) = default;
};

enum class ClimbField : std::uint8_t {
    Gradient,
    Power,
    RiderMass,
    BikeMass,
    Cda,
    Crr,
    Altitude,
    Temperature,
    HeadWind,
    CadenceLow,
    CadenceHigh,
};

// The valid range of one input and how it is written in SI, the model's
// units and the metric ones (field_units.h has the imperial ones).
struct ClimbFieldRange {
    ClimbField field;
    double ClimbInputs::*member;
    std::string_view key;  // for settings and files
    double min;
    double max;
    int decimals;           // the precision a metric input may have
    std::string_view unit;  // empty for plain coefficients
};

// In the order of ClimbField, which is the order of the panel.
inline constexpr std::array<ClimbFieldRange, 11> kClimbFieldRanges{{
    {ClimbField::Gradient, &ClimbInputs::gradientPercent, "gradientPercent", -20, 30, 1, "%"},
    {ClimbField::Power, &ClimbInputs::powerW, "powerW", 0, 2000, 0, "W"},
    {ClimbField::RiderMass, &ClimbInputs::riderMassKg, "riderMassKg", 20, 200, 1, "kg"},
    {ClimbField::BikeMass, &ClimbInputs::bikeMassKg, "bikeMassKg", 3, 50, 1, "kg"},
    {ClimbField::Cda, &ClimbInputs::cdaM2, "cdaM2", 0.1, 1.2, 3, "m²"},
    {ClimbField::Crr, &ClimbInputs::crr, "crr", 0.001, 0.05, 4, ""},
    {ClimbField::Altitude, &ClimbInputs::altitudeM, "altitudeM", -500, 5000, 0, "m"},
    {ClimbField::Temperature, &ClimbInputs::temperatureC, "temperatureC", -30, 50, 0, "°C"},
    {ClimbField::HeadWind, &ClimbInputs::headWindMs, "headWindMs", -20, 20, 1, "m/s"},
    {ClimbField::CadenceLow, &ClimbInputs::cadenceLowRpm, "cadenceLowRpm", 30, 200, 0, "rpm"},
    {ClimbField::CadenceHigh, &ClimbInputs::cadenceHighRpm, "cadenceHighRpm", 30, 200, 0, "rpm"},
}};

constexpr const ClimbFieldRange& RangeOf(ClimbField field) {
    return kClimbFieldRanges.at(static_cast<std::size_t>(field));
}

// An input the model cannot take: which one and what is wrong with it. Its
// valid range is RangeShown(field, units) (field_units.h); the window words
// it.
struct ClimbProblem {
    enum class Kind : std::uint8_t {
        OutOfRange,
        BandNotAboveLow,  // the band's upper end is not above its lower end
        Unreadable,       // the field's typed text is no number of the field: see `reading`
    };
    ClimbField field;
    Kind kind;
    // For Kind::Unreadable: why the text is not a number of the field.
    NumberProblem reading = NumberProblem::NotANumber;
    // The units the field was typed in; a file's values are SI, metric.
    UnitSystem units = UnitSystem::Metric;

    friend bool operator==(const ClimbProblem&, const ClimbProblem&) = default;
};

// The first problem in the panel's order; nothing when every input is usable.
// A value that is not a number (NaN) is out of range.
std::optional<ClimbProblem> Validate(const ClimbInputs& inputs);

// A field's typed text: its value, or why it has none.
struct ClimbFieldValue {
    double value = 0;
    std::optional<ClimbProblem> problem{};

    friend bool operator==(const ClimbFieldValue&, const ClimbFieldValue&) = default;
};

// Reads the text of a field, typed in the field's unit of `units`, with
// `separator` or "." as the decimal mark, to the field's shown decimals,
// and checks it against the field's range in that unit alone (the band's
// order is Validate's). The value is SI: "165" lb is 74.84 kg. A number too
// large to read is out of range.
ClimbFieldValue ReadClimbField(ClimbField field, std::string_view text, char separator,
                               UnitSystem units);

// An SI value within its field's range as the field shows it in `units`,
// to the shown decimals with the zeros at their end dropped and `separator`
// before them: "6", "0,32", "0.004"; 70 kg as "154.3" lb.
std::string ClimbValueText(ClimbField field, double value, char separator, UnitSystem units);

}  // namespace velra::gear
