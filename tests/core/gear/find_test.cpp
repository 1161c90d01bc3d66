// The drivetrain finder against the brute-force search of
// find_reference.h on several input sets, and every figure of a listed
// drivetrain against the gear table, the climbing panel and the fit checks
// for the same set-up.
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

const std::vector<Search>& Searches() {
    static const std::vector<Search> searches = {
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

}  // namespace
}  // namespace velra::gear
