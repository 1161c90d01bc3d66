// Set-ups A and B: copying, exchanging, a found row taken into either, and a
// whole rider session on the state value alone, saved and reopened.
#include "core/gear/file/setup_file.h"
#include "core/gear/state/actions.h"
#include "core/gear/state/persist.h"
#include "core/gear/view/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velra::gear {
namespace {

State Typed(State state, Side side, SetupText field, const std::string& text) {
    return Apply(state, EditSetupText{side, field, text});
}

// A with 46-30 on 11-34, a 28-622 tyre, a 420 mm chainstay and a typed
// derailleur; B left at the defaults with the default fit inputs.
State TwoSetups() {
    State state = InitialState('.');
    state = Typed(state, Side::A, SetupText::Chainrings, "46-30");
    state = Typed(state, Side::A, SetupText::Sprockets, "11-13-15-17-19-21-24-28-31-34");
    state = Apply(state, PickTyre{Side::A, {28, 622}});
    state = Apply(state, EditFitText{Side::A, FitText::Chainstay, "420"});
    state = Apply(state, PickDerailleur{Side::A, {DerailleurEntry::Kind::Typed, 0}});
    state = Apply(state, EditFitText{Side::A, FitText::Capacity, "39"});
    return state;
}

Setup FoundGears() {
    gear::Setup found;
    found.chainrings = {40};
    found.sprockets = {10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 48};
    // The search's own wheel, cadence and speed, which a row never brings.
    found.circumferenceMm = 2000;
    found.cadenceRpm = 110;
    found.speedMilli = 55000;
    return found;
}

TEST(ComparisonState, CopyingAIntoBBringsItsChainstayAndDerailleur) {
    const State state = Apply(TwoSetups(), CopyAToB{});
    EXPECT_EQ(state.b.valid, state.a.valid);
    EXPECT_EQ(state.b.fit.valid.chainstayTenthMm, 4200);
    EXPECT_EQ(state.b.fit.valid.derailleur, (DerailleurChoice{TypedDerailleur{36, 39}}));
}

TEST(ComparisonState, ExchangingSwapsTheSetUpsWithTheirFitInputs) {
    State state = Apply(TwoSetups(), SetComparing{true});
    const gear::Setup a = *state.a.valid;
    const gear::Setup b = *state.b.valid;
    state = Apply(state, SwapAAndB{});
    EXPECT_EQ(*state.a.valid, b);
    EXPECT_EQ(*state.b.valid, a);
    EXPECT_EQ(state.a.fit.valid, FitInputs{});
    EXPECT_EQ(state.b.fit.valid.chainstayTenthMm, 4200);
    // The figures are B's old set-up's now.
    const View view = ComputeView(state);
    EXPECT_EQ(view.tableA.rows.size(), 20u);
    ASSERT_TRUE(view.tableB.has_value());
    EXPECT_EQ(view.tableB->rows.size(), 20u);
}

struct FoundCase {
    const char* name;
    Side side;
    // B's chainring text before the row is taken: a refused one means B
    // holds no set-up, and the row takes A's cadence, speed and unit.
    const char* bChainrings;
    int expectedCadence;
};

class FoundRows : public ::testing::TestWithParam<FoundCase> {};

TEST_P(FoundRows, BringTheirGearsOnlyOntoAsWheel) {
    const FoundCase& c = GetParam();
    State state = TwoSetups();
    state = Typed(state, Side::B, SetupText::Cadence, "80");
    state = Typed(state, Side::B, SetupText::Chainrings, c.bChainrings);
    const gear::Setup a = *state.a.valid;
    state = Apply(state, TakeFoundGears{c.side, FoundGears()});
    const gear::Setup& taken = c.side == Side::A ? *state.a.valid : *state.b.valid;
    EXPECT_EQ(taken.chainrings, FoundGears().chainrings);
    EXPECT_EQ(taken.sprockets, FoundGears().sprockets);
    EXPECT_EQ(taken.circumferenceMm, a.circumferenceMm);
    EXPECT_EQ(taken.tyre, a.tyre);
    EXPECT_EQ(taken.crankTenthMm, a.crankTenthMm);
    EXPECT_EQ(taken.cadenceRpm, c.expectedCadence);
    EXPECT_EQ(taken.speedMilli, 30000);
    if (c.side == Side::B) {
        EXPECT_TRUE(state.comparing);
        // The row's chain was worked out at A's chainstay.
        EXPECT_EQ(state.b.fit.valid, state.a.fit.valid);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FoundRows,
                         ::testing::Values(FoundCase{"IntoB", Side::B, "50-34", 80},
                                           FoundCase{"IntoBHoldingNoSetUp", Side::B, "50/34", 90},
                                           FoundCase{"IntoA", Side::A, "50-34", 90}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ComparisonState, NothingIsTakenOrExchangedWithoutSetUpA) {
    State state = InitialState('.');
    state.a.valid.reset();
    for (const Action& action : {Action{CopyAToB{}}, Action{SwapAAndB{}},
                                 Action{TakeFoundGears{Side::B, FoundGears()}}})
        EXPECT_EQ(Apply(state, action), state);
}

// A rider's session: A typed, compared with B, a found row into B, the two
// exchanged, the unit switched, saved and reopened in a new window.
TEST(ComparisonState, AWholeSessionSurvivesAFileExactly) {
    State state = TwoSetups();
    state = Apply(state, SetComparing{true});
    state = Apply(state, EditClimbText{ClimbField::Gradient, "8"});
    state = Apply(state, TakeFoundGears{Side::B, FoundGears()});
    state = Apply(state, SwapAAndB{});
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});

    const View view = ComputeView(state);
    // A is the found 1 × 12 now, in mph; B the 2 × 10 typed first.
    EXPECT_EQ(view.tableA.rows.size(), 12u);
    ASSERT_TRUE(view.tableB.has_value());
    EXPECT_EQ(view.tableB->rows.size(), 20u);
    EXPECT_TRUE(view.comparison.has_value());
    EXPECT_EQ(view.climb.gears.size(), 12u);

    const auto document = DocumentOf(state);
    ASSERT_TRUE(document.has_value());
    const SetupFileResult read = ReadSetupFile(WriteSetupFile(*document));
    ASSERT_TRUE(read.document.has_value());
    const State reopened = Apply(InitialState('.'), OpenDocument{*read.document});
    EXPECT_EQ(reopened.a.valid, state.a.valid);
    EXPECT_EQ(reopened.b.valid, state.b.valid);
    EXPECT_TRUE(reopened.comparing);
    EXPECT_EQ(reopened.climb.valid, state.climb.valid);
    EXPECT_EQ(reopened.a.fit.valid, state.a.fit.valid);
    EXPECT_EQ(reopened.b.fit.valid, state.b.fit.valid);
    const View again = ComputeView(reopened);
    for (std::size_t r = 0; r < view.tableA.rows.size(); ++r)
        EXPECT_EQ(again.tableA.rows[r].cadence, view.tableA.rows[r].cadence);
}

TEST(ComparisonState, ADocumentHoldsNoSetUpWithARefusedField) {
    State state = Apply(TwoSetups(), SetComparing{true});
    EXPECT_TRUE(DocumentOf(state).has_value());
    state = Typed(state, Side::B, SetupText::Cadence, "9000");
    EXPECT_FALSE(DocumentOf(state).has_value());
    // B does not belong to the document while it is not compared.
    state = Apply(state, SetComparing{false});
    ASSERT_TRUE(DocumentOf(state).has_value());
    EXPECT_FALSE(DocumentOf(state)->b.has_value());
}

TEST(ComparisonState, TheSettingsKeepWhatTheNextWindowOpensWith) {
    State state = TwoSetups();
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    state = Apply(state, EditFindText{FindText::TopCadence, "100"});
    state = Apply(state, PickChartAxis{ChartAxis::Development});
    state = Apply(state, PickChartMode{ChartMode::CadenceBands});
    state = Apply(state, OrderTable{{true, 6, true}});
    KeptSettings kept = SettingsOf(state);
    SettingsTexts texts;
    for (SettingsPart part : {SettingsPart::SetupA, SettingsPart::Climb, SettingsPart::Fit,
                              SettingsPart::Find, SettingsPart::View})
        texts.merge(WriteSettings(kept, part));
    const SettingsRead read = ReadSettings(texts);
    EXPECT_TRUE(read.replaced.empty());
    const State reopened = StateFromSettings(read.settings, std::nullopt, '.');
    EXPECT_EQ(reopened.a.valid, state.a.valid);
    EXPECT_EQ(reopened.a.crankset, state.a.crankset);
    EXPECT_EQ(reopened.a.fit.valid, state.a.fit.valid);
    EXPECT_EQ(reopened.find.valid, state.find.valid);
    EXPECT_EQ(reopened.climb.valid, state.climb.valid);
    EXPECT_EQ(reopened.climb.units, UnitSystem::Imperial);
    EXPECT_EQ(reopened.order, state.order);
    EXPECT_EQ(reopened.chartAxis, ChartAxis::Development);
    EXPECT_EQ(reopened.chartMode, ChartMode::CadenceBands);
    // The top speed was kept in mph and shows as it was.
    EXPECT_EQ(reopened.find.texts, state.find.texts);
}

TEST(ComparisonState, AWindowWithoutKeptSettingsTakesTheMainWindowsSetUp) {
    const State state =
        StateFromSettings(KeptSettings{}, Drivetrain{"39-53", "12-13-14-15-16-17-19-21-23", "2110", "32"}, '.');
    EXPECT_EQ(state.a.valid->chainrings, (std::vector<int>{39, 53}));
    EXPECT_EQ(state.a.valid->circumferenceMm, 2110);
    EXPECT_EQ(state.a.valid->speedMilli, 32000);
}

TEST(ComparisonState, TheFindRequestIsSetUpAsAndAClimbNotPedalledIsRefused) {
    State state = TwoSetups();
    View view = ComputeView(state);
    ASSERT_TRUE(view.findForm.request.has_value());
    EXPECT_EQ(view.findForm.request->circumferenceMm, 2130);
    EXPECT_EQ(view.findForm.request->chainstayTenthMm, 4200);
    EXPECT_EQ(view.findForm.request->climb, state.climb.valid);
    state = Apply(state, EditClimbText{ClimbField::Power, "0"});
    view = ComputeView(state);
    EXPECT_FALSE(view.findForm.request.has_value());
    ASSERT_TRUE(view.findForm.refusal.has_value());
    EXPECT_EQ(view.findForm.refusal->kind, FindProblem::Kind::NoPedalling);
}

}  // namespace
}  // namespace velra::gear
