#include "core/gear/climb/model.h"

#include <cmath>

namespace velra::gear {
namespace {

// The troposphere of the standard atmosphere (1976) and its dry air.
constexpr double kSeaLevelPressurePa = 101325;
constexpr double kSeaLevelTemperatureK = 288.15;
constexpr double kLapseRateKPerM = 0.0065;         // per geopotential metre
constexpr double kStandardGravity = 9.80665;       // m/s², the atmosphere's own
constexpr double kMolarMassDryAir = 0.0289644;     // kg/mol
constexpr double kUniversalGasConstant = 8.31432;  // J/(mol·K), the atmosphere's value
constexpr double kEarthRadiusM = 6356766;          // for geopotential altitude
constexpr double kZeroCelsiusK = 273.15;

// Bearing friction of the model: (91 + 8.7 v) × 10⁻³ W per m/s of speed.
constexpr double kBearingForceN = 91e-3;
constexpr double kBearingForcePerMs = 8.7e-3;

// Bounds that make every solve end, whatever the inputs: the bracket grows
// to at most 2⁶⁴ m/s and the solve stops after 200 steps, where bisection
// alone reaches 10⁻⁹ m/s in fewer than 100.
constexpr int kMaxSolveSteps = 200;
constexpr int kMaxBracketDoublings = 64;

// The force the rider must overcome at a ground speed, in N, and its
// derivative by the speed. Power is this force times the speed over Ec.
struct Force {
    double newtons;
    double perMs;
};

Force Resistance(const Ride& ride, double v) {
    const double root = std::sqrt(1 + ride.gradient * ride.gradient);
    const double cosine = 1 / root, sine = ride.gradient / root;
    const double dragFactor = 0.5 * ride.airDensity * (ride.cdaM2 + kWheelRotationDragArea);
    const double air = v + ride.headWindMs;
    const double weight = ride.massKg * kGravity;
    return {dragFactor * air * std::abs(air) + ride.crr * weight * cosine + kBearingForceN +
                kBearingForcePerMs * v + weight * sine,
            2 * dragFactor * std::abs(air) + kBearingForcePerMs};
}

// The root of an increasing-through-the-root function `f` (value and
// slope) between lo, where f < 0, and hi, where f ≥ 0: Newton steps kept
// inside the bracket, bisection where Newton would leave it.
template <class Fn>
double SolveBracketed(Fn f, double lo, double hi) {
    double x = hi;
    for (int step = 0; step < kMaxSolveSteps; ++step) {
        const auto [value, slope] = f(x);
        if (value == 0) return x;
        (value < 0 ? lo : hi) = x;
        double next = slope > 0 ? x - value / slope : lo;
        // Written so that a NaN step bisects too.
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::abs(next - x) <= kSpeedToleranceMs || hi - lo <= kSpeedToleranceMs) return next;
        x = next;
    }
    return x;
}

// A speed above the root of `f`, found by doubling from 1 m/s.
template <class Fn>
double UpperBracket(Fn f) {
    double hi = 1;
    for (int i = 0; i < kMaxBracketDoublings && f(hi).value < 0; ++i) hi *= 2;
    return hi;
}

struct Sample {
    double value;
    double slope;
};

}  // namespace

double AirDensity(double altitudeM, double temperatureC) {
    // Altitudes on a map are geometric; the atmosphere's lapse rate is per
    // geopotential metre, which is 1.4 m less at 3000 m.
    const double geopotentialM = kEarthRadiusM * altitudeM / (kEarthRadiusM + altitudeM);
    const double exponent =
        kStandardGravity * kMolarMassDryAir / (kUniversalGasConstant * kLapseRateKPerM);
    const double pressure =
        kSeaLevelPressurePa *
        std::pow(1 - kLapseRateKPerM * geopotentialM / kSeaLevelTemperatureK, exponent);
    return pressure * kMolarMassDryAir / (kUniversalGasConstant * (temperatureC + kZeroCelsiusK));
}

Ride RideOf(const ClimbInputs& inputs) {
    return {.gradient = inputs.gradientPercent / 100,
            .massKg = inputs.riderMassKg + inputs.bikeMassKg,
            .cdaM2 = inputs.cdaM2,
            .crr = inputs.crr,
            .airDensity = AirDensity(inputs.altitudeM, inputs.temperatureC),
            .headWindMs = inputs.headWindMs};
}

double PowerForSpeed(const Ride& ride, double groundSpeedMs) {
    return Resistance(ride, groundSpeedMs).newtons * groundSpeedMs / kChainEfficiency;
}

ClimbSpeed SpeedForPower(const Ride& ride, double powerW) {
    // P(v) = F(v)·v / Ec with F increasing: where F(0) < 0 the road or the
    // wind pushes, P is negative up to the balance speed F = 0 and rises
    // beyond it; otherwise P rises from P(0) = 0.
    const bool pushed = Resistance(ride, 0).newtons < 0;
    if (powerW <= 0) {
        if (!pushed) return {Motion::Standing, 0};
        const auto force = [&ride](double v) {
            const Force f = Resistance(ride, v);
            return Sample{f.newtons, f.perMs};
        };
        return {Motion::NoPedallingNeeded, SolveBracketed(force, 0, UpperBracket(force))};
    }
    const auto excess = [&ride, powerW](double v) {
        const Force f = Resistance(ride, v);
        return Sample{f.newtons * v / kChainEfficiency - powerW,
                      (f.newtons + f.perMs * v) / kChainEfficiency};
    };
    return {Motion::Pedalling, SolveBracketed(excess, 0, UpperBracket(excess))};
}

double CadenceRpm(double metresPerSecond, const GearRatio& ratio, int circumferenceMm) {
    // One pedal turn moves the bicycle `ratio` wheel turns: n × C ÷ d mm,
    // the product formed in integers.
    const double mmPerTurn = static_cast<double>(ratio.numerator * circumferenceMm) /
                             static_cast<double>(ratio.denominator);
    return metresPerSecond * kSecondsPerMinute * kMmPerMetre / mmPerTurn;
}

}  // namespace velra::gear
