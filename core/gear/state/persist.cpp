/*
 * Builds the starting State from kept settings and a drivetrain, and keeps a State back as
 * settings or a document. StateFromSettings starts from InitialState and passes each kept part
 * through the same form functions that edits use, so kept inputs those refuse leave the initial
 * ones. SettingsOf and DocumentOf take only valid values; DocumentOf gives none while a shown
 * set-up's fields are refused.
 */
#include "core/gear/state/persist.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/state/entries.h"

namespace velra::gear {

namespace {

// A kept entry beyond its catalogue is no entry.
std::optional<std::size_t> Within(std::optional<std::size_t> entry, std::size_t size) {
    // Entry 7 of a five-entry catalogue gives none.
    return entry && *entry < size ? entry : std::nullopt;
}

}  // namespace

State StateFromSettings(const KeptSettings& kept, const std::optional<Drivetrain>& drivetrain,
                        char separator) {
    State state = InitialState(separator);
    forms::ShowClimbInputs(state.climb, kept.climb, separator);
    forms::ShowFitInputs(state.a.fit, kept.fitA, separator);
    forms::ShowFitInputs(state.b.fit, kept.fitB, separator);
    if (kept.setupA) {
        // The kept choices first, so that matching the fields keeps them
        // when two entries write the same teeth.
        state.a.crankset = Within(kept.setupA->crankset, Cranksets().size());
        state.a.cassette = Within(kept.setupA->cassette, Cassettes().size());
        forms::ShowSetup(state.a, kept.setupA->setup, separator);
    } else if (drivetrain) {
        // The drivetrain is imported only when no set-up A was kept.
        forms::ImportDrivetrain(state.a, *drivetrain, separator);
    }
    // The kept top speed is in the unit of the set-up it was kept with.
    const SpeedUnit unit = state.a.valid ? state.a.valid->unit : Setup{}.unit;
    forms::ShowFindChoices(state.find, kept.find, unit, separator);
    state.target.kind = kept.view.targetKind;
    state.order = {kept.view.groupedByChainring, kept.view.sortColumn, kept.view.sortDescending};
    state.chartShown = kept.view.chartShown;
    state.chartAxis = kept.view.chartAxis;
    state.chartMode = kept.view.chartMode;
    // Called last, after A's set-up is shown, so the climbing inputs and the target take A's unit.
    forms::FollowUnitOfA(state);
    return state;
}

KeptSettings SettingsOf(const State& state) {
    KeptSettings kept;
    // A set-up A is kept only while every field of its form is valid.
    if (const auto setup = forms::CurrentSetup(state.a, state.separator))
        kept.setupA = KeptSetup{*setup, state.a.crankset, state.a.cassette};
    kept.climb = state.climb.valid;
    kept.fitA = state.a.fit.valid;
    kept.fitB = state.b.fit.valid;
    kept.find = state.find.valid;
    kept.view = {state.order.groupedByChainring, state.target.kind, state.chartShown,
                 state.chartAxis, state.chartMode, state.order.column, state.order.descending};
    return kept;
}

std::optional<SetupDocument> DocumentOf(const State& state) {
    const auto a = forms::CurrentSetup(state.a, state.separator);
    if (!a) return std::nullopt;
    std::optional<Setup> b;
    std::optional<FitInputs> fitB;
    // B counts only while comparing, and then a refused field in B refuses the whole document.
    if (state.comparing) {
        b = forms::CurrentSetup(state.b, state.separator);
        if (!b) return std::nullopt;
        fitB = state.b.fit.valid;
    }
    return SetupDocument{*a, b, state.climb.valid, state.a.fit.valid, fitB};
}

}  // namespace velra::gear
