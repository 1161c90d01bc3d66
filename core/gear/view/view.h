#pragma once
// The gear window's one view model: from everything the rider has set (set-up
// A, set-up B when comparing, the look-up's target, the climbing inputs and
// the chart's axis) to everything the window shows, worked out in one call
// per change. The window hands the results to its parts; none of them runs
// the engine itself.
#include "core/gear/chart/chart.h"
#include "core/gear/climb/report.h"
#include "core/gear/fit/figures.h"
#include "core/gear/setup.h"
#include "core/gear/table/compare.h"
#include "core/gear/table/figures.h"
#include "core/gear/table/lookup.h"

#include <optional>
#include <vector>

namespace velra::gear {

struct ViewInputs {
    // None until the set-up fields first hold a valid set-up.
    std::optional<Setup> a;
    // Only while comparing, and only a valid set-up.
    std::optional<Setup> b;
    // The look-up's target, none while its field holds no positive number.
    std::optional<ChartTarget> target;
    // Valid inputs (see Validate).
    ClimbInputs climb;
    // Valid fit inputs of A and of B (see Validate).
    FitInputs fitA;
    FitInputs fitB;
    ChartAxis axis = ChartAxis::GearInches;
    // The window's decimal separator, for the texts the view writes.
    char separator = '.';
};

struct View {
    // Empty without set-up A.
    GearTable tableA;
    // The gears of A nearest to the target.
    std::vector<NearGear> nearest;
    // Set-up A, and B below it when comparing; none without set-up A.
    std::optional<ChartGeometry> chart;
    // With set-up B: its table and the comparison with A.
    std::optional<GearTable> tableB;
    std::optional<Comparison> comparison;
    // For A's gears, in its ladder order, at A's wheel and unit; without
    // set-up A for no gears at a default set-up's wheel and unit.
    ClimbReport climb;
    // The fit figures of A, and of B with set-up B.
    std::optional<FitFigures> fitA;
    std::optional<FitFigures> fitB;
};

View ComputeView(const ViewInputs& inputs);

}  // namespace velra::gear
