/*
 * Works out everything the gear window shows. The ViewInputs overload builds set-up A's table
 * first, then derives from it A's pattern, nearest gears, chart and climb report, and B's table,
 * pattern and comparison only when B is given. The State overload passes the last valid set-ups
 * into that overload, then adds each form's problems from the texts as typed, so a form can show
 * problems while its figures stay at the last valid set-up.
 */
#include "core/gear/view/view.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/state/entries.h"

#include <algorithm>
#include <span>
#include <variant>

namespace velra::gear {

View ComputeView(const ViewInputs& inputs) {
    View view;
    // Without set-up A the climbing figures are still shown, for no gears.
    const Setup& wheel = inputs.a ? *inputs.a : Setup{};
    if (inputs.a) {
        const Setup& a = *inputs.a;
        view.tableA = ComputeTable(a);
        view.patternA = ShiftPatternOf(a, view.tableA);
        view.fitA = FitFiguresOf(a, inputs.fitA);
        if (inputs.target)
            view.nearest = NearestGears(a, view.tableA, inputs.target->kind, inputs.target->value);
        if (inputs.b) {
            view.tableB = ComputeTable(*inputs.b);
            view.patternB = ShiftPatternOf(*inputs.b, *view.tableB);
            // Compare needs both tables, so B's table and pattern come before it.
            view.comparison = Compare(a, view.tableA, *inputs.b, *view.tableB);
            view.fitB = FitFiguresOf(*inputs.b, inputs.fitB);
        }
        const ChartSetup setups[] = {
            {&a, &view.tableA},
            {inputs.b ? &*inputs.b : nullptr, view.tableB ? &*view.tableB : nullptr}};
        // Takes only the first entry without B, so the chart never sees the null pair.
        const auto charted = std::span(setups).first(inputs.b ? 2 : 1);
        // The band chart spans the climbing inputs' cadence band; the dot chart uses the chosen
        // axis instead.
        view.chart = inputs.chartMode == ChartMode::CadenceBands
                         ? ComputeBandChart(
                               charted, {inputs.climb.cadenceLowRpm, inputs.climb.cadenceHighRpm},
                               inputs.separator, inputs.target)
                         : ComputeChart(inputs.axis, charted, inputs.separator, inputs.target);
    }
    // Runs even without A: the table's rows are then empty, so the report covers no gears.
    view.climb = ComputeClimb(inputs.climb, view.tableA.rows, wheel.circumferenceMm, wheel.unit);
    if (inputs.a && inputs.b) {
        // tableB is set here because B's table was computed above whenever A and B are both
        // present.
        view.climbB = ComputeClimb(inputs.climb, view.tableB->rows, inputs.b->circumferenceMm,
                                   inputs.b->unit);
        view.climbCadence = LineOf(CompareQuantity::EasiestClimbCadence, view.climb.easiestRpm,
                                   view.climbB->easiestRpm);
    }
    return view;
}

std::optional<TwoSprocketsNote> TwoSprocketsNoteOf(std::span<const int> sprockets) {
    if (sprockets.size() != 2) return std::nullopt;
    const auto [smallest, largest] = std::minmax(sprockets[0], sprockets[1]);
    // Integer test with no division: 11 and 34 give 2300 ≥ 550, a range; 24 and 34 give 1000 <
    // 1200, no note. A non-positive smallest count gives no note.
    if (smallest <= 0 || (largest - smallest) * 100 < kRangeLikeStepPercent * smallest)
        return std::nullopt;
    TwoSprocketsNote note{
        smallest, largest, ExactDecimal((largest - smallest) * 100, smallest, 0), {}};
    const auto cassettes = Cassettes();
    for (std::size_t i = 0; i < cassettes.size(); ++i) {
        const Cassette& c = cassettes[i];
        // A cassette matches when its first and last listed teeth equal the two counts; its index,
        // not the cassette, is kept.
        if (c.teeth[0] == smallest && c.teeth[static_cast<std::size_t>(c.speeds) - 1] == largest)
            note.cassettes.push_back(i);
    }
    return note;
}

namespace {

std::optional<SetupProblem> ListProblem(const std::optional<std::vector<int>>& list,
                                        SetupField field) {
    // An absent list is one the reader could not read; a present one has no problem to show.
    if (list) return std::nullopt;
    return SetupProblem{.field = field, .kind = SetupProblem::Kind::Unreadable};
}

SetupFormView FormView(const SetupEntry& entry, char separator) {
    const forms::SetupReadings read = forms::Read(entry, separator);
    SetupFormView view;
    // Problems are listed in the field order the array's places follow: chainrings, sprockets,
    // circumference, cadence, speed.
    view.problems = {ListProblem(read.chainrings, SetupField::Chainrings),
                     ListProblem(read.sprockets, SetupField::Sprockets), read.circumference.problem,
                     read.cadence.problem, read.speed.problem};
    view.hubMisfit = forms::HubMisfit(entry, read);
    if (read.sprockets) view.twoSprockets = TwoSprocketsNoteOf(*read.sprockets);
    if (entry.tyreTyped) {
        const auto size = ReadTyreText(*entry.tyreTyped);
        if (const auto* problem = std::get_if<TyreSizeProblem>(&size)) view.tyreProblem = *problem;
    }
    // Stale when the typed texts no longer make a valid set-up, though the figures still show the
    // last one.
    view.stale = !forms::CurrentSetup(entry, separator).has_value();
    return view;
}

FitFormView FitView(const FitEntry& entry, char separator) {
    const forms::FitReadings read = forms::Read(entry, separator);
    FitFormView view;
    view.problems[static_cast<std::size_t>(FitText::Chainstay)] = read.chainstay.problem;
    if (read.largestSprocket)
        view.problems[static_cast<std::size_t>(FitText::LargestSprocket)] =
            read.largestSprocket->problem;
    if (read.capacity)
        view.problems[static_cast<std::size_t>(FitText::Capacity)] = read.capacity->problem;
    view.typedLimits = entry.derailleur.kind == DerailleurEntry::Kind::Typed;
    view.shown = entry.texts;
    // Without a typed derailleur the typed limits are hidden, not erased: a class fills them from
    // the catalogue, and with no derailleur they stay empty.
    if (!view.typedLimits) {
        std::string& sprocket = view.shown[static_cast<std::size_t>(FitText::LargestSprocket)];
        std::string& capacity = view.shown[static_cast<std::size_t>(FitText::Capacity)];
        sprocket.clear();
        capacity.clear();
        if (entry.derailleur.kind == DerailleurEntry::Kind::Class) {
            const DerailleurClass& c =
                DerailleurClasses()[static_cast<std::size_t>(entry.derailleur.classIndex)];
            if (const auto& most = c.largestSprocketMax)
                sprocket = most->min == most->max
                               ? std::to_string(most->max)
                               : std::to_string(most->min) + '-' + std::to_string(most->max);
            if (c.capacity) capacity = std::to_string(*c.capacity);
        }
    }
    return view;
}

template <class Presets, class Value, class Key>
auto PresetOf(const Presets& presets, double value, Value member, Key key)
    -> std::optional<std::remove_cvref_t<decltype(presets[0].*key)>> {
    // Exact equality: a value matches a preset only when it is that preset's figure, and the first
    // match wins.
    for (const auto& preset : presets)
        if (preset.*member == value) return preset.*key;
    return std::nullopt;
}

FindFormView FindView(const State& state) {
    const forms::FindReadings read = forms::Read(state.find, state.separator);
    FindFormView view{read.lowestCadence.problem,
                      read.topSpeed.problem,
                      read.topCadence.problem,
                      read.maxStep,
                      std::nullopt,
                      std::nullopt};
    // Field problems are shown even without A; the request needs A's wheel, crank, unit and
    // chainstay.
    if (!state.a.valid) return view;
    FindInputs inputs = InputsOf(state.find.valid);
    inputs.climb = state.climb.valid;
    inputs.unit = state.a.valid->unit;
    inputs.circumferenceMm = state.a.valid->circumferenceMm;
    inputs.crankTenthMm = state.a.valid->crankTenthMm;
    inputs.chainstayTenthMm = state.a.fit.valid.chainstayTenthMm;
    // Exactly one of refusal and request is set once A exists.
    if (const auto problem = Validate(inputs))
        view.refusal = *problem;
    else
        view.request = inputs;
    return view;
}

}  // namespace

View ComputeView(const State& state) {
    ViewInputs inputs;
    inputs.a = state.a.valid;
    if (state.comparing) inputs.b = state.b.valid;
    if (state.target.value) inputs.target = ChartTarget{state.target.kind, *state.target.value};
    inputs.climb = state.climb.valid;
    inputs.fitA = state.a.fit.valid;
    inputs.fitB = state.b.fit.valid;
    inputs.axis = state.chartAxis;
    inputs.chartMode = state.chartMode;
    inputs.separator = state.separator;
    View view = ComputeView(inputs);

    view.formA = FormView(state.a, state.separator);
    // Both forms are read whether or not B is compared.
    view.formB = FormView(state.b, state.separator);
    view.fitFormA = FitView(state.a.fit, state.separator);
    view.fitFormB = FitView(state.b.fit, state.separator);
    view.climbForm.problems = forms::ClimbProblems(state.climb, state.separator);
    view.climbForm.position =
        PresetOf(kCdaPresets, state.climb.valid.cdaM2, &CdaPreset::cdaM2, &CdaPreset::position);
    view.climbForm.surface =
        PresetOf(kCrrPresets, state.climb.valid.crr, &CrrPreset::crr, &CrrPreset::surface);
    view.findForm = FindView(state);
    view.targetProblem = ReadTarget(state.target.text, state.separator).problem;
    return view;
}

}  // namespace velra::gear
