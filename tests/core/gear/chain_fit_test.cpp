// Chain lengths against hand working and an independent belt formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/gear/fit/chain.h"

namespace velra::gear {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPitchMm = 12.7;

std::string Name(const ChainDrive& d) {
    return std::to_string(d.ring) + " x " + std::to_string(d.sprocket) + " at " +
           std::to_string(d.chainstayTenthMm) + " tenths";
}

double PitchRadiusMm(int teeth) { return kPitchMm / (2 * std::sin(kPi / teeth)); }

// The length of a belt round two pulleys, L = 2D cos β + R(π + 2β) + r(π − 2β)
// with sin β = (R − r) ÷ D, in links; with `arcsInTeeth` each wrapped arc is
// counted as the teeth it covers, N (π ± 2β) ÷ 2π, as a chain lies on a
// sprocket's polygon rather than on its pitch circle.
double BeltLinks(int teethA, int teethB, double centreMm, bool arcsInTeeth) {
    const int large = std::max(teethA, teethB);
    const int small = std::min(teethA, teethB);
    const double bigRadius = PitchRadiusMm(large);
    const double smallRadius = PitchRadiusMm(small);
    const double beta = std::asin((bigRadius - smallRadius) / centreMm);
    const double straight = 2 * centreMm * std::cos(beta) / kPitchMm;
    if (arcsInTeeth)
        return straight + large * (kPi + 2 * beta) / (2 * kPi) +
               small * (kPi - 2 * beta) / (2 * kPi);
    return straight + (bigRadius * (kPi + 2 * beta) + smallRadius * (kPi - 2 * beta)) / kPitchMm;
}

// In links: a pitch circle's perimeter less that of the polygon of N chords.
double CircleOverPolygon(int teeth) { return kPi / std::sin(kPi / teeth) - teeth; }

double TeethBeltLinks(const ChainDrive& d, double centreMm) {
    return BeltLinks(d.ring, d.sprocket, centreMm, true);
}

TEST(ChainFormula, ByHand) {
    // 2L = 4 × chainstay ÷ 25.4 + (ring + sprocket) ÷ 2 + 2, rounded up to even.
    struct Case {
        ChainDrive drive;
        int links;
    };
    const Case cases[] = {
        // 410 mm, 50 + 34: 1640 ÷ 25.4 = 64.5669; + 84 ÷ 2 + 2 = 108.5669 → 110.
        {{4100, 50, 34}, 110},
        // 420 mm, 53 + 28: 1680 ÷ 25.4 = 66.1417; + 40.5 + 2 = 108.6417 → 110.
        {{4200, 53, 28}, 110},
        // 435 mm, 32 + 52: 1740 ÷ 25.4 = 68.5039; + 42 + 2 = 112.5039 → 114.
        {{4350, 32, 52}, 114},
        // Range ends. 300 mm, 10 + 9: 47.2441 + 9.5 + 2 = 58.7441 → 60.
        {{3000, 10, 9}, 60},
        // 600 mm, 80 + 60: 94.4882 + 70 + 2 = 166.4882 → 168.
        {{6000, 80, 60}, 168},
        // On the even boundary: 406.4 mm is 16 in exactly; 52 + 36:
        // 64 + 44 + 2 = 110 exactly, which is already even → 110.
        {{4064, 52, 36}, 110},
        // A tooth more: 110.5 → 112; a tooth fewer: 109.5 → 110.
        {{4064, 53, 36}, 112},
        {{4064, 51, 36}, 110},
        // A tenth of a millimetre either side of 16 in: ± 0.4 ÷ 25.4 =
        // ± 0.0157 links: 110.0157 → 112, 109.9843 → 110.
        {{4065, 52, 36}, 112},
        {{4063, 52, 36}, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.drive));
        ASSERT_FALSE(Validate(c.drive));
        const FormulaChain chain = ChainByFormula(c.drive);
        const double exact = 4 * (c.drive.chainstayTenthMm / 10.0) / 25.4 +
                             (c.drive.ring + c.drive.sprocket) / 2.0 + 2;
        EXPECT_NEAR(chain.exactLinks, exact, 1e-9);
        EXPECT_EQ(chain.links, c.links);
    }
}

TEST(ChainWrap, AgainstHandAndBelt) {
    // Worked by hand for 50 × 34 at 410 mm:
    //   R = 12.7 ÷ (2 sin 3.6°) = 12.7 ÷ 0.125581 = 101.1299 mm,
    //   r = 12.7 ÷ (2 sin 5.2941°) = 12.7 ÷ 0.184537 = 68.8210 mm;
    //   β = asin(32.3089 ÷ 410) = 4.5197°;
    //   spans 2 × √(410² − 32.3089²) = 2 × 408.7250 mm = 64.3661 links;
    //   ring 50 × (180 + 9.0394) ÷ 360 = 26.2555, sprocket 34 × (180 − 9.0394)
    //   ÷ 360 = 16.1463; snug 106.7679; + 2 = 108.7679 → 110.
    // The others by the same working.
    struct Case {
        ChainDrive drive;
        double snug;
        int links;
    };
    const Case cases[] = {
        {{4100, 50, 34}, 106.7679, 110},
        // The sprocket larger than the ring: β = 5.3270°; snug 110.8000 →
        // 112.8 → 114.
        {{4350, 32, 52}, 110.8000, 114},
        // β = 6.9025°: 107.1210 → 109.121 → 110.
        {{4200, 53, 28}, 107.1210, 110},
        // β = 11.0511°: 96.2640 → 98.264 → 100.
        {{4100, 50, 11}, 96.2640, 100},
        // The steepest span the ranges allow, β = 28.5063°: 97.2606 → 100.
        {{3000, 80, 9}, 97.2606, 100},
        // Equal wheels, β = 0: 40 + 2 × 400 ÷ 12.7 = 40 + 62.9921 = 102.9921 →
        // 104.99 → 106.
        {{4000, 40, 40}, 102.9921, 106},
        // Equal wheels at 16 in: 16 + 2 × 406.4 ÷ 12.7 = 16 + 64 = 80 exactly;
        // + 2 = 82, already even.
        {{4064, 16, 16}, 80.0, 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.drive));
        ASSERT_FALSE(Validate(c.drive));
        const WrapChain chain = ChainByWrap(c.drive);
        const double centreMm = c.drive.chainstayTenthMm / 10.0;
        EXPECT_NEAR(chain.snugLinks, c.snug, 5e-5);
        EXPECT_NEAR(chain.snugLinks, TeethBeltLinks(c.drive, centreMm), 1e-9);
        // A chain on a sprocket runs on the chords of its pitch circle, so it
        // is shorter than a belt on the circles: per whole turn of a wheel by
        // the circle's perimeter less the polygon's, π ÷ sin(180° ÷ N) − N
        // links (0.185 for 9 teeth, 0.103 for 16), and the two wraps together
        // make one turn.
        const double belt = BeltLinks(c.drive.ring, c.drive.sprocket, centreMm, false);
        const double excess =
            std::max(CircleOverPolygon(c.drive.ring), CircleOverPolygon(c.drive.sprocket));
        EXPECT_GT(belt - chain.snugLinks, 0.0);
        EXPECT_LE(belt - chain.snugLinks, excess + 1e-9);  // equal for equal wheels
        EXPECT_EQ(chain.links, c.links);
    }
}

TEST(ChainWrap, EqualWheelsAreTeethPlusTwoSpans) {
    // β = 0: each wheel is wrapped half way, N ÷ 2 links each, and the spans
    // are the centre distance: N + 2D ÷ 12.7, for any N and D.
    for (int teeth : {9, 16, 34, 60})
        for (int tenths : {3000, 3947, 4064, 6000}) {
            const ChainDrive drive{tenths, teeth, teeth};
            SCOPED_TRACE(Name(drive));
            EXPECT_NEAR(ChainByWrap(drive).snugLinks, teeth + 2 * (tenths / 10.0) / kPitchMm, 1e-9);
        }
}

TEST(ChainSingleSpeed, ShortestChainAndAxleMove) {
    // The even count at or above the snug length, and the move that makes it
    // snug. By hand for 42 × 16 at 405 mm: R = 84.9725, r = 32.5490,
    // β = asin(52.4234 ÷ 405) = 7.4373°; spans 2 × 401.5928 ÷ 12.7 = 63.2430,
    // ring 42 × 194.8745 ÷ 360 = 22.7354, sprocket 16 × 165.1255 ÷ 360 =
    // 7.3389; snug 93.3172 → 94. The spans grow 2 cos β ÷ 12.7 links per mm,
    // so the 0.6828 links lacking take 0.6828 × 12.7 ÷ (2 × 0.991587) =
    // 4.372 mm → 44 tenths. The others by the same working.
    struct Case {
        ChainDrive drive;
        double snug;
        int links;
        int moveTenthMm;
    };
    const Case cases[] = {
        {{4050, 42, 16}, 93.3172, 94, 44},
        // A hub gear, 38 × 22 at 420 mm: 96.3379 → 98; 1.6621 links lacking
        // → 10.585 mm.
        {{4200, 38, 22}, 96.3379, 98, 106},
        // Ring smaller than sprocket: the same wheels, the same chain.
        {{4200, 22, 38}, 96.3379, 98, 106},
        // 48 × 17 at 390 mm: 94.7117 → 96; 8.286 mm.
        {{3900, 48, 17}, 94.7117, 96, 83},
        // 44 × 16 at 376.3 mm: 89.9313 → 90; 0.441 mm.
        {{3763, 44, 16}, 89.9313, 90, 4},
        // Equal wheels at 400 mm: 16 + 62.9921 = 78.9921 → 80, snug when
        // 2D ÷ 12.7 = 64, D = 406.4 mm: a move of 6.4 mm exactly.
        {{4000, 16, 16}, 78.9921, 80, 64},
        // Equal wheels at 16 in: exactly 80 links, no move at all.
        {{4064, 16, 16}, 80.0, 80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.drive));
        ASSERT_FALSE(Validate(c.drive));
        const SingleSpeedChain chain = ChainForSingleSpeed(c.drive);
        EXPECT_NEAR(chain.snugLinks, c.snug, 5e-5);
        EXPECT_EQ(chain.links, c.links);
        EXPECT_EQ(chain.axleMoveTenthMm, c.moveTenthMm);
        // Put back into the independent belt formula: the chain is snug
        // somewhere within the rounding of the move, ± 0.05 mm.
        const double movedMm = (c.drive.chainstayTenthMm + chain.axleMoveTenthMm) / 10.0;
        EXPECT_LE(
            TeethBeltLinks(c.drive, std::max(movedMm - 0.05, c.drive.chainstayTenthMm / 10.0)),
            chain.links);
        EXPECT_GE(TeethBeltLinks(c.drive, movedMm + 0.05), chain.links);
    }
}

TEST(ChainSingleSpeed, MoveStaysUnderTwoLinks) {
    // Over the whole range of inputs, the shortest chain is never two links
    // or more above the snug length, and the axle never moves back further
    // than those links take: at most 2 × 12.7 ÷ (2 cos β) mm, with cos β ≥
    // 0.87 for the steepest span (80 × 9 at 300 mm, β = 28.5°): under 14.6 mm.
    for (int tenths : {3000, 3333, 4064, 5001, 6000})
        for (int ring : {10, 16, 33, 48, 80})
            for (int sprocket : {9, 16, 23, 42, 60}) {
                const ChainDrive drive{tenths, ring, sprocket};
                SCOPED_TRACE(Name(drive));
                const SingleSpeedChain chain = ChainForSingleSpeed(drive);
                EXPECT_EQ(chain.links % 2, 0);
                EXPECT_GE(chain.links, chain.snugLinks);
                EXPECT_LT(chain.links, chain.snugLinks + 2);
                EXPECT_GE(chain.axleMoveTenthMm, 0);
                EXPECT_LT(chain.axleMoveTenthMm, 146);
                const double movedMm = (tenths + chain.axleMoveTenthMm) / 10.0;
                EXPECT_LE(TeethBeltLinks(drive, std::max(movedMm - 0.05, tenths / 10.0)),
                          chain.links);
                EXPECT_GE(TeethBeltLinks(drive, movedMm + 0.05), chain.links);
            }
}

TEST(ChainDrive, RejectsInputsOutOfRange) {
    struct Case {
        ChainDrive drive;
        FitField field;
        IntRange valid;
    };
    // Chainstay 300–600 mm, rings 10–80, sprockets 9–60; the chainstay is
    // reported before the teeth.
    const Case cases[] = {
        {{2999, 50, 34}, FitField::Chainstay, {3000, 6000}},
        {{6001, 50, 34}, FitField::Chainstay, {3000, 6000}},
        {{2999, 9, 8}, FitField::Chainstay, {3000, 6000}},
        {{4100, 9, 34}, FitField::Ring, {10, 80}},
        {{4100, 81, 34}, FitField::Ring, {10, 80}},
        {{4100, 50, 8}, FitField::Sprocket, {9, 60}},
        {{4100, 50, 61}, FitField::Sprocket, {9, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.drive));
        const auto problem = Validate(c.drive);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->valid.min, c.valid.min);
        EXPECT_EQ(problem->valid.max, c.valid.max);
    }
    EXPECT_FALSE(Validate(ChainDrive{3000, 10, 9}));
    EXPECT_FALSE(Validate(ChainDrive{6000, 80, 60}));
}

}  // namespace
}  // namespace velra::gear
