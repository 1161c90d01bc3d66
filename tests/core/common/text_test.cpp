#include "core/common/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace velra {
namespace {

TEST(TextFromCharsTest, StopsAtTheFirstZeroByte) {
    EXPECT_EQ(TextFromChars("rpm="), "rpm=");
    EXPECT_EQ(TextFromChars(""), "");
    EXPECT_EQ(TextFromChars("ab\0cd"), "ab");
}

TEST(SubTextTest, ClampsStartAndCount) {
    const struct {
        const char* text;
        int start;
        int count;
        const char* expected;
    } cases[] = {
        {"4.72727272727273", 1, 4, "4.72"},
        {"60", 1, 4, "60"},
        {"abc", 3, 1, "c"},
        // A start below 1 counts as 1 without shortening the count.
        {"abc", 0, 2, "ab"},
        {"abc", -5, 2, "ab"},
        {"abc", INT_MIN, 2, "ab"},
        // Past the end: a byte-by-byte scan reads empty texts from here on.
        {"50.68", 6, 1, ""},
        {"abc", INT_MAX, 1, ""},
        {"abc", 2, 99, "bc"},
        {"abc", 2, INT_MAX, "bc"},
        {"abc", 1, 0, ""},
        {"abc", 1, -1, ""},
        {"abc", 0, INT_MIN, ""},
        {"", 1, 1, ""},
        {"", 0, 5, ""},
        // Bytes, not characters: each of these Japanese characters takes
        // three bytes in UTF-8.
        {"タイヤ", 1, 1, "\xE3"},
        {"タイヤ", 4, 3, "イ"},
        {"タイヤ", 3, 2, "\xBF\xE3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start) + " for " +
                     std::to_string(c.count));
        EXPECT_EQ(SubText(c.text, c.start, c.count), c.expected);
    }
}

TEST(JoinTextTest, AppendsTheBytesOfTheSecondText) {
    EXPECT_EQ(JoinText(TextFromChars("rpm="), "50.6"), "rpm=50.6");
    EXPECT_EQ(JoinText("52", JoinText("-", "11")), "52-11");
    EXPECT_EQ(JoinText("", "abc"), "abc");
    EXPECT_EQ(JoinText("abc", ""), "abc");
    // A text cut inside a character joins back into the same bytes.
    const std::string tyre = "タイヤ";
    EXPECT_EQ(JoinText(SubText(tyre, 1, 2), SubText(tyre, 3, 99)), tyre);
}

TEST(HalfWidthTest, WritesFullWidthFormsOfAsciiAsAscii) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        // "９０": U+FF19 U+FF10, the first and last digits of the block's row.
        {"\xEF\xBC\x99\xEF\xBC\x90", "90"},
        // "５２－３６": the full-width hyphen-minus is U+FF0D.
        {"\xEF\xBC\x95\xEF\xBC\x92\xEF\xBC\x8D\xEF\xBC\x93\xEF\xBC\x96", "52-36"},
        // The block's ends: U+FF01 "!" and U+FF5E "~"; U+FF40 "`" opens its second row.
        {"\xEF\xBC\x81\xEF\xBD\x9E\xEF\xBD\x80", "!~`"},
        // The ideographic space.
        {"\xE3\x80\x80", " "},
        // Beyond the block: U+FF00 (unassigned) and U+FF5F stay as they are.
        {"\xEF\xBC\x80\xEF\xBD\x9F", "\xEF\xBC\x80\xEF\xBD\x9F"},
        // Not UTF-8, a cut-off form, other text: every byte kept.
        {"\xEF\xBC\x15", "\xEF\xBC\x15"},
        {"5\xEF\xBC", "5\xEF\xBC"},
        {"\xE3\x82\xAE\xE3\x82\xA2 50", "\xE3\x82\xAE\xE3\x82\xA2 50"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HalfWidth(c.text), c.expected) << c.text;
}

TEST(TextEqualsTest, ComparesLengthAndBytes) {
    const struct {
        std::string a;
        std::string b;
        bool equal;
    } cases[] = {
        {"0", "0", true},
        {"0", "00", false},
        {"", "", true},
        {"", std::string(), true},
        {"", "0", false},
        {"abc", "ABC", false},
        {"ab", std::string("ab\0", 3), false},
        {"タイヤ", "タイヤ", true},
        {"タイヤ", "タイヨ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.a + "\" vs \"" + c.b + "\"");
        EXPECT_EQ(TextEquals(c.a, c.b), c.equal);
        EXPECT_EQ(TextEquals(c.b, c.a), c.equal);
        EXPECT_EQ(TextDiffers(c.a, c.b), !c.equal);
    }
}

}  // namespace
}  // namespace velra
