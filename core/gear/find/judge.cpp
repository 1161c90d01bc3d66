#include "core/gear/find/judge.h"

#include <algorithm>

namespace velra::gear {

namespace {

using Int = std::int64_t;

// The figures' rounding: a cadence to a tenth of an rpm, a speed to a tenth
// of the unit, which is 100 thousandths.
constexpr Int kTenthsPerRpm = 10;
constexpr Int kSpeedFigureStepMilli = 100;

GearTeeth Easiest(const Candidate& c, const ToothList& rings, const ToothList& sprockets) {
    std::optional<int> hub;
    if (c.hub) hub = c.hub->ratioMilli.front();
    return {*std::min_element(rings.span().begin(), rings.span().end()), sprockets.back(), hub};
}

GearTeeth Hardest(const Candidate& c, const ToothList& rings, const ToothList& sprockets) {
    std::optional<int> hub;
    if (c.hub) hub = c.hub->ratioMilli[static_cast<std::size_t>(c.hub->gears - 1)];
    return {*std::max_element(rings.span().begin(), rings.span().end()), sprockets.front(), hub};
}

bool Fits(const DerailleurFit& fit) {
    for (const auto& check : {fit.capacity, fit.largestSprocket, fit.frontDifference})
        if (check && !check->fits) return false;
    return true;
}

}  // namespace

Judge::Judge(const FindInputs& inputs, double climbSpeedMs)
    : inputs_(inputs), climbSpeedMs_(climbSpeedMs) {}

const ShownFigures& Judge::Shown(const Candidate& candidate) {
    auto known = shown_.find(&candidate);
    if (known == shown_.end())
        known = shown_
                    .emplace(&candidate, ShownFiguresOf(SetupOf(candidate, inputs_), inputs_.climb,
                                                        inputs_.chainstayTenthMm))
                    .first;
    return known->second;
}

std::optional<Decimal> Judge::LargestStep(const Candidate& candidate) {
    // The steps run along one ring, between neighbouring sprockets (s ÷ s'
    // − 1) or neighbouring hub gears (h' ÷ h − 1): the ring, and with a hub
    // the sprocket, are a factor of both ratios, which the table's exact
    // fraction drops. So every ring of a crankset has the cassette's steps,
    // and one ring and sprocket show a hub's; the table of any one ring is
    // enough.
    const void* part = candidate.cassette ? static_cast<const void*>(candidate.cassette)
                                          : static_cast<const void*>(candidate.hub);
    const auto known = steps_.find(part);
    if (known != steps_.end()) return known->second;
    Candidate oneRing{.ring = kSingleRingTeeth.min,
                      .cassette = candidate.cassette,
                      .hub = candidate.hub,
                      .sprocket = kHubSprocketTeeth.min};
    const std::optional<Decimal> step = LargestStepOf(SetupOf(oneRing, inputs_));
    steps_.emplace(part, step);
    return step;
}

void Judge::JudgeCadence(const Candidate& candidate, const GearTeeth& easiest, Judgement& j) {
    j.climbCadenceRpm = ClimbCadenceRpm(climbSpeedMs_, easiest, inputs_.circumferenceMm);
    // The panel rounds this very value to tenths: at or above the lowest
    // cadence it shows at least that, more than a tenth below it shows less.
    const Int lowest = inputs_.lowestCadenceRpm * kTenthsPerRpm;
    const double tenths = j.climbCadenceRpm * static_cast<double>(kTenthsPerRpm);
    if (tenths >= static_cast<double>(lowest))
        j.cadenceMet = true;
    else if (tenths >= static_cast<double>(lowest - 1))
        j.cadenceMet = Shown(candidate).climbCadence.scaled >= lowest;
}

void Judge::JudgeSpeed(const Candidate& candidate, const GearTeeth& hardest, Judgement& j) {
    // Speed = development × cadence: n × C ÷ d mm per turn, at the top
    // cadence, per hour, in thousandths of the unit, as the fraction
    // numerator ÷ denominator.
    const GearRatio ratio = RatioOf(hardest);
    const Int numerator = Int{inputs_.topCadenceRpm} * kMinutesPerHour * ratio.numerator *
                          inputs_.circumferenceMm * kMilliPerUnit;
    const Int denominator = ratio.denominator * MmPerUnit(inputs_.unit);
    j.topSpeedMilli = static_cast<double>(numerator) / static_cast<double>(denominator);
    // The table's figure is within half a tenth of the unit of this value.
    const Int half = kSpeedFigureStepMilli / 2;
    const Int wanted = inputs_.topSpeedMilli;
    if (numerator >= (wanted + half) * denominator)
        j.speedMet = true;
    else if (numerator >= (wanted - half) * denominator)
        j.speedMet = Shown(candidate).topSpeed.scaled * kSpeedFigureStepMilli >= wanted;
}

Judgement Judge::operator()(const Candidate& candidate) {
    const ToothList rings = candidate.Rings();
    const ToothList sprockets = candidate.Sprockets();
    Judgement j;
    JudgeCadence(candidate, Easiest(candidate, rings, sprockets), j);
    JudgeSpeed(candidate, Hardest(candidate, rings, sprockets), j);

    j.largestStep = LargestStep(candidate);
    j.stepMet = !inputs_.maxStepTenthPercent || !j.largestStep ||
                j.largestStep->scaled <= *inputs_.maxStepTenthPercent;

    if (inputs_.derailleur && !candidate.hub)
        j.fit = FitOf(rings.span(), sprockets.span(), *inputs_.derailleur);
    j.fitMet = !j.fit || Fits(*j.fit);

    // (top speed ÷ top speed wanted) × (cadence ÷ lowest cadence) is
    // (hardest ÷ top ratio) × (climb ratio ÷ easiest): range ÷ need.
    j.excessRange =
        j.topSpeedMilli / inputs_.topSpeedMilli * (j.climbCadenceRpm / inputs_.lowestCadenceRpm);
    j.teeth = candidate.TeethInAll();
    return j;
}

}  // namespace velra::gear
