#pragma once
// The gear window's one view model: from everything the rider has set (set-up
// A, set-up B when comparing, the look-up's target, the climbing inputs and
// the chart's axis) to everything the window shows, worked out in one call
// per change. The window hands the results to its parts; none of them runs
// the engine itself.
#include "core/gear/catalogue/tyres.h"
#include "core/gear/chart/chart.h"
#include "core/gear/climb/report.h"
#include "core/gear/find/inputs.h"
#include "core/gear/find/step_text.h"
#include "core/gear/fit/figures.h"
#include "core/gear/pattern/pattern.h"
#include "core/gear/setup.h"
#include "core/gear/state/state.h"
#include "core/gear/table/compare.h"
#include "core/gear/table/figures.h"
#include "core/gear/table/lookup.h"

#include <array>
#include <optional>
#include <span>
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
    // Bars span the climbing panel's cadence band (`climb`).
    ChartMode chartMode = ChartMode::Dots;
    // The window's decimal separator, for the texts the view writes.
    char separator = '.';
};

// Two typed sprockets so far apart that the rider most likely wrote a
// cassette's range ("11-34"): the table reads them as they are, two
// sprockets, and the form says so and names the catalogue's cassettes of
// that range, by their places in Cassettes().
struct TwoSprocketsNote {
    int smallest = 0;
    int largest = 0;
    // (largest ÷ smallest − 1) × 100, whole.
    Decimal stepPercent;
    std::vector<std::size_t> cassettes;

    friend bool operator==(const TwoSprocketsNote&, const TwoSprocketsNote&) = default;
};

// Two sprockets whose step is at least this many per cent are taken for a
// range: 50 % is more than any two neighbouring sprockets of the catalogue
// differ by (its widest step, 24 to 34, is 41.7 %), and less than any
// cassette's range (its narrowest, 15 to 25, is 66.7 %).
inline constexpr int kRangeLikeStepPercent = 50;

// The note for a sprocket list, none unless it is two sprockets that far
// apart.
std::optional<TwoSprocketsNote> TwoSprocketsNoteOf(std::span<const int> sprockets);

// What a set-up form shows beside its fields.
struct SetupFormView {
    // Each typed field's problem, none for a valid text. A tooth list that
    // is not one is Kind::Unreadable: the faces say how a list is written.
    std::array<std::optional<SetupProblem>, kSetupTextCount> problems{};
    // A hub is chosen, and a tooth list has more than one count.
    bool hubMisfit = false;
    std::optional<TwoSprocketsNote> twoSprockets{};
    // Text in the tyre box that is no size, and why.
    std::optional<TyreSizeProblem> tyreProblem{};
    // The form holds no valid set-up now: the figures shown for it are its
    // last valid set-up's, and say so.
    bool stale = false;

    friend bool operator==(const SetupFormView&, const SetupFormView&) = default;
};

struct FitFormView {
    std::array<std::optional<FitProblem>, kFitTextCount> problems{};
    // Only a typed derailleur takes the typed limits.
    bool typedLimits = false;
    // What each field shows: its text, but for the limits when the rider's
    // own derailleur is not chosen, which show the figures that apply: a
    // class's largest sprocket ("52", "26-28") and capacity, and none
    // without a derailleur. The texts typed stay in the state for when the
    // rider's own is chosen again.
    std::array<std::string, kFitTextCount> shown{};

    friend bool operator==(const FitFormView&, const FitFormView&) = default;
};

struct ClimbFormView {
    std::array<std::optional<ClimbProblem>, kClimbFieldCount> problems{};
    // The presets the drag area and rolling resistance are at; none for a
    // value of the rider's own.
    std::optional<Position> position{};
    std::optional<Surface> surface{};

    friend bool operator==(const ClimbFormView&, const ClimbFormView&) = default;
};

struct FindFormView {
    std::optional<SetupProblem> lowestCadence{};
    std::optional<SetupProblem> topSpeed{};
    std::optional<SetupProblem> topCadence{};
    // Why the largest step is not taken; valid when it is.
    MaxStepValue maxStep{};
    // What to search for, with the climb, set-up A's wheel, crank and unit
    // and A's chainstay; none without set-up A.
    std::optional<FindInputs> request{};
    // Why the request cannot be searched (a climb not pedalled); the list
    // then shows nothing.
    std::optional<FindProblem> refusal{};

    friend bool operator==(const FindFormView&, const FindFormView&) = default;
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
    // The shift pattern of A, and of B with set-up B, or why there is none.
    std::optional<PatternOrRefusal> patternA;
    std::optional<PatternOrRefusal> patternB;
    // For A's gears, in its ladder order, at A's wheel and unit; without
    // set-up A for no gears at a default set-up's wheel and unit.
    ClimbReport climb;
    // While comparing: the same rider on the same climb in B's gears, at B's
    // wheel and unit, and each set-up's easiest-gear cadence on the climb.
    std::optional<ClimbReport> climbB;
    std::optional<CompareLine> climbCadence;
    // The fit figures of A, and of B with set-up B.
    std::optional<FitFigures> fitA;
    std::optional<FitFigures> fitB;

    // The forms and panels, from ComputeView(State) only.
    SetupFormView formA;
    SetupFormView formB;
    FitFormView fitFormA;
    FitFormView fitFormB;
    ClimbFormView climbForm;
    FindFormView findForm;
    std::optional<TargetProblem> targetProblem;
};

View ComputeView(const ViewInputs& inputs);

// Everything shown for the state: the figures of set-up A's and B's last
// valid set-ups (B while comparing), and what each form and panel shows
// beside its fields. Computed once per change.
View ComputeView(const State& state);

}  // namespace velra::gear
