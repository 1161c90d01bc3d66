// Two set-ups compared by distance per crank turn (ratio × circumference),
// against hand calculation. A gear inch on C mm is C ÷ π ÷ 25.4.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/gear/table/compare.h"

namespace velra::gear {
namespace {

// Tests how two gear set-ups are compared. Each Side fills a Setup and builds its GearTable with
// ComputeTable, and CompareSides passes both pairs to Compare. The checks cover the matches (for
// each row of B, the nearest row of A and the percent difference), the summary lines in
// CompareQuantity order, step figures that are missing when one side has a single gear, and
// MeanStep over rings and hub ratios. Fig builds an expected Decimal from a scaled integer and a
// count of decimals, so Fig(100, 1) is 10.0.
Decimal Fig(std::int64_t scaled, int decimals) { return {scaled, decimals}; }

struct Side {
    Side(std::vector<int> rings, std::vector<int> sprockets, int circumferenceMm) {
        setup.chainrings = std::move(rings);
        setup.sprockets = std::move(sprockets);
        setup.circumferenceMm = circumferenceMm;
        // The table is computed once, after all three fields are set; changing setup afterwards
        // would leave table stale.
        table = ComputeTable(setup);
    }
    gear::Setup setup;
    GearTable table;
};

Comparison CompareSides(const Side& a, const Side& b) {
    // Each setup goes with its own table; nearestA indexes into A's table rows.
    return Compare(a.setup, a.table, b.setup, b.table);
}

TEST(GearCompare, NearestGearOfAForEachGearOfB) {
    // A: 40 × 20 and 40 × 16 on 2000 mm travel 4000 and 5000 mm per turn.
    const Side a{{40}, {20, 16}, 2000};
    // B: 44 × 22 and 44 × 11 on 2200 mm travel 4400 and 8800 mm; 32 × 20 on
    // 2800 mm travels 4480 mm.
    const Side b{{44}, {22, 11}, 2200};
    const Comparison c = CompareSides(a, b);
    ASSERT_EQ(c.matches.size(), 2u);
    // B's ladder: 44 × 22 first. 4400 ÷ 4000 = 1.1 → +10.0 %.
    EXPECT_EQ(c.matches[0].rowB, 0);
    // The test reads the sprocket through a.table because nearestA is a row index, not a gear.
    EXPECT_EQ(a.table.rows[static_cast<std::size_t>(c.matches[0].nearestA)].sprocket, 20);
    EXPECT_EQ(c.matches[0].differencePercent, Fig(100, 1));
    // 8800 ÷ 5000 = 1.76 → +76.0 %.
    EXPECT_EQ(a.table.rows[static_cast<std::size_t>(c.matches[1].nearestA)].sprocket, 16);
    EXPECT_EQ(c.matches[1].differencePercent, Fig(760, 1));

    // 4480 mm is 480 above 4000 but only 520 below 5000; in proportion
    // 4480 ÷ 4000 = 1.12 against 5000 ÷ 4480 = 1.116, so 5000 is nearer:
    // 4480 ÷ 5000 − 1 = −10.4 %.
    const Side between{{32}, {20}, 2800};
    const Comparison d = CompareSides(a, between);
    ASSERT_EQ(d.matches.size(), 1u);
    // Absolute distance would pick sprocket 20, so expecting 16 shows that nearness is measured in
    // proportion.
    EXPECT_EQ(a.table.rows[static_cast<std::size_t>(d.matches[0].nearestA)].sprocket, 16);
    EXPECT_EQ(d.matches[0].differencePercent, Fig(-104, 1));
}

TEST(GearCompare, DifferenceRoundsExactTiesAwayFromZero) {
    // Both sides use 40 × 20, so the difference is just the circumference ratio: 2245 ÷ 2000 =
    // 1.1225.
    const Side a{{40}, {20}, 2000};  // 4000 mm
    // 4490 ÷ 4000 = 1.1225: +12.25 % → 12.3 (in doubles 12.2499… or 12.2500…).
    EXPECT_EQ(CompareSides(a, Side{{40}, {20}, 2245}).matches[0].differencePercent, Fig(123, 1));
    // 3510 ÷ 4000 = 0.8775: −12.25 % → −12.3.
    EXPECT_EQ(CompareSides(a, Side{{40}, {20}, 1755}).matches[0].differencePercent, Fig(-123, 1));
}

TEST(GearCompare, SummaryOfBothWithDifferences) {
    const Side a{{40}, {20, 16}, 2000};
    const Side b{{44}, {22, 11}, 2200};
    const Comparison c = CompareSides(a, b);
    struct Expected {
        CompareQuantity quantity;
        Decimal a, b, difference;
    };
    // The difference column is B minus A, as in 55.1 − 50.1 = 5.0 and 200 − 125 = 75. Each side
    // has a single step, so its largest and mean steps are equal.
    const Expected expected[] = {
        // 2 × 25.0635 = 50.127 → 50.1; 2 × 27.5699 = 55.140 → 55.1.
        {CompareQuantity::LowestGearInches, Fig(501, 1), Fig(551, 1), Fig(50, 1)},
        // 2.5 × 25.0635 = 62.659 → 62.7; 4 × 27.5699 = 110.281 → 110.3.
        {CompareQuantity::HighestGearInches, Fig(627, 1), Fig(1103, 1), Fig(476, 1)},
        // 20/16 = 125 %; 22/11 = 200 %.
        {CompareQuantity::RangePercent, Fig(125, 0), Fig(200, 0), Fig(75, 0)},
        {CompareQuantity::DistinctGears, Fig(2, 0), Fig(2, 0), Fig(0, 0)},
        // (20 − 16) ÷ 16 = 25 %; (22 − 11) ÷ 11 = 100 %.
        {CompareQuantity::LargestStep, Fig(250, 1), Fig(1000, 1), Fig(750, 1)},
        {CompareQuantity::MeanStep, Fig(250, 1), Fig(1000, 1), Fig(750, 1)},
    };
    // The expected list must hold kCompareQuantityCount rows in the same order as the summary.
    for (std::size_t i = 0; i < kCompareQuantityCount; ++i) {
        const CompareLine& line = c.summary[i];
        EXPECT_EQ(line.quantity, expected[i].quantity) << i;
        EXPECT_EQ(line.a, expected[i].a) << i;
        EXPECT_EQ(line.b, expected[i].b) << i;
        EXPECT_EQ(line.difference, expected[i].difference) << i;
    }
}

TEST(GearCompare, StepsMissingOnOneSide) {
    const Side a{{40}, {20, 16}, 2000};
    const Side single{{40}, {20}, 2000};
    const Comparison c = CompareSides(a, single);
    // The summary is indexed by the enum's value. The single-gear side has no step, so b and the
    // difference are empty while a keeps its figure.
    const CompareLine& largest = c.summary[static_cast<std::size_t>(CompareQuantity::LargestStep)];
    EXPECT_TRUE(largest.a.has_value());
    EXPECT_FALSE(largest.b.has_value());
    EXPECT_FALSE(largest.difference.has_value());
    EXPECT_FALSE(c.summary[static_cast<std::size_t>(CompareQuantity::MeanStep)].b.has_value());
    // The single gear matches A's 40 × 20 exactly.
    EXPECT_EQ(c.matches[0].differencePercent, Fig(0, 1));
}

TEST(GearCompare, MeanStepOverEveryRing) {
    // Each ring steps 12 → 15 (25 %) and 15 → 20 (33.33 %): mean 29.17 → 29.2.
    const Side two{{50, 34}, {12, 15, 20}, 2096};
    // The steps of both rings are averaged together: (25 + 33.33 + 25 + 33.33) ÷ 4 = 29.17.
    EXPECT_EQ(MeanStep(two.table), Fig(292, 1));
    // A hub's steps: 1000/700 = 42.857 % and 1400/1000 = 40 %: mean 41.43 → 41.4.
    gear::Setup hub;
    hub.chainrings = {40};
    hub.sprockets = {18};
    // Hub ratios are in thousandths. With one ring and one sprocket, every step comes from the
    // hub, such as 1000 ÷ 700 − 1 = 42.857 %.
    hub.hubRatioMilli = {700, 1000, 1400};
    EXPECT_EQ(MeanStep(ComputeTable(hub)), Fig(414, 1));
}

}  // namespace
}  // namespace velra::gear
