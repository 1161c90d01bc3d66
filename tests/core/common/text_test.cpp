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
