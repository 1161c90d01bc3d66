// Derailleur capacity, largest sprocket and front difference against hand
// sums, with typed limits and with catalogue classes.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/fit/derailleur.h"

namespace velra::gear {
namespace {

struct Expected {
    int needed;
    int limit;
    int overBy;
};

void ExpectCheck(const std::optional<LimitCheck>& check, std::optional<Expected> expected,
                 const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(check.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_EQ(check->needed, expected->needed);
    EXPECT_EQ(check->limit, expected->limit);
    EXPECT_EQ(check->overBy, expected->overBy);
    EXPECT_EQ(check->fits, expected->overBy == 0);
}

const std::vector<int> kCompact{50, 34};
const std::vector<int> kTriple{48, 36, 26};
const std::vector<int> kOneRing{32};
const std::vector<int> kRoad11to34{11, 13, 15, 17, 19, 21, 23, 25, 27, 30, 34};
const std::vector<int> kMtb11to34{11, 13, 15, 17, 20, 23, 26, 30, 34};
const std::vector<int> kMtb10to52{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 52};

TEST(DerailleurFit, TypedLimits) {
    struct Case {
        const char* name;
        std::vector<int> rings;
        std::vector<int> sprockets;
        DerailleurLimits limits;
        std::optional<Expected> capacity, largestSprocket, frontDifference;
    };
    const Case cases[] = {
        // 50-34 with 11-34: (50 − 34) + (34 − 11) = 16 + 23 = 39 t.
        {"compact on a 39 t derailleur",
         kCompact,
         kRoad11to34,
         {39, 34, 16},
         Expected{39, 39, 0},
         Expected{34, 34, 0},
         Expected{16, 16, 0}},
        // The same on 38 t: over by 39 − 38 = 1; a 32 t sprocket limit: over
        // by 2; a 14 t front difference: over by 2.
        {"compact on a 38 t derailleur",
         kCompact,
         kRoad11to34,
         {38, 32, 14},
         Expected{39, 38, 1},
         Expected{34, 32, 2},
         Expected{16, 14, 2}},
        // Order does not matter: rings 34, 50 and sprockets 34, 11, 21 still
        // span 16 + 23.
        {"unordered",
         {34, 50},
         {34, 11, 21},
         {40, 36, 20},
         Expected{39, 40, 0},
         Expected{34, 36, 0},
         Expected{16, 20, 0}},
        // One ring: no front term; 10-52 spans 42.
        {"one ring",
         kOneRing,
         kMtb10to52,
         {42, 52, 0},
         Expected{42, 42, 0},
         Expected{52, 52, 0},
         Expected{0, 0, 0}},
        // Only a capacity typed: the other checks are not made.
        {"capacity only",
         kTriple,
         kMtb11to34,
         {.capacity = 45},
         Expected{45, 45, 0},
         std::nullopt,
         std::nullopt},
        // One ring, one sprocket: nothing to wrap.
        {"single speed",
         {44},
         {16},
         {0, 16, 0},
         Expected{0, 0, 0},
         Expected{16, 16, 0},
         Expected{0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DerailleurFit fit = CheckDerailleur(c.rings, c.sprockets, c.limits);
        ExpectCheck(fit.capacity, c.capacity, "capacity");
        ExpectCheck(fit.largestSprocket, c.largestSprocket, "largest sprocket");
        ExpectCheck(fit.frontDifference, c.frontDifference, "front difference");
    }
}

TEST(DerailleurFit, CatalogueClasses) {
    struct Case {
        const char* name;
        std::size_t row;  // data row of derailleurs.tsv from 0
        std::vector<int> rings;
        std::vector<int> sprockets;
        std::optional<Expected> capacity, largestSprocket, frontDifference;
    };
    const Case cases[] = {
        // 9 mtb 3× long (34 t, 45 t, front 22): 48-36-26 with 11-34 needs
        // (48 − 26) + (34 − 11) = 22 + 23 = 45, exactly the capacity.
        {"triple on its long cage", 4, kTriple, kMtb11to34, Expected{45, 45, 0},
         Expected{34, 34, 0}, Expected{22, 22, 0}},
        // Another 9 mtb 3× long cage, 43 t: over by 45 − 43 = 2; no
        // front difference given.
        {"triple on a 43 t cage", 8, kTriple, kMtb11to34, Expected{45, 43, 2}, Expected{34, 34, 0},
         std::nullopt},
        // 12 mtb second generation (52 t, 42 t): one ring with 10-52 needs
        // 0 + 42.
        {"10-52 on a 52 t derailleur", 31, kOneRing, kMtb10to52, Expected{42, 42, 0},
         Expected{52, 52, 0}, std::nullopt},
        // 12 mtb 51 t, 41 t: 52 is one over, 42 one over.
        {"10-52 on a 51 t derailleur", 32, kOneRing, kMtb10to52, Expected{42, 41, 1},
         Expected{52, 51, 1}, std::nullopt},
        // 12 mtb first generation 50 t, 40 t: two over on each.
        {"10-52 on a 50 t derailleur", 30, kOneRing, kMtb10to52, Expected{42, 40, 2},
         Expected{52, 50, 2}, std::nullopt},
        // Older road race double, largest sprocket 26 or 28 by group: the
        // check takes 26. 52-42 with 13-28 needs (52 − 42) + (28 − 13) =
        // 10 + 15 = 25 ≤ 28, front 10 ≤ 14, sprocket 28 over 26 by 2.
        {"old road double",
         0,
         {52, 42},
         {13, 14, 15, 17, 19, 21, 24, 28},
         Expected{25, 28, 0},
         Expected{28, 26, 2},
         Expected{10, 14, 0}},
        // 7-8 road/touring triple: no sprocket limit given, so none checked.
        // 48-38-28 with 11-32: 20 + 21 = 41 over 38 by 3; front 20 ≤ 22.
        {"touring triple",
         1,
         {48, 38, 28},
         {11, 13, 15, 18, 21, 24, 28, 32},
         Expected{41, 38, 3},
         std::nullopt,
         Expected{20, 22, 0}},
        // 12 road double with no capacity given: only the sprocket (34).
        {"12 road double", 26, kCompact, kRoad11to34, std::nullopt, Expected{34, 34, 0},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.row, DerailleurClasses().size());
        const DerailleurLimits limits = LimitsOf(DerailleurClasses()[c.row]);
        const DerailleurFit fit = CheckDerailleur(c.rings, c.sprockets, limits);
        ExpectCheck(fit.capacity, c.capacity, "capacity");
        ExpectCheck(fit.largestSprocket, c.largestSprocket, "largest sprocket");
        ExpectCheck(fit.frontDifference, c.frontDifference, "front difference");
    }
}

TEST(DerailleurFit, EveryCatalogueClassGivesLimitsWithinTheirRanges) {
    // Capacity 0 to (80 − 10) + (60 − 9) = 121, the largest sprocket as a
    // sprocket 9 to 60, the front difference 0 to 80 − 10 = 70.
    for (const DerailleurClass& d : DerailleurClasses()) {
        SCOPED_TRACE(std::string(d.key));
        const DerailleurLimits limits = LimitsOf(d);
        if (limits.capacity) {
            EXPECT_GE(*limits.capacity, 0);
            EXPECT_LE(*limits.capacity, 121);
        }
        if (limits.largestSprocketMax) {
            EXPECT_GE(*limits.largestSprocketMax, 9);
            EXPECT_LE(*limits.largestSprocketMax, 60);
        }
        if (limits.frontDifferenceMax) {
            EXPECT_GE(*limits.frontDifferenceMax, 0);
            EXPECT_LE(*limits.frontDifferenceMax, 70);
        }
    }
}

}  // namespace
}  // namespace velra::gear
