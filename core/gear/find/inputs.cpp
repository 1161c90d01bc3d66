/*
 * Checks the find inputs and builds them from the window's choices. Validate runs its checks in a
 * fixed order: the climb first, then the cadences, speed, filters, derailleur class and limits,
 * wheel, crank, chainstay and result limit. It returns the first problem it finds, or nothing when
 * every check passes. Outside reports a value that falls outside its range, together with that
 * range, and lets an absent optional pass.
 */
#include "core/gear/find/inputs.h"

#include "core/gear/fit/chain.h"

namespace velra::gear {

namespace {

std::optional<FindProblem> Outside(FindField field, int value, IntRange valid) {
    if (valid.contains(value)) return std::nullopt;
    return FindProblem{.kind = FindProblem::Kind::OutOfRange, .field = field, .valid = valid};
}

std::optional<FindProblem> Outside(FindField field, std::optional<int> value, IntRange valid) {
    if (!value) return std::nullopt;
    return Outside(field, *value, valid);
}

std::optional<FindProblem> ClimbProblemOf(const ClimbInputs& climb) {
    // When the climb's own Validate rejects an input, the problem is reported under the Climb
    // field, keeping that check's field and kind.
    if (const auto problem = Validate(climb))
        return FindProblem{.kind = FindProblem::Kind::ClimbInput,
                           .field = FindField::Climb,
                           .climbField = problem->field,
                           .climbKind = problem->kind};
    // Only a positive power moves the rider uphill, on the flat or against
    // the wind; at zero power there is no speed, or gravity alone carries
    // the rider and no gear is pedalled.
    if (SpeedForPower(RideOf(climb), climb.powerW).motion != Motion::Pedalling)
        return FindProblem{.kind = FindProblem::Kind::NoPedalling,
                           .field = FindField::Climb,
                           .climbField = ClimbField::Power};
    return std::nullopt;
}

std::optional<FindProblem> ClassProblem(std::optional<int> place) {
    // With no class chosen there is nothing to check.
    if (!place) return std::nullopt;
    const auto classes = DerailleurClasses();
    // A place must lie between 0 and one less than the class count: with 5 classes, that is 0 to
    // 4.
    if (auto p =
            Outside(FindField::DerailleurClass, *place, {0, static_cast<int>(classes.size()) - 1}))
        return p;
    // A class in range passes only when its Rates() holds; otherwise it gets its own problem kind,
    // not an out-of-range one.
    if (classes[static_cast<std::size_t>(*place)].Rates()) return std::nullopt;
    return FindProblem{.kind = FindProblem::Kind::ClassRatesNothing,
                       .field = FindField::DerailleurClass};
}

std::optional<FindProblem> DerailleurProblem(const std::optional<DerailleurLimits>& limits) {
    if (!limits) return std::nullopt;
    // The limits are checked as capacity, largest sprocket, then front difference, and the first
    // one out of range is reported.
    if (auto p = Outside(FindField::DerailleurCapacity, limits->capacity, kCapacityTeeth)) return p;
    if (auto p = Outside(FindField::DerailleurLargestSprocket, limits->largestSprocketMax,
                         kSprocketTeeth))
        return p;
    return Outside(FindField::DerailleurFrontDifference, limits->frontDifferenceMax,
                   kFrontDifferenceTeeth);
}

}  // namespace

FindInputs InputsOf(const FindChoices& choices) {
    // Only the choices are copied; the climb, derailleur limits, wheel, crank, chainstay and
    // result limit keep FindInputs' defaults.
    FindInputs inputs;
    inputs.lowestCadenceRpm = choices.lowestCadenceRpm;
    inputs.topSpeedMilli = choices.topSpeedMilli;
    inputs.topCadenceRpm = choices.topCadenceRpm;
    inputs.rings = choices.rings;
    inputs.speeds = choices.speeds;
    inputs.use = choices.use;
    inputs.drive = choices.drive;
    inputs.maxStepTenthPercent = choices.maxStepTenthPercent;
    inputs.derailleurClass = choices.derailleurClass;
    inputs.anyCombination = choices.anyCombination;
    return inputs;
}

std::optional<FindProblem> Validate(const FindInputs& in) {
    // Each check returns early, so only one problem is reported at a time, with the climb checked
    // before everything else.
    if (auto p = ClimbProblemOf(in.climb)) return p;
    if (auto p = Outside(FindField::LowestCadence, in.lowestCadenceRpm, kCadenceRpm)) return p;
    if (auto p = Outside(FindField::TopSpeed, in.topSpeedMilli, kSpeedMilli)) return p;
    if (auto p = Outside(FindField::TopCadence, in.topCadenceRpm, kCadenceRpm)) return p;
    if (auto p = Outside(FindField::Rings, in.rings, kFindRingCount)) return p;
    if (auto p = Outside(FindField::Speeds, in.speeds, kFindSpeeds)) return p;
    if (auto p = Outside(FindField::MaxStep, in.maxStepTenthPercent, kMaxStepTenthPercent))
        return p;
    if (auto p = ClassProblem(in.derailleurClass)) return p;
    if (auto p = DerailleurProblem(in.derailleur)) return p;
    if (auto p = Outside(FindField::Circumference, in.circumferenceMm, kCircumferenceMm)) return p;
    if (auto p = Outside(FindField::Crank, in.crankTenthMm, kCrankTenthMm)) return p;
    // A crank length inside the range must also fall on OnCrankStep's step; the OffStep problem
    // carries the same range.
    if (!OnCrankStep(in.crankTenthMm))
        return FindProblem{
            .kind = FindProblem::Kind::OffStep, .field = FindField::Crank, .valid = kCrankTenthMm};
    if (auto p = Outside(FindField::Chainstay, in.chainstayTenthMm, kChainstayTenthMm)) return p;
    // The last check's result is returned directly: a problem when the limit is out of range, or
    // nothing.
    return Outside(FindField::Limit, in.limit, kFindLimit);
}

}  // namespace velra::gear
