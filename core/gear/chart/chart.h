#pragma once
// The gear chart as plain data for a widget to paint: a logarithmic axis of
// gear inches or development, a second axis of speed, one lane per chainring
// and one dot per gear; or, in cadence-band mode, one bar per gear over the
// speeds it gives between two cadences. Positions are normalised to the plot
// area, 0 to 1, so the painter maps them to any pixel size or scale without
// rounding here.
#include "core/gear/table/figures.h"
#include "core/gear/table/lookup.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velra::gear {

enum class ChartAxis : std::uint8_t { GearInches, Development };

// One dot per gear, or one bar per gear from its speed at the band's lower
// cadence to its speed at the upper one.
enum class ChartMode : std::uint8_t { Dots, CadenceBands };

// The cadences a bar spans, in rpm; the lower below the upper.
struct CadenceBand {
    double lowRpm = 0;
    double highRpm = 0;

    friend bool operator==(const CadenceBand&, const CadenceBand&) = default;
};

// A set-up and its table, as computed by ComputeTable.
struct ChartSetup {
    const Setup* setup = nullptr;
    const GearTable* table = nullptr;
};

// The reverse look-up's target, drawn as a vertical line.
struct ChartTarget {
    TargetKind kind = TargetKind::Speed;
    double value = 0;
};

struct ChartTick {
    double x = 0;       // 0 at the left end of the axis, 1 at the right
    std::string label;  // "40", "2.5", with the separator the chart was given

    friend bool operator==(const ChartTick&, const ChartTick&) = default;
};

struct ChartLane {
    int setupIndex = 0;      // 0 for A, 1 for B
    int chainringIndex = 0;  // position in that set-up's Setup::chainrings
    double y = 0;            // centre: 0 at the top of the plot area, 1 at the bottom
    std::string label;       // "50T", or "A 50T" / "B 50T" for two set-ups

    friend bool operator==(const ChartLane&, const ChartLane&) = default;
};

struct ChartDot {
    int setupIndex = 0;
    int row = 0;   // index into that set-up's GearTable::rows
    int lane = 0;  // index into ChartGeometry::lanes
    double x = 0;
    bool nearDuplicate = false;
    bool crossChained = false;
    // What a screen reader says of the dot, in parts the ui words: "B "
    // for set-up B when there are two ("" otherwise), the gear's teeth and
    // hub gear (counted from 0), and the figure on the axis with its unit and
    // the chart's separator ("76.6 in").
    std::string setupPrefix;
    int chainring = 0;
    int sprocket = 0;
    std::optional<int> hubGear{};
    std::string figureText;

    friend bool operator==(const ChartDot&, const ChartDot&) = default;
};

// A line between the dots of successive sprockets (or hub gears) of a lane.
struct ChartJoin {
    int from = 0;  // index into ChartGeometry::dots
    int to = 0;

    friend bool operator==(const ChartJoin&, const ChartJoin&) = default;
};

// A gear's speeds across the band, drawn as a bar: its dot's gear, at the
// dot's index in ChartGeometry::dots.
struct ChartBar {
    double xFrom = 0;   // the speed at the band's lower cadence
    double xTo = 0;     // the speed at its upper cadence
    double y = 0;       // centre, within the dot's lane
    double height = 0;  // in the plot's height, 0 to 1

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

// Speeds in the chart's speed unit.
struct SpeedSpan {
    double from = 0;
    double to = 0;

    friend bool operator==(const SpeedSpan&, const SpeedSpan&) = default;
};

// What a set-up's gears cover across the band: from its slowest gear's speed
// at the lower cadence to its fastest gear's at the upper one, and the spans
// within that no gear reaches, slowest first.
struct BandCoverage {
    int setupIndex = 0;
    SpeedSpan covered;
    std::vector<SpeedSpan> gaps;

    friend bool operator==(const BandCoverage&, const BandCoverage&) = default;
};

struct ChartGeometry {
    ChartMode mode = ChartMode::Dots;
    // The axis of a dot chart; a band chart's axis is speed.
    ChartAxis axis = ChartAxis::GearInches;
    // The axis runs logarithmically from `minValue` (x = 0) to `maxValue`
    // (x = 1), both round tick values, in inches or metres; for a band chart
    // in `speedUnit`.
    double minValue = 0;
    double maxValue = 0;
    std::vector<ChartTick> ticks;
    // Speed at set-up A's cadence, in its unit, on the same positions; none
    // on a band chart, whose own axis is speed.
    std::vector<ChartTick> speedTicks;
    std::vector<ChartLane> lanes;  // top to bottom
    // On a band chart a dot sits at the middle of its bar (on the axis), so
    // that naming, finding and selecting a gear work alike in both modes.
    std::vector<ChartDot> dots;
    std::vector<ChartJoin> joins;  // none on a band chart
    // A band chart's: one bar per dot, the band, its speed unit (set-up A's)
    // and each set-up's coverage, A's first.
    std::vector<ChartBar> bars;
    CadenceBand band;
    SpeedUnit speedUnit = SpeedUnit::Kmh;
    std::vector<BandCoverage> coverage;
    std::optional<double> targetX;  // none without a target or outside the axis

    friend bool operator==(const ChartGeometry&, const ChartGeometry&) = default;
};

// Lanes: set-up A above set-up B; within a set-up the largest ring on top,
// rings of equal size in the set-up's order. `setups` holds one or two valid
// set-ups with their tables; a target is converted with set-up A. Tick
// labels and dot names write their figures with `separator`.
ChartGeometry ComputeChart(ChartAxis axis, std::span<const ChartSetup> setups, char separator,
                           std::optional<ChartTarget> target = std::nullopt);

// The band chart: the same lanes as ComputeChart's, a logarithmic axis of
// speed in set-up A's unit (B's speeds, from B's wheel, converted to it),
// one bar per gear, cross-chained gears included, and each set-up's
// coverage. A target of speed is drawn; a gear figure has no place on a
// speed axis without a cadence, so it is not. Dot names give the bar's
// speeds: "23.1–30.2 km/h".
ChartGeometry ComputeBandChart(std::span<const ChartSetup> setups, CadenceBand band, char separator,
                               std::optional<ChartTarget> target = std::nullopt);

// The spans within [lowest `from`, highest `to`] that none of `spans`
// covers, slowest first; spans that touch leave no gap between them.
std::vector<SpeedSpan> SpeedGaps(std::vector<SpeedSpan> spans);

// x of `value` (inches or metres, or speed on a band chart) on the chart's axis; outside 0..1 when
// the value is outside the axis.
double ChartX(const ChartGeometry& chart, double value);

}  // namespace velra::gear
