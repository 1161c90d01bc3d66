// A found drivetrain put into a set-up: the found gears, set-up A's wheel and
// crank, the set-up's own cadence, speed and unit, written out by hand.
#include "core/gear/find/chosen_setup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velra::gear {
namespace {

// What a search hands over: the wheel's circumference only, and the top
// cadence and top speed as cadence and speed. Its wheel, crank, cadence and
// speed differ from every set-up below, so any of them leaking shows.
Setup FoundDerailleur() {
    return {.chainrings = {48, 35},
            .sprockets = {12, 13, 14, 15, 16, 17, 18, 19, 21, 23},
            .circumferenceMm = 2096,
            .tyre = std::nullopt,
            .crankTenthMm = 1700,
            .cadenceRpm = 110,
            .speedMilli = 55000,
            .unit = SpeedUnit::Kmh,
            .hubRatioMilli = {}};
}

Setup FoundHub() {
    return {.chainrings = {42},
            .sprockets = {18},
            .circumferenceMm = 2096,
            .tyre = std::nullopt,
            .crankTenthMm = 1700,
            .cadenceRpm = 110,
            .speedMilli = 55000,
            .unit = SpeedUnit::Kmh,
            .hubRatioMilli = {527, 644, 748, 851, 1000, 1176, 1337, 1615}};
}

// Set-up A on 28-622: π × (622 + 2 × 28) = π × 678 = 2129.9998 → 2130 mm.
Setup A() {
    return {.chainrings = {50, 34},
            .sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 28},
            .circumferenceMm = 2130,
            .tyre = TyreSize{28, 622},
            .crankTenthMm = 1725,
            .cadenceRpm = 85,
            .speedMilli = 32500,
            .unit = SpeedUnit::Kmh,
            .hubRatioMilli = {}};
}

// Set-up B on a roll-out the rider measured, in mph.
Setup B() {
    return {.chainrings = {52, 36},
            .sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30},
            .circumferenceMm = 2105,
            .tyre = std::nullopt,
            .crankTenthMm = 1750,
            .cadenceRpm = 95,
            .speedMilli = 21300,
            .unit = SpeedUnit::Mph,
            .hubRatioMilli = {}};
}

// A hub set-up A on 37-622: π × (622 + 2 × 37) = π × 696 = 2186.55 → 2187 mm.
Setup HubA() {
    return {.chainrings = {38},
            .sprockets = {20},
            .circumferenceMm = 2187,
            .tyre = TyreSize{37, 622},
            .crankTenthMm = 1650,
            .cadenceRpm = 75,
            .speedMilli = 18000,
            .unit = SpeedUnit::Kmh,
            .hubRatioMilli = {1000, 1360, 1849}};
}

struct Case {
    const char* name;
    Setup target;
    Setup found;
    Setup a;
    Setup expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WithFoundGearsTest : public ::testing::TestWithParam<Case> {};

TEST_P(WithFoundGearsTest, TheFoundGearsOnTheWheelAndCrankOfAWithTheTargetsCadenceAndSpeed) {
    const Case& c = GetParam();
    const velra::gear::Setup made = WithFoundGears(c.target, c.found, c.a);
    EXPECT_EQ(made, c.expected);
    EXPECT_EQ(Validate(made), std::nullopt);
}

const Case kCases[] = {
    // Into B: A's 28-622 and 172.5 mm; B's 95 rpm and 21.3 mph.
    {"DerailleurIntoB",
     B(),
     FoundDerailleur(),
     A(),
     {.chainrings = {48, 35},
      .sprockets = {12, 13, 14, 15, 16, 17, 18, 19, 21, 23},
      .circumferenceMm = 2130,
      .tyre = TyreSize{28, 622},
      .crankTenthMm = 1725,
      .cadenceRpm = 95,
      .speedMilli = 21300,
      .unit = SpeedUnit::Mph,
      .hubRatioMilli = {}}},
    // A hub replaces B's derailleur gears and brings its ratios.
    {"HubIntoB",
     B(),
     FoundHub(),
     A(),
     {.chainrings = {42},
      .sprockets = {18},
      .circumferenceMm = 2130,
      .tyre = TyreSize{28, 622},
      .crankTenthMm = 1725,
      .cadenceRpm = 95,
      .speedMilli = 21300,
      .unit = SpeedUnit::Mph,
      .hubRatioMilli = {527, 644, 748, 851, 1000, 1176, 1337, 1615}}},
    // Into A: its own wheel, crank, 85 rpm and 32.5 km/h stay.
    {"DerailleurIntoA",
     A(),
     FoundDerailleur(),
     A(),
     {.chainrings = {48, 35},
      .sprockets = {12, 13, 14, 15, 16, 17, 18, 19, 21, 23},
      .circumferenceMm = 2130,
      .tyre = TyreSize{28, 622},
      .crankTenthMm = 1725,
      .cadenceRpm = 85,
      .speedMilli = 32500,
      .unit = SpeedUnit::Kmh,
      .hubRatioMilli = {}}},
    // A derailleur drivetrain into a hub set-up: the hub's ratios go.
    {"DerailleurIntoHubA",
     HubA(),
     FoundDerailleur(),
     HubA(),
     {.chainrings = {48, 35},
      .sprockets = {12, 13, 14, 15, 16, 17, 18, 19, 21, 23},
      .circumferenceMm = 2187,
      .tyre = TyreSize{37, 622},
      .crankTenthMm = 1650,
      .cadenceRpm = 75,
      .speedMilli = 18000,
      .unit = SpeedUnit::Kmh,
      .hubRatioMilli = {}}},
    // A hub into a hub set-up on a roll-out A measured: no tyre size comes
    // with a wheel that has none.
    {"HubIntoHubOnARollOut",
     HubA(),
     FoundHub(),
     B(),
     {.chainrings = {42},
      .sprockets = {18},
      .circumferenceMm = 2105,
      .tyre = std::nullopt,
      .crankTenthMm = 1750,
      .cadenceRpm = 75,
      .speedMilli = 18000,
      .unit = SpeedUnit::Kmh,
      .hubRatioMilli = {527, 644, 748, 851, 1000, 1176, 1337, 1615}}},
};

INSTANTIATE_TEST_SUITE_P(Drivetrains, WithFoundGearsTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velra::gear
