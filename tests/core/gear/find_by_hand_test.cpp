// The finder by hand: the nearest list of a small search with what each
// drivetrain misses, figures shown at a limit, the filters' counts from the
// catalogue, and the input problems.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/gear/climb/report.h"
#include "core/gear/find/find.h"
#include "tests/core/gear/find_reference.h"

namespace velra::gear {
namespace {

using reference::ClimbSpeed;

// One ring on the 7-speed 12-32 mountain-bike cassette, the only 7-speed
// mountain-bike cassette of the catalogue: the 29 rings of 28 to 56 teeth and
// the catalogue's 1× mountain-bike rings below them, 24 and 26, 31
// candidates. On the flat at 200 W the rider rolls at well over 8 m/s, and a
// lowest cadence of 30 rpm (at most 56 × 32, 1.75 × 2.096 m = 3.67 m a turn,
// 30 rpm is 1.8 m/s) is met by every ring. No derailleur class takes one
// ring with 7 speeds (the 7-8 speed classes are for doubles and triples),
// so the search is asked for any combination.
FindInputs SevenSpeedMtb() {
    FindInputs in;
    in.anyCombination = true;
    in.rings = 1;
    in.speeds = 7;
    in.use = Use::Mtb;
    in.drive = DriveKind::Derailleur;
    in.climb.gradientPercent = 0;
    in.lowestCadenceRpm = 30;
    in.topCadenceRpm = 100;
    in.circumferenceMm = 2096;
    return in;
}

// At 100 rpm on 12 teeth, ring r moves r ÷ 12 × 2.096 m × 6000 an hour:
// r × 1.048 km/h. 56 → 58.688, 55 → 57.640, 47 → 49.256 km/h.
TEST(FindNearest, TenRingsNearestTheTopSpeedWithWhatEachMissesByHand) {
    FindInputs in = SevenSpeedMtb();
    in.topSpeedMilli = 60000;
    in.maxStepTenthPercent = 200;
    in.derailleur = DerailleurLimits{.capacity = 18};
    const FindResult found = FindDrivetrains(in);
    EXPECT_EQ(found.candidates, 31);
    EXPECT_EQ(found.untaken, 31);
    EXPECT_TRUE(found.untakenListed);
    EXPECT_EQ(found.qualifying, 0);
    ASSERT_TRUE(found.nearest);
    ASSERT_EQ(found.drivetrains.size(), 10u);
    // The step and capacity misses are the same for all, so the top speed
    // orders them: the largest ring first. The 7-8 speed mountain-bike class
    // takes the cassette's use, but three rings: what no class covers is the
    // one ring.
    for (int i = 0; i < 10; ++i) {
        const FoundDrivetrain& f = found.drivetrains[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.setup.chainrings, std::vector<int>{56 - i});
        EXPECT_EQ(f.setup.sprockets, (std::vector<int>{12, 14, 16, 18, 21, 26, 32}));
        EXPECT_EQ(f.derailleurClass, std::nullopt);
        EXPECT_EQ(f.uncovered, (Uncovered{ClassCheck::Rings, 1, std::nullopt, Use::Mtb}));
    }
    // 56: 58.7 km/h shown, 60 − 58.7 = 1.3 short. The largest step is
    // 26 ÷ 21 − 1 = 23.81 %: 23.8 over 20.0 by 3.8. Capacity 32 − 12 = 20
    // over 18 by 2.
    const std::vector<Shortfall> first = {
        {FindConstraint::TopSpeed, {587, 1}, {60000, 3}, {1300, 3}},
        {FindConstraint::LargestStep, {238, 1}, {200, 1}, {38, 1}},
        {FindConstraint::Capacity, {20, 0}, {18, 0}, {2, 0}},
    };
    EXPECT_EQ(found.drivetrains[0].shortfalls, first);
    // (60 − 58.688) ÷ 60 + 3.8 ÷ 20 + 2 ÷ 18 = 0.021867 + 0.19 + 0.111111
    // = 32.30 %.
    EXPECT_EQ(found.drivetrains[0].distancePercent, (Decimal{3230, 2}));
    // 55: 57.6 shown, 2.4 short; (60 − 57.64) ÷ 60 = 0.039333, in all
    // 34.04 %.
    EXPECT_EQ(found.drivetrains[1].shortfalls[0],
              (Shortfall{FindConstraint::TopSpeed, {576, 1}, {60000, 3}, {2400, 3}}));
    EXPECT_EQ(found.drivetrains[1].distancePercent, (Decimal{3404, 2}));
    // 47: 49.3 shown, 10.7 short.
    EXPECT_EQ(found.drivetrains[9].figures.topSpeed, (Decimal{493, 1}));
}

// 56 × 12 reaches 58.688 km/h, shown as 58.7: it meets 58.7, as the table
// shows it, and misses 58.75 by the 0.05 the table shows.
TEST(FindBoundary, ATopSpeedShownAtTheLimitMeetsIt) {
    FindInputs in = SevenSpeedMtb();
    in.topSpeedMilli = 58700;
    FindResult found = FindDrivetrains(in);
    EXPECT_EQ(found.qualifying, 1);
    ASSERT_EQ(found.drivetrains.size(), 1u);
    EXPECT_EQ(found.drivetrains[0].setup.chainrings, std::vector<int>{56});
    EXPECT_EQ(found.drivetrains[0].figures.topSpeed, (Decimal{587, 1}));

    in.topSpeedMilli = 58750;
    found = FindDrivetrains(in);
    EXPECT_EQ(found.qualifying, 0);
    ASSERT_TRUE(found.nearest);
    EXPECT_EQ(found.drivetrains[0].setup.chainrings, std::vector<int>{56});
    EXPECT_EQ(found.drivetrains[0].shortfalls,
              (std::vector<Shortfall>{{FindConstraint::TopSpeed, {587, 1}, {58750, 3}, {50, 3}}}));
    // (58.750 − 58.688) ÷ 58.750 = 0.106 %.
    EXPECT_EQ(found.drivetrains[0].distancePercent, (Decimal{11, 2}));
}

// A wheel whose easiest-gear cadence on the default climb falls just below a
// whole rpm, within the panel's rounding: shown as that rpm, it meets it,
// though the unrounded cadence is below.
TEST(FindBoundary, AClimbCadenceShownAtTheLimitMeetsIt) {
    FindInputs in = SevenSpeedMtb();
    in.climb = ClimbInputs{};
    in.topSpeedMilli = 1000;
    in.limit = 100;
    const double v = ClimbSpeed(in);
    // Ring 40 on 32 teeth: rpm = v × 60 ÷ (C ÷ 1000 × 40 ÷ 32).
    const auto rpmAt = [v](int circumferenceMm) {
        return v * 60 / (circumferenceMm / 1000.0 * 40 / 32);
    };
    std::optional<int> wheel;
    for (int c = 1800; c <= 2400 && !wheel; ++c) {
        const double below = std::ceil(rpmAt(c)) - rpmAt(c);
        if (below > 0.005 && below < 0.045) wheel = c;
    }
    ASSERT_TRUE(wheel);
    in.circumferenceMm = *wheel;
    in.lowestCadenceRpm = static_cast<int>(std::ceil(rpmAt(*wheel)));
    const FindResult found = FindDrivetrains(in);
    // Smaller rings turn faster and qualify too, 28 to 40 and the
    // catalogue's 24 and 26; 41 turns slower.
    EXPECT_EQ(found.qualifying, 40 - 28 + 1 + 2);
    bool fortyListed = false;
    for (const FoundDrivetrain& f : found.drivetrains) {
        EXPECT_LE(f.setup.chainrings[0], 40);
        if (f.setup.chainrings[0] == 40) {
            fortyListed = true;
            EXPECT_EQ(f.figures.climbCadence, (Decimal{in.lowestCadenceRpm * 10, 1}));
        }
    }
    EXPECT_TRUE(fortyListed);
}

// ---------------------------------------------------------------------------
// The filters, counted from the catalogue by hand.

TEST(FindCandidates, TheFiltersAllowTheCountedDrivetrains) {
    struct Case {
        const char* name;
        std::optional<int> rings;
        std::optional<int> speeds;
        std::optional<Use> use;
        DriveKind drive;
        int expected;
    };
    const Case cases[] = {
        // 28 to 56 and the catalogue's 1× mountain-bike 24 and 26: 31 rings
        // × the one 7-speed mountain-bike cassette.
        {"1× 7-speed mtb", 1, 7, Use::Mtb, DriveKind::Derailleur, 31},
        // The same with hubs: a hub carries no use, so the three 7-gear hubs
        // come in, each with 29 rings of 28 to 56 × 14 sprockets.
        {"1× 7-speed mtb or hub", 1, 7, Use::Mtb, DriveKind::Any, 31 + 3 * 29 * 14},
        // The catalogue's 1× rings of a use are counted once where the range
        // has them too: 31 rings × 5 mountain-bike 12-speed cassettes; the
        // gravel 38 to 46 are all in the range, 29 × 2; the road cassettes
        // take no 1× crankset of the catalogue, none being for the road,
        // 29 × 15.
        {"1× 12-speed mtb", 1, 12, Use::Mtb, DriveKind::Derailleur, 31 * 5},
        {"1× 12-speed gravel", 1, 12, Use::Gravel, DriveKind::Derailleur, 29 * 2},
        {"1× 12-speed road", 1, 12, Use::Road, DriveKind::Derailleur, 29 * 15},
        // Every use: 28 to 56 with 24 and 26, 31 rings × the 22 12-speed
        // cassettes.
        {"1× 12-speed", 1, 12, std::nullopt, DriveKind::Derailleur, 31 * 22},
        // 12 road doubles × 12 road 11-speed cassettes; no hub has 2 rings.
        {"road 2× 11-speed", 2, 11, Use::Road, DriveKind::Any, 144},
        // Two 8-gear hubs.
        {"8-gear hubs", std::nullopt, 8, std::nullopt, DriveKind::Hub, 2 * 29 * 14},
        {"hubs with 3 rings", 3, std::nullopt, std::nullopt, DriveKind::Hub, 0},
        // 107 cassettes with 31 single rings and 29 double and triple
        // cranksets; 18 hubs with 29 × 14.
        {"everything", std::nullopt, std::nullopt, std::nullopt, DriveKind::Any,
         31 * 107 + 29 * 107 + 18 * 29 * 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindInputs in;
        in.rings = c.rings;
        in.speeds = c.speeds;
        in.use = c.use;
        in.drive = c.drive;
        EXPECT_EQ(FindDrivetrains(in).candidates, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Input problems.

TEST(FindInputsCheck, TheFirstProblemNamesItsFieldAndRange) {
    using Kind = FindProblem::Kind;
    struct Case {
        const char* name;
        void (*change)(FindInputs&);
        std::optional<FindProblem> expected;
    };
    const Case cases[] = {
        {"defaults", [](FindInputs&) {}, std::nullopt},
        {"gradient 31 %", [](FindInputs& in) { in.climb.gradientPercent = 31; },
         FindProblem{Kind::ClimbInput,
                     FindField::Climb,
                     {0, 0},
                     ClimbField::Gradient,
                     ClimbProblem::Kind::OutOfRange}},
        {"no power", [](FindInputs& in) { in.climb.powerW = 0; },
         FindProblem{Kind::NoPedalling,
                     FindField::Climb,
                     {0, 0},
                     ClimbField::Power,
                     ClimbProblem::Kind::OutOfRange}},
        {"lowest cadence 29", [](FindInputs& in) { in.lowestCadenceRpm = 29; },
         FindProblem{Kind::OutOfRange, FindField::LowestCadence, {30, 200}}},
        {"top speed 120.001", [](FindInputs& in) { in.topSpeedMilli = 120001; },
         FindProblem{Kind::OutOfRange, FindField::TopSpeed, {1000, 120000}}},
        {"top cadence 201", [](FindInputs& in) { in.topCadenceRpm = 201; },
         FindProblem{Kind::OutOfRange, FindField::TopCadence, {30, 200}}},
        {"4 rings", [](FindInputs& in) { in.rings = 4; },
         FindProblem{Kind::OutOfRange, FindField::Rings, {1, 3}}},
        {"6 speeds", [](FindInputs& in) { in.speeds = 6; },
         FindProblem{Kind::OutOfRange, FindField::Speeds, {7, 13}}},
        {"step 0.9 %", [](FindInputs& in) { in.maxStepTenthPercent = 9; },
         FindProblem{Kind::OutOfRange, FindField::MaxStep, {10, 1000}}},
        // 40 classes, 0 to 39; the 11 speed road short cage (20) gives no
        // largest sprocket.
        {"class 40", [](FindInputs& in) { in.derailleurClass = 40; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurClass, {0, 39}}},
        {"a class without a sprocket", [](FindInputs& in) { in.derailleurClass = 20; },
         FindProblem{Kind::ClassRatesNothing, FindField::DerailleurClass, {0, 0}}},
        {"capacity -1", [](FindInputs& in) { in.derailleur = DerailleurLimits{.capacity = -1}; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurCapacity, {0, 121}}},
        {"largest sprocket 61",
         [](FindInputs& in) { in.derailleur = DerailleurLimits{.largestSprocketMax = 61}; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurLargestSprocket, {9, 60}}},
        {"front difference 71",
         [](FindInputs& in) { in.derailleur = DerailleurLimits{.frontDifferenceMax = 71}; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurFrontDifference, {0, 70}}},
        {"wheel 499 mm", [](FindInputs& in) { in.circumferenceMm = 499; },
         FindProblem{Kind::OutOfRange, FindField::Circumference, {500, 3500}}},
        {"crank 185.5 mm", [](FindInputs& in) { in.crankTenthMm = 1855; },
         FindProblem{Kind::OutOfRange, FindField::Crank, {1500, 1850}}},
        {"crank 171 mm", [](FindInputs& in) { in.crankTenthMm = 1710; },
         FindProblem{Kind::OffStep, FindField::Crank, {1500, 1850}}},
        {"chainstay 299.9 mm", [](FindInputs& in) { in.chainstayTenthMm = 2999; },
         FindProblem{Kind::OutOfRange, FindField::Chainstay, {3000, 6000}}},
        {"limit 0", [](FindInputs& in) { in.limit = 0; },
         FindProblem{Kind::OutOfRange, FindField::Limit, {1, 100}}},
        {"limit 101", [](FindInputs& in) { in.limit = 101; },
         FindProblem{Kind::OutOfRange, FindField::Limit, {1, 100}}},
        // The first in field order: the climb before the top speed.
        {"two at once",
         [](FindInputs& in) {
             in.topSpeedMilli = 0;
             in.climb.riderMassKg = 10;
         },
         FindProblem{Kind::ClimbInput,
                     FindField::Climb,
                     {0, 0},
                     ClimbField::RiderMass,
                     ClimbProblem::Kind::OutOfRange}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindInputs in;
        c.change(in);
        const std::optional<FindProblem> problem = Validate(in);
        ASSERT_EQ(problem.has_value(), c.expected.has_value());
        if (!problem) continue;
        EXPECT_EQ(problem->kind, c.expected->kind);
        EXPECT_EQ(problem->field, c.expected->field);
        EXPECT_EQ(problem->valid.min, c.expected->valid.min);
        EXPECT_EQ(problem->valid.max, c.expected->valid.max);
        EXPECT_EQ(problem->climbField, c.expected->climbField);
        EXPECT_EQ(problem->climbKind, c.expected->climbKind);
    }
}

// The ends of every range are accepted.
TEST(FindInputsCheck, TheLimitsThemselvesAreValid) {
    FindInputs low;
    low.lowestCadenceRpm = 30;
    low.topSpeedMilli = 1000;
    low.topCadenceRpm = 30;
    low.rings = 1;
    low.speeds = 7;
    low.maxStepTenthPercent = 10;
    low.derailleurClass = 0;
    low.derailleur = DerailleurLimits{0, 9, 0};
    low.circumferenceMm = 500;
    low.crankTenthMm = 1500;
    low.chainstayTenthMm = 3000;
    low.limit = 1;
    EXPECT_EQ(Validate(low), std::nullopt);
    FindInputs high;
    high.lowestCadenceRpm = 200;
    high.topSpeedMilli = 120000;
    high.topCadenceRpm = 200;
    high.rings = 3;
    high.speeds = 13;
    high.maxStepTenthPercent = 1000;
    high.derailleurClass = 39;
    high.derailleur = DerailleurLimits{121, 60, 70};
    high.circumferenceMm = 3500;
    high.crankTenthMm = 1850;
    high.chainstayTenthMm = 6000;
    high.limit = 100;
    EXPECT_EQ(Validate(high), std::nullopt);
}

}  // namespace
}  // namespace velra::gear
