// The finder's single rings: the catalogue's 1× cranksets searched with the
// ring range, below it too, each drivetrain once and named by its crankset,
// under the same filters and limits as every other drivetrain. The figures
// are worked by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/find/find.h"
#include "tests/core/gear/climb_speeds.h"

namespace velra::gear {
namespace {

const std::vector<int> kTenTo51{10, 12, 14, 16, 18, 21, 24, 28, 33, 39, 45, 51};
const std::vector<int> kTenTo52{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 52};

// A climb held at 2.5 m/s (9.0 km/h, the power of climb_speeds.h on 10 %)
// from at least 150 rpm asks what 60 rpm at 1 m/s asks: a development of at
// most 2.5 × 60 ÷ 150 = 1 m a turn, 2.096 m × ring ÷ sprocket on a 2096 mm
// wheel, so a sprocket at least 2.096 times the ring. Of the five 12-speed
// mountain-bike cassettes (largest sprockets 45, 50, 50, 51 and 52) only
// 51 and 52 reach it, and only with the 24-tooth ring: 24 × 2.096 = 50.3,
// 26 × 2.096 = 54.5. That ring is the catalogue's 1× crankset alone, below
// the range of 28 to 56. The hardest gear, 24 × 10 at 110 rpm, makes
// 110 × 2.4 × 2096 × 60 ÷ 10⁶ = 33.2 km/h, over the 30 asked.
FindInputs SteepClimbOnOneRing() {
    FindInputs in;
    in.climb.gradientPercent = 10;
    in.climb.powerW = test::kWattsFor2p5On10;
    in.lowestCadenceRpm = 150;
    in.topSpeedMilli = 30000;
    in.topCadenceRpm = 110;
    in.rings = 1;
    in.speeds = 12;
    in.use = Use::Mtb;
    in.drive = DriveKind::Derailleur;
    in.circumferenceMm = 2096;
    in.chainstayTenthMm = 4350;
    in.limit = 100;
    return in;
}

TEST(FindSingleRings, OnlyTheCataloguesTwentyFourToothCranksetTurnsTheClimbFiguresByHand) {
    const FindResult found = FindDrivetrains(SteepClimbOnOneRing());
    // 28 to 56 with the catalogue's 24 and 26: 31 rings × 5 cassettes.
    EXPECT_EQ(found.candidates, 31 * 5);
    EXPECT_EQ(found.climbSpeed, (Decimal{90, 1}));
    // (30 ÷ 3.6 ÷ 110) ÷ (2.5 ÷ 150) = 50 ÷ 11 = 4.5455.
    EXPECT_EQ(found.neededRangePercent, (Decimal{455, 0}));
    ASSERT_FALSE(found.nearest);
    ASSERT_EQ(found.qualifying, 2);
    ASSERT_EQ(found.drivetrains.size(), 2u);

    // Both are the catalogue's crankset, named as the catalogue names it.
    for (const FoundDrivetrain& f : found.drivetrains) {
        EXPECT_EQ(f.setup.chainrings, std::vector<int>{24});
        ASSERT_NE(f.crankset, nullptr);
        EXPECT_EQ(Label(*f.crankset), "1× 24");
    }

    // The smaller largest step first: 10-51's largest is 12 ÷ 10 − 1 =
    // 20.0 % (then 39/33 18.18, 33/28 17.86 %), 10-52's 52 ÷ 42 − 1 =
    // 23.81 %.
    const FoundDrivetrain& first = found.drivetrains[0];
    EXPECT_EQ(first.setup.sprockets, kTenTo51);
    EXPECT_EQ(first.figures.largestStep, (Decimal{200, 1}));
    // 150 ÷ (2.096 × 24 ÷ 51) = 7650 ÷ 50.304 = 152.075 rpm.
    EXPECT_EQ(first.figures.climbCadence, (Decimal{1521, 1}));
    // 5.1 × 11 ÷ 50 = 1.122.
    EXPECT_EQ(first.excessRangePercent, (Decimal{122, 1}));

    const FoundDrivetrain& f = found.drivetrains[1];
    EXPECT_EQ(f.setup.sprockets, kTenTo52);
    // 150 ÷ (2.096 × 24 ÷ 52) = 7800 ÷ 50.304 = 155.057 rpm.
    EXPECT_EQ(f.figures.climbCadence, (Decimal{1551, 1}));
    // 110 × 24 ÷ 10 × 2096 × 60 ÷ 10⁶ = 33.20064 km/h.
    EXPECT_EQ(f.figures.topSpeed, (Decimal{332, 1}));
    // (24 ÷ 10) ÷ (24 ÷ 52) = 5.2.
    EXPECT_EQ(f.figures.rangePercent, (Decimal{520, 0}));
    EXPECT_EQ(f.figures.largestStep, (Decimal{238, 1}));
    // 12/10 20, 14/12 16.67, 16/14 14.29, 18/16 12.5, 21/18 16.67, 24/21
    // 14.29, 28/24 16.67, 32/28 14.29, 36/32 12.5, 42/36 16.67, 52/42
    // 23.81 %: 178.33 ÷ 11 = 16.21.
    EXPECT_EQ(f.figures.meanStep, (Decimal{162, 1}));
    // One ring, every step over 2 %.
    EXPECT_EQ(f.figures.distinctGears, 12);
    // No front difference: 52 − 10.
    EXPECT_EQ(f.figures.capacityNeeded, 42);
    // Wrapped round 24 and 52 at 435.0 mm: pitch radii 12.7 ÷ (2 sin 7.5°)
    // = 48.6492 and 12.7 ÷ (2 sin 3.4615°) = 105.1699 mm, 56.5207 apart;
    // β = asin(56.5207 ÷ 435) = 7.4657°; the spans 2 × √(435² − 56.5207²)
    // ÷ 12.7 = 67.9232 links; 52 × (180 + 14.9314) ÷ 360 = 28.1567 and
    // 24 × (180 − 14.9314) ÷ 360 = 11.0046 on the wheels: snug 107.0845,
    // + 2 = 109.08 → 110.
    EXPECT_EQ(f.figures.chainLinks, 110);
    // 5.2 × 11 ÷ 50 = 1.144.
    EXPECT_EQ(f.excessRangePercent, (Decimal{144, 1}));
    // 24 + 10 + 12 + 14 + 16 + 18 + 21 + 24 + 28 + 32 + 36 + 42 + 52.
    EXPECT_EQ(f.teeth, 329);
}

// The derailleur's limits hold the 1× cranksets as any drivetrain: a largest
// sprocket of 51 leaves 24 × 10-51 alone, and 52 − 10 = 42 teeth of
// capacity exceed a 41-tooth cage, which 24 × 10-51 (51 − 10) just fits.
TEST(FindSingleRings, TheDerailleursLimitsHoldTheCataloguesCranksets) {
    const DerailleurLimits limits[] = {{.largestSprocketMax = 51}, {.capacity = 41}};
    for (const DerailleurLimits& limit : limits) {
        FindInputs in = SteepClimbOnOneRing();
        in.derailleur = limit;
        const FindResult found = FindDrivetrains(in);
        ASSERT_EQ(found.qualifying, 1);
        ASSERT_EQ(found.drivetrains.size(), 1u);
        EXPECT_EQ(found.drivetrains[0].setup.chainrings, std::vector<int>{24});
        EXPECT_EQ(found.drivetrains[0].setup.sprockets, kTenTo51);
    }
}

// On the flat with a lowest cadence of 30 and a top speed of 1 km/h, every
// 1× drivetrain on the one 7-speed mountain-bike cassette qualifies. All
// have the cassette's steps and range, so the fewest teeth rank first: each
// ring once, 24 and 26 and then 28 to 56. The catalogue's mountain-bike 1×
// rings, 24 to 36 every two teeth, are its cranksets; its gravel ones, 38 to
// 46, are not of the use asked and stay the range's rings. No derailleur
// class takes one ring with 7 speeds, so any combination is asked for.
TEST(FindSingleRings, EachRingOnceNamedByTheCranksetOfTheUseAsked) {
    FindInputs in;
    in.anyCombination = true;
    in.climb.gradientPercent = 0;
    in.lowestCadenceRpm = 30;
    in.topSpeedMilli = 1000;
    in.topCadenceRpm = 100;
    in.rings = 1;
    in.speeds = 7;
    in.use = Use::Mtb;
    in.drive = DriveKind::Derailleur;
    in.limit = 100;
    const FindResult found = FindDrivetrains(in);
    EXPECT_EQ(found.candidates, 31);
    ASSERT_EQ(found.qualifying, 31);

    std::vector<int> rings{24, 26};
    for (int ring = 28; ring <= 56; ++ring) rings.push_back(ring);
    const std::set<int> cranksets{24, 26, 28, 30, 32, 34, 36};
    ASSERT_EQ(found.drivetrains.size(), rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const FoundDrivetrain& f = found.drivetrains[i];
        const int ring = rings[i];
        SCOPED_TRACE(ring);
        EXPECT_EQ(f.setup.chainrings, std::vector<int>{ring});
        EXPECT_EQ(f.setup.sprockets, (std::vector<int>{12, 14, 16, 18, 21, 26, 32}));
        ASSERT_EQ(f.crankset != nullptr, cranksets.contains(ring));
        if (f.crankset) {
            EXPECT_EQ(Label(*f.crankset), "1× " + std::to_string(ring));
            EXPECT_EQ(f.crankset->use, Use::Mtb);
        }
    }
}

}  // namespace
}  // namespace velra::gear
