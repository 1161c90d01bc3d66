// The set-up forms as values: a typed text is kept whatever it reads as, the
// figures stay those of the last valid set-up while a field is refused and
// say so, and every program-written change (a unit, a tyre, a catalogue
// entry, the main window's set-up) reaches the fields as the window shows it.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/state/actions.h"
#include "core/gear/view/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velra::gear {
namespace {

const std::string& TextOf(const SetupEntry& entry, SetupText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}

State Typed(State state, Side side, SetupText field, const std::string& text) {
    return Apply(state, EditSetupText{side, field, text});
}

std::optional<std::size_t> CranksetOf(const std::vector<int>& teeth) {
    const auto all = Cranksets();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (std::vector<int>(all[i].teeth.begin(), all[i].teeth.begin() + all[i].rings) == teeth)
            return i;
    return std::nullopt;
}

TEST(SetupState, StartsWithTheDefaultSetUpWrittenInEveryField) {
    const State state = InitialState(',');
    EXPECT_EQ(TextOf(state.a, SetupText::Chainrings), "50-34");
    EXPECT_EQ(TextOf(state.a, SetupText::Sprockets), "11-12-13-14-15-17-19-21-24-28");
    EXPECT_EQ(TextOf(state.a, SetupText::Circumference), "2096");
    EXPECT_EQ(TextOf(state.a, SetupText::Cadence), "90");
    EXPECT_EQ(TextOf(state.a, SetupText::Speed), "30");
    ASSERT_TRUE(state.a.valid.has_value());
    EXPECT_EQ(*state.a.valid, gear::Setup{});
    const View view = ComputeView(state);
    EXPECT_FALSE(view.formA.stale);
    EXPECT_EQ(view.tableA.rows.size(), 20u);
    // B is not compared until asked.
    EXPECT_FALSE(view.tableB.has_value());
}

// Each refused text stays in its field, the figures keep the last valid
// set-up, and the view says the figures are not the form's.
struct RefusedText {
    const char* name;
    SetupText field;
    const char* text;
    SetupProblem::Kind kind;
};

class RefusedTexts : public ::testing::TestWithParam<RefusedText> {};

TEST_P(RefusedTexts, KeepTheLastValidSetUpAndSaySo) {
    const RefusedText& c = GetParam();
    const State before = InitialState('.');
    const State after = Typed(before, Side::A, c.field, c.text);
    EXPECT_EQ(TextOf(after.a, c.field), c.text);
    EXPECT_EQ(after.a.valid, before.a.valid);
    const View view = ComputeView(after);
    const auto& problem = view.formA.problems[static_cast<std::size_t>(c.field)];
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, c.kind);
    EXPECT_TRUE(view.formA.stale);
    // The figures are still the last valid set-up's: 20 gears of 50-34.
    EXPECT_EQ(view.tableA.rows.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedTexts,
    ::testing::Values(
        RefusedText{"TeethWithASlash", SetupText::Chainrings, "52/36",
                    SetupProblem::Kind::Unreadable},
        RefusedText{"SprocketBelowNine", SetupText::Sprockets, "8-11",
                    SetupProblem::Kind::Unreadable},
        RefusedText{"CadenceTooLargeToRead", SetupText::Cadence, "99999999999",
                    SetupProblem::Kind::OutOfRange},
        RefusedText{"CircumferenceWithDecimals", SetupText::Circumference, "2096.5",
                    SetupProblem::Kind::Unreadable},
        RefusedText{"SpeedNoNumber", SetupText::Speed, "fast", SetupProblem::Kind::Unreadable}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SetupState, AMendedTextTakesTheSetUpAndItsCatalogueEntry) {
    State state = Typed(InitialState('.'), Side::A, SetupText::Chainrings, "52/36");
    state = Typed(state, Side::A, SetupText::Chainrings, "36-52");
    ASSERT_TRUE(state.a.valid.has_value());
    EXPECT_EQ(state.a.valid->chainrings, (std::vector<int>{36, 52}));
    // The list shows the entry whose rings these are, largest first.
    EXPECT_EQ(state.a.crankset, CranksetOf({52, 36}));
    EXPECT_FALSE(ComputeView(state).formA.stale);
}

TEST(SetupState, ACatalogueEntryWritesItsTeethAndSprocketsAreSortedWhenLeft) {
    State state = InitialState('.');
    const auto crankset = CranksetOf({46, 30});
    ASSERT_TRUE(crankset.has_value());
    state = Apply(state, PickCrankset{Side::A, crankset});
    EXPECT_EQ(TextOf(state.a, SetupText::Chainrings), "46-30");
    EXPECT_EQ(state.a.valid->chainrings, (std::vector<int>{46, 30}));
    state = Typed(state, Side::A, SetupText::Sprockets, "28 11,15");
    EXPECT_EQ(TextOf(state.a, SetupText::Sprockets), "28 11,15");
    state = Apply(state, FinishSprockets{Side::A});
    EXPECT_EQ(TextOf(state.a, SetupText::Sprockets), "11-15-28");
}

// 30 km/h are 18.641 mph, shown to a tenth; the figures take the speed
// shown, and the way back shows what was typed.
TEST(SetupState, SwitchingTheUnitConvertsTheTypedSpeedWithoutDrift) {
    State state = InitialState('.');
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    EXPECT_EQ(TextOf(state.a, SetupText::Speed), "18.6");
    EXPECT_EQ(state.a.valid->speedMilli, 18600);
    EXPECT_EQ(state.a.valid->unit, SpeedUnit::Mph);
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Kmh});
    EXPECT_EQ(TextOf(state.a, SetupText::Speed), "30");
    EXPECT_EQ(state.a.valid->speedMilli, 30000);
    // A speed typed in mph is what comes back to mph.
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    state = Typed(state, Side::A, SetupText::Speed, "20");
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Kmh});
    // 20 × 1.609344 = 32.18688 km/h.
    EXPECT_EQ(TextOf(state.a, SetupText::Speed), "32.2");
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    EXPECT_EQ(TextOf(state.a, SetupText::Speed), "20");
}

// The climbing inputs, the find panel's top speed and a target speed follow
// set-up A's unit; their values do not move.
TEST(SetupState, ThePanelsFollowSetUpAsUnit) {
    State state = InitialState('.');
    state = Apply(state, EditTarget{"40"});
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    // 70 kg ÷ 0.45359237 = 154.32 lb.
    EXPECT_EQ(state.climb.texts[static_cast<std::size_t>(ClimbField::RiderMass)], "154.3");
    EXPECT_EQ(state.climb.valid.riderMassKg, 70);
    EXPECT_EQ(state.climb.units, UnitSystem::Imperial);
    // 55 km/h ÷ 1.609344 = 34.18 mph; 40 km/h = 24.85 mph.
    EXPECT_EQ(state.find.texts[static_cast<std::size_t>(FindText::TopSpeed)], "34.2");
    EXPECT_EQ(state.target.text, "24.9");
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Kmh});
    EXPECT_EQ(state.climb.texts[static_cast<std::size_t>(ClimbField::RiderMass)], "70");
    EXPECT_EQ(state.find.texts[static_cast<std::size_t>(FindText::TopSpeed)], "55");
    EXPECT_EQ(state.target.text, "40");
    // B's unit is B's own.
    state = Apply(state, PickUnit{Side::B, SpeedUnit::Mph});
    EXPECT_EQ(state.climb.units, UnitSystem::Metric);
}

// π × (622 + 2 × 28) = 2130.0 mm; π × (622 + 2 × 37) = 2186.5 mm, 2187.
TEST(SetupState, ATyreSetsTheCircumferenceUntilOneIsTypedOverIt) {
    State state = InitialState('.');
    state = Apply(state, PickTyre{Side::A, {28, 622}});
    EXPECT_EQ(TextOf(state.a, SetupText::Circumference), "2130");
    EXPECT_EQ(state.a.valid->tyre, (TyreSize{28, 622}));
    state = Apply(state, TypeTyre{Side::A, "37-622"});
    EXPECT_EQ(TextOf(state.a, SetupText::Circumference), "2187");
    // Text that is no size stays in the box with the reason; nothing moves.
    const State refused = Apply(state, TypeTyre{Side::A, "37-6222"});
    EXPECT_EQ(refused.a.tyreTyped, "37-6222");
    EXPECT_EQ(refused.a.valid, state.a.valid);
    EXPECT_TRUE(ComputeView(refused).formA.tyreProblem.has_value());
    // A circumference typed over the tyre's is a roll-out; one still being
    // typed leaves the tyre as it was.
    state = Typed(state, Side::A, SetupText::Circumference, "21");
    EXPECT_EQ(state.a.tyre, (TyreSize{37, 622}));
    state = Typed(state, Side::A, SetupText::Circumference, "2150");
    EXPECT_FALSE(state.a.tyre.has_value());
    EXPECT_EQ(state.a.valid->circumferenceMm, 2150);
}

TEST(SetupState, AHubWaitsForOneChainringAndOneSprocket) {
    State state = Apply(InitialState('.'), PickHub{Side::A, 0});
    EXPECT_TRUE(ComputeView(state).formA.hubMisfit);
    EXPECT_TRUE(state.a.valid->hubRatioMilli.empty());
    state = Typed(state, Side::A, SetupText::Chainrings, "40");
    state = Typed(state, Side::A, SetupText::Sprockets, "18");
    EXPECT_FALSE(ComputeView(state).formA.hubMisfit);
    EXPECT_EQ(state.a.valid->hubRatioMilli, Hubs()[0].Ratios());
}

TEST(SetupState, TheMainWindowsSetUpIsTakenAsItsFieldsRead) {
    State state = Apply(InitialState('.'), PickTyre{Side::A, {28, 622}});
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    state = Apply(state, ImportDrivetrain{Side::A, {"52-42-30", "12-13-14", "2100", "25"}});
    EXPECT_EQ(state.a.valid->chainrings, (std::vector<int>{52, 42, 30}));
    EXPECT_EQ(state.a.valid->circumferenceMm, 2100);
    // The main window knows a roll-out, in km/h.
    EXPECT_FALSE(state.a.tyre.has_value());
    EXPECT_EQ(state.a.valid->unit, SpeedUnit::Kmh);
    EXPECT_EQ(state.a.valid->speedMilli, 25000);
}

// Actions a damaged setting or a hostile link could carry leave the state
// as it was.
TEST(SetupState, ActionsOutsideTheirListsChangeNothing) {
    const State state = InitialState('.');
    const Action actions[] = {
        PickCrankset{Side::A, 100000},
        PickCassette{Side::B, 100000},
        PickHub{Side::A, 100000},
        PickCrank{Side::A, 1612},
        PickCrank{Side::A, 2000},
        PickDerailleur{Side::A, {DerailleurEntry::Kind::Class, 100000}},
        PickDerailleur{Side::A, {DerailleurEntry::Kind::Class, -1}},
        PickFindRings{4},
        PickFindSpeeds{6},
        PickFindDerailleur{-1},
        OrderTable{{false, 11, false}},
    };
    for (const Action& action : actions) EXPECT_EQ(Apply(state, action), state) << action.index();
}

}  // namespace
}  // namespace velra::gear
