// `velra table --pattern`: the shift pattern as text, delimited and JSON,
// and its refusal for a set-up it does not apply to. The ladder of 50-34
// with 11-34 12-speed is worked out in docs/gear-table.md and in
// tests/core/gear/pattern_test.cpp: 34 rides 14…34 and 50 rides 11…24
// (⌈12/4⌉ = 3 cross-chained gears at each end); the front shift is
// 34 × 15 → 50 × 19 with two rear shifts, 50 × 15 ÷ (34 × 19) − 1 =
// 104/646 = 16.1 %.
#include "tests/app/commands/run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace velra::app {
namespace {

using command_testing::Cells;
using command_testing::Ran;
using command_testing::RunCommand;
using nlohmann::json;

#define COMPACT_TWELVE "--rings", "50-34", "--sprockets", "11-12-13-14-15-17-19-21-24-27-30-34"

TEST(PatternCommand, JsonListsTheRungsAndTheFrontShift) {
    const Ran ran = RunCommand(GearCommand::Table, {COMPACT_TWELVE, "--pattern", "--format", "json"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const json answer = json::parse(ran.out);
    EXPECT_EQ(answer["setup"]["chainrings"], json::array({50, 34}));
    const json& rungs = answer["rungs"];
    // Seven rungs on 34 (34…15), then 50 × 19…11: fifteen.
    ASSERT_EQ(rungs.size(), 15u);
    // 34 × 34 = 1.00, the first rung, without a step.
    EXPECT_EQ(rungs[0], (json{{"chainring", 34}, {"sprocket", 34}, {"ratio", "1.00"},
                              {"stepPercent", nullptr}}));
    // 34 × 15 = 2.2666… → 2.27, 17/15 − 1 = 13.3 %.
    EXPECT_EQ(rungs[7], (json{{"chainring", 34}, {"sprocket", 15}, {"ratio", "2.27"},
                              {"stepPercent", "13.3"}}));
    // 50 × 19 = 2.6315… → 2.63.
    EXPECT_EQ(rungs[8], (json{{"chainring", 50}, {"sprocket", 19}, {"ratio", "2.63"},
                              {"stepPercent", "16.1"}}));
    // 50 × 11 = 4.5454… → 4.55, 12/11 − 1 = 9.1 %.
    EXPECT_EQ(rungs[14], (json{{"chainring", 50}, {"sprocket", 11}, {"ratio", "4.55"},
                               {"stepPercent", "9.1"}}));
    EXPECT_EQ(answer["frontShifts"],
              json::array({json{{"fromRung", 7}, {"toRung", 8}, {"rearShifts", 2}}}));
}

TEST(PatternCommand, TextNamesEachRungAndTheFrontShiftInTheLanguage) {
    struct Case {
        bool japanese;
        char separator;
        const char* title;
        std::vector<std::string> shiftRow;
    };
    const Case cases[] = {
        {false, ',', "Shift pattern", {"50×19", "50", "19", "2,63", "16,1",
                                       "34→50, rear 2 sprockets easier"}},
        {true, '.', "変速パターン", {"50×19", "50", "19", "2.63", "16.1", "34→50、リアを 2 段軽く"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Ran ran = RunCommand(GearCommand::Table, {COMPACT_TWELVE, "--pattern"}, c.japanese,
                                   c.separator);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const auto rows = Cells(ran.out);
        // The title, the headings and fifteen rungs.
        ASSERT_EQ(rows.size(), 17u) << ran.out;
        EXPECT_EQ(rows[0], std::vector<std::string>{c.title});
        // The first rung has no step and no front shift: its empty cells vanish.
        EXPECT_EQ(rows[2].size(), 4u) << ran.out;
        EXPECT_EQ(rows[10], c.shiftRow);
        // A rung reached by a rear shift: 50 × 17, 2.94, 19/17 − 1 = 11.8 %.
        EXPECT_EQ(rows[11].size(), 5u);
    }
}

TEST(PatternCommand, DelimitedKeepsThePointAndTheEmptyCells) {
    const Ran ran = RunCommand(GearCommand::Table, {COMPACT_TWELVE, "--pattern", "--format", "tsv"},
                               false, ',');
    ASSERT_EQ(ran.status, 0) << ran.err;
    std::istringstream in(ran.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[1], "34\t34\t1.00\t\t\r");
    EXPECT_EQ(lines[9], "50\t19\t2.63\t16.1\t34→50, rear 2 sprockets easier\r");
}

// One ring, a hub and two sprockets (34 rides only 12, 50 only 11, and
// from 34 × 12 no larger sprocket is left) have no pattern: status 2,
// nothing on standard output, one line saying why.
TEST(PatternCommand, RefusedForASetupWithoutAFrontShift) {
    struct Case {
        std::vector<const char*> words;
        bool japanese;
        const char* line;
    };
    const Case cases[] = {
        {{"--rings", "40", "--sprockets", "11-13-15-17-19-21-24-28-32-36-42", "--pattern"},
         false,
         "velra table: --pattern: A shift pattern is given only for a derailleur set-up with 2 or "
         "3 chainrings; this set-up has one chainring\n"},
        {{"--rings", "40", "--sprockets", "11-13-15-17-19-21-24-28-32-36-42", "--pattern"},
         true,
         "velra table: --pattern: 変速パターンは、チェーンリングが2枚か3枚の外装変速の設定にだけ"
         "あります。この設定はチェーンリングが1枚です\n"},
        {{"--rings", "50", "--sprockets", "20", "--hub", "3s 0.750~1.333", "--pattern"},
         false,
         "velra table: --pattern: A shift pattern is given only for a derailleur set-up with 2 or "
         "3 chainrings; this set-up has an internal-gear hub\n"},
        {{"--rings", "50-34", "--sprockets", "11-12", "--pattern", "--format", "json"},
         false,
         "velra table: --pattern: No front shift between adjacent chainrings reaches a harder "
         "gear with the rear at most two sprockets easier (cross-chained gears are not ridden)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Ran ran = RunCommand(GearCommand::Table, c.words, c.japanese);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, c.line);
    }
}

}  // namespace
}  // namespace velra::app
