#include "core/gear/setup.h"

#include "core/common/number_text.h"

#include <cmath>
#include <numbers>

namespace velra::gear {

namespace {

std::optional<SetupProblem> TeethProblem(const std::vector<int>& teeth, SetupField field,
                                         IntRange count, IntRange toothRange) {
    if (!count.contains(static_cast<int>(teeth.size())))
        return SetupProblem{.field = field, .kind = SetupProblem::Kind::Count, .valid = count};
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        if (!toothRange.contains(teeth[i]))
            return SetupProblem{.field = field,
                                .kind = SetupProblem::Kind::OutOfRange,
                                .index = static_cast<int>(i),
                                .valid = toothRange};
    }
    return std::nullopt;
}

// A hub takes one sprocket and one chainring; its ratios ascend strictly so
// that every hub gear is a gear of its own.
std::optional<SetupProblem> HubProblem(const Setup& setup) {
    const std::vector<int>& hub = setup.hubRatioMilli;
    if (hub.empty()) return std::nullopt;
    if (!kHubGearCount.contains(static_cast<int>(hub.size())))
        return SetupProblem{.field = SetupField::HubRatios,
                            .kind = SetupProblem::Kind::Count,
                            .valid = kHubGearCount};
    for (std::size_t i = 0; i < hub.size(); ++i) {
        const bool inRange = kHubRatioMilli.contains(hub[i]);
        if (!inRange || (i > 0 && hub[i] <= hub[i - 1]))
            return SetupProblem{
                .field = SetupField::HubRatios,
                .kind = inRange ? SetupProblem::Kind::NotAscending : SetupProblem::Kind::OutOfRange,
                .index = static_cast<int>(i),
                .valid = kHubRatioMilli};
    }
    for (const SetupField field : {SetupField::Chainrings, SetupField::Sprockets}) {
        const auto& teeth = field == SetupField::Chainrings ? setup.chainrings : setup.sprockets;
        if (teeth.size() != 1)
            return SetupProblem{
                .field = field, .kind = SetupProblem::Kind::OneForAHub, .valid = {1, 1}};
    }
    return std::nullopt;
}

// A single value outside its range.
SetupProblem OutOfRange(SetupField field, IntRange valid) {
    return {.field = field, .kind = SetupProblem::Kind::OutOfRange, .valid = valid};
}

}  // namespace

int TyreCircumferenceMm(const TyreSize& size) {
    // No care is needed for ties. π × n is never a half-integer, and of every
    // size a rider can give (widths 16–130 on the listed diameters) the
    // nearest to one is 844π = 2651.5042… mm, 0.004 mm off, while the product
    // in double is off by less than 1e-12 mm; so this rounds on the right side
    // for every size. std::lround takes a half away from zero.
    return static_cast<int>(std::lround(std::numbers::pi * (size.bsdMm + 2 * size.widthMm)));
}

std::string_view UnitName(SpeedUnit unit) { return unit == SpeedUnit::Kmh ? "km/h" : "mph"; }

std::optional<SpeedUnit> UnitNamed(std::string_view name) {
    for (const SpeedUnit unit : {SpeedUnit::Kmh, SpeedUnit::Mph})
        if (name == UnitName(unit)) return unit;
    return std::nullopt;
}

std::optional<SetupProblem> Validate(const Setup& setup) {
    if (auto problem = TeethProblem(setup.chainrings, SetupField::Chainrings, kChainringCount,
                                    kChainringTeeth))
        return problem;
    if (auto problem =
            TeethProblem(setup.sprockets, SetupField::Sprockets, kSprocketCount, kSprocketTeeth))
        return problem;
    if (!kCircumferenceMm.contains(setup.circumferenceMm))
        return OutOfRange(SetupField::Circumference, kCircumferenceMm);
    if (setup.tyre) {
        const int ofTheTyre = TyreCircumferenceMm(*setup.tyre);
        if (setup.circumferenceMm != ofTheTyre)
            return SetupProblem{.field = SetupField::Circumference,
                                .kind = SetupProblem::Kind::NotTheTyres,
                                .valid = {ofTheTyre, ofTheTyre}};
    }
    if (!kCrankTenthMm.contains(setup.crankTenthMm) ||
        !OnCrankStep(setup.crankTenthMm)) {
        SetupProblem problem = OutOfRange(SetupField::Crank, kCrankTenthMm);
        if (kCrankTenthMm.contains(setup.crankTenthMm)) problem.kind = SetupProblem::Kind::OffStep;
        problem.step = kCrankStepTenthMm;
        return problem;
    }
    if (!kCadenceRpm.contains(setup.cadenceRpm))
        return OutOfRange(SetupField::Cadence, kCadenceRpm);
    if (!kSpeedMilli.contains(setup.speedMilli)) {
        SetupProblem problem = OutOfRange(SetupField::Speed, kSpeedMilli);
        problem.unit = setup.unit;
        return problem;
    }
    return HubProblem(setup);
}

namespace {

// The text when it reads as a whole number that, in `scale` units of the
// set-up's field, is within `range`.
std::optional<std::string> WholeNumberIn(const std::string& text, IntRange range,
                                         std::int64_t scale) {
    const std::optional<int> n = IntegerFromText(text);
    if (!n || *n * scale < range.min || *n * scale > range.max) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> CircumferenceOf(const Drivetrain& drivetrain) {
    return WholeNumberIn(drivetrain.circumference, kCircumferenceMm, 1);
}

std::optional<std::string> SpeedOf(const Drivetrain& drivetrain) {
    // The set-up keeps thousandths of a km/h.
    return WholeNumberIn(drivetrain.speed, kSpeedMilli, 1000);
}

}  // namespace velra::gear
