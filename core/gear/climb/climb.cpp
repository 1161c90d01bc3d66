#include "core/gear/climb/climb.h"

#include <algorithm>
#include <cmath>

namespace velra::gear {
namespace {

// RangeOf finds a field's range by its position.
static_assert([] {
    for (std::size_t i = 0; i < kClimbFieldRanges.size(); ++i)
        if (static_cast<std::size_t>(kClimbFieldRanges[i].field) != i) return false;
    return true;
}());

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

constexpr double kKmhPerMs = 3.6;

// Bounds that make every solve end, whatever the inputs: the bracket grows
// to at most 2⁶⁴ m/s and the solve stops after 200 steps, where bisection
// alone reaches 10⁻⁹ m/s in fewer than 100.
constexpr int kMaxSolveSteps = 200;
constexpr int kMaxBracketDoublings = 64;

// Speeds and cadences are shown with one decimal.
constexpr int kShownDecimals = 1;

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

double SpeedInUnit(double metresPerSecond, SpeedUnit unit) {
    const double kmh = metresPerSecond * kKmhPerMs;
    return kmh * static_cast<double>(kMmPerKm) / static_cast<double>(MmPerUnit(unit));
}

Ride WithGradientPercent(Ride ride, double gradientPercent) {
    ride.gradient = gradientPercent / 100;
    return ride;
}

// Judged on the figure shown, so that "70.0" is never called below a 70 band.
BandPlace PlaceInBand(const Decimal& rpm, const ClimbInputs& inputs) {
    const double shown = rpm.value();
    if (shown < inputs.cadenceLowRpm) return BandPlace::Below;
    return shown > inputs.cadenceHighRpm ? BandPlace::Above : BandPlace::Inside;
}

bool InBand(const Decimal& rpm, const ClimbInputs& inputs) {
    return PlaceInBand(rpm, inputs) == BandPlace::Inside;
}

std::vector<GearCadence> GearCadences(const ClimbInputs& inputs, const ClimbSpeed& speed,
                                      std::span<const GearRow> gears, int circumferenceMm) {
    std::vector<GearCadence> result;
    if (speed.motion != Motion::Pedalling) return result;
    result.reserve(gears.size());
    for (const GearRow& gear : gears) {
        GearCadence c{gear.chainring, gear.sprocket,
                      RoundedDecimal(CadenceRpm(speed.metresPerSecond, gear.chainring,
                                                gear.sprocket, circumferenceMm),
                                     kShownDecimals)};
        c.inBand = InBand(c.rpm, inputs);
        result.push_back(c);
    }
    return result;
}

std::optional<ClimbAnswer> Answer(const ClimbInputs& inputs, const ClimbSpeed& speed,
                                  std::span<const GearRow> gears,
                                  std::span<const GearCadence> cadences, int circumferenceMm) {
    ClimbAnswer answer;
    if (speed.motion == Motion::NoPedallingNeeded) {
        answer.kind = ClimbAnswer::Kind::NoPedallingNeeded;
        return answer;
    }
    if (speed.motion == Motion::Standing) return answer;
    if (cadences.empty()) return std::nullopt;
    const auto easiest =
        std::ranges::max_element(cadences, {}, [](const GearCadence& g) { return g.rpm.value(); });
    const int easiestIndex = static_cast<int>(easiest - cadences.begin());
    if (easiest->rpm.value() < inputs.cadenceLowRpm) {
        // The cadence is proportional to sprocket ÷ chainring.
        const auto& gear = gears[static_cast<std::size_t>(easiestIndex)];
        const double rpm =
            CadenceRpm(speed.metresPerSecond, gear.chainring, gear.sprocket, circumferenceMm);
        const double sprocket = std::ceil(gear.sprocket * inputs.cadenceLowRpm / rpm);
        const double chainring = std::floor(gear.chainring * rpm / inputs.cadenceLowRpm);
        answer.kind = ClimbAnswer::Kind::NeedsEasierGear;
        answer.gear = easiestIndex;
        if (sprocket <= kSprocketTeeth.max) answer.sprocketNeeded = static_cast<int>(sprocket);
        if (chainring >= kChainringTeeth.min) answer.chainringNeeded = static_cast<int>(chainring);
        return answer;
    }
    const double middle = 0.5 * (inputs.cadenceLowRpm + inputs.cadenceHighRpm);
    const auto best = std::ranges::min_element(
        cadences, {}, [middle](const GearCadence& g) { return std::abs(g.rpm.value() - middle); });
    answer.kind = ClimbAnswer::Kind::BestGear;
    answer.gear = static_cast<int>(best - cadences.begin());
    return answer;
}

}  // namespace

std::optional<ClimbProblem> Validate(const ClimbInputs& inputs) {
    for (const auto& range : kClimbFieldRanges) {
        const double value = inputs.*range.member;
        // Written so that NaN fails too.
        if (!(value >= range.min && value <= range.max))
            return ClimbProblem{range.field, ClimbProblem::Kind::OutOfRange};
    }
    if (!(inputs.cadenceLowRpm < inputs.cadenceHighRpm))
        return ClimbProblem{ClimbField::CadenceHigh, ClimbProblem::Kind::BandNotAboveLow};
    return std::nullopt;
}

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

double CadenceRpm(double metresPerSecond, int chainring, int sprocket, int circumferenceMm) {
    // One pedal turn moves the bicycle chainring ÷ sprocket wheel turns.
    const double metresPerTurn = circumferenceMm / 1000.0 * chainring / sprocket;
    return metresPerSecond * 60 / metresPerTurn;
}

ClimbReport ComputeClimb(const ClimbInputs& inputs, std::span<const GearRow> gears,
                         int circumferenceMm, SpeedUnit unit) {
    const Ride ride = RideOf(inputs);
    ClimbReport report;
    report.speed = SpeedForPower(ride, inputs.powerW);
    report.speedInUnit =
        RoundedDecimal(SpeedInUnit(report.speed.metresPerSecond, unit), kShownDecimals);
    report.gears = GearCadences(inputs, report.speed, gears, circumferenceMm);
    report.answer = Answer(inputs, report.speed, gears, report.gears, circumferenceMm);

    // The easiest gear is the one with the smallest ratio at any speed.
    const auto easiest = std::ranges::min_element(
        gears, {}, [](const GearRow& g) { return static_cast<double>(g.chainring) / g.sprocket; });
    for (int percent = kGradientTableFirst; percent <= kGradientTableLast;
         percent += kGradientTableStep) {
        const ClimbSpeed speed = SpeedForPower(WithGradientPercent(ride, percent), inputs.powerW);
        GradientRow row;
        row.gradientPercent = percent;
        row.motion = speed.motion;
        row.speed = RoundedDecimal(SpeedInUnit(speed.metresPerSecond, unit), kShownDecimals);
        if (speed.motion == Motion::Pedalling && easiest != gears.end()) {
            row.easiestRpm = RoundedDecimal(CadenceRpm(speed.metresPerSecond, easiest->chainring,
                                                       easiest->sprocket, circumferenceMm),
                                            kShownDecimals);
            row.band = PlaceInBand(*row.easiestRpm, inputs);
        }
        report.gradients.push_back(row);
    }
    return report;
}

}  // namespace velra::gear
