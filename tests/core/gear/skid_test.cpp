// Skid patches of fixed gears against hand counts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/gear/fit/skid.h"

namespace velra::gear {
namespace {

TEST(Skid, PatchesByHand) {
    // patches = sprocket ÷ gcd; with either foot forward twice that when
    // ring ÷ gcd is odd.
    struct Case {
        int ring, sprocket;
        int single, ambidextrous;
    };
    const Case cases[] = {
        // gcd 1 (17 is prime, 47 is prime): 17; 47 odd → 34.
        {47, 17, 17, 34},
        // gcd 16: 16 ÷ 16 = 1; 48 ÷ 16 = 3 odd → 2.
        {48, 16, 1, 2},
        // gcd 2: 16 ÷ 2 = 8; 46 ÷ 2 = 23 odd → 16.
        {46, 16, 8, 16},
        // gcd 4: 16 ÷ 4 = 4; 44 ÷ 4 = 11 odd → 8.
        {44, 16, 4, 8},
        // gcd 10: 20 ÷ 10 = 2; 50 ÷ 10 = 5 odd → 4.
        {50, 20, 2, 4},
        // gcd 14: 14 ÷ 14 = 1; 42 ÷ 14 = 3 odd → 2.
        {42, 14, 1, 2},
        // gcd 26: 26 ÷ 26 = 1; 52 ÷ 26 = 2 even → still 1.
        {52, 26, 1, 1},
        // gcd 6: 18 ÷ 6 = 3; 48 ÷ 6 = 8 even → 3: the other foot lands on
        // the same three places.
        {48, 18, 3, 3},
        // gcd 3: 15 ÷ 3 = 5; 42 ÷ 3 = 14 even → 5.
        {42, 15, 5, 5},
        // gcd 1: 16; 49 odd → 32.
        {49, 16, 16, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ring) + " x " + std::to_string(c.sprocket));
        const SkidPatches patches = SkidPatchesOf(c.ring, c.sprocket);
        EXPECT_EQ(patches.single, c.single);
        EXPECT_EQ(patches.ambidextrous, c.ambidextrous);
    }
}

TEST(Skid, PatchesAreDistinctWheelPositions) {
    // Independently: the wheel's position in 1/(2 × sprocket) of a turn at
    // each skid, over enough crank turns (and half turns for the other foot)
    // to repeat, counted directly.
    for (int ring : {42, 44, 46, 47, 48, 49, 50, 52})
        for (int sprocket : {13, 14, 15, 16, 17, 18, 19, 20, 22}) {
            SCOPED_TRACE(std::to_string(ring) + " x " + std::to_string(sprocket));
            std::set<int> sameFoot;
            std::set<int> eitherFoot;
            // Half a crank turn moves the wheel ring ÷ (2 × sprocket) of a
            // turn, `ring` steps of 1/(2 × sprocket).
            for (int halfTurns = 0; halfTurns < 4 * sprocket; ++halfTurns) {
                const int position = halfTurns * ring % (2 * sprocket);
                if (halfTurns % 2 == 0) sameFoot.insert(position);
                eitherFoot.insert(position);
            }
            const SkidPatches patches = SkidPatchesOf(ring, sprocket);
            EXPECT_EQ(patches.single, static_cast<int>(sameFoot.size()));
            EXPECT_EQ(patches.ambidextrous, static_cast<int>(eitherFoot.size()));
        }
}

}  // namespace
}  // namespace velra::gear
