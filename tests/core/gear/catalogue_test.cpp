// The crankset, cassette and tyre tables: every entry well formed, in range
// and labelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <set>
#include <string>

#include "core/gear/catalogue/catalogue.h"

namespace velra::gear {
namespace {

template <typename Entry>
std::vector<int> Teeth(const Entry& e, int count) {
    return {e.teeth.begin(), e.teeth.begin() + count};
}

TEST(GearCatalogue, CassettesAscendWithinRange) {
    ASSERT_FALSE(Cassettes().empty());
    std::set<std::vector<int>> seen;
    for (const Cassette& c : Cassettes()) {
        const std::string label = SequenceText(c);
        EXPECT_GE(c.speeds, 7) << label;
        EXPECT_LE(c.speeds, 13) << label;
        const std::vector<int> teeth = Teeth(c, c.speeds);
        EXPECT_TRUE(std::adjacent_find(teeth.begin(), teeth.end(), std::greater_equal<>()) ==
                    teeth.end())
            << label << " is not strictly ascending";
        for (int t : teeth) EXPECT_TRUE(kSprocketTeeth.contains(t)) << label;
        for (auto i = static_cast<std::size_t>(c.speeds); i < c.teeth.size(); ++i)
            EXPECT_EQ(c.teeth[i], 0) << label;
        EXPECT_TRUE(seen.insert(teeth).second) << label << " is listed twice";
    }
}

TEST(GearCatalogue, CranksetsDescendWithinRange) {
    ASSERT_FALSE(Cranksets().empty());
    std::set<std::vector<int>> seen;
    for (const Crankset& c : Cranksets()) {
        const std::string label = SequenceText(c);
        EXPECT_GE(c.rings, 1) << label;
        EXPECT_LE(c.rings, 3) << label;
        const std::vector<int> teeth = Teeth(c, c.rings);
        EXPECT_TRUE(std::adjacent_find(teeth.begin(), teeth.end(), std::less_equal<>()) ==
                    teeth.end())
            << label << " is not strictly descending";
        for (int t : teeth) EXPECT_TRUE(kChainringTeeth.contains(t)) << label;
        for (auto i = static_cast<std::size_t>(c.rings); i < c.teeth.size(); ++i)
            EXPECT_EQ(c.teeth[i], 0) << label;
        EXPECT_TRUE(seen.insert(teeth).second) << label << " is listed twice";
    }
}

TEST(GearCatalogue, HubsAscendWithinRange) {
    ASSERT_FALSE(Hubs().empty());
    std::set<std::vector<int>> seen;
    std::set<std::string> labels;
    for (const Hub& h : Hubs()) {
        const std::string sequence = SequenceText(h);
        EXPECT_TRUE(kHubGearCount.contains(h.gears)) << sequence;
        const std::vector<int> ratios = h.Ratios();
        EXPECT_EQ(ratios.size(), static_cast<std::size_t>(h.gears)) << sequence;
        EXPECT_TRUE(std::adjacent_find(ratios.begin(), ratios.end(), std::greater_equal<>()) ==
                    ratios.end())
            << sequence << " is not strictly ascending";
        for (int r : ratios) EXPECT_TRUE(kHubRatioMilli.contains(r)) << sequence;
        for (auto i = static_cast<std::size_t>(h.gears); i < h.ratioMilli.size(); ++i)
            EXPECT_EQ(h.ratioMilli[i], 0) << sequence;
        EXPECT_TRUE(seen.insert(ratios).second) << sequence << " is listed twice";
        // No two published hubs share both ends, so the label alone tells them apart.
        EXPECT_TRUE(labels.insert(Label(h)).second) << Label(h);
    }
    EXPECT_TRUE(std::is_sorted(Hubs().begin(), Hubs().end(),
                               [](const Hub& a, const Hub& b) { return a.gears > b.gears; }));
}

TEST(GearCatalogue, FindsAHubByItsRatios) {
    const std::vector<int> eight{527, 644, 748, 851, 1000, 1223, 1419, 1615};
    const Hub* hub = FindHub(eight);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Label(*hub), "8s 0.527～1.615");
    // One ratio off, one gear short, or no hub at all.
    EXPECT_EQ(FindHub(std::vector<int>{527, 644, 748, 851, 1000, 1223, 1419, 1616}), nullptr);
    EXPECT_EQ(FindHub(std::vector<int>{527, 644, 748, 851, 1000, 1223, 1419}), nullptr);
    EXPECT_EQ(FindHub({}), nullptr);
}

TEST(GearCatalogue, OrderedForARider) {
    // Most speeds first; one ring, then two, then three.
    EXPECT_TRUE(
        std::is_sorted(Cassettes().begin(), Cassettes().end(),
                       [](const Cassette& a, const Cassette& b) { return a.speeds > b.speeds; }));
    EXPECT_TRUE(
        std::is_sorted(Cranksets().begin(), Cranksets().end(),
                       [](const Crankset& a, const Crankset& b) { return a.rings < b.rings; }));
    EXPECT_EQ(Cassettes().front().speeds, 13);
    EXPECT_EQ(Cassettes().back().speeds, 7);
}

TEST(GearCatalogue, LabelsInTheMainWindowStyle) {
    const Cassette twelve{12, {10, 12, 14, 16, 18, 21, 24, 28, 33, 39, 45, 51}, Use::Mtb};
    EXPECT_EQ(Label(twelve), "12s 10～51");
    EXPECT_EQ(SequenceText(twelve), "10-12-14-16-18-21-24-28-33-39-45-51");
    EXPECT_EQ(Label(Crankset{2, {50, 34}, Use::Road}), "2× 50-34");
    EXPECT_EQ(Label(Crankset{1, {40}, Use::Gravel}), "1× 40");
    EXPECT_EQ(Label(Crankset{3, {48, 36, 26}, Use::Other}), "3× 48-36-26");
    EXPECT_EQ(SequenceText(Crankset{3, {48, 36, 26}, Use::Other}), "48-36-26");
    const Hub eight{8, {527, 644, 748, 851, 1000, 1223, 1419, 1615}};
    EXPECT_EQ(Label(eight), "8s 0.527～1.615");
    EXPECT_EQ(SequenceText(eight), "0.527-0.644-0.748-0.851-1.000-1.223-1.419-1.615");
    EXPECT_EQ(Label(Hub{2, {1000, 1467}}), "2s 1.000～1.467");

    const auto tyre = std::find_if(Tyres().begin(), Tyres().end(),
                                   [](const Tyre& t) { return t.iso == "28-622"; });
    ASSERT_NE(tyre, Tyres().end());
    EXPECT_EQ(Label(*tyre), "28-622 (700×28C)");
}

TEST(GearCatalogue, EveryCatalogueEntryIsOffered) {
    // Labels that the published sequences share are told apart by the sequence.
    std::set<std::string> cassetteTexts;
    for (const Cassette& c : Cassettes()) cassetteTexts.insert(Label(c) + SequenceText(c));
    EXPECT_EQ(cassetteTexts.size(), Cassettes().size());
    const auto shared = std::count_if(Cassettes().begin(), Cassettes().end(),
                                      [](const Cassette& c) { return Label(c) == "11s 11～42"; });
    EXPECT_EQ(shared, 2);
}

TEST(GearCatalogue, TyresWithinRange) {
    ASSERT_FALSE(Tyres().empty());
    std::set<std::string_view> seen;
    for (const Tyre& t : Tyres()) {
        EXPECT_EQ(t.iso, std::to_string(t.widthMm) + "-" + std::to_string(t.bsdMm));
        EXPECT_TRUE(seen.insert(t.iso).second) << t.iso << " is listed twice";
        EXPECT_TRUE(kCircumferenceMm.contains(Circumference(t))) << t.iso;
        // The dimensions are joined by a multiplication sign, never a letter x.
        EXPECT_EQ(t.commonName.find('x'), std::string_view::npos) << t.iso;
        // A published roll-out lies within a few per cent of the nominal
        // π × (BSD + 2 × width); a slipped digit would not.
        if (t.measuredCircumferenceMm > 0) {
            const double nominal = std::numbers::pi * (t.bsdMm + 2 * t.widthMm);
            EXPECT_NEAR(t.measuredCircumferenceMm, nominal, 0.04 * nominal) << t.iso;
        }
    }
}

TEST(GearCatalogue, Circumference) {
    struct Case {
        std::string_view iso;
        int expected;
    };
    const Case cases[] = {
        {"23-622", 2096},  // measured
        {"58-584", 2202},  // measured
        {"42-622", 2218},  // π × (622 + 84) = π × 706 = 2217.96
        {"40-584", 2086},  // π × 664 = 2086.02
        {"47-305", 1253},  // π × 399 = 1253.495
        {"44-559", 2033},  // π × 647 = 2032.61
    };
    for (const Case& c : cases) {
        const auto tyre = std::find_if(Tyres().begin(), Tyres().end(),
                                       [&](const Tyre& t) { return t.iso == c.iso; });
        ASSERT_NE(tyre, Tyres().end()) << c.iso;
        EXPECT_EQ(Circumference(*tyre), c.expected) << c.iso;
    }
}

}  // namespace
}  // namespace velra::gear
