#include "core/gear/climb/report.h"

#include <algorithm>
#include <cmath>

namespace velra::gear {
namespace {

constexpr double kKmhPerMs = 3.6;

// Speeds and cadences are shown with one decimal.
constexpr int kShownDecimals = 1;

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
