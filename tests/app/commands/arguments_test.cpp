// The words after a command read as options, and the layout of an answer.
#include "app/commands/arguments.h"
#include "app/commands/output.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velra::app {
namespace {

using Kind = ArgumentProblem::Kind;

// Options that take a value, given either as the next word or after "=". The help words "-h" and
// "--help" are in neither list, yet the cases show ReadOptions knows them itself. "--ring" is
// refused, so no option is matched by prefix.
constexpr std::array<std::string_view, 3> kOptions{"--rings", "--gradient", "--format"};
// Switches take no value: the cases show one read is stored with an empty value, and "=value" on
// it is refused.
constexpr std::array<std::string_view, 1> kSwitches{"--any-combination"};

// One row of the table; its name becomes the gtest test name through the lambda at the end of the
// instantiation, so it must be unique and alphanumeric.
struct ReadCase {
    const char* name;
    std::vector<std::string> words;
    // Either the values read (name, value pairs) and help, or the problem.
    std::vector<std::pair<std::string, std::string>> values;
    bool help = false;
    // When set, the test checks only this and ignores values and help.
    std::optional<ArgumentProblem> problem{};
};

class ReadsOptions : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsOptions, ValuesOrTheFirstProblem) {
    const ReadCase& tested = GetParam();
    const auto read = ReadOptions(tested.words, kOptions, kSwitches);
    if (tested.problem) {
        // ASSERT rather than EXPECT: std::get on the other alternative would throw
        // bad_variant_access, so the test must stop here when the kind is wrong.
        ASSERT_TRUE(std::holds_alternative<ArgumentProblem>(read));
        EXPECT_EQ(std::get<ArgumentProblem>(read), *tested.problem);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<GivenOptions>(read));
    const GivenOptions& given = std::get<GivenOptions>(read);
    EXPECT_EQ(given.help, tested.help);
    // The size check catches values read beyond those listed, which the loop below cannot see.
    // Help is not counted among the values: "HelpAmongOthers" expects one value.
    EXPECT_EQ(given.values.size(), tested.values.size());
    for (const auto& [name, value] : tested.values) {
        // Has is asserted first so that ValueOf's result is dereferenced only for a name that was
        // read.
        ASSERT_TRUE(given.Has(name)) << name;
        EXPECT_EQ(*given.ValueOf(name), value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, ReadsOptions,
    ::testing::Values(
        ReadCase{"Nothing", {}, {}},
        ReadCase{"SpaceAndEquals",
                 {"--rings", "50-34", "--format=json"},
                 {{"--rings", "50-34"}, {"--format", "json"}}},
        // A value that starts with a dash is the option's value.
        ReadCase{"NegativeValue", {"--gradient", "-5"}, {{"--gradient", "-5"}}},
        ReadCase{"EmptyValueAfterEquals", {"--rings="}, {{"--rings", ""}}},
        ReadCase{"HelpAmongOthers", {"--rings", "50", "-h"}, {{"--rings", "50"}}, true},
        ReadCase{"LongHelp", {"--help"}, {}, true},
        ReadCase{"DashDashAtTheEnd", {"--rings", "50", "--"}, {{"--rings", "50"}}},
        ReadCase{
            "Unknown", {"--ring", "50"}, {}, false, ArgumentProblem{Kind::UnknownOption, "--ring"}},
        ReadCase{"UnknownWithValue",
                 {"--bogus=1"},
                 {},
                 false,
                 ArgumentProblem{Kind::UnknownOption, "--bogus"}},
        ReadCase{"SingleDashLetter", {"-x"}, {}, false, ArgumentProblem{Kind::UnknownOption, "-x"}},
        ReadCase{
            "MissingValue", {"--rings"}, {}, false, ArgumentProblem{Kind::MissingValue, "--rings"}},
        ReadCase{"HelpWithValue",
                 {"--help=1"},
                 {},
                 false,
                 ArgumentProblem{Kind::ValueForAFlag, "--help"}},
        ReadCase{
            "ShortHelpWithValue", {"-h=1"}, {}, false, ArgumentProblem{Kind::ValueForAFlag, "-h"}},
        // A switch takes no value: the next word is a word of its own.
        ReadCase{"Switch",
                 {"--any-combination", "--rings", "2"},
                 {{"--any-combination", ""}, {"--rings", "2"}}},
        ReadCase{"SwitchBeforeAStrayWord",
                 {"--any-combination", "yes"},
                 {},
                 false,
                 ArgumentProblem{Kind::StrayWord, "yes"}},
        ReadCase{"SwitchWithValue",
                 {"--any-combination=yes"},
                 {},
                 false,
                 ArgumentProblem{Kind::ValueForAFlag, "--any-combination"}},
        ReadCase{"SwitchTwice",
                 {"--any-combination", "--any-combination"},
                 {},
                 false,
                 ArgumentProblem{Kind::GivenTwice, "--any-combination"}},
        ReadCase{"GivenTwice",
                 {"--rings", "50", "--rings=34"},
                 {},
                 false,
                 ArgumentProblem{Kind::GivenTwice, "--rings"}},
        ReadCase{"StrayWord", {"50-34"}, {}, false, ArgumentProblem{Kind::StrayWord, "50-34"}},
        ReadCase{"LoneDash", {"-"}, {}, false, ArgumentProblem{Kind::StrayWord, "-"}},
        ReadCase{"WordAfterDashDash",
                 {"--", "--rings"},
                 {},
                 false,
                 ArgumentProblem{Kind::StrayWord, "--rings"}},
        // The first problem in the order of the words.
        ReadCase{"FirstProblemWins",
                 {"stray", "--bogus"},
                 {},
                 false,
                 ArgumentProblem{Kind::StrayWord, "stray"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(DisplayWidth, WideCharactersTakeTwoColumns) {
    EXPECT_EQ(DisplayWidth("Ratio"), 5u);
    // "×" (U+00D7) is narrow; kana and kanji are wide.
    EXPECT_EQ(DisplayWidth("50×17"), 5u);
    // Three wide characters give 3 x 2 = 6 columns, though their UTF-8 text is 9 bytes, so the
    // width is not the byte count.
    EXPECT_EQ(DisplayWidth("ギア比"), 6u);
    // The catalogue's fullwidth tilde U+FF5E.
    EXPECT_EQ(DisplayWidth("0.279～1.467"), 12u);
    EXPECT_EQ(DisplayWidth(""), 0u);
}

TEST(AlignedText, FiguresRightWordsLeftTwoSpacesApartNoTrailingSpaces) {
    // The third list marks word columns: true aligns left, false right, as "Ratio" shows.
    const Sheet sheet{{"Gear", "Ratio", "Marks"},
                      {{"50×17", "2.94", ""}, {"34×34", "1.00", "cross"}, {"ギア", "10.50", "x"}},
                      {true, false, true}};
    // Widths: 5 ("50×17"; "ギア" is 4), 5 ("Ratio", "10.50"), 5 ("Marks", "cross").
    EXPECT_EQ(AlignedText(sheet),
              "Gear   Ratio  Marks\n"
              "50×17   2.94\n"
              "34×34   1.00  cross\n"
              "ギア   10.50  x\n");
}

TEST(DelimitedSheet, AsTheWindowExportsTabsOrCommasWithTheMark) {
    const Sheet sheet{{"A", "B"}, {{"1.5", "x,y"}}, {false, true}};
    // Tab-separated text uses CRLF line ends and leaves "x,y" unquoted.
    EXPECT_EQ(DelimitedSheet(sheet, OutputFormat::Tsv), "A\tB\r\n1.5\tx,y\r\n");
    // The byte-order mark is a separate literal because a hex escape takes every hex digit after
    // it: "\xBFA" would read "A" into the escape. In CSV the field holding a comma is quoted.
    EXPECT_EQ(DelimitedSheet(sheet, OutputFormat::Csv),
              "\xEF\xBB\xBF"
              "A,B\r\n1.5,\"x,y\"\r\n");
}

}  // namespace
}  // namespace velra::app
