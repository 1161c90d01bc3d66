/*
 * Builds the climbing report: the inputs become a Ride, the speed at the rider's power is solved
 * and shown in the chosen unit, and each gear's cadence is derived from that speed. The cadences,
 * rounded to one decimal, are judged against the band as shown and feed the one-line answer, which
 * relies on them standing in the gears' order so that one index serves both lists. A gradient
 * table then repeats the solve over fixed gradients, everything else in the ride unchanged, noting
 * the easiest gear's cadence where the rider pedals.
 */
#include "core/gear/climb/report.h"

#include <algorithm>
#include <cmath>

namespace velra::gear {
namespace {

// Speeds and cadences are shown with one decimal.
constexpr int kShownDecimals = 1;

double SpeedInUnit(double metresPerSecond, SpeedUnit unit) {
    // Converted through km/h, then scaled by millimetres per km over millimetres per unit, so the
    // result is the unit per hour.
    const double kmh = metresPerSecond * kKmhPerMs;
    return kmh * static_cast<double>(kMmPerKm) / static_cast<double>(MmPerUnit(unit));
}

Ride WithGradientPercent(Ride ride, double gradientPercent) {
    // Only the gradient changes: air density, mass, drag, rolling resistance and wind stay those
    // of the inputs.
    ride.gradient = gradientPercent / 100;
    return ride;
}

// Judged on the figure shown, so that "70.0" is never called below a 70 band.
BandPlace PlaceInBand(const Decimal& rpm, const ClimbInputs& inputs) {
    const double shown = rpm.value();
    // Both bounds belong to the band: a cadence equal to the low or the high bound is Inside.
    if (shown < inputs.cadenceLowRpm) return BandPlace::Below;
    return shown > inputs.cadenceHighRpm ? BandPlace::Above : BandPlace::Inside;
}

bool InBand(const Decimal& rpm, const ClimbInputs& inputs) {
    return PlaceInBand(rpm, inputs) == BandPlace::Inside;
}

double GearRpm(const ClimbSpeed& speed, const GearRow& gear, int circumferenceMm) {
    return CadenceRpm(speed.metresPerSecond, RatioOf(gear), circumferenceMm);
}

std::vector<GearCadence> GearCadences(const ClimbInputs& inputs, const ClimbSpeed& speed,
                                      std::span<const GearRow> gears, int circumferenceMm) {
    std::vector<GearCadence> result;
    // Empty when not pedalling, so the answer and easiestRpm see no cadences then.
    if (speed.motion != Motion::Pedalling) return result;
    result.reserve(gears.size());
    for (const GearRow& gear : gears) {
        GearCadence c{gear.chainring, gear.sprocket, gear.hubGear,
                      RoundedDecimal(GearRpm(speed, gear, circumferenceMm), kShownDecimals)};
        c.inBand = InBand(c.rpm, inputs);
        result.push_back(c);
    }
    return result;
}

// The gear of the lowest ratio, which turns the fastest at any speed: on a
// hub set-up the hub's lowest gear. Of equal ratios the first. None without
// gears.
std::optional<std::size_t> EasiestGear(std::span<const GearRow> gears) {
    if (gears.empty()) return std::nullopt;
    const auto easiest = std::ranges::min_element(gears, [](const GearRow& a, const GearRow& b) {
        return LowerRatio(RatioOf(a), RatioOf(b));
    });
    return static_cast<std::size_t>(easiest - gears.begin());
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
    const std::optional<std::size_t> easiest = EasiestGear(gears);
    if (!easiest) return std::nullopt;
    // Indexing cadences by a gear's index holds because, when pedalling, GearCadences gives one
    // entry per gear in the same order.
    if (cadences[*easiest].rpm.value() < inputs.cadenceLowRpm) {
        // The cadence goes with sprocket ÷ (chainring × hub gear's ratio):
        // the easiest gear's own cadence, hub included, scales its teeth.
        const GearRow& gear = gears[*easiest];
        const double rpm = GearRpm(speed, gear, circumferenceMm);
        // Cadence goes with sprocket over chainring, so the unrounded rpm scales the teeth; e.g. a
        // 34/28 gear at 56 rpm with a band from 70 needs 28 × 70 ÷ 56 = 35 teeth at the back,
        // rounded up to reach the band.
        const double sprocket = std::ceil(gear.sprocket * inputs.cadenceLowRpm / rpm);
        // Same gear: 34 × 56 ÷ 70 = 27.2, rounded down to 27 so the cadence is not below the band.
        const double chainring = std::floor(gear.chainring * rpm / inputs.cadenceLowRpm);
        answer.kind = ClimbAnswer::Kind::NeedsEasierGear;
        answer.gear = static_cast<int>(*easiest);
        if (sprocket <= kSprocketTeeth.max) answer.sprocketNeeded = static_cast<int>(sprocket);
        if (chainring >= kChainringTeeth.min) answer.chainringNeeded = static_cast<int>(chainring);
        return answer;
    }
    const double middle = 0.5 * (inputs.cadenceLowRpm + inputs.cadenceHighRpm);
    // Of equal distances from the middle, min_element keeps the first gear.
    const auto best = std::ranges::min_element(
        cadences, {}, [middle](const GearCadence& g) { return std::abs(g.rpm.value() - middle); });
    answer.kind = ClimbAnswer::Kind::BestGear;
    answer.gear = static_cast<int>(best - cadences.begin());
    return answer;
}

}  // namespace

ClimbReport ComputeClimb(const ClimbInputs& inputs, std::span<const GearRow> gears,
                         int circumferenceMm, SpeedUnit unit) {
    const Ride ride = RideOf(inputs);
    ClimbReport report;
    report.speed = SpeedForPower(ride, inputs.powerW);
    report.speedInUnit =
        RoundedDecimal(SpeedInUnit(report.speed.metresPerSecond, unit), kShownDecimals);
    report.gears = GearCadences(inputs, report.speed, gears, circumferenceMm);
    report.answer = Answer(inputs, report.speed, gears, report.gears, circumferenceMm);

    const std::optional<std::size_t> easiest = EasiestGear(gears);
    // report.gears is empty unless pedalling, which leaves easiestRpm empty then.
    if (easiest && !report.gears.empty()) report.easiestRpm = report.gears[*easiest].rpm;
    // 0, 2, …, 20 per cent: eleven rows, each solved afresh at the same power.
    for (int percent = kGradientTableFirst; percent <= kGradientTableLast;
         percent += kGradientTableStep) {
        const ClimbSpeed speed = SpeedForPower(WithGradientPercent(ride, percent), inputs.powerW);
        GradientRow row;
        row.gradientPercent = percent;
        row.motion = speed.motion;
        row.speed = RoundedDecimal(SpeedInUnit(speed.metresPerSecond, unit), kShownDecimals);
        // Without pedalling or gears, the row keeps no cadence and its band stays at the default
        // Below.
        if (speed.motion == Motion::Pedalling && easiest) {
            row.easiestRpm =
                RoundedDecimal(GearRpm(speed, gears[*easiest], circumferenceMm), kShownDecimals);
            row.band = PlaceInBand(*row.easiestRpm, inputs);
        }
        report.gradients.push_back(row);
    }
    return report;
}

}  // namespace velra::gear
