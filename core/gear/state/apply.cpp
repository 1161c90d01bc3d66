/*
 * Holds the gear tool's state transitions. InitialState fills both set-up forms and the panels
 * with default values. Apply copies the state, dispatches the action on its type, mostly to a
 * forms function for the part of the state it names, then calls FollowUnitOfA on the result.
 * Actions that move data between forms (copy, swap, take found gears, open a document) are helpers
 * here that write a set-up together with its fit entry. The find panel's ring, speed and
 * derailleur-class choices and the table order are range-checked here before they are stored.
 */
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/find/chosen_setup.h"
#include "core/gear/state/actions.h"
#include "core/gear/state/entries.h"

#include <type_traits>

namespace velra::gear {

namespace {

// Any side other than A selects B.
SetupEntry& EntryOf(State& state, Side side) { return side == Side::A ? state.a : state.b; }

// A set-up's chainstay and derailleur go with it into the other form.
void CopyFit(FitEntry& to, const FitEntry& from, char separator) {
    // The target is rewritten from the source's `valid` value, not from its typed text, and
    // formatted with this state's separator.
    forms::ShowFitInputs(to, from.valid, separator);
}

void CopyAToBOf(State& state) {
    // With no valid set-up in A there is nothing to copy, and B, its fit included, stays as it
    // was.
    if (!state.a.valid) return;
    CopyFit(state.b.fit, state.a.fit, state.separator);
    forms::ShowSetup(state.b, *state.a.valid, state.separator);
}

void SwapOf(State& state) {
    // Both forms must hold a valid set-up; otherwise neither form changes.
    if (!state.a.valid || !state.b.valid) return;
    // Copied by value, as each form is rewritten before the other is shown.
    const Setup a = *state.a.valid;
    const Setup b = *state.b.valid;
    // A's fit is saved before the next line overwrites it. Without the copy, B would get its own
    // fit back.
    const FitEntry fitA = state.a.fit;
    CopyFit(state.a.fit, state.b.fit, state.separator);
    CopyFit(state.b.fit, fitA, state.separator);
    forms::ShowSetup(state.a, b, state.separator);
    forms::ShowSetup(state.b, a, state.separator);
}

// A found row brings its gears only: the search judged it on set-up A's
// wheel and crank, and the cadence and speed stay the set-up's own.
void TakeFound(State& state, Side side, const Setup& found) {
    // A's valid set-up is the third argument for either side, so without it the row is dropped.
    if (!state.a.valid) return;
    const Setup& a = *state.a.valid;
    if (side == Side::A)
        return forms::ShowSetup(state.a, WithFoundGears(a, found, a), state.separator);
    // B as its form holds it, or A's when the form holds no set-up, as
    // copying A into B gives.
    const Setup target = forms::CurrentSetup(state.b, state.separator).value_or(a);
    // The row's chain was worked out at A's chainstay: the frame and
    // derailleur go with the row, so that B shows the same links.
    CopyFit(state.b.fit, state.a.fit, state.separator);
    forms::ShowSetup(state.b, WithFoundGears(target, found, a), state.separator);
    // B is then compared with A, whichever way comparison stood before.
    state.comparing = true;
}

void OpenDocumentOf(State& state, const SetupDocument& document) {
    // A file without climbing or fit inputs leaves the panels' own.
    if (document.climb) forms::ShowClimbInputs(state.climb, *document.climb, state.separator);
    if (document.fitA) forms::ShowFitInputs(state.a.fit, *document.fitA, state.separator);
    if (document.fitB) forms::ShowFitInputs(state.b.fit, *document.fitB, state.separator);
    // A is always replaced, but B only when the document holds one. Comparison is on exactly when
    // it does, so a document without B leaves B's form as it was with comparison off.
    forms::ShowSetup(state.a, document.a, state.separator);
    if (document.b) forms::ShowSetup(state.b, *document.b, state.separator);
    state.comparing = document.b.has_value();
}

// Merges the lambdas below into one callable whose overloads std::visit picks by the action's
// type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

State InitialState(char separator) {
    State state;
    state.separator = separator;
    // A default-constructed Setup fills both forms: rings 50 and 34, ten sprockets, 2096 mm, 170
    // mm crank, 90 rpm and 30 km/h.
    const Setup defaults;
    for (SetupEntry* entry : {&state.a, &state.b}) {
        forms::ShowSetup(*entry, defaults, separator);
        forms::ShowFitInputs(entry->fit, FitInputs{}, separator);
    }
    forms::ShowClimbInputs(state.climb, ClimbInputs{}, separator);
    forms::ShowFindChoices(state.find, FindChoices{}, defaults.unit, separator);
    // The look-up target starts in the default set-up's unit, both for the unit it shows and for
    // the unit its typed text is in.
    state.target.unit = defaults.unit;
    state.target.typed.unit = defaults.unit;
    return state;
}

State Apply(const State& state, const Action& action) {
    // The input state is never modified. Every branch writes into this copy, and a branch that
    // returns early leaves it equal to state.
    State next = state;
    const char sep = state.separator;
    std::visit(
        Overloaded{
            [&](const EditSetupText& a) {
                forms::EditSetupText(EntryOf(next, a.side), a.field, a.text, sep);
            },
            [&](const FinishSprockets& a) { forms::SortSprockets(EntryOf(next, a.side), sep); },
            [&](const PickCrankset& a) {
                forms::PickCrankset(EntryOf(next, a.side), a.entry, sep);
            },
            [&](const PickCassette& a) {
                forms::PickCassette(EntryOf(next, a.side), a.entry, sep);
            },
            [&](const PickTyre& a) { forms::PickTyre(EntryOf(next, a.side), a.size, sep); },
            [&](const TypeTyre& a) { forms::TypeTyre(EntryOf(next, a.side), a.text, sep); },
            [&](const PickCrank& a) {
                forms::PickCrank(EntryOf(next, a.side), a.crankTenthMm, sep);
            },
            [&](const PickUnit& a) { forms::PickUnit(EntryOf(next, a.side), a.unit, sep); },
            [&](const PickHub& a) { forms::PickHub(EntryOf(next, a.side), a.hub, sep); },
            [&](const ImportDrivetrain& a) {
                forms::ImportDrivetrain(EntryOf(next, a.side), a.drivetrain, sep);
            },
            [&](const SetComparing& a) { next.comparing = a.comparing; },
            [&](const CopyAToB&) { CopyAToBOf(next); },
            [&](const SwapAAndB&) { SwapOf(next); },
            [&](const TakeFoundGears& a) { TakeFound(next, a.side, a.found); },
            [&](const EditClimbText& a) { forms::EditClimbText(next.climb, a.field, a.text, sep); },
            [&](const PickPosition& a) {
                forms::PickClimbValue(next.climb, ClimbField::Cda, CdaOf(a.position), sep);
            },
            [&](const PickSurface& a) {
                forms::PickClimbValue(next.climb, ClimbField::Crr, CrrOf(a.surface), sep);
            },
            [&](const EditFitText& a) {
                forms::EditFitText(EntryOf(next, a.side).fit, a.field, a.text, sep);
            },
            [&](const PickDerailleur& a) {
                forms::PickDerailleur(EntryOf(next, a.side).fit, a.entry, sep);
            },
            [&](const EditFindText& a) { forms::EditFindText(next.find, a.field, a.text, sep); },
            [&](const PickFindRings& a) {
                // An out-of-range count, such as one from a damaged setting, is dropped before it
                // reaches find; none always passes.
                if (a.rings && !kFindRingCount.contains(*a.rings)) return;
                next.find.rings = a.rings;
                forms::ReadFindChoices(next.find, sep);
            },
            [&](const PickFindSpeeds& a) {
                if (a.speeds && !kFindSpeeds.contains(*a.speeds)) return;
                next.find.speeds = a.speeds;
                forms::ReadFindChoices(next.find, sep);
            },
            [&](const PickFindUse& a) {
                // Use and drive are stored unchecked. As in the other filter branches, the pick is
                // followed by ReadFindChoices.
                next.find.use = a.use;
                forms::ReadFindChoices(next.find, sep);
            },
            [&](const PickFindDrive& a) {
                next.find.drive = a.drive;
                forms::ReadFindChoices(next.find, sep);
            },
            [&](const PickFindDerailleur& a) {
                // derailleurClass is an index into DerailleurClasses(). With three classes, 0 to 2
                // are taken, and 3 or -1 are ignored.
                const auto classes = static_cast<int>(DerailleurClasses().size());
                if (a.derailleurClass && (*a.derailleurClass < 0 || *a.derailleurClass >= classes))
                    return;
                next.find.derailleurClass = a.derailleurClass;
                forms::ReadFindChoices(next.find, sep);
            },
            [&](const PickFindAnyCombination& a) {
                next.find.anyCombination = a.anyCombination;
                forms::ReadFindChoices(next.find, sep);
            },
            [&](const EditTarget& a) { forms::EditTarget(next.target, a.text, sep); },
            [&](const PickTargetKind& a) { forms::PickTargetKind(next.target, a.kind); },
            [&](const OrderTable& a) {
                // An order whose column is outside kSortColumns keeps the current order.
                if (kSortColumns.contains(a.order.column)) next.order = a.order;
            },
            [&](const ShowChart& a) { next.chartShown = a.shown; },
            [&](const PickChartAxis& a) { next.chartAxis = a.axis; },
            [&](const PickChartMode& a) { next.chartMode = a.mode; },
            [&](const OpenDocument& a) { OpenDocumentOf(next, a.document); },
        },
        action);
    // Runs after every action, including those that changed nothing.
    forms::FollowUnitOfA(next);
    return next;
}

}  // namespace velra::gear
