// Which derailleur class takes a drivetrain, worked by hand from the rows of
// derailleurs.tsv: speeds, the uses of the parts, the number of rings, the
// largest sprocket between the class's bounds, the capacity and the front
// difference, in that order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/fit/taking_class.h"

namespace velra::gear {
namespace {

std::optional<int> Place(const char* key) {
    const std::optional<int> place = DerailleurClassIndex(key);
    EXPECT_TRUE(place.has_value()) << key;
    return place;
}

struct Case {
    const char* what;
    std::vector<int> rings;
    std::vector<int> sprockets;
    std::optional<Use> cranksetUse;
    std::optional<Use> cassetteUse;
    // The class named, by key, or what no class covers and the
    // drivetrain's figure for it.
    const char* takenBy;
    std::optional<ClassCheck> uncovered;
    int figure = 0;
};

const std::vector<int> k11s11To32{11, 12, 13, 14, 16, 18, 20, 22, 25, 28, 32};
const std::vector<int> k11s11To34{11, 13, 15, 17, 19, 21, 23, 25, 27, 30, 34};
const std::vector<int> k12s11To28{11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28};
const std::vector<int> k12s10To52{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 52};
const std::vector<int> k12s10To51{10, 12, 14, 16, 18, 21, 24, 28, 33, 39, 45, 51};
const std::vector<int> k12s10To45{10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 40, 45};
const std::vector<int> k12s10To36{10, 11, 12, 13, 15, 17, 19, 21, 24, 28, 32, 36};
const std::vector<int> k12s10To25{10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25};
const std::vector<int> k13s10To46{10, 11, 12, 13, 15, 17, 19, 21, 24, 28, 32, 38, 46};
const std::vector<int> k13s10To33{10, 11, 12, 13, 14, 15, 16, 18, 20, 23, 26, 29, 33};

const Case kCases[] = {
    // 11 s road 2x medium: sprocket ≤ 34, capacity 39; (50 − 34) + (32 −
    // 11) = 37. The short cage has no largest sprocket and rates nothing.
    {"2x 50-34, 11s 11-32 road",
     {50, 34},
     k11s11To32,
     Use::Road,
     Use::Road,
     "11s-road-2x-medium-cap39",
     std::nullopt},
    // The 11 s classes that take a gravel cassette and a road crankset are
    // the road/gravel 1x only: no class takes two rings then.
    {"2x 50-34 road, 11s 11-34 gravel",
     {50, 34},
     k11s11To34,
     Use::Road,
     Use::Gravel,
     nullptr,
     ClassCheck::Rings,
     2},
    // A mountain-bike triple with a 12 s road cassette: no 12 s class is
    // for both uses.
    {"3x 44-32-22 mtb, 12s 11-28 road",
     {44, 32, 22},
     k12s11To28,
     Use::Mtb,
     Use::Road,
     nullptr,
     ClassCheck::Use,
     0},
    {"2x 56-44 road, 12s 10-52 mtb",
     {56, 44},
     k12s10To52,
     Use::Road,
     Use::Mtb,
     nullptr,
     ClassCheck::Use,
     0},
    // 12 s mtb 1x: the first generation stops at 50 T; the second takes 50
    // to 52 T with 42 T of capacity, 52 − 10 = 42. A single ring is of any
    // use.
    {"1x 32, 12s 10-52",
     {32},
     k12s10To52,
     std::nullopt,
     Use::Mtb,
     "12s-mtb-1x-long-later-cap42",
     std::nullopt},
    // 10-51 (41 T) is taken by the second generation (50–52 T, 42 T) and
    // by the 45–51 T class (41 T): the confirmed rating is named before the
    // typical one.
    {"1x 32, 12s 10-51",
     {32},
     k12s10To51,
     std::nullopt,
     Use::Mtb,
     "12s-mtb-1x-long-later-cap42",
     std::nullopt},
    // 13 s 1x, all typical: 10-46 (36 T) is beyond the 44 T class and
    // within the 48 T one (38 T), the 46 T one and the 52 T one; the first
    // in the list is named.
    {"1x 40, 13s 10-46 gravel",
     {40},
     k13s10To46,
     std::nullopt,
     Use::Gravel,
     "13s-gravel-1x-medium-cap38",
     std::nullopt},
    // 12 s road/gravel 2x wide: 28–36 T, 39 T, 13 T front: 46-30 with 10-36
    // needs 16 + 26 = 42 T.
    {"2x 46-30 gravel, 12s 10-36 road",
     {46, 30},
     k12s10To36,
     Use::Gravel,
     Use::Road,
     nullptr,
     ClassCheck::Capacity,
     42},
    {"2x 43-30 gravel, 12s 10-36 road",
     {43, 30},
     k12s10To36,
     Use::Gravel,
     Use::Road,
     "12s-road-gravel-2x-wide-cap39",
     std::nullopt},
    // The standard road cage works from 26 T, the wide one from 28 T.
    {"2x 48-35 road, 12s 10-25 road",
     {48, 35},
     k12s10To25,
     Use::Road,
     Use::Road,
     nullptr,
     ClassCheck::LargestSprocket,
     25},
    // 12 s mtb 2x: 45 T, 45 T, 10 T front: 36-26 with 10-45 needs 10 + 35
    // = 45 T; 36-22 is 14 T apart.
    {"2x 36-26 mtb, 12s 10-45 mtb",
     {36, 26},
     k12s10To45,
     Use::Mtb,
     Use::Mtb,
     "12s-mtb-2x-long-cap45",
     std::nullopt},
    {"2x 36-22 mtb, 12s 10-28 mtb",
     {36, 22},
     {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 25, 28},
     Use::Mtb,
     Use::Mtb,
     nullptr,
     ClassCheck::FrontDifference,
     14},
    // The 13 s classes are 1x only.
    {"2x 50-34 road, 13s 10-33 road",
     {50, 34},
     k13s10To33,
     Use::Road,
     Use::Road,
     nullptr,
     ClassCheck::Rings,
     2},
    {"1x 42, 6 sprockets",
     {42},
     {14, 16, 18, 21, 24, 28},
     std::nullopt,
     Use::Other,
     nullptr,
     ClassCheck::Speeds,
     6},
    // Parts filed as other: the 7–8 s mtb triple class is mtb only, and the
    // road/touring one gives no largest sprocket.
    {"3x 48-38-28 other, 8s 11-30 other",
     {48, 38, 28},
     {11, 13, 15, 17, 20, 23, 26, 30},
     Use::Other,
     Use::Other,
     nullptr,
     ClassCheck::Use,
     0},
};

TEST(TakingClass, NamesAClassThatTakesTheDrivetrainOrWhatNoneCovers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ClassTaking taking =
            TakingClass({c.rings, c.sprockets, c.cranksetUse, c.cassetteUse});
        EXPECT_EQ(taking.index, c.takenBy ? Place(c.takenBy) : std::nullopt);
        ASSERT_EQ(taking.uncovered.has_value(), c.uncovered.has_value());
        if (taking.uncovered) {
            EXPECT_EQ(taking.uncovered->check, *c.uncovered);
            EXPECT_EQ(taking.uncovered->figure, c.figure);
            EXPECT_EQ(taking.uncovered->cranksetUse, c.cranksetUse);
            EXPECT_EQ(taking.uncovered->cassetteUse, c.cassetteUse);
        }
        if (taking.index) {
            EXPECT_EQ(FirstMiss(DerailleurClasses()[static_cast<std::size_t>(*taking.index)],
                                {c.rings, c.sprockets, c.cranksetUse, c.cassetteUse}),
                      std::nullopt);
        }
    }
}

// With one class chosen, only it is asked: 10-52 is beyond the 51 T class
// and within the 52 T one.
TEST(TakingClass, AChosenClassIsTheOnlyOneAsked) {
    const std::vector<int> ring{32};
    const DrivetrainParts parts{ring, k12s10To52, std::nullopt, Use::Mtb};
    const std::optional<int> upTo51 = Place("12s-mtb-1x-long-cap41");
    const std::optional<int> upTo52 = Place("12s-mtb-1x-long-later-cap42");
    EXPECT_EQ(TakingClass(parts, upTo51).uncovered,
              (Uncovered{ClassCheck::LargestSprocket, 52, std::nullopt, Use::Mtb}));
    EXPECT_EQ(TakingClass(parts, upTo51).index, std::nullopt);
    EXPECT_EQ(TakingClass(parts, upTo52).index, upTo52);
    // A road class misses at its speeds first.
    EXPECT_EQ(TakingClass(parts, Place("11s-road-2x-medium-cap39")).uncovered,
              (Uncovered{ClassCheck::Speeds, 12, std::nullopt, Use::Mtb}));
}

// "26-28" T is checked at 26, which every derailleur of the class takes;
// 52-42 (10 T apart) with 13-26 needs 10 + 13 = 23 T of 28.
TEST(TakingClass, ARangeOfRatingsIsHeldToItsLowerEnd) {
    const DerailleurClass& older = DerailleurClasses()[0];
    const std::vector<int> rings{52, 42};
    const std::vector<int> to26{13, 14, 15, 17, 19, 21, 23, 26};
    const std::vector<int> to27{13, 14, 15, 17, 19, 21, 24, 27};
    EXPECT_EQ(FirstMiss(older, {rings, to26, Use::Road, Use::Road}), std::nullopt);
    EXPECT_EQ(FirstMiss(older, {rings, to27, Use::Road, Use::Road}), ClassCheck::LargestSprocket);
    // 53-39 is 14 T apart, the class's limit; 54-39 is 15 T, and needs 15 +
    // 13 = 28 T, still within the capacity.
    EXPECT_EQ(FirstMiss(older, {std::vector<int>{53, 39}, to26, Use::Road, Use::Road}),
              std::nullopt);
    EXPECT_EQ(FirstMiss(older, {std::vector<int>{54, 39}, to26, Use::Road, Use::Road}),
              ClassCheck::FrontDifference);
}

}  // namespace
}  // namespace velra::gear
