// The chart's mode as a rider choice: picked by an action, drawn by the view
// at the climbing panel's cadence band, for B at B's own wheel.
#include "core/gear/state/actions.h"
#include "core/gear/view/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velra::gear {
namespace {

constexpr double kTolerance = 1e-4;

State Typed(State state, Side side, SetupText field, const std::string& text) {
    return Apply(state, EditSetupText{side, field, text});
}

// A: 40 on 11, 16, 24 on a 2000 mm wheel; B the same gears on 2200 mm.
State OneRingEach() {
    State state = InitialState('.');
    for (const auto& [side, circumference] :
         {std::pair{Side::A, "2000"}, std::pair{Side::B, "2200"}}) {
        state = Typed(state, side, SetupText::Chainrings, "40");
        state = Typed(state, side, SetupText::Sprockets, "11-16-24");
        state = Typed(state, side, SetupText::Circumference, circumference);
    }
    return state;
}

void ExpectSpans(const std::vector<SpeedSpan>& got, const std::vector<SpeedSpan>& wanted) {
    ASSERT_EQ(got.size(), wanted.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].from, wanted[i].from, kTolerance) << i;
        EXPECT_NEAR(got[i].to, wanted[i].to, kTolerance) << i;
    }
}

TEST(ChartMode, PickedBandsFollowTheClimbingPanelsBand) {
    State state = OneRingEach();
    EXPECT_EQ(state.chartMode, ChartMode::Dots);
    EXPECT_EQ(ComputeView(state).chart->mode, ChartMode::Dots);

    state = Apply(state, PickChartMode{ChartMode::CadenceBands});
    state = Apply(state, EditClimbText{ClimbField::CadenceLow, "80"});
    const View view = ComputeView(state);
    ASSERT_TRUE(view.chart);
    EXPECT_EQ(view.chart->mode, ChartMode::CadenceBands);
    EXPECT_EQ(view.chart->band, (CadenceBand{80, 100}));
    // At 80–100 rpm, 0.12 km/h per ratio × rpm: 40/24 16.0 to 20.0, 40/16
    // 24.0 to 30.0, 40/11 384/11 = 34.909 to 43.636.
    ASSERT_EQ(view.chart->coverage.size(), 1U);
    ExpectSpans(view.chart->coverage[0].gaps, {{20.0, 24.0}, {30.0, 384.0 / 11}});

    // A band the panel refuses (upper below lower) leaves the last valid one.
    state = Apply(state, EditClimbText{ClimbField::CadenceHigh, "75"});
    EXPECT_EQ(ComputeView(state).chart->band, (CadenceBand{80, 100}));

    state = Apply(state, PickChartMode{ChartMode::Dots});
    EXPECT_EQ(ComputeView(state).chart->mode, ChartMode::Dots);
    EXPECT_TRUE(ComputeView(state).chart->bars.empty());
}

TEST(ChartMode, BIsBarredAtItsOwnWheelInAsUnit) {
    State state = OneRingEach();
    state = Apply(state, SetComparing{true});
    state = Apply(state, PickChartMode{ChartMode::CadenceBands});
    state = Apply(state, EditClimbText{ClimbField::CadenceLow, "80"});
    // B on 2200 mm, 0.132 km/h per ratio × rpm: 40/24 17.6 to 22.0, 40/16
    // 26.4 to 33.0, 40/11 38.4 to 48.0.
    View view = ComputeView(state);
    ASSERT_EQ(view.chart->coverage.size(), 2U);
    EXPECT_EQ(view.chart->coverage[1].setupIndex, 1);
    ExpectSpans(view.chart->coverage[1].gaps, {{22.0, 26.4}, {33.0, 38.4}});

    // With A in mph the chart is in mph: B's 17.6 km/h is 17 600 000 ÷
    // 1 609 344 = 10.9361 mph, its 22.0 km/h 13.6701 and 26.4 km/h 16.4042.
    state = Apply(state, PickUnit{Side::A, SpeedUnit::Mph});
    view = ComputeView(state);
    EXPECT_EQ(view.chart->speedUnit, SpeedUnit::Mph);
    EXPECT_NEAR(view.chart->coverage[1].covered.from, 10.9361, kTolerance);
    ASSERT_FALSE(view.chart->coverage[1].gaps.empty());
    EXPECT_NEAR(view.chart->coverage[1].gaps[0].from, 13.6701, kTolerance);
    EXPECT_NEAR(view.chart->coverage[1].gaps[0].to, 16.4042, kTolerance);
}

}  // namespace
}  // namespace velra::gear
