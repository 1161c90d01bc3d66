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
    return std::tuple{d.speeds.min, d.speeds.max,         d.use,      d.frontRings,
                      d.cage,       d.generation,         d.clutch,   d.cageLengthTenthMm,
                      sprocketMax,  d.largestSprocketMin, d.capacity, d.frontDifferenceMax};
}

TEST(DerailleurCatalogue, HasEveryPublishedClass) {
    // derailleurs.tsv: 32 rows below its header.
    EXPECT_EQ(DerailleurClasses().size(), 32u);
}

TEST(DerailleurCatalogue, EveryRowIsPlausible) {
    // Published derailleurs run from 7 to 12 speeds, take largest sprockets
    // from the mid twenties to the low fifties, wrap 20 to 50 teeth and take
    // front differences of 10 to 30 teeth.
    constexpr IntRange speeds{7, 12};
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
        // "12 mtb 1x long, clutch (second generation) 52 50 42 (10-52)",
        // several sources.
        {29,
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
        {30,
         {.speeds{12, 12},
          .use = DerailleurUse::Mtb,
          .frontRings = FrontRings::One,
          .cage = Cage::Long,
          .clutch = true,
          .largestSprocketMax = IntRange{51, 51},
          .largestSprocketMin = 45,
          .capacity = 41,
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
    const std::set<std::size_t> confirmed{5, 6, 8, 29};
    for (std::size_t i = 0; i < DerailleurClasses().size(); ++i)
        EXPECT_EQ(DerailleurClasses()[i].typical, !confirmed.contains(i)) << "row " << i;
}

}  // namespace
}  // namespace velra::gear
