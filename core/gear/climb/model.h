#pragma once
// Climbing: the steady-state road-cycling power model of Martin, Milliken,
// Cobb, McFadden and Coggan (J. Appl. Biomech. 14(3), 1998), the air it is
// evaluated in, and the speed a rider holds at a power.
#include "core/gear/climb/inputs.h"
#include "core/gear/table/ratio.h"

#include <cstdint>

namespace velra::gear {

// Constants of the power model.
inline constexpr double kGravity = 9.81;                  // m/s²
inline constexpr double kWheelRotationDragArea = 0.0044;  // Fw, m²
inline constexpr double kChainEfficiency = 0.976;         // Ec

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

    friend bool operator==(const ClimbSpeed&, const ClimbSpeed&) = default;
};

// Speeds are found to this precision.
inline constexpr double kSpeedToleranceMs = 1e-9;

// The ground speed at which the model needs `powerW` (≥ 0). For a positive
// power the speed is unique; the solve is bracketed and always ends.
ClimbSpeed SpeedForPower(const Ride& ride, double powerW);

// Pedal revolutions per minute in a gear of `ratio` (hub included) at a
// ground speed.
double CadenceRpm(double metresPerSecond, const GearRatio& ratio, int circumferenceMm);

}  // namespace velra::gear
