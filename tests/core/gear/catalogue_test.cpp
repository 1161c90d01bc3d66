// The crankset, cassette and tyre tables: every entry well formed, in range
// and labelled; the tyre model and the tyre size a rider types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <variant>

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/view/view.h"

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

// Two typed sprockets at least kRangeLikeStepPercent apart are said to be
// most likely a cassette's range: no two neighbouring sprockets of a
// cassette are that far apart, and every cassette's range is wider.
TEST(GearCatalogue, NoNeighbouringStepReachesTheRangeLikeStepAndEveryRangeDoes) {
    for (const Cassette& c : Cassettes()) {
        SCOPED_TRACE(Label(c));
        const auto speeds = static_cast<std::size_t>(c.speeds);
        for (std::size_t i = 1; i < speeds; ++i)
            EXPECT_LT((c.teeth[i] - c.teeth[i - 1]) * 100, kRangeLikeStepPercent * c.teeth[i - 1]);
        EXPECT_GE((c.teeth[speeds - 1] - c.teeth[0]) * 100, kRangeLikeStepPercent * c.teeth[0]);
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
        const std::string sequence = SequenceText(h, '.');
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
        EXPECT_TRUE(labels.insert(Label(h, '.')).second) << Label(h, '.');
    }
    EXPECT_TRUE(std::is_sorted(Hubs().begin(), Hubs().end(),
                               [](const Hub& a, const Hub& b) { return a.gears > b.gears; }));
}

TEST(GearCatalogue, FindsAHubByItsRatios) {
    const std::vector<int> eight{527, 644, 748, 851, 1000, 1223, 1419, 1615};
    const Hub* hub = FindHub(eight);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Label(*hub, '.'), "8s 0.527～1.615");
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
    EXPECT_EQ(Label(eight, '.'), "8s 0.527～1.615");
    EXPECT_EQ(SequenceText(eight, '.'), "0.527-0.644-0.748-0.851-1.000-1.223-1.419-1.615");
    EXPECT_EQ(Label(Hub{2, {1000, 1467}}, '.'), "2s 1.000～1.467");
    // Under a comma locale a hub's ratios take the comma, as every figure does.
    EXPECT_EQ(Label(eight, ','), "8s 0,527～1,615");
    EXPECT_EQ(SequenceText(eight, ','), "0,527-0,644-0,748-0,851-1,000-1,223-1,419-1,615");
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

// A list shows each entry's facts once, in the window's language: the
// crankset's label is its rings, a range's ends take the full-width "～" in
// Japanese and the en dash in English, and two cassettes of one range are
// told apart by their sprockets. No two entries of a list show the same.
TEST(GearCatalogue, EntryTextsSayEachFactOnceAndNameOneEntryEach) {
    EXPECT_EQ(EntryText(Crankset{2, {46, 30}, Use::Gravel}), "2× 46-30");
    // Not in the catalogue: no other entry shares its range.
    const Cassette eight{8, {11, 12, 13, 15, 17, 19, 21, 23}, Use::Road};
    EXPECT_EQ(EntryText(eight, "～"), "8s 11～23");
    EXPECT_EQ(EntryText(eight, "–"), "8s 11–23");
    const Hub hub{3, {733, 1000, 1364}};
    EXPECT_EQ(EntryText(hub, '.', "～"), "3s 0.733～1.364");
    EXPECT_EQ(EntryText(hub, ',', "–"), "3s 0,733–1,364");
    // The catalogue's two 11-speed 11-42 cassettes (cassettes.cpp).
    std::set<std::string> elevenToFortyTwo;
    for (const Cassette& c : Cassettes())
        if (Label(c) == "11s 11～42") elevenToFortyTwo.insert(EntryText(c, "–"));
    EXPECT_EQ(elevenToFortyTwo,
              (std::set<std::string>{"11s 11–42 (11-13-15-17-19-21-24-28-32-37-42)",
                                     "11s 11–42 (11-13-15-17-19-22-25-28-32-36-42)"}));
    EXPECT_EQ(IsoSize(Tyre{25, 622, "700×25C; 28×1.00", "road"}), "25-622");

    const auto distinct = [](auto entries, auto text) {
        std::set<std::string> texts;
        for (const auto& entry : entries) texts.insert(text(entry));
        return texts.size() == entries.size();
    };
    EXPECT_TRUE(distinct(Cranksets(), [](const Crankset& c) { return EntryText(c); }));
    for (const std::string_view dash : {"～", "–"}) {
        EXPECT_TRUE(distinct(Cassettes(), [&](const Cassette& c) { return EntryText(c, dash); }));
        EXPECT_TRUE(distinct(Hubs(), [&](const Hub& h) { return EntryText(h, '.', dash); }));
    }
    EXPECT_TRUE(distinct(Tyres(), [](const Tyre& t) { return IsoSize(t); }));
}

// The standard bead-seat diameters, largest first, as the published list of
// diameters gives them (written out here, not taken from the tyre table).
constexpr int kStandardBsdMm[] = {635, 630, 622, 597, 590, 584, 571, 559, 540,
                                  507, 490, 457, 451, 406, 355, 349, 305, 203};

bool IsStandardBsd(int bsdMm) {
    return std::find(std::begin(kStandardBsdMm), std::end(kStandardBsdMm), bsdMm) !=
           std::end(kStandardBsdMm);
}

// The tyre model written out independently of the code under test.
int PiModelMm(int widthMm, int bsdMm) {
    return static_cast<int>(std::round(std::numbers::pi * (bsdMm + 2 * widthMm)));
}

TEST(GearTyres, EveryListedSizeWellFormed) {
    EXPECT_EQ(Tyres().size(), 151u);
    for (const Tyre& t : Tyres()) {
        const std::string iso = std::to_string(t.widthMm) + "-" + std::to_string(t.bsdMm);
        EXPECT_EQ(IsoSize(t), iso);
        EXPECT_TRUE(IsStandardBsd(t.bsdMm)) << iso;
        EXPECT_GE(t.widthMm, 16) << iso;
        EXPECT_LE(t.widthMm, 130) << iso;
        // Listed sizes carry their names and use; only a typed size has none.
        EXPECT_FALSE(t.tradeNames.empty()) << iso;
        EXPECT_FALSE(t.use.empty()) << iso;
        // The dimensions are joined by a multiplication sign, never a letter x.
        EXPECT_EQ(t.tradeNames.find('x'), std::string_view::npos) << iso;
        // The caption leads with the size: ISO is the key, names are captions.
        EXPECT_EQ(Label(t).rfind(iso + " (", 0), 0u) << Label(t);
    }
}

TEST(GearTyres, OrderedByDiameterThenWidth) {
    // Largest diameter first; within one diameter the width strictly ascends,
    // which also rules out a size listed twice.
    const auto tyres = Tyres();
    for (std::size_t i = 1; i < tyres.size(); ++i) {
        const Tyre& a = tyres[i - 1];
        const Tyre& b = tyres[i];
        EXPECT_TRUE(a.bsdMm > b.bsdMm || (a.bsdMm == b.bsdMm && a.widthMm < b.widthMm))
            << IsoSize(a) << " before " << IsoSize(b);
    }
    std::set<std::string> sizes;
    for (const Tyre& t : tyres) EXPECT_TRUE(sizes.insert(IsoSize(t)).second) << IsoSize(t);
    // Every standard diameter has a listed size, and those are the only ones
    // a typed size may use, in the list's order.
    const auto bsds = BeadSeatDiametersMm();
    EXPECT_TRUE(
        std::equal(bsds.begin(), bsds.end(), std::begin(kStandardBsdMm), std::end(kStandardBsdMm)));
}

TEST(GearTyres, EveryCircumferenceIsThePiModel) {
    // One model for every listed size, so along one diameter the circumference
    // grows with the width: a listed roll-out mixed in broke that
    // (60-559 came out shorter than 56-559, 35-590 longer than 37-590).
    const Tyre* previous = nullptr;
    for (const Tyre& t : Tyres()) {
        EXPECT_EQ(Circumference(t), PiModelMm(t.widthMm, t.bsdMm)) << IsoSize(t);
        if (previous != nullptr && previous->bsdMm == t.bsdMm) {
            EXPECT_LT(Circumference(*previous), Circumference(t))
                << IsoSize(*previous) << " against " << IsoSize(t);
        }
        previous = &t;
    }
}

TEST(GearTyres, CircumferenceByHand) {
    struct Case {
        int widthMm;
        int bsdMm;
        int expectedMm;
    };
    const Case cases[] = {
        {37, 622, 2187},   // π × 696 = 2186.548
        {28, 622, 2130},   // π × 678 = 2129.9998 (a listed roll-out gave 2136)
        {23, 622, 2099},   // π × 668 = 2098.584
        {42, 622, 2218},   // π × 706 = 2217.964
        {50, 559, 2070},   // π × 659 = 2070.310
        {56, 559, 2108},   // π × 671 = 2108.009
        {60, 559, 2133},   // π × 679 = 2133.141
        {44, 559, 2033},   // π × 647 = 2032.610
        {35, 590, 2073},   // π × 660 = 2073.451
        {37, 590, 2086},   // π × 664 = 2086.018
        {40, 584, 2086},   // π × 664 = 2086.018
        {58, 584, 2199},   // π × 700 = 2199.115
        {47, 305, 1253},   // π × 399 = 1253.495, just under the half
        {41, 622, 2212},   // not listed: π × 704 = 2211.681
        {111, 622, 2652},  // not listed: π × 844 = 2651.504, the nearest to a half
        {16, 203, 738},    // the smallest size: π × 235 = 738.274
        {130, 635, 2812},  // the largest size: π × 895 = 2811.725
    };
    for (const Case& c : cases) {
        const Tyre tyre = TyreOfSize(c.widthMm, c.bsdMm);
        EXPECT_EQ(Circumference(tyre), c.expectedMm) << IsoSize(tyre);
    }
    // The two pairs the mixed methods put out of order.
    EXPECT_GT(Circumference(TyreOfSize(60, 559)), Circumference(TyreOfSize(56, 559)));
    EXPECT_GT(Circumference(TyreOfSize(37, 590)), Circumference(TyreOfSize(35, 590)));
}

TEST(GearTyres, EveryTypeableSizeRoundsClearOfAHalfAndFitsASetup) {
    // Circumference rounds in double without caring for ties; that holds
    // because no size a rider can type comes near one (the nearest is
    // π × 844 = 2651.504, 0.004 mm off), checked here in long double.
    for (const int bsd : kStandardBsdMm) {
        for (int width = 16; width <= 130; ++width) {
            const long double exact = std::numbers::pi_v<long double> * (bsd + 2 * width);
            const long double fraction = exact - std::floor(exact);
            EXPECT_GT(std::fabs(fraction - 0.5L), 0.004L) << width << "-" << bsd;
            const int mm = Circumference(TyreOfSize(width, bsd));
            EXPECT_EQ(mm, PiModelMm(width, bsd)) << width << "-" << bsd;
            EXPECT_TRUE(kCircumferenceMm.contains(mm)) << width << "-" << bsd;
        }
    }
}

TEST(GearTyres, CaptionsCarryTheSizeThenTheNames) {
    struct Case {
        int widthMm;
        int bsdMm;
        std::string_view expected;
    };
    const Case cases[] = {
        {18, 622, "18-622 (700×18C)"},
        {28, 622, "28-622 (700×28C, 28×1.10)"},
        {37, 622, "37-622 (700×35C, 28×1.40, 28×1 5/8×1 3/8)"},
        {40, 635, "40-635 (28×1 1/2, 700B)"},
        {35, 622, "35-622 (700×35C (one maker), 28×1.35)"},
        {62, 203, "62-203 (12 1/2×2 1/4 (wide))"},
        {41, 622, "41-622"},  // not listed: no names to show
    };
    for (const Case& c : cases) EXPECT_EQ(Label(TyreOfSize(c.widthMm, c.bsdMm)), c.expected);
    std::set<std::string> labels;
    for (const Tyre& t : Tyres()) EXPECT_TRUE(labels.insert(Label(t)).second) << Label(t);
}

TEST(GearTyres, SizeListedOrNot) {
    // 37-622, the common touring size, is listed and nothing else stands in
    // for it; 41-622 is not listed but is still that size.
    const Tyre* listed = FindTyre(37, 622);
    ASSERT_NE(listed, nullptr);
    EXPECT_GE(listed, Tyres().data());
    EXPECT_LT(listed, Tyres().data() + Tyres().size());
    EXPECT_EQ(listed->widthMm, 37);
    EXPECT_EQ(listed->bsdMm, 622);
    const Tyre same = TyreOfSize(37, 622);
    EXPECT_EQ(same.tradeNames, listed->tradeNames);
    EXPECT_EQ(same.use, listed->use);

    EXPECT_EQ(FindTyre(41, 622), nullptr);
    EXPECT_EQ(FindTyre(37, 623), nullptr);
    const Tyre unlisted = TyreOfSize(41, 622);
    EXPECT_EQ(unlisted.widthMm, 41);
    EXPECT_EQ(unlisted.bsdMm, 622);
    EXPECT_TRUE(unlisted.tradeNames.empty());
    EXPECT_TRUE(unlisted.use.empty());
}

TEST(GearTyres, ParsesATypedSize) {
    using Kind = TyreSizeProblem::Kind;
    struct Case {
        std::string_view text;
        std::variant<TyreSize, Kind> expected;
    };
    const Case cases[] = {
        {"37-622", TyreSize{37, 622}},
        {" 37-622 ", TyreSize{37, 622}},
        {"41-622", TyreSize{41, 622}},  // not listed, on a standard diameter
        {"16-203", TyreSize{16, 203}},  // the narrowest width
        {"130-635", TyreSize{130, 635}},
        {"037-622", TyreSize{37, 622}},  // digits are digits
        {"37-623", Kind::BsdNotStandard},
        {"37-0", Kind::BsdNotStandard},
        {"37-99999999999", Kind::BsdNotStandard},  // beyond an int
        {"15-622", Kind::WidthOutOfRange},
        {"131-622", Kind::WidthOutOfRange},
        {"0-622", Kind::WidthOutOfRange},
        {"99999999999-622", Kind::WidthOutOfRange},
        {"15-623", Kind::WidthOutOfRange},  // the width is told first
        {"622-37", Kind::WidthOutOfRange},  // reversed: never read as 37-622
        {"abc", Kind::NotASize},
        {"37", Kind::NotASize},
        {"37-", Kind::NotASize},
        {"-622", Kind::NotASize},
        {"37-622-1", Kind::NotASize},
        {"", Kind::NotASize},
        {"   ", Kind::NotASize},
        {"3７-622", Kind::NotASize},  // a full-width digit
        {"37–622", Kind::NotASize},   // an en dash
        {"37 - 622", Kind::NotASize},
        {"37-622mm", Kind::NotASize},
        {"+37-622", Kind::NotASize},
        {"37x622", Kind::NotASize},
        {"37-622\t", Kind::NotASize},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseIsoSize(c.text);
        if (const auto* size = std::get_if<TyreSize>(&c.expected)) {
            ASSERT_TRUE(std::holds_alternative<TyreSize>(parsed)) << '"' << c.text << '"';
            EXPECT_EQ(std::get<TyreSize>(parsed), *size) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<TyreSizeProblem>(parsed)) << '"' << c.text << '"';
        const auto& problem = std::get<TyreSizeProblem>(parsed);
        EXPECT_EQ(problem.kind, std::get<Kind>(c.expected)) << '"' << c.text << '"';
    }
}

TEST(GearTyres, AProblemCarriesTheValidRange) {
    const auto width = std::get<TyreSizeProblem>(ParseIsoSize("131-622"));
    EXPECT_EQ(width.widths.min, 16);
    EXPECT_EQ(width.widths.max, 130);
    const auto bsd = std::get<TyreSizeProblem>(ParseIsoSize("37-623"));
    EXPECT_TRUE(std::equal(bsd.bsds.begin(), bsd.bsds.end(), std::begin(kStandardBsdMm),
                           std::end(kStandardBsdMm)));
}

}  // namespace
}  // namespace velra::gear
