// The gear tool's words looked up in the catalogue, and their places filled.
#include "core/gear/texts/catalogue.h"
#include "core/gear/texts/words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace velra::gear {
namespace {

TEST(Words, JapaneseIsTheSourceAndEnglishItsEntry) {
    EXPECT_EQ(Word("ギア表", Language::Japanese), "ギア表");
    EXPECT_EQ(Word("ギア表", Language::English), "Gear table");
    EXPECT_EQ(Word("ギアインチ (in)", Language::English), "Gear inches (in)");
}

// One Japanese text with two meanings: the note tells the entries apart.
TEST(Words, ANoteChoosesBetweenMeanings) {
    EXPECT_EQ(Word("クロス", "the chart's legend", Language::English), "Cross");
    EXPECT_EQ(Word("クロス", "a row's mark", Language::English), "cross");
    EXPECT_EQ(Word("クロス", "a row's mark", Language::Japanese), "クロス");
}

TEST(Words, ATextTheCatalogueLacksComesBackAsGiven) {
    EXPECT_EQ(Word("カタログにない言葉", Language::English), "カタログにない言葉");
    // A known text under a note it does not have is not that entry.
    EXPECT_EQ(Word("ギア表", "a row's mark", Language::English), "ギア表");
}

TEST(Words, ACountTakesItsFormInEachLanguage) {
    const struct {
        int count;
        Language language;
        const char* text;
    } cases[] = {
        {1, Language::English, "At most 1 decimal"},
        {2, Language::English, "At most 2 decimals"},
        {0, Language::English, "At most 0 decimals"},
        {1, Language::Japanese, "小数は1桁までです"},
        {2, Language::Japanese, "小数は2桁までです"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Counted("小数は%n桁までです", c.count, c.language), c.text) << c.count;
    EXPECT_EQ(Counted("小数は%n桁までです", "a file's value refused", 1, Language::English),
              "at most 1 decimal");
}

TEST(Words, FormatFillsEachPlaceOnce) {
    EXPECT_EQ(Format("%1 %2 T / 上限 %3 T", {"キャパシティ", "40", "42"}),
              "キャパシティ 40 T / 上限 42 T");
    // Places in any order; a text given that holds a place stays as it is.
    EXPECT_EQ(Format("%2 short of %1", {"50", "%1"}), "%1 short of 50");
    // A percent sign before anything but a place's number stays, and so
    // does a place no text was given for.
    EXPECT_EQ(Format("レンジ %1 % / %3", {"250", "x"}), "レンジ 250 % / %3");
    EXPECT_EQ(Format("100%", {}), "100%");
}

// The catalogue holds each Japanese text once per meaning, with English.
TEST(Catalogue, EachEntryOnceWithItsEnglish) {
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const auto& part : Catalogue())
        for (const Entry& entry : part) {
            EXPECT_TRUE(keys.emplace(entry.japanese, entry.note).second) << entry.japanese;
            EXPECT_FALSE(entry.english.empty()) << entry.japanese;
        }
}

}  // namespace
}  // namespace velra::gear
