// The set-ups as a link: what a rider sends opens as the same set-ups, and
// a link that is not one opens nothing of its own.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/gear/state/link.h"
#include "core/gear/wording/problems.h"

namespace velra::gear {
namespace {

// The link the starting set-up writes: a version tag, then side a with its fields as key=value
// pairs. As BothSetUpsComeBack shows, r holds the chainrings, s the sprockets, c the
// circumference, k the crank, n the cadence, v the speed and u the unit.
constexpr std::string_view kDefaultA =
    "v1;a:r=50-34,s=11-12-13-14-15-17-19-21-24-28,c=2096,k=170,n=90,v=30,u=kmh";

// A set-up B that uses every optional part (a tyre, hub ratios, mph and a crank off whole
// millimetres), so a round trip has to carry each of them.
Setup HubOnTyre() {
    Setup setup;
    setup.chainrings = {38};
    setup.sprockets = {19};
    setup.tyre = TyreSize{25, 622};
    setup.circumferenceMm = 2111;  // round(π × (622 + 2 × 25)) = round(2111.15)
    setup.crankTenthMm = 1725;
    setup.cadenceRpm = 85;
    // The speed is held in thousandths and written in the link as v=18.6; crankTenthMm 1725 is
    // written the same way, as k=172.5.
    setup.speedMilli = 18600;
    setup.unit = SpeedUnit::Mph;
    setup.hubRatioMilli = {541, 609, 710, 803, 903, 1054, 1204, 1355, 1581};
    return setup;
}

TEST(Link, TheStartingSetUpIsShortAndShowsItsTeeth) {
    // With no B the link ends after side a, so the default link is exactly kDefaultA.
    EXPECT_EQ(LinkOf(gear::Setup{}, std::nullopt), kDefaultA);
    const auto read = ReadLink(kDefaultA);
    ASSERT_TRUE(std::holds_alternative<SetupDocument>(read));
    const auto& document = std::get<SetupDocument>(read);
    EXPECT_EQ(document.a, gear::Setup{});
    EXPECT_FALSE(document.b);
    // The panels keep their own inputs: a link holds none.
    EXPECT_FALSE(document.climb);
    EXPECT_FALSE(document.fitA);
}

TEST(Link, BothSetUpsComeBackAsTheyWereWithTyreHubAndMph) {
    // The b section follows a after ';'. It adds t and h only because this set-up has a tyre and
    // hub ratios; the default has neither, so a shows none.
    const std::string link = LinkOf(gear::Setup{}, HubOnTyre());
    EXPECT_EQ(link, std::string(kDefaultA) +
                        ";b:r=38,s=19,c=2111,k=172.5,n=85,v=18.6,u=mph,t=25-622,"
                        "h=541-609-710-803-903-1054-1204-1355-1581");
    const auto read = ReadLink(link);
    ASSERT_TRUE(std::holds_alternative<SetupDocument>(read));
    EXPECT_EQ(std::get<SetupDocument>(read).a, gear::Setup{});
    EXPECT_EQ(std::get<SetupDocument>(read).b, HubOnTyre());
}

TEST(Link, WhatIsNoLinkIsRefusedBeforeAnythingIsOpened) {
    using Kind = LinkProblem::Kind;
    const std::string a(kDefaultA);
    // Takes A's values from the colon on, giving ";b:r=50-34,...": a valid B section for testing
    // where B may and may not appear.
    const std::string b = ";b" + a.substr(a.find(':'));
    struct Case {
        std::string fragment;
        Kind kind;
    };
    // Length is judged before the version, so a million 'v's is TooLong. "v2" reads as newer, but
    // "v0" is no link at all. A b section on its own, two b sections, unknown or repeated keys and
    // a trailing ';' are all NotALink.
    const Case cases[] = {
        {"", Kind::NotALink},
        {"<script>alert(1)</script>", Kind::NotALink},
        {"%3Cscript%3Ealert(1)%3C%2Fscript%3E", Kind::NotALink},
        {"javascript:alert(1)", Kind::NotALink},
        {"v1;a:r=50\u202e-34,s=11,c=2096,k=170,n=90,v=30,u=kmh", Kind::NotALink},
        {std::string(1'000'000, 'v'), Kind::TooLong},
        {std::string(kMaxLinkLength + 1, '1'), Kind::TooLong},
        {"v2" + a.substr(2), Kind::NewerVersion},
        {"v99;anything", Kind::NewerVersion},
        {"v0" + a.substr(2), Kind::NotALink},
        {"v1", Kind::NotALink},
        {"v1;a:r=50-34", Kind::NotALink},
        {a + ",r=50", Kind::NotALink},
        {a + ",x=1", Kind::NotALink},
        {a + ",t=25-623", Kind::NotALink},
        {a + ",h=1-2-3", Kind::NotALink},
        {"v1" + b, Kind::NotALink},
        {a + b + b, Kind::NotALink},
        {a + ";", Kind::NotALink},
        {"v1;a:r=99999999999999999999,s=11,c=2096,k=170,n=90,v=30,u=kmh", Kind::NotALink},
        {"v1;a:r=50,s=11,c=2096,k=170,n=90,v=30,u=kph", Kind::NotALink},
        {"v1;a:r=50--34,s=11,c=2096,k=170,n=90,v=30,u=kmh", Kind::NotALink},
    };
    for (const Case& c : cases) {
        const auto read = ReadLink(c.fragment);
        // Only the first 80 bytes go into a failure message, which keeps the million-byte case
        // readable.
        ASSERT_TRUE(std::holds_alternative<LinkProblem>(read)) << c.fragment.substr(0, 80);
        EXPECT_EQ(std::get<LinkProblem>(read).kind, c.kind) << c.fragment.substr(0, 80);
    }
    // A link just within the length is read, and refused for what it holds.
    EXPECT_EQ(std::get<LinkProblem>(ReadLink(std::string(kMaxLinkLength, '1'))).kind,
              Kind::NotALink);
}

// Each fragment is well formed, so the refusal comes from the set-up's own rules. It names the
// side ('A' or 'B'), the field and the kind.
TEST(Link, AValueAFormWouldRefuseIsRefusedWithItsSetUpAndReason) {
    struct Case {
        std::string fragment;
        char side;
        SetupField field;
        SetupProblem::Kind kind;
    };
    const std::string a(kDefaultA);
    // k=171 is off the crank's step, while 170 and 172.5 pass. Four chainrings break the count.
    // v=30.0001 has more decimals than thousandths hold. t=25-622 requires c=2111, as in
    // HubOnTyre, not 2096.
    const Case cases[] = {
        {"v1;a:r=50-34,s=11,c=20000,k=170,n=90,v=30,u=kmh", 'A', SetupField::Circumference,
         SetupProblem::Kind::OutOfRange},
        {a + ";b:r=50,s=11,c=2096,k=171,n=90,v=30,u=kmh", 'B', SetupField::Crank,
         SetupProblem::Kind::OffStep},
        {"v1;a:r=50-34-30-24,s=11,c=2096,k=170,n=90,v=30,u=kmh", 'A', SetupField::Chainrings,
         SetupProblem::Kind::Count},
        {"v1;a:r=50,s=11,c=2096,k=170,n=90,v=30.0001,u=kmh", 'A', SetupField::Speed,
         SetupProblem::Kind::Unreadable},
        // The circumference of a size is the size's.
        {"v1;a:r=50,s=11,c=2096,k=170,n=90,v=30,u=kmh,t=25-622", 'A', SetupField::Circumference,
         SetupProblem::Kind::NotTheTyres},
    };
    for (const Case& c : cases) {
        const auto read = ReadLink(c.fragment);
        ASSERT_TRUE(std::holds_alternative<LinkProblem>(read)) << c.fragment;
        const auto& problem = std::get<LinkProblem>(read);
        EXPECT_EQ(problem.kind, LinkProblem::Kind::InvalidSetup) << c.fragment;
        EXPECT_EQ(problem.side, c.side) << c.fragment;
        // An InvalidSetup problem carries the set-up's own problem, so its field and kind can be
        // checked.
        ASSERT_TRUE(problem.setup) << c.fragment;
        EXPECT_EQ(problem.setup->field, c.field) << c.fragment;
        EXPECT_EQ(problem.setup->kind, c.kind) << c.fragment;
    }
}

TEST(Link, TheMessageSaysTheStartingSetUpsAreShownAndWhy) {
    // The text is a fixed lead saying the starting set-ups are shown, followed by the reason; for
    // NewerVersion the reason names version 1.
    EXPECT_EQ(LinkProblemText({.kind = LinkProblem::Kind::NewerVersion}, '.', Language::English),
              "The link could not be opened, so the starting set-ups are shown: it was made by a "
              "newer version (this one reads up to version 1)");
    const LinkProblem crank{.kind = LinkProblem::Kind::InvalidSetup,
                            .side = 'B',
                            .setup = SetupProblem{.field = SetupField::Cadence,
                                                  .kind = SetupProblem::Kind::OutOfRange,
                                                  .valid = {10, 250}}};
    // For an invalid set-up, the reason names the side and the field's range, taken from valid
    // {10, 250}, in the requested language.
    EXPECT_EQ(LinkProblemText(crank, '.', Language::Japanese),
              "リンクを開けないため、最初の設定で開きました: 設定 B: "
              "ケイデンスは10～250 rpmの範囲で入力してください");
}

}  // namespace
}  // namespace velra::gear
