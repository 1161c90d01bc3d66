// The rear-derailleur classes: well formed, in plausible ranges, distinct,
// and a few rows read against the source data by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/gear/catalogue/derailleurs.h"

namespace velra::gear {
namespace {

// Every field but `typical`: two rows equal in all of these would be one
// class listed twice.
auto Key(const DerailleurClass& d) {
    std::optional<std::pair<int, int>> sprocketMax;
    if (d.largestSprocketMax)
        sprocketMax.emplace(d.largestSprocketMax->min, d.largestSprocketMax->max);
    return std::tuple{d.speeds.min,
                      d.speeds.max,
                      d.use,
                      d.frontRings,
                      d.cage,
                      d.generation,
                      d.clutch,
                      d.frameMounted,
                      d.cageLengthTenthMm,
                      sprocketMax,
                      d.largestSprocketMin,
                      d.capacity,
                      d.frontDifferenceMax};
}

TEST(DerailleurCatalogue, HasEveryPublishedClass) {
    // derailleurs.tsv: 40 rows below its header.
    EXPECT_EQ(DerailleurClasses().size(), 40u);
}

TEST(DerailleurCatalogue, EveryRowIsPlausible) {
    // Published derailleurs run from 7 to 13 speeds, take largest sprockets
    // from the mid twenties to the low fifties, wrap 20 to 50 teeth and take
    // front differences of 10 to 30 teeth.
    constexpr IntRange speeds{7, 13};
    constexpr IntRange sprocket{24, 56};
    constexpr IntRange capacity{20, 50};
    constexpr IntRange frontDifference{10, 30};
    constexpr IntRange cageTenthMm{400, 1000};
    for (std::size_t i = 0; i < DerailleurClasses().size(); ++i) {
        const DerailleurClass& d = DerailleurClasses()[i];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_TRUE(speeds.contains(d.speeds.min));
        EXPECT_TRUE(speeds.contains(d.speeds.max));
        EXPECT_LE(d.speeds.min, d.speeds.max);
        EXPECT_TRUE(d.capacity || d.largestSprocketMax) << "a class with no limit checks nothing";
        if (d.largestSprocketMax) {
            EXPECT_TRUE(sprocket.contains(d.largestSprocketMax->min));
            EXPECT_TRUE(sprocket.contains(d.largestSprocketMax->max));
            EXPECT_LE(d.largestSprocketMax->min, d.largestSprocketMax->max);
        }
        if (d.largestSprocketMin) {
            ASSERT_TRUE(d.largestSprocketMax) << "a lower sprocket bound without an upper one";
            EXPECT_TRUE(sprocket.contains(*d.largestSprocketMin));
            EXPECT_LE(*d.largestSprocketMin, d.largestSprocketMax->min);
        }
        if (d.capacity) {
            EXPECT_TRUE(capacity.contains(*d.capacity));
        }
        if (d.frontDifferenceMax) {
            EXPECT_TRUE(frontDifference.contains(*d.frontDifferenceMax));
            EXPECT_NE(d.frontRings, FrontRings::One) << "a front difference for one ring";
            if (d.capacity) {
                EXPECT_LT(*d.frontDifferenceMax, *d.capacity);
            }
        }
        if (d.cageLengthTenthMm) {
            EXPECT_TRUE(cageTenthMm.contains(*d.cageLengthTenthMm));
        }
    }
}

TEST(DerailleurCatalogue, RowsAreDistinct) {
    std::set<decltype(Key(DerailleurClasses()[0]))> seen;
    for (std::size_t i = 0; i < DerailleurClasses().size(); ++i)
        EXPECT_TRUE(seen.insert(Key(DerailleurClasses()[i])).second) << "row " << i << " repeats";
}

// The key is what a file keeps: it must name one row, read as plain ASCII
// in any file, and say the row's speeds and capacity (or largest sprocket
// where no capacity is rated), so that a key written by hand cannot sit on
// the wrong row.
TEST(DerailleurCatalogue, KeysNameTheirRowsOnce) {
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < DerailleurClasses().size(); ++i) {
        const DerailleurClass& d = DerailleurClasses()[i];
        SCOPED_TRACE(std::string(d.key));
        EXPECT_TRUE(keys.insert(d.key).second) << "a key given twice";
        EXPECT_EQ(DerailleurClassIndex(d.key), std::optional<int>(static_cast<int>(i)));
        EXPECT_FALSE(d.key.empty());
        EXPECT_TRUE(std::ranges::all_of(d.key, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        }));
        const std::string speeds =
            d.speeds.min == d.speeds.max
                ? std::to_string(d.speeds.min) + "s-"
                : std::to_string(d.speeds.min) + '-' + std::to_string(d.speeds.max) + "s-";
        EXPECT_TRUE(d.key.starts_with(speeds));
        const std::string rating = d.capacity ? "-cap" + std::to_string(*d.capacity)
                                              : "-max" + std::to_string(d.largestSprocketMax->max);
        EXPECT_TRUE(d.key.ends_with(rating));
    }
    EXPECT_EQ(DerailleurClassIndex(""), std::nullopt);
    EXPECT_EQ(DerailleurClassIndex("12s-mtb-1x-long-later-cap4"), std::nullopt);
}

TEST(DerailleurCatalogue, RowsAsPublished) {
    // Read off derailleurs.tsv; `index` counts data rows from 0.
    struct Case {
        std::size_t index;
        DerailleurClass expected;
    };
    const Case cases[] = {
        // "7-8 road 2x short 26-28 _ 28 14", single source.
        {0,
         {.speeds{7, 8},
          .use = DerailleurUse::Road,
          .frontRings = FrontRings::Two,
          .cage = Cage::Short,
          .largestSprocketMax = IntRange{26, 28},
          .capacity = 28,
          .frontDifferenceMax = 14,
          .typical = true}},
        // "8-9 mtb 2x/3x medium (older generation) _ _ 28", single source.
        {3,
         {.speeds{8, 9},
          .use = DerailleurUse::Mtb,
          .frontRings = FrontRings::TwoOrThree,
          .cage = Cage::Medium,
          .generation = Generation::Earlier,
          .capacity = 28,
          .typical = true}},
        // "9 mtb 2x/3x medium 34 _ 33", sources disagree (33 or 35): the lower
        // figure, confirmed by three sources, and not single-source.
        {5,
         {.speeds{9, 9},
          .use = DerailleurUse::Mtb,
          .frontRings = FrontRings::TwoOrThree,
          .cage = Cage::Medium,
          .largestSprocketMax = IntRange{34, 34},
          .capacity = 33}},
        // "10 road 2x short (55 mm cage) 26 _ 27", single source.
        {13,
         {.speeds{10, 10},
          .use = DerailleurUse::Road,
          .frontRings = FrontRings::Two,
          .cage = Cage::Short,
          .cageLengthTenthMm = 550,
          .largestSprocketMax = IntRange{26, 26},
          .capacity = 27,
          .typical = true}},
        // "10 mtb (downhill) 1x short 28 _ 25" and the freeride one at 36.
        {18,
         {.speeds{10, 10},
          .use = DerailleurUse::MtbDownhill,
          .frontRings = FrontRings::One,
          .cage = Cage::Short,
          .largestSprocketMax = IntRange{28, 28},
          .capacity = 25,
          .typical = true}},
        {19,
         {.speeds{10, 10},
          .use = DerailleurUse::MtbFreeride,
          .frontRings = FrontRings::One,
          .cage = Cage::Short,
          .largestSprocketMax = IntRange{36, 36},
          .capacity = 25,
          .typical = true}},
        // "12 road 2x (single road cage) 34", no capacity, single source.
        {26,
         {.speeds{12, 12},
          .use = DerailleurUse::Road,
          .frontRings = FrontRings::Two,
          .cage = Cage::OnlyOne,
          .largestSprocketMax = IntRange{34, 34},
          .typical = true}},
        // "12 road 2x standard road cage 33 26 36 (13 T front + 10-33,
        // derived) 13 (derived)": the first of the three rows that the one
        // mixed 1×/2× row became.
        {27,
         {.speeds{12, 12},
          .use = DerailleurUse::Road,
          .frontRings = FrontRings::Two,
          .cage = Cage::Standard,
          .largestSprocketMax = IntRange{33, 33},
          .largestSprocketMin = 26,
          .capacity = 36,
          .frontDifferenceMax = 13,
          .typical = true}},
        // "12 road / gravel 2x 36 T-max (wide-range) road cage 36 28 39 13".
        {28,
         {.speeds{12, 12},
          .use = DerailleurUse::RoadGravel,
          .frontRings = FrontRings::Two,
          .cage = Cage::WideRange,
          .largestSprocketMax = IntRange{36, 36},
          .largestSprocketMin = 28,
          .capacity = 39,
          .frontDifferenceMax = 13,
          .typical = true}},
        // "12 gravel 1x 1x-only wide-range cage, clutch 44 _ 34 (10-44, derived)".
        {29,
         {.speeds{12, 12},
          .use = DerailleurUse::Gravel,
          .frontRings = FrontRings::One,
          .cage = Cage::WideRange,
          .clutch = true,
          .largestSprocketMax = IntRange{44, 44},
          .capacity = 34,
          .typical = true}},
        // "12 mtb 1x long, clutch (second generation) 52 50 42 (10-52)",
        // several sources.
        {31,
         {.speeds{12, 12},
          .use = DerailleurUse::Mtb,
          .frontRings = FrontRings::One,
          .cage = Cage::Long,
          .generation = Generation::Later,
          .clutch = true,
          .largestSprocketMax = IntRange{52, 52},
          .largestSprocketMin = 50,
          .capacity = 42}},
        // "12 mtb 1x long, clutch 51 45 41 (10-51, derived)".
        {32,
         {.speeds{12, 12},
          .use = DerailleurUse::Mtb,
          .frontRings = FrontRings::One,
          .cage = Cage::Long,
          .clutch = true,
          .largestSprocketMax = IntRange{51, 51},
          .largestSprocketMin = 45,
          .capacity = 41,
          .typical = true}},
        // "12 mtb 2x long (2x-specific), clutch 45 _ 45 (10 T front + 10-45,
        // derived) 10".
        {34,
         {.speeds{12, 12},
          .use = DerailleurUse::Mtb,
          .frontRings = FrontRings::Two,
          .cage = Cage::Long,
          .clutch = true,
          .largestSprocketMax = IntRange{45, 45},
          .capacity = 45,
          .frontDifferenceMax = 10,
          .typical = true}},
        // "13 gravel 1x medium (single mid-length cage, clutch) 44 36 34".
        {36,
         {.speeds{13, 13},
          .use = DerailleurUse::Gravel,
          .frontRings = FrontRings::One,
          .cage = Cage::Medium,
          .clutch = true,
          .largestSprocketMax = IntRange{44, 44},
          .largestSprocketMin = 36,
          .capacity = 34,
          .typical = true}},
        // "13 gravel / road 1x single cage, clutch; frame-mounted 46 46 36".
        {38,
         {.speeds{13, 13},
          .use = DerailleurUse::GravelRoad,
          .frontRings = FrontRings::One,
          .cage = Cage::OnlyOne,
          .clutch = true,
          .frameMounted = true,
          .largestSprocketMax = IntRange{46, 46},
          .largestSprocketMin = 46,
          .capacity = 36,
          .typical = true}},
        // "13 road / gravel / mtb 1x single cage, clutch; hydraulically
        // actuated 52 36 42 (10-52, derived)".
        {39,
         {.speeds{13, 13},
          .use = DerailleurUse::RoadGravelMtb,
          .frontRings = FrontRings::One,
          .cage = Cage::OnlyOne,
          .clutch = true,
          .largestSprocketMax = IntRange{52, 52},
          .largestSprocketMin = 36,
          .capacity = 42,
          .typical = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.index));
        ASSERT_LT(c.index, DerailleurClasses().size());
        const DerailleurClass& row = DerailleurClasses()[c.index];
        EXPECT_TRUE(Key(row) == Key(c.expected));
        EXPECT_EQ(row.typical, c.expected.typical);
    }
}

TEST(DerailleurCatalogue, OnlyConfirmedRatingsAreNotTypical) {
    // The rows neither marked single-source nor worked out from a cassette or
    // a generic figure: 9 mtb medium (33), 9 mtb short (30), 9 mtb long (43)
    // and the second-generation 12 mtb (52, 42).
    const std::set<std::size_t> confirmed{5, 6, 8, 31};
    for (std::size_t i = 0; i < DerailleurClasses().size(); ++i)
        EXPECT_EQ(DerailleurClasses()[i].typical, !confirmed.contains(i)) << "row " << i;
}

// The data gives five classes without a largest sprocket or a capacity:
// 7-8 road/touring 3x, 8-9 mtb medium (older), 10 road long (later), 11 road
// short and 12 road 2x (single road cage).
TEST(DerailleurCatalogue, OnlyClassesWithBothFiguresRate) {
    const std::set<std::size_t> ratesNothing{1, 3, 12, 20, 26};
    for (std::size_t i = 0; i < DerailleurClasses().size(); ++i)
        EXPECT_EQ(DerailleurClasses()[i].Rates(), !ratesNothing.contains(i)) << "row " << i;
}

// The first builds kept a class by its place among 32; every place still
// names its class by key, except the one row that was split, which names
// the classes it became.
TEST(DerailleurCatalogue, TheFirstListsPlacesStillNameTheirClasses) {
    for (int place = 0; place < kFirstListClassCount; ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        const std::optional<std::string_view> key = FirstListClassKey(place);
        ASSERT_TRUE(key.has_value());
        const RetiredDerailleurClass* retired = RetiredClass(*key);
        EXPECT_NE(DerailleurClassIndex(*key).has_value(), retired != nullptr);
        if (place == 27) {
            ASSERT_NE(retired, nullptr);
            EXPECT_EQ(*key, "12s-road-gravel-1x-2x-cap26");
            ASSERT_EQ(retired->successors.size(), 3u);
            for (const std::string_view successor : retired->successors)
                EXPECT_TRUE(DerailleurClassIndex(successor).has_value()) << successor;
        } else {
            // The first 27 places have not moved; the four after the split
            // row moved by two and by four.
            const int now = place < 27 ? place : place == 31 ? 35 : place + 2;
            EXPECT_EQ(DerailleurClassIndex(*key), std::optional<int>(now));
        }
    }
    EXPECT_EQ(FirstListClassKey(-1), std::nullopt);
    EXPECT_EQ(FirstListClassKey(kFirstListClassCount), std::nullopt);
    EXPECT_EQ(RetiredClass("12s-mtb-1x-long-later-cap42"), nullptr);
}

// What each use takes, as the data words it: a mixed use takes each of its
// parts, downhill and freeride are mountain biking, the drop-bar bicycle with
// a mountain-bike derailleur takes gravel and mountain-bike parts, touring
// the catalogue's other parts besides road ones.
TEST(DerailleurCatalogue, EachUseTakesThePartsOfItsUses) {
    struct Case {
        DerailleurUse use;
        bool road, gravel, mtb, other;
    };
    using enum DerailleurUse;
    const Case cases[] = {
        {Road, true, false, false, false},        {RoadTouring, true, false, false, true},
        {RoadGravel, true, true, false, false},   {GravelRoad, true, true, false, false},
        {Gravel, false, true, false, false},      {GravelMtbDerailleur, false, true, true, false},
        {MtbGravel, false, true, true, false},    {Mtb, false, false, true, false},
        {MtbDownhill, false, false, true, false}, {MtbFreeride, false, false, true, false},
        {RoadGravelMtb, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.use));
        EXPECT_EQ(TakesUse(c.use, Use::Road), c.road);
        EXPECT_EQ(TakesUse(c.use, Use::Gravel), c.gravel);
        EXPECT_EQ(TakesUse(c.use, Use::Mtb), c.mtb);
        EXPECT_EQ(TakesUse(c.use, Use::Other), c.other);
    }
}

TEST(DerailleurCatalogue, FrontRingsTakeTheirCounts) {
    using enum FrontRings;
    const std::pair<FrontRings, std::set<int>> cases[] = {
        {One, {1}}, {Two, {2}}, {Three, {3}}, {OneOrTwo, {1, 2}}, {TwoOrThree, {2, 3}}};
    for (const auto& [rings, counts] : cases)
        for (int count = 1; count <= 3; ++count)
            EXPECT_EQ(TakesRingCount(rings, count), counts.contains(count))
                << static_cast<int>(rings) << " with " << count;
}

}  // namespace
}  // namespace velra::gear
