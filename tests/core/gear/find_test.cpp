// The drivetrain finder against the brute-force search of
// find_reference.h on several input sets, every figure of a listed
// drivetrain against the gear table, the climbing panel and the fit checks
// for the same set-up, and the figures of two drivetrains worked by hand, so
// that a fault the finder shares with the table cannot pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gear/climb/report.h"
#include "core/gear/find/find.h"
#include "core/gear/fit/chain.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/table/compare.h"
#include "core/gear/table/figures.h"
#include "tests/core/gear/climb_speeds.h"
#include "tests/core/gear/find_reference.h"

namespace velra::gear {
namespace {

using Int = std::int64_t;
using reference::ClimbSpeed;
using reference::RefJudged;
using reference::RefResult;
using reference::RefSearch;

// ---------------------------------------------------------------------------
// The input sets.

struct Search {
    const char* name;
    FindInputs inputs;
};

FindInputs Road2x11() {
    FindInputs in;
    in.rings = 2;
    in.speeds = 11;
    in.use = Use::Road;
    in.maxStepTenthPercent = 120;
    in.chainstayTenthMm = 4050;
    in.limit = 100;
    return in;
}

FindInputs OneByMtb() {
    FindInputs in;
    in.rings = 1;
    in.use = Use::Mtb;
    in.climb.gradientPercent = 12;
    in.climb.powerW = 220;
    in.climb.riderMassKg = 80;
    in.climb.bikeMassKg = 12.5;
    in.climb.crr = CrrOf(Surface::OffRoad);
    in.lowestCadenceRpm = 60;
    in.topSpeedMilli = 40000;
    in.topCadenceRpm = 100;
    in.maxStepTenthPercent = 180;
    in.circumferenceMm = 2325;
    in.chainstayTenthMm = 4350;
    in.limit = 100;
    return in;
}

FindInputs AllHubs() {
    FindInputs in;
    in.drive = DriveKind::Hub;
    in.climb.gradientPercent = 5;
    in.climb.powerW = 150;
    in.climb.cdaM2 = CdaOf(Position::Upright);
    in.lowestCadenceRpm = 60;
    in.topSpeedMilli = 32000;
    in.topCadenceRpm = 90;
    in.circumferenceMm = 2187;
    in.chainstayTenthMm = 4400;
    in.limit = 100;
    return in;
}

FindInputs GravelWithDerailleur() {
    FindInputs in;
    in.use = Use::Gravel;
    in.drive = DriveKind::Derailleur;
    in.climb.gradientPercent = 8;
    in.climb.powerW = 230;
    in.lowestCadenceRpm = 65;
    in.topSpeedMilli = 50000;
    in.topCadenceRpm = 105;
    in.maxStepTenthPercent = 150;
    in.derailleur = DerailleurLimits{.capacity = 40, .largestSprocketMax = 44};
    in.circumferenceMm = 2200;
    in.limit = 100;
    return in;
}

FindInputs RoadInMph() {
    FindInputs in;
    in.use = Use::Road;
    in.unit = SpeedUnit::Mph;
    in.topSpeedMilli = 34500;
    in.topCadenceRpm = 105;
    in.circumferenceMm = 2136;
    in.crankTenthMm = 1725;
    in.chainstayTenthMm = 4150;
    in.limit = 100;
    return in;
}

FindInputs WholeCatalogue() {
    FindInputs in;
    in.chainstayTenthMm = 4100;
    in.limit = 100;
    return in;
}

// Nothing can qualify: no catalogue cassette steps by 6 % or less at most.
FindInputs WholeCatalogueNoneQualifies() {
    FindInputs in;
    in.climb.gradientPercent = 15;
    in.lowestCadenceRpm = 90;
    in.topSpeedMilli = 70000;
    in.topCadenceRpm = 100;
    in.maxStepTenthPercent = 60;
    in.derailleur =
        DerailleurLimits{.capacity = 36, .largestSprocketMax = 36, .frontDifferenceMax = 16};
    in.chainstayTenthMm = 4100;
    return in;
}

FindInputs Road3xNoneQualifies() {
    FindInputs in;
    in.rings = 3;
    in.use = Use::Road;
    in.maxStepTenthPercent = 70;
    in.derailleur = DerailleurLimits{.capacity = 30, .frontDifferenceMax = 0};
    return in;
}

// The second-generation 12-speed mountain-bike class chosen: only 1× with a
// 50 to 52 T sprocket and 42 T of capacity.
FindInputs MtbClassChosen() {
    FindInputs in = OneByMtb();
    in.rings.reset();
    in.derailleurClass = DerailleurClassIndex("12s-mtb-1x-long-later-cap42");
    return in;
}

// Triples on the road, with the combinations no class takes listed too.
FindInputs Road3xAnyCombination() {
    FindInputs in;
    in.rings = 3;
    in.use = Use::Road;
    in.anyCombination = true;
    in.limit = 100;
    return in;
}

const std::vector<Search>& Searches() {
    static const std::vector<Search> searches = {
        {"a 12-speed mountain-bike class chosen", MtbClassChosen()},
        {"road 3×, any combination", Road3xAnyCombination()},
        {"road 2× 11-speed, step ≤ 12 %", Road2x11()},
        {"1× mountain bike on a steep climb", OneByMtb()},
        {"every hub", AllHubs()},
        {"gravel with a derailleur's limits", GravelWithDerailleur()},
        {"road in mph", RoadInMph()},
        {"the whole catalogue", WholeCatalogue()},
        {"the whole catalogue, none qualifies", WholeCatalogueNoneQualifies()},
        {"road 3×, none qualifies", Road3xNoneQualifies()},
    };
    return searches;
}

// ---------------------------------------------------------------------------
// The finder against the reference.

TEST(FindSearch, SameQualifyingDrivetrainsInTheSameOrderAsABruteForceSearch) {
    for (const Search& search : Searches()) {
        SCOPED_TRACE(search.name);
        const FindInputs& in = search.inputs;
        ASSERT_FALSE(Validate(in));
        const FindResult found = FindDrivetrains(in);
        const RefResult ref = RefSearch(in);
        EXPECT_GT(ref.candidates, 0);
        EXPECT_EQ(found.candidates, ref.candidates);
        EXPECT_EQ(found.untaken, ref.untaken);
        EXPECT_EQ(found.untakenListed, in.anyCombination);
        EXPECT_EQ(found.qualifying, ref.qualifying);
        EXPECT_EQ(found.nearest, ref.nearest);
        EXPECT_EQ(found.neededRangePercent, (Decimal{ref.neededRangePercent, 0}));
        EXPECT_EQ(found.climbSpeed, (Decimal{ref.climbSpeedTenths, 1}));
        ASSERT_EQ(found.drivetrains.size(), ref.listed.size());
        for (std::size_t i = 0; i < ref.listed.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const FoundDrivetrain& f = found.drivetrains[i];
            const RefJudged& r = ref.listed[i];
            EXPECT_EQ(f.order, r.order);
            EXPECT_EQ(f.setup.chainrings, r.drive.rings);
            EXPECT_EQ(f.setup.sprockets, r.drive.sprockets);
            EXPECT_EQ(f.setup.hubRatioMilli, r.drive.hub);
            EXPECT_EQ(f.derailleurClass, r.taking.index);
            EXPECT_EQ(f.uncovered, reference::RefUncovered(r.taking, r.drive));
            EXPECT_EQ(f.figures.climbCadence, (Decimal{r.cadenceTenths, 1}));
            EXPECT_EQ(f.figures.topSpeed, (Decimal{r.speedTenths, 1}));
            EXPECT_EQ(f.figures.largestStep, (Decimal{r.stepTenths, 1}));
            EXPECT_EQ(f.excessRangePercent, (Decimal{r.excessTenths, 1}));
            EXPECT_EQ(f.teeth, r.teeth);
            EXPECT_EQ(f.shortfalls, r.shortfalls);
            if (ref.nearest) {
                EXPECT_EQ(f.distancePercent, (Decimal{r.distanceHundredths, 2}));
            }
        }
    }
}

// The sets above reach both outcomes, so neither branch goes untested.
TEST(FindSearch, TheInputSetsReachBothQualifyingAndNearestLists) {
    int qualifyingSets = 0;
    int nearestSets = 0;
    for (const Search& search : Searches()) {
        const FindResult found = FindDrivetrains(search.inputs);
        (found.nearest ? nearestSets : qualifyingSets) += 1;
    }
    EXPECT_GE(qualifyingSets, 4);
    EXPECT_GE(nearestSets, 2);
}

// ---------------------------------------------------------------------------
// Every figure as the window shows it for the same set-up.

TEST(FindFigures, EveryFigureEqualsTheGearTablesForTheSameSetup) {
    int hubs = 0;
    int derailleurs = 0;
    for (const Search& search : Searches()) {
        SCOPED_TRACE(search.name);
        const FindInputs& in = search.inputs;
        for (const FoundDrivetrain& f : FindDrivetrains(in).drivetrains) {
            const gear::Setup& setup = f.setup;
            SCOPED_TRACE(f.order);
            ASSERT_FALSE(Validate(setup));
            EXPECT_EQ(setup.circumferenceMm, in.circumferenceMm);
            EXPECT_EQ(setup.crankTenthMm, in.crankTenthMm);
            EXPECT_EQ(setup.cadenceRpm, in.topCadenceRpm);
            EXPECT_EQ(setup.speedMilli, in.topSpeedMilli);
            EXPECT_EQ(setup.unit, in.unit);

            const GearTable table = ComputeTable(setup);
            EXPECT_EQ(f.figures.topSpeed, table.summary.highestSpeed);
            EXPECT_EQ(f.figures.rangePercent, table.summary.rangePercent);
            EXPECT_EQ(f.figures.largestStep, table.summary.largestStep);
            EXPECT_EQ(f.figures.meanStep, MeanStep(table));
            EXPECT_EQ(f.figures.distinctGears, table.summary.distinctGears);

            const int ringMax = *std::max_element(setup.chainrings.begin(), setup.chainrings.end());
            const int sprocketMax = setup.sprockets.back();
            std::optional<ChainDrive> drive;
            if (in.chainstayTenthMm) drive = ChainDrive{*in.chainstayTenthMm, ringMax, sprocketMax};
            // The climbing panel's cadences of the same gears: the ladder
            // starts at the easiest gear, which the finder shows.
            const ClimbReport report =
                ComputeClimb(in.climb, table.rows, setup.circumferenceMm, setup.unit);
            ASSERT_FALSE(report.gears.empty());
            EXPECT_EQ(f.figures.climbCadence, report.gears.front().rpm);
            if (setup.hubRatioMilli.empty()) {
                ++derailleurs;
                // The easiest gear turns the fastest.
                Int fastest = 0;
                for (const GearCadence& g : report.gears) fastest = std::max(fastest, g.rpm.scaled);
                EXPECT_EQ(f.figures.climbCadence, (Decimal{fastest, 1}));
                EXPECT_EQ(f.figures.capacityNeeded,
                          CheckDerailleur(setup.chainrings, setup.sprockets, {.capacity = 99})
                              .capacity->needed);
                EXPECT_EQ(f.figures.chainLinks,
                          drive ? std::optional<int>(ChainByWrap(*drive).links) : std::nullopt);
            } else {
                ++hubs;
                // The whole ratio by hand: ring ÷ sprocket × the lowest hub
                // gear.
                const double metresPerTurn = setup.circumferenceMm / 1000.0 * setup.chainrings[0] /
                                             setup.sprockets[0] * (setup.hubRatioMilli[0] / 1000.0);
                const double rpm = ClimbSpeed(in) * 60 / metresPerTurn;
                EXPECT_EQ(f.figures.climbCadence, (Decimal{std::llround(rpm * 10), 1}));
                EXPECT_EQ(f.figures.capacityNeeded, std::nullopt);
                EXPECT_EQ(
                    f.figures.chainLinks,
                    drive ? std::optional<int>(ChainForSingleSpeed(*drive).links) : std::nullopt);
            }
        }
    }
    EXPECT_GT(hubs, 0);
    EXPECT_GT(derailleurs, 0);
}

// The same figures worked by hand for two drivetrains, on a climb held at
// 2.5 m/s (9.0 km/h): the power of climb_speeds.h on 10 % with the climbing
// defaults' rider, bicycle and air. The wheel is 2096 mm, the top cadence
// 110 rpm. A cadence on the climb is 2.5 × 60 ÷ (2.096 m × ring ÷ sprocket);
// a speed is 110 × ring ÷ sprocket × 2096 mm × 60 ÷ 10⁶ km/h; a step is
// larger sprocket ÷ smaller − 1, the same on every ring.
struct HandRow {
    const char* name;
    FindInputs inputs;
    std::vector<int> rings;
    std::vector<int> sprockets;
    // Of the search: the climb's speed and the range the two ends need,
    // (top speed ÷ top cadence) ÷ (climb speed ÷ lowest cadence).
    Decimal climbSpeed;
    Decimal neededRange;
    ShownFigures figures;
};

FindInputs HandClimb() {
    FindInputs in;
    in.climb.gradientPercent = 10;
    in.climb.powerW = test::kWattsFor2p5On10;
    in.topCadenceRpm = 110;
    in.drive = DriveKind::Derailleur;
    in.circumferenceMm = 2096;
    in.limit = 100;
    return in;
}

// Road 2× 12-speed: 12 cranksets × 15 cassettes, 180 in all. 70 rpm at
// 2.5 m/s needs a small ring at most 1.023 times the largest sprocket, which
// few have: every one that qualifies is listed. No class with figures takes
// 50-34 at 12 speeds (those of the data are for doubles 13 T apart), so any
// combination is asked for.
FindInputs Road2x12At406() {
    FindInputs in = HandClimb();
    in.anyCombination = true;
    in.rings = 2;
    in.speeds = 12;
    in.use = Use::Road;
    in.lowestCadenceRpm = 70;
    in.topSpeedMilli = 55000;
    in.chainstayTenthMm = 4060;
    return in;
}

// Gravel 1× 12-speed: rings 28–56 × the two gravel cassettes, 58 in all.
FindInputs Gravel1x12At4445() {
    FindInputs in = HandClimb();
    in.rings = 1;
    in.speeds = 12;
    in.use = Use::Gravel;
    in.lowestCadenceRpm = 60;
    in.topSpeedMilli = 40000;
    in.chainstayTenthMm = 4445;
    return in;
}

const HandRow kHandRows[] = {
    {
        "50-34 × 11-34 12-speed at 406 mm",
        Road2x12At406(),
        {50, 34},
        {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30, 34},
        // 55 km/h = 15.2778 m/s; 15.2778 ÷ 110 ÷ (2.5 ÷ 70) = 3.8889.
        {90, 1},
        {389, 0},
        {
            // 34 × 34, 2.096 m a turn: 150 ÷ 2.096 = 71.565 rpm.
            .climbCadence = {716, 1},
            // 110 × 50 ÷ 11 × 2096 × 60 ÷ 10⁶ = 500 × 0.12576 = 62.88 km/h.
            .topSpeed = {629, 1},
            // (50 ÷ 11) ÷ (34 ÷ 34) = 4.5455.
            .rangePercent = {455, 0},
            // 12/11 9.09, 13/12 8.33, 14/13 7.69, 15/14 7.14, 17/15 13.33,
            // 19/17 11.76, 21/19 10.53, 24/21 14.29, 27/24 12.50, 30/27
            // 11.11, 34/30 13.33 %: largest 14.29, mean 119.114 ÷ 11 = 10.83.
            .largestStep = Decimal{143, 1},
            .meanStep = Decimal{108, 1},
            // 24 gears. 50 × 21 = 2.3810 and 34 × 14 = 2.4286 are exactly
            // 2 % apart (714 ÷ 700), not more; 34 × 13 = 2.6154 and 50 × 19
            // = 2.6316 are 0.6 % apart. Every other neighbour up the ladder
            // is more than 2 % above the one below: 22.
            .distinctGears = 22,
            // (50 − 34) + (34 − 11).
            .capacityNeeded = 39,
            // Wrapped round 50 and 34 at 406.0 mm: pitch radii 12.7 ÷ (2 sin
            // 3.6°) = 101.1299 and 12.7 ÷ (2 sin 5.2941°) = 68.8210 mm,
            // 32.3089 apart; β = asin(32.3089 ÷ 406) = 4.5643°; the spans
            // 2 × √(406² − 32.3089²) = 2 × 404.7124 mm = 63.7342 links;
            // 50 × (180 + 9.1286) ÷ 360 = 26.2679 and 34 × (180 − 9.1286) ÷
            // 360 = 16.1378 on the wheels: snug 106.1400, + 2 = 108.14 → 110.
            // The published formula would say 4 × 406 ÷ 25.4 + 84 ÷ 2 + 2 =
            // 107.94 → 108: the list shows the wrap.
            .chainLinks = 110,
        },
    },
    {
        "1× 40 × 10-44 12-speed at 444.5 mm",
        Gravel1x12At4445(),
        {40},
        {10, 11, 13, 15, 17, 19, 21, 24, 28, 32, 38, 44},
        // 40 km/h = 11.1111 m/s; 11.1111 ÷ 110 ÷ (2.5 ÷ 60) = 2.4242.
        {90, 1},
        {242, 0},
        {
            // 40 × 44: 150 ÷ (2.096 × 40 ÷ 44) = 150 ÷ 1.90545 = 78.721 rpm.
            .climbCadence = {787, 1},
            // 110 × 4 × 2096 × 60 ÷ 10⁶ = 55.3344 km/h.
            .topSpeed = {553, 1},
            // 4 ÷ (40 ÷ 44) = 4.4 exactly.
            .rangePercent = {440, 0},
            // 11/10 10, 13/11 18.18, 15/13 15.38, 17/15 13.33, 19/17 11.76,
            // 21/19 10.53, 24/21 14.29, 28/24 16.67, 32/28 14.29, 38/32
            // 18.75, 44/38 15.79 %: largest exactly 18.75, half up to 18.8;
            // mean 158.968 ÷ 11 = 14.45.
            .largestStep = Decimal{188, 1},
            .meanStep = Decimal{145, 1},
            // One ring, every step over 2 %.
            .distinctGears = 12,
            // No front difference: 44 − 10.
            .capacityNeeded = 34,
            // Wrapped round 40 and 44 at 444.5 mm (35 pitches): pitch radii
            // 12.7 ÷ (2 sin 4.0909°) = 89.0114 and 12.7 ÷ (2 sin 4.5°) =
            // 80.9339 mm, 8.0775 apart; β = asin(8.0775 ÷ 444.5) = 1.0412°;
            // spans 2 × 444.4266 ÷ 12.7 = 69.9884 links; 44 × (180 +
            // 2.0824) ÷ 360 = 22.2545 and 40 × (180 − 2.0824) ÷ 360 =
            // 19.7686 on the wheels: snug 112.0116, + 2 = 114.0116 → 116.
            // The formula: 4 × 17.5 + 84 ÷ 2 + 2 = 114 exactly, already even.
            .chainLinks = 116,
        },
    },
};

TEST(FindFigures, TwoDrivetrainsFiguresByHand) {
    for (const HandRow& hand : kHandRows) {
        SCOPED_TRACE(hand.name);
        ASSERT_FALSE(Validate(hand.inputs));
        const FindResult found = FindDrivetrains(hand.inputs);
        EXPECT_FALSE(found.nearest);
        EXPECT_EQ(found.climbSpeed, hand.climbSpeed);
        EXPECT_EQ(found.neededRangePercent, hand.neededRange);
        const auto row = std::find_if(
            found.drivetrains.begin(), found.drivetrains.end(), [&](const FoundDrivetrain& f) {
                return f.setup.chainrings == hand.rings && f.setup.sprockets == hand.sprockets;
            });
        ASSERT_NE(row, found.drivetrains.end()) << "not listed";
        const ShownFigures& f = row->figures;
        const ShownFigures& want = hand.figures;
        EXPECT_EQ(f.climbCadence, want.climbCadence);
        EXPECT_EQ(f.topSpeed, want.topSpeed);
        EXPECT_EQ(f.rangePercent, want.rangePercent);
        EXPECT_EQ(f.largestStep, want.largestStep);
        EXPECT_EQ(f.meanStep, want.meanStep);
        EXPECT_EQ(f.distinctGears, want.distinctGears);
        EXPECT_EQ(f.capacityNeeded, want.capacityNeeded);
        EXPECT_EQ(f.chainLinks, want.chainLinks);
    }
}

}  // namespace
}  // namespace velra::gear
