// The shift pattern against ladders worked out by hand. A rung is written
// chainring × sprocket, its ratio as the table shows it (2 decimals, half
// away from zero) and its step from the rung before (1 decimal). Cross-chained
// gears (the largest ring on the ⌈n/4⌉ largest of n sprockets, the smallest
// ring on the ⌈n/4⌉ smallest) are never rungs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gear/pattern/pattern.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"
#include "core/gear/wording/pattern.h"
#include "core/gear/wording/table.h"

namespace velra::gear {
namespace {

struct Rung {
    int chainring;
    int sprocket;
    std::int64_t ratioHundredths;
    std::optional<std::int64_t> stepTenths;
};

struct PatternCase {
    const char* name;
    std::vector<int> chainrings;
    std::vector<int> sprockets;
    std::vector<Rung> rungs;
    std::vector<FrontShift> shifts;
};

Setup Derailleur(std::vector<int> chainrings, std::vector<int> sprockets) {
    Setup setup;
    setup.chainrings = std::move(chainrings);
    setup.sprockets = std::move(sprockets);
    return setup;
}

PatternOrRefusal PatternOf(const Setup& setup) {
    return ShiftPatternOf(setup, ComputeTable(setup));
}

const std::vector<PatternCase>& Cases() {
    static const std::vector<PatternCase> cases{
        // 2 × 11, 50-34 with 11-28: 3 of 11 sprockets are cross-chained at
        // each end, so 34 rides 14…28 and 50 rides 11…21.
        // Moves from 34 × s to 50 × s' (s' up to two sprockets larger), step
        // 50 s ÷ (34 s') − 1:
        //   none: 50/34 − 1 = 47.1 %
        //   one:  14→15 700/510 = 1.373, 15→17 750/578 = 1.298,
        //         17→19 850/646 = 1.316, 19→21 950/714 = 1.331
        //   two:  14→17 700/578 = 1.211, 15→19 750/646 = 1.161,
        //         17→21 850/714 = 1.190 (19→23: 50 × 23 is cross-chained)
        // The smallest is 34 × 15 → 50 × 19, two rear shifts,
        // 104/646 = 16.099 % → 16.1.
        {"TwoByEleven",
         {50, 34},
         {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28},
         {
             {34, 28, 121, std::nullopt},  // 1.2142…
             {34, 25, 136, 120},           // 28/25 − 1 = 12.0 %
             {34, 23, 148, 87},            // 1.4782…; 25/23 − 1 = 8.695… %
             {34, 21, 162, 95},            // 1.6190…; 23/21 − 1 = 9.523… %
             {34, 19, 179, 105},           // 1.7894…; 21/19 − 1 = 10.526… %
             {34, 17, 200, 118},           // 19/17 − 1 = 11.764… %
             {34, 15, 227, 133},           // 2.2666…; 17/15 − 1 = 13.333… %
             {50, 19, 263, 161},           // 2.6315…; the front shift
             {50, 17, 294, 118},           // 2.9411…
             {50, 15, 333, 133},           // 3.3333…
             {50, 14, 357, 71},            // 3.5714…; 15/14 − 1 = 7.142… %
             {50, 13, 385, 77},            // 3.8461…; 14/13 − 1 = 7.692… %
             {50, 12, 417, 83},            // 4.1666…; 13/12 − 1 = 8.333… %
             {50, 11, 455, 91},            // 4.5454…; 12/11 − 1 = 9.090… %
         },
         {{6, 7, 2}}},
        // 2 × 12, 50-34 with 11-34: 3 of 12 cross-chained at each end, so
        // 34 rides 14…34 and 50 rides 11…24.
        //   one:  14→15 1.373, 15→17 1.298, 17→19 1.316, 19→21 1.331,
        //         21→24 1050/816 = 1.287
        //   two:  14→17 1.211, 15→19 750/646 = 1.1610, 17→21 1.190,
        //         19→24 950/816 = 1.1642 (21→27: 50 × 27 is cross-chained)
        // 34 × 15 → 50 × 19 again: the middle of the cassette, two rear
        // shifts, 16.1 %.
        {"TwoByTwelve",
         {50, 34},
         {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30, 34},
         {
             {34, 34, 100, std::nullopt},
             {34, 30, 113, 133},  // 1.1333…; 34/30 − 1 = 13.333… %
             {34, 27, 126, 111},  // 1.2592…; 30/27 − 1 = 11.111… %
             {34, 24, 142, 125},  // 1.4166…; 27/24 − 1 = 12.5 %
             {34, 21, 162, 143},  // 24/21 − 1 = 14.285… %
             {34, 19, 179, 105},
             {34, 17, 200, 118},
             {34, 15, 227, 133},
             {50, 19, 263, 161},
             {50, 17, 294, 118},
             {50, 15, 333, 133},
             {50, 14, 357, 71},
             {50, 13, 385, 77},
             {50, 12, 417, 83},
             {50, 11, 455, 91},
         },
         {{7, 8, 2}}},
        // 3 × 9, 48-36-26 with 11-32, the rings typed out of order: 3 of 9
        // cross-chained at each end, so 26 rides 16…32, 36 all, 48 11…21.
        // 26 → 36, step 36 s ÷ (26 s') − 1:
        //   none: 36/26 = 1.385
        //   one:  16→18 576/468 = 1.231, 18→21 648/546 = 1.187,
        //         21→24 756/624 = 1.212, 24→28 864/728 = 1.187,
        //         28→32 1008/832 = 1.212
        //   two:  16→21 576/546 = 1.055, 18→24 648/624, 21→28 756/728 and
        //         24→32 864/832, all 27/26 = 1.0385
        // Of the three equal steps with two rear shifts the lowest on the
        // ladder: 26 × 24 → 36 × 32, 1/26 = 3.846 % → 3.8.
        // 36 → 48 from 36 × 32 on, step 48 s ÷ (36 s') − 1 (48 × 24 and
        // larger are cross-chained):
        //   none: 48/36 = 1.333
        //   one:  11→12 528/432 = 1.222, 12→14 576/504 = 1.143,
        //         14→16 672/576 = 1.167, 16→18 768/648 = 1.185,
        //         18→21 864/756 = 1.143
        //   two:  11→14 528/504 = 1.048, 12→16 576/576 = 1 (not harder),
        //         14→18 672/648 = 1.037, 16→21 768/756 = 1.0159
        // 36 × 16 → 48 × 21, two rear shifts, 1/63 = 1.587 % → 1.6.
        {"ThreeByNine",
         {26, 48, 36},
         {11, 12, 14, 16, 18, 21, 24, 28, 32},
         {
             {26, 32, 81, std::nullopt},  // 0.8125
             {26, 28, 93, 143},           // 0.9285…; 32/28 − 1 = 14.285… %
             {26, 24, 108, 167},          // 1.0833…; 28/24 − 1 = 16.666… %
             {36, 32, 113, 38},           // 1.125 → 1.13
             {36, 28, 129, 143},          // 1.2857…
             {36, 24, 150, 167},
             {36, 21, 171, 143},  // 1.7142…; 24/21 − 1
             {36, 18, 200, 167},  // 21/18 − 1
             {36, 16, 225, 125},  // 18/16 − 1
             {48, 21, 229, 16},   // 2.2857…
             {48, 18, 267, 167},  // 2.6666…
             {48, 16, 300, 125},
             {48, 14, 343, 143},  // 3.4285…
             {48, 12, 400, 167},
             {48, 11, 436, 91},  // 4.3636…
         },
         {{2, 3, 2}, {8, 9, 2}}},
    };
    return cases;
}

TEST(ShiftPattern, LaddersWorkedOutByHand) {
    for (const PatternCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const PatternOrRefusal result = PatternOf(Derailleur(c.chainrings, c.sprockets));
        const auto* pattern = std::get_if<ShiftPattern>(&result);
        ASSERT_NE(pattern, nullptr);
        ASSERT_EQ(pattern->rungs.size(), c.rungs.size());
        for (std::size_t i = 0; i < c.rungs.size(); ++i) {
            SCOPED_TRACE(i);
            const Rung& want = c.rungs[i];
            const PatternRung& got = pattern->rungs[i];
            EXPECT_EQ(got.chainring, want.chainring);
            EXPECT_EQ(got.sprocket, want.sprocket);
            EXPECT_EQ(got.shownRatio, (Decimal{want.ratioHundredths, 2}));
            if (want.stepTenths)
                EXPECT_EQ(got.step, (Decimal{*want.stepTenths, 1}));
            else
                EXPECT_FALSE(got.step.has_value());
        }
        EXPECT_EQ(pattern->frontShifts, c.shifts);
    }
}

TEST(ShiftPattern, RefusedWhereNoFrontShiftIsPlaced) {
    gear::Setup hub = Derailleur({40}, {18});
    hub.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    const struct {
        const char* name;
        gear::Setup setup;
        PatternRefusal refusal;
    } cases[] = {
        {"one ring", Derailleur({40}, {11, 13, 15, 17, 19, 21, 24, 28, 32, 36, 42}),
         PatternRefusal::OneRing},
        {"hub", hub, PatternRefusal::Hub},
        // Two sprockets: 34 rides only 12 and 50 only 11; from 34 × 12 the
        // larger ring's 12 is cross-chained and there is no larger sprocket.
        {"two sprockets", Derailleur({50, 34}, {11, 12}), PatternRefusal::NoFrontShift},
        // Equal rings: the same sprocket is no harder, a larger one easier.
        {"equal rings", Derailleur({40, 40}, {11, 13, 15, 17, 19, 21, 24, 28}),
         PatternRefusal::NoFrontShift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternOrRefusal result = PatternOf(c.setup);
        ASSERT_TRUE(std::holds_alternative<PatternRefusal>(result));
        EXPECT_EQ(std::get<PatternRefusal>(result), c.refusal);
    }
}

// Rings 1 tooth apart on 11-13-15-17-19-21-24-28 (⌈8/4⌉ = 2 cross-chained
// at each end): 40 rides 15…28, 41 rides 11…21. A compensating shift makes
// the gear easier (41 s ÷ (40 s') ≤ 41 × 21 ÷ (40 × 24) < 1), so every move
// keeps the rear as it is and steps 41/40 − 1 = 2.5 %. Of these equal
// steps the lowest on the ladder is taken, 40 × 21 → 41 × 21 (41 × 24 is
// cross-chained).
TEST(ShiftPattern, EqualStepsLeaveTheSmallRingEarly) {
    const PatternOrRefusal result =
        PatternOf(Derailleur({41, 40}, {11, 13, 15, 17, 19, 21, 24, 28}));
    const auto* pattern = std::get_if<ShiftPattern>(&result);
    ASSERT_NE(pattern, nullptr);
    // 40 × 28, 24, 21, then 41 × 21, 19, 17, 15, 13, 11.
    ASSERT_EQ(pattern->rungs.size(), 9u);
    EXPECT_EQ(pattern->frontShifts, (std::vector<FrontShift>{{2, 3, 0}}));
    EXPECT_EQ(pattern->rungs[3].chainring, 41);
    EXPECT_EQ(pattern->rungs[3].sprocket, 21);
    EXPECT_EQ(pattern->rungs[3].step, (Decimal{25, 1}));
}

TEST(ShiftPatternWording, FrontShiftsAndRefusals) {
    const PatternOrRefusal result =
        PatternOf(Derailleur({50, 34}, {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30, 34}));
    const ShiftPattern& pattern = std::get<ShiftPattern>(result);
    EXPECT_EQ(GearName(pattern.rungs[8], Language::Japanese), "50×19");
    EXPECT_EQ(FrontShiftText(pattern, 8, Language::Japanese), "34→50、リアを 2 段軽く");
    EXPECT_EQ(FrontShiftText(pattern, 8, Language::English), "34→50, rear 2 sprockets easier");
    EXPECT_EQ(FrontShiftText(pattern, 7, Language::English), "");

    const ShiftPattern noRear{{{40, 21, {190, 2}, std::nullopt}, {41, 21, {195, 2}, Decimal{25, 1}}},
                              {{0, 1, 0}}};
    EXPECT_EQ(FrontShiftText(noRear, 1, Language::Japanese), "40→41、リアはそのまま");
    EXPECT_EQ(FrontShiftText(noRear, 1, Language::English), "40→41, rear unchanged");
    const ShiftPattern oneRear{noRear.rungs, {{0, 1, 1}}};
    EXPECT_EQ(FrontShiftText(oneRear, 1, Language::English), "40→41, rear 1 sprocket easier");

    for (const PatternRefusal refusal :
         {PatternRefusal::OneRing, PatternRefusal::Hub, PatternRefusal::NoFrontShift}) {
        const std::string japanese = RefusalText(refusal, Language::Japanese);
        const std::string english = RefusalText(refusal, Language::English);
        EXPECT_NE(japanese.find("チェーンリング"), std::string::npos);
        EXPECT_NE(english.find("chainrings"), std::string::npos);
    }
    EXPECT_NE(RefusalText(PatternRefusal::OneRing, Language::English),
              RefusalText(PatternRefusal::Hub, Language::English));
}

}  // namespace
}  // namespace velra::gear
