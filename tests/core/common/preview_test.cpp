// The one-line preview of untrusted text: what is escaped, where it is cut,
// and that it reads no further than it shows.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string>

#include "core/common/preview.h"

namespace velra {
namespace {

std::string Repeat(std::string_view unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

std::string As(std::size_t count) { return std::string(count, 'a'); }

struct PreviewCase {
    const char* name;
    std::string text;
    std::size_t maxCharacters;
    std::string expected;
};

// Failures name the case instead of printing a megabyte.
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class PreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewTest, ShowsTheExpectedText) {
    const PreviewCase& c = GetParam();
    EXPECT_EQ(Preview(c.text, c.maxCharacters), c.expected);
}

// In the working of each case, "width" counts the code points shown; a text
// wider than the limit keeps the longest run of whole units that leaves room
// for the one-character "…".
INSTANTIATE_TEST_SUITE_P(
    Length, PreviewTest,
    ::testing::Values(PreviewCase{"Empty", "", 60, ""},
                      // Far below the limit: shown as it is, with no ellipsis.
                      PreviewCase{"Short", "chainrings", 60, "chainrings"},
                      // 60 fits whole; 61 keeps 59 and the ellipsis, 60 in all.
                      PreviewCase{"Exactly60", As(60), 60, As(60)},
                      PreviewCase{"SixtyOne", As(61), 60, As(59) + "…"},
                      // Characters are counted, not bytes: 60 two-byte characters are 120
                      // bytes and still fit.
                      PreviewCase{"Exactly60TwoByte", Repeat("é", 60), 60, Repeat("é", 60)},
                      PreviewCase{"SixtyOneTwoByte", Repeat("é", 61), 60, Repeat("é", 59) + "…"},
                      PreviewCase{"MegabyteKey", std::string(std::size_t{1} << 20, 'k'), 60,
                                  std::string(59, 'k') + "…"},
                      // Each line shows as "line\n", 6 wide; nine lines are 54, a tenth
                      // "line" 58, and its "\n" would make 60 > 59.
                      PreviewCase{"TwoThousandLines", Repeat("line\n", 2000), 60,
                                  Repeat("line\\n", 9) + "line…"},
                      // Not even the ellipsis fits a limit of 0.
                      PreviewCase{"LimitZero", "a", 0, ""},
                      // A limit of 1 shows one character or, if there are more, only "…".
                      PreviewCase{"LimitOneFits", "a", 1, "a"},
                      PreviewCase{"LimitOneCut", "ab", 1, "…"},
                      // "\u0001" is 6 wide: it fits a limit of 6 alone, but with one more
                      // character nothing but the ellipsis does.
                      PreviewCase{"EscapeFillsLimit", "\x01", 6, "\\u0001"},
                      PreviewCase{"EscapeThenMore",
                                  "\x01"
                                  "a",
                                  6, "…"},
                      PreviewCase{"EscapeBeyondLimit", "\x01", 5, "…"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CutBoundary, PreviewTest,
    ::testing::Values(
        // 58 + 日 = 59 leaves room for "…"; 本 makes 60, 語 61.
        PreviewCase{"ThreeByteCharacter", As(58) + "日本語", 60, As(58) + "日…"},
        // 58 + 😀 = 59; the second 😀 makes 60, "b" 61.
        PreviewCase{"FourByteCharacter", As(58) + "😀😀b", 60, As(58) + "😀…"},
        // 57 + "\n" (2) + "b" = 60 exactly: nothing cut.
        PreviewCase{"EscapeEndsAt60", As(57) + "\nb", 60, As(57) + "\\nb"},
        // 58 + "\n" (2) = 60 > 59: the escape goes whole, not its backslash.
        PreviewCase{"EscapeAcrossCut", As(58) + "\nb", 60, As(58) + "…"},
        // 53 + "\u202E" (6) = 59 still has room for "…"; "bc" makes 61.
        PreviewCase{"LongEscapeBeforeCut", As(53) + "\u202E" + "bc", 60, As(53) + "\\u202E…"},
        // 54 + 6 = 60 > 59.
        PreviewCase{"LongEscapeAcrossCut", As(54) + "\u202E" + "b", 60, As(54) + "…"},
        // 56 + "\xFF" (4) = 60 > 59.
        PreviewCase{"ByteEscapeAcrossCut", As(56) + "\xFF" + "bc", 60, As(56) + "…"},
        // 50 + "\U000E0041" (10) = 60 exactly.
        PreviewCase{"TagEscapeEndsAt60", As(50) + "\U000E0041", 60, As(50) + "\\U000E0041"}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Escapes, PreviewTest,
    ::testing::Values(
        PreviewCase{"TabReturnNewline", "a\tb\rc\nd", 60, "a\\tb\\rc\\nd"},
        PreviewCase{"Backslash", "C:\\dir", 60, "C:\\\\dir"},
        PreviewCase{"Nul", std::string("a\0b", 3), 60, "a\\u0000b"},
        PreviewCase{"OtherC0", "\x01\x0B\x0C\x1B\x1F", 60, "\\u0001\\u000B\\u000C\\u001B\\u001F"},
        PreviewCase{"Del", "\x7F", 60, "\\u007F"},
        PreviewCase{"C1", "\u0080\u0085\u009F", 60, "\\u0080\\u0085\\u009F"},
        PreviewCase{"RightToLeftOverride", "abc\u202Edef", 60, "abc\\u202Edef"},
        PreviewCase{"BidirectionalMarks", "\u061C\u200E\u200F", 60, "\\u061C\\u200E\\u200F"},
        PreviewCase{"BidirectionalEmbeddings", "\u202A\u202B\u202C\u202D", 60,
                    "\\u202A\\u202B\\u202C\\u202D"},
        PreviewCase{"BidirectionalIsolates", "\u2066\u2067\u2068\u2069", 60,
                    "\\u2066\\u2067\\u2068\\u2069"},
        PreviewCase{"ZeroWidth", "A\u200B\u200C\u200D\u2060\uFEFF", 60,
                    "A\\u200B\\u200C\\u200D\\u2060\\uFEFF"},
        PreviewCase{"LineAndParagraphSeparators", "a\u2028b\u2029c", 60, "a\\u2028b\\u2029c"},
        PreviewCase{"SoftHyphen", "gear\u00ADing", 60, "gear\\u00ADing"},
        PreviewCase{"HangulFiller", "\u3164", 60, "\\u3164"},
        PreviewCase{"TagCharacters", "ok\U000E0001\U000E0041\U000E007F", 60,
                    "ok\\U000E0001\\U000E0041\\U000E007F"}),
    [](const auto& test) { return std::string(test.param.name); });

// Printable text just beside the escaped ranges is shown as it is.
INSTANTIATE_TEST_SUITE_P(
    ShownAsIs, PreviewTest,
    ::testing::Values(PreviewCase{"SpaceAndTilde", " ~", 60, " ~"},
                      PreviewCase{"NoBreakSpaceAfterC1", "\u00A0\u00A1", 60, "\u00A0\u00A1"},
                      PreviewCase{"Accented", "é", 60, "é"},
                      PreviewCase{"Japanese", "チェーンリング", 60, "チェーンリング"},
                      PreviewCase{"EmojiWithVariationSelector", "\u2764\uFE0F", 60, "\u2764\uFE0F"},
                      PreviewCase{"ArabicNumberSign", "\u0600", 60, "\u0600"},
                      PreviewCase{"LastBeforeSurrogates", "\xED\x9F\xBF", 60, "\xED\x9F\xBF"},
                      PreviewCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", 60, "\xF4\x8F\xBF\xBF"}),
    [](const auto& test) { return std::string(test.param.name); });

// Each byte that is not part of a well-formed sequence is shown on its own.
INSTANTIATE_TEST_SUITE_P(
    InvalidUtf8, PreviewTest,
    ::testing::Values(
        PreviewCase{"NeverALead",
                    "a\xFF"
                    "b\xFE",
                    60, "a\\xFFb\\xFE"},
        PreviewCase{"LoneContinuation",
                    "\x80"
                    "a",
                    60, "\\x80a"},
        PreviewCase{"OverlongTwoByte", "\xC0\xAF\xC1\xBF", 60, "\\xC0\\xAF\\xC1\\xBF"},
        PreviewCase{"OverlongThreeByte", "\xE0\x80\xAF", 60, "\\xE0\\x80\\xAF"},
        PreviewCase{"OverlongFourByte", "\xF0\x8F\xBF\xBF", 60, "\\xF0\\x8F\\xBF\\xBF"},
        PreviewCase{"Surrogate", "\xED\xA0\x80", 60, "\\xED\\xA0\\x80"},
        PreviewCase{"BeyondLastCodePoint", "\xF4\x90\x80\x80", 60, "\\xF4\\x90\\x80\\x80"},
        PreviewCase{"LeadBeyondF4", "\xF5\x80", 60, "\\xF5\\x80"},
        PreviewCase{"CutShortAtEnd", "ab\xE6\x97", 60, "ab\\xE6\\x97"},
        PreviewCase{"CutShortBeforeAscii",
                    "\xE6\x97"
                    "a",
                    60, "\\xE6\\x97a"},
        PreviewCase{"CutShortFourByte",
                    "\xF0\x9F\x98"
                    "!",
                    60, "\\xF0\\x9F\\x98!"}),
    [](const auto& test) { return std::string(test.param.name); });

struct LargeFill {
    const char* name;
    std::string_view unit;  // repeated over the readable page
    std::string expected;
};

void PrintTo(const LargeFill& c, std::ostream* os) { *os << c.name; }

class PreviewOfHugeText : public ::testing::TestWithParam<LargeFill> {};

// A gigabyte of address space of which only the first page can be read:
// reading the text beyond what is shown ends the test with a fault, so this
// holds whatever the speed of the machine.
TEST_P(PreviewOfHugeText, ReadsOnlyWhatItShows) {
    const LargeFill& c = GetParam();
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = std::size_t{1} << 30;
    void* region =
        mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    ASSERT_EQ(mprotect(region, page, PROT_READ | PROT_WRITE), 0);
    auto* bytes = static_cast<char*>(region);
    ASSERT_EQ(page % c.unit.size(), 0u);
    for (std::size_t at = 0; at < page; at += c.unit.size())
        std::memcpy(bytes + at, c.unit.data(), c.unit.size());
    EXPECT_EQ(Preview(std::string_view(bytes, size)), c.expected);
    munmap(region, size);
}

INSTANTIATE_TEST_SUITE_P(
    Gigabyte, PreviewOfHugeText,
    ::testing::Values(LargeFill{"Ascii", "x", std::string(59, 'x') + "…"},
                      // 59 four-byte characters read 236 bytes, and the 60th 4 more.
                      LargeFill{"FourByte", "😀", Repeat("😀", 59) + "…"},
                      // "\u0001" is 6 wide: nine make 54, a tenth 60 > 59.
                      LargeFill{"Controls", "\x01", Repeat("\\u0001", 9) + "…"},
                      // "\xFF" is 4 wide: fourteen make 56, a fifteenth 60 > 59.
                      LargeFill{"InvalidBytes", "\xFF", Repeat("\\xFF", 14) + "…"}),
    [](const auto& test) { return std::string(test.param.name); });

struct FileNameCase {
    const char* name;
    std::string bytes;
    std::size_t maxCharacters;
    std::string expected;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }

class ShownFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(ShownFileNameTest, EscapesAndShortensInTheMiddle) {
    const FileNameCase& c = GetParam();
    EXPECT_EQ(ShownFileName(c.bytes, c.maxCharacters), c.expected);
}

// A name of 3,000 bytes is wider than any title: 80 wide keeps 40 at the
// start, the "…" and 39 at the end, where the suffix is.
const std::string kLongName = std::string(2990, 'a') + ".velragear";

INSTANTIATE_TEST_SUITE_P(
    Names, ShownFileNameTest,
    ::testing::Values(
        FileNameCase{"Plain", "road.velragear", 80, "road.velragear"},
        FileNameCase{"Japanese", "峠.velragear", 80, "峠.velragear"},
        // The override that makes "…exe.velragear" read as "…raeglarev.exe" is
        // shown as its code point; the name reads in its order.
        FileNameCase{"RightToLeftOverride", "tour\u202Eraeglarev.exe.velragear", 80,
                     "tour\\u202Eraeglarev.exe.velragear"},
        FileNameCase{"LineBreak", "a\nb.velragear", 80, "a\\nb.velragear"},
        // Latin-1 "café": the byte that is no UTF-8 is shown as its value.
        FileNameCase{"Latin1", "caf\xE9.velragear", 80, "caf\\xE9.velragear"},
        FileNameCase{"ExactlyTheWidth", std::string(80, 'n'), 80, std::string(80, 'n')},
        FileNameCase{"ThreeThousandBytes", kLongName, 80,
                     std::string(40, 'a') + "…" + std::string(29, 'a') + ".velragear"},
        // An escape is kept or cut whole: 36 + 6 + 50 = 92 wide; the end
        // takes 39 b, the start 36 a, as the escape would make it 42 > 40.
        FileNameCase{"EscapeAtTheCut", std::string(36, 'a') + "\xE2\x80\xAE" + std::string(50, 'b'),
                     80, std::string(36, 'a') + "…" + std::string(39, 'b')},
        FileNameCase{"Nothing", "", 80, ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velra
