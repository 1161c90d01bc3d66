// A typed list of tooth counts: what typing on can mend, what it cannot, and
// the counts of an acceptable list.
#include "core/gear/teeth_list.h"

#include <gtest/gtest.h>

namespace velra::gear {
namespace {

TEST(TeethList, TheFirstCountThatFailsDecides) {
    // Chainrings: at most 3 counts of 10 to 80, so at most two digits.
    const struct {
        const char* text;
        ListState state;
    } cases[] = {
        {"", ListState::Intermediate},
        {" - ", ListState::Intermediate},
        {"50-34", ListState::Acceptable},
        {"50, 34", ListState::Acceptable},
        {"-50--34-", ListState::Acceptable},
        {"52 42 30", ListState::Acceptable},
        {"5", ListState::Intermediate},      // may become 50
        {"81", ListState::Intermediate},     // out of range, but typing may mend it
        {"5-100", ListState::Intermediate},  // the first count decides
        {"100-5", ListState::Invalid},       // three digits can never fit
        {"050", ListState::Invalid},
        {"50-34-30-20", ListState::Invalid},  // four counts
        {"50x", ListState::Invalid},
        {"50.5", ListState::Invalid},
        {"\xEF\xBC\x95\xEF\xBC\x90", ListState::Invalid},  // a fullwidth "50"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckTeethList(c.text, kMaxChainrings, kChainringTeeth), c.state);
    }
}

TEST(TeethList, ReadsTheCountsInTheOrderTyped) {
    EXPECT_EQ(ParseTeethList("50, 34", kMaxChainrings, kChainringTeeth),
              (std::vector<int>{50, 34}));
    EXPECT_EQ(ParseTeethList("28 11-12", kMaxSprockets, kSprocketTeeth),
              (std::vector<int>{28, 11, 12}));
    EXPECT_FALSE(ParseTeethList("5", kMaxChainrings, kChainringTeeth).has_value());
    // "５２－３６" as a Japanese input method types it.
    EXPECT_EQ(ParseTeethList("\xEF\xBC\x95\xEF\xBC\x92\xEF\xBC\x8D\xEF\xBC\x93\xEF\xBC\x96",
                             kMaxChainrings, kChainringTeeth),
              (std::vector<int>{52, 36}));
    EXPECT_EQ(TeethText({11, 12, 13}), "11-12-13");
    EXPECT_EQ(TeethText({}), "");
}

}  // namespace
}  // namespace velra::gear
