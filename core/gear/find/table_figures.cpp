#include "core/gear/find/table_figures.h"

#include "core/gear/fit/figures.h"
#include "core/gear/table/compare.h"

#include <algorithm>

namespace velra::gear {

namespace {

Decimal ClimbCadenceFigure(const ClimbInputs& climb, const GearRow& gear, int circumferenceMm,
                           SpeedUnit unit) {
    return ComputeClimb(climb, {&gear, 1}, circumferenceMm, unit).gears.front().rpm;
}

}  // namespace

ClimbSpeedShown SpeedOnTheClimb(const ClimbInputs& climb, SpeedUnit unit) {
    // With no gears the circumference plays no part.
    const ClimbReport report = ComputeClimb(climb, {}, kCircumferenceMm.min, unit);
    return {report.speed.metresPerSecond, report.speedInUnit};
}

GearRatio RatioOf(const GearTeeth& gear) {
    return RatioOf(gear.chainring, gear.sprocket, gear.hubMilli.value_or(kDirectDriveMilli));
}

double ClimbCadenceRpm(double metresPerSecond, const GearTeeth& gear, int circumferenceMm) {
    return CadenceRpm(metresPerSecond, RatioOf(gear), circumferenceMm);
}

std::optional<Decimal> LargestStepOf(const Setup& setup) {
    return ComputeTable(setup).summary.largestStep;
}

DerailleurFit FitOf(std::span<const int> rings, std::span<const int> sprockets,
                    const DerailleurLimits& limits) {
    return CheckDerailleur(rings, sprockets, limits);
}

ShownFigures ShownFiguresOf(const Setup& setup, const ClimbInputs& climb,
                            std::optional<int> chainstayTenthMm) {
    const GearTable table = ComputeTable(setup);
    ShownFigures shown;
    // The ladder starts at the easiest gear.
    shown.climbCadence =
        ClimbCadenceFigure(climb, table.rows.front(), setup.circumferenceMm, setup.unit);
    shown.topSpeed = table.summary.highestSpeed;
    shown.rangePercent = table.summary.rangePercent;
    shown.largestStep = table.summary.largestStep;
    shown.meanStep = MeanStep(table);
    shown.distinctGears = table.summary.distinctGears;
    // The chain and the capacity as the fit panel works them out for the
    // same set-up, so that a row and the window agree. The capacity needs no
    // chainstay: any valid one gives it.
    const FitFigures fit = FitFiguresOf(
        setup, {.chainstayTenthMm = chainstayTenthMm.value_or(FitInputs{}.chainstayTenthMm)});
    shown.capacityNeeded = fit.capacityNeeded;
    if (chainstayTenthMm) shown.chainLinks = ChainLinks(fit);
    return shown;
}

}  // namespace velra::gear
