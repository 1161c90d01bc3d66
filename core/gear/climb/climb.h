#pragma once
// Climbing: the steady-state road-cycling power model of Martin, Milliken,
// Cobb, McFadden and Coggan (J. Appl. Biomech. 14(3), 1998), the speed a
// rider holds at a power, and each gear's cadence at that speed.
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velra::gear {

// Constants of the power model.
inline constexpr double kGravity = 9.81;                  // m/s²
inline constexpr double kWheelRotationDragArea = 0.0044;  // Fw, m²
inline constexpr double kChainEfficiency = 0.976;         // Ec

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

// The valid range of one input and how it is written.
struct ClimbFieldRange {
    ClimbField field;
    double ClimbInputs::*member;
    std::string_view key;  // for settings and files
    double min;
    double max;
    int decimals;           // the precision an input may have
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
// valid range is RangeOf(field); the window words it.
struct ClimbProblem {
    enum class Kind : std::uint8_t {
        OutOfRange,
        BandNotAboveLow,  // the band's upper end is not above its lower end
    };
    ClimbField field;
    Kind kind;
};

// The first problem in the panel's order; nothing when every input is usable.
// A value that is not a number (NaN) is out of range.
std::optional<ClimbProblem> Validate(const ClimbInputs& inputs);

// Density of dry air in kg/m³: the pressure of the standard atmosphere at
// the altitude (barometric formula of the troposphere) at the air's actual
// temperature.
double AirDensity(double altitudeM, double temperatureC);

// The physical situation the model is evaluated in.
struct Ride {
    double gradient = 0;  // rise over run, 0.08 for 8 %
    double massKg = 0;    // rider and bicycle
    double cdaM2 = 0;
    double crr = 0;
    double airDensity = 0;  // kg/m³
    double headWindMs = 0;  // head wind positive
};

Ride RideOf(const ClimbInputs& inputs);

// The power at the pedals, in W, that holds a ground speed in m/s. The air
// speed (ground speed plus head wind) drives the drag; a tail wind faster
// than the rider pushes.
double PowerForSpeed(const Ride& ride, double groundSpeedMs);

enum class Motion : std::uint8_t {
    Pedalling,
    // Gravity or a tail wind alone carries the rider: at zero power the
    // speed is the one at which the resistances balance the push.
    NoPedallingNeeded,
    // Zero power and nothing pushing: no positive speed exists.
    Standing,
};

struct ClimbSpeed {
    Motion motion = Motion::Standing;
    double metresPerSecond = 0;
};

// Speeds are found to this precision.
inline constexpr double kSpeedToleranceMs = 1e-9;

// The ground speed at which the model needs `powerW` (≥ 0). For a positive
// power the speed is unique; the solve is bracketed and always ends.
ClimbSpeed SpeedForPower(const Ride& ride, double powerW);

// Pedal revolutions per minute in a gear at a ground speed.
double CadenceRpm(double metresPerSecond, int chainring, int sprocket, int circumferenceMm);

struct GearCadence {
    int chainring = 0;
    int sprocket = 0;
    Decimal rpm;  // 1 decimal
    bool inBand = false;
};

// The one-line answer.
struct ClimbAnswer {
    enum class Kind : std::uint8_t {
        BestGear,         // `gear` keeps the cadence closest to the band's middle
        NeedsEasierGear,  // even the easiest gear, `gear`, is below the band
        NoPedallingNeeded,
        Standing,
    };
    Kind kind = Kind::Standing;
    int gear = -1;  // index into the gears given, -1 for no gear
    // For NeedsEasierGear: the sprocket that, with the easiest gear's
    // chainring, lifts the cadence to the band (none above the largest
    // sprocket a set-up allows), and the chainring that does so with the
    // easiest gear's sprocket (none below the smallest).
    std::optional<int> sprocketNeeded;
    std::optional<int> chainringNeeded;
};

// Where a cadence lies against the band.
enum class BandPlace : std::uint8_t { Below, Inside, Above };

struct GradientRow {
    int gradientPercent = 0;
    Motion motion = Motion::Standing;
    Decimal speed;  // in the unit, 1 decimal
    // In the easiest gear, when pedalling.
    std::optional<Decimal> easiestRpm;
    // Of `easiestRpm`. Above the band the rider shifts to a harder gear: the
    // gradient is not too steep, which "outside the band" would suggest.
    BandPlace band = BandPlace::Below;
};

// The gradients of the small table, in per cent.
inline constexpr int kGradientTableFirst = 0;
inline constexpr int kGradientTableLast = 20;
inline constexpr int kGradientTableStep = 2;
inline constexpr int kGradientTableRows =
    (kGradientTableLast - kGradientTableFirst) / kGradientTableStep + 1;

struct ClimbReport {
    ClimbSpeed speed;
    Decimal speedInUnit;  // 1 decimal
    // One per gear given, in the same order; empty unless pedalling.
    std::vector<GearCadence> gears;
    // Empty only when pedalling with no gears given.
    std::optional<ClimbAnswer> answer;
    std::vector<GradientRow> gradients;
};

// `inputs` must be valid (see Validate); `gears` needs the chainring and
// sprocket of each row and may be empty.
ClimbReport ComputeClimb(const ClimbInputs& inputs, std::span<const GearRow> gears,
                         int circumferenceMm, SpeedUnit unit);

}  // namespace velra::gear
