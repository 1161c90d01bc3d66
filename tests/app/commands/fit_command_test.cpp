// `velra fit` shows what the window's fit panel shows for each kind of
// set-up, in every format and in both languages, and takes the chainstay and
// the derailleur a set-up file holds unless the command line gives its own.
// Every figure is worked by hand; the working is in the comments.
#include "tests/app/commands/run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace velra::app {
namespace {

using command_testing::Cells;
using command_testing::Ran;
using command_testing::RunCommand;
using nlohmann::json;
using Rows = std::vector<std::vector<std::string>>;

// Chains at a 410 mm chainstay, C = 4100/127 = 32.2835 pitches; a wheel of
// N teeth has the pitch radius 1/(2 sin(180°/N)) pitches, the chain's spans
// are tangent to both circles, d = r(large) − r(small), β = asin(d/C):
//   50 × 34: r 7.9630 and 5.4190, d 2.5440, β 0.07889; spans
//     2√(C² − d²) = 64.366; on the wheels 42 + 16β/π = 42.402; snug 106.77;
//     wrap 106.77 + 2 = 108.77 → even above: 110. Formula L = 2 × 410/25.4
//     + (50 + 34)/4 + 1 = 32.283 + 21 + 1 = 54.283 in → 108.57 links → 110.
//     Capacity (50 − 34) + (34 − 11) = 39 t.
//   47 × 17: r 7.4860 and 2.7211, d 4.7649, β 0.14814; spans 63.860; on the
//     wheels 32 + 30β/π = 33.415; snug 97.274 → the shortest even chain 98;
//     it sits snug when the centres grow by (98 − 97.274) ÷ 2cos β (1.978)
//     = 0.367 pitches = 4.66 mm → 4.7 mm. Skid patches: gcd(47, 17) = 1,
//     17 patches; 47 is odd, so 34 with either foot forward.
constexpr const char* kCompact[] = {
    "--rings", "50-34", "--sprockets", "11-12-13-14-15-17-19-21-24-27-30-34", "--chainstay", "410"};

std::vector<const char*> With(std::vector<const char*> words,
                              std::initializer_list<const char*> more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

std::vector<const char*> Compact(std::initializer_list<const char*> more) {
    return With({std::begin(kCompact), std::end(kCompact)}, more);
}

std::vector<const char*> Fixed(std::initializer_list<const char*> more) {
    return With({"--rings", "47", "--sprockets", "17", "--chainstay", "410"}, more);
}

struct TextCase {
    const char* name;
    std::vector<const char*> words;
    bool japanese;
    char separator;
    Rows rows;  // headings first
};

const Rows kEnglishHeadings{{"Item", "Value", "Limit", "Result"}};
const Rows kJapaneseHeadings{{"項目", "値", "上限", "判定"}};

Rows Headed(const Rows& headings, const Rows& rows) {
    Rows all = headings;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

// The rows are named as the fit panel names its figures and judged in its
// words; the axle's move and the patches with either foot forward, which the
// panel writes inside another line, have rows of their own.
std::vector<TextCase> TextCases() {
    return {
        // A derailleur drivetrain: both chains and the capacity, 39 t against
        // a 38 t derailleur (over by 1), its 34 t sprocket against 34 t.
        {"derailleur, English",
         Compact({"--derailleur-capacity", "38", "--derailleur-sprocket", "34"}), false, '.',
         Headed(kEnglishHeadings, {{"Chain (wrap)", "110", "links"},
                                   {"Chain (formula)", "110", "links"},
                                   {"Capacity", "39", "t", "38", "over by 1 t"},
                                   {"Largest sprocket", "34", "t", "34", "fits"}})},
        {"derailleur, Japanese",
         Compact({"--derailleur-capacity", "38", "--derailleur-sprocket", "34"}), true, '.',
         Headed(kJapaneseHeadings, {{"チェーン（巻き付け法）", "110", "リンク"},
                                    {"チェーン（公式）", "110", "リンク"},
                                    {"キャパシティ", "39", "T", "38", "1 T 超過"},
                                    {"最大スプロケット", "34", "T", "34", "収まる"}})},
        // Without a derailleur the capacity stands alone, as the panel's
        // "capacity needed" line.
        {"derailleur without limits, English", Compact({}), false, '.',
         Headed(kEnglishHeadings, {{"Chain (wrap)", "110", "links"},
                                   {"Chain (formula)", "110", "links"},
                                   {"Capacity needed", "39", "t"}})},
        {"derailleur without limits, Japanese", Compact({}), true, '.',
         Headed(kJapaneseHeadings, {{"チェーン（巻き付け法）", "110", "リンク"},
                                    {"チェーン（公式）", "110", "リンク"},
                                    {"必要なキャパシティ", "39", "T"}})},
        // A fixed gear: the shortest chain with the axle's move and the skid
        // patches; no wrap, no formula, no capacity.
        {"fixed gear, English with a comma", Fixed({}), false, ',',
         Headed(kEnglishHeadings, {{"Shortest chain", "98", "links"},
                                   {"Axle further back", "4,7", "mm"},
                                   {"Skid patches", "17"},
                                   {"Skidding with either foot forward", "34"}})},
        {"fixed gear, Japanese", Fixed({}), true, '.',
         Headed(kJapaneseHeadings, {{"最短のチェーン", "98", "リンク"},
                                    {"後ろ軸を後ろへ", "4.7", "mm"},
                                    {"スキッドパッチ", "17"},
                                    {"左右どちらの足でも", "34"}})},
        // 48 × 16 at 405 mm, C = 4050/127 = 31.8898: r 7.6449 and 2.5629,
        // d 5.0820, β 0.16005; spans 62.964, on the wheels 32 + 32β/π =
        // 33.630; snug 96.595 → 98 links, snug when the centres grow by
        // about 1.405 ÷ 2cos β (1.9744) = 0.7116 pitches = 9.04 mm → 9.0,
        // written "9" as the panel writes it. gcd(48, 16) = 16: one patch;
        // 48 ÷ 16 = 3 is odd, so two with either foot forward.
        {"a whole millimetre, English",
         {"--rings", "48", "--sprockets", "16", "--chainstay", "405"},
         false,
         '.',
         Headed(kEnglishHeadings, {{"Shortest chain", "98", "links"},
                                   {"Axle further back", "9", "mm"},
                                   {"Skid patches", "1"},
                                   {"Skidding with either foot forward", "2"}})},
        // A hub freewheels: the chain alone.
        {"hub, Japanese", Fixed({"--hub", "1"}), true, '.',
         Headed(kJapaneseHeadings,
                {{"最短のチェーン", "98", "リンク"}, {"後ろ軸を後ろへ", "4.7", "mm"}})},
    };
}

TEST(FitCommandText, EachKindOfSetUpShowsWhatTheFitPanelShows) {
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(c.name);
        const Ran ran = RunCommand(GearCommand::Fit, c.words, c.japanese, c.separator);
        ASSERT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(Cells(ran.out), c.rows) << ran.out;
    }
}

struct DelimitedCase {
    const char* name;
    std::vector<const char*> words;
    bool japanese;
    std::string out;
};

std::vector<DelimitedCase> DelimitedCases() {
    return {
        {"derailleur as tsv, a point under a comma locale",
         Compact({"--derailleur-capacity", "41", "--derailleur-sprocket", "32", "--format", "tsv"}),
         false,
         "Item\tValue\t\tLimit\tResult\r\n"
         "Chain (wrap)\t110\tlinks\t\t\r\n"
         "Chain (formula)\t110\tlinks\t\t\r\n"
         "Capacity\t39\tt\t41\tfits\r\n"
         "Largest sprocket\t34\tt\t32\tover by 2 t\r\n"},
        {"derailleur as csv", Compact({"--format", "csv"}), false,
         "\xEF\xBB\xBF"
         "Item,Value,,Limit,Result\r\n"
         "Chain (wrap),110,links,,\r\n"
         "Chain (formula),110,links,,\r\n"
         "Capacity needed,39,t,,\r\n"},
        {"derailleur as csv in Japanese, over its limits",
         Compact({"--derailleur-capacity", "38", "--derailleur-sprocket", "32", "--format", "csv"}),
         true,
         "\xEF\xBB\xBF"
         "項目,値,,上限,判定\r\n"
         "チェーン（巻き付け法）,110,リンク,,\r\n"
         "チェーン（公式）,110,リンク,,\r\n"
         "キャパシティ,39,T,38,1 T 超過\r\n"
         "最大スプロケット,34,T,32,2 T 超過\r\n"},
        {"fixed gear as tsv, a point under a comma locale", Fixed({"--format", "tsv"}), false,
         "Item\tValue\t\tLimit\tResult\r\n"
         "Shortest chain\t98\tlinks\t\t\r\n"
         "Axle further back\t4.7\tmm\t\t\r\n"
         "Skid patches\t17\t\t\t\r\n"
         "Skidding with either foot forward\t34\t\t\t\r\n"},
        {"fixed gear as csv in Japanese", Fixed({"--format", "csv"}), true,
         "\xEF\xBB\xBF"
         "項目,値,,上限,判定\r\n"
         "最短のチェーン,98,リンク,,\r\n"
         "後ろ軸を後ろへ,4.7,mm,,\r\n"
         "スキッドパッチ,17,,,\r\n"
         "左右どちらの足でも,34,,,\r\n"},
        {"hub as tsv in Japanese", Fixed({"--hub", "1", "--format", "tsv"}), true,
         "項目\t値\t\t上限\t判定\r\n"
         "最短のチェーン\t98\tリンク\t\t\r\n"
         "後ろ軸を後ろへ\t4.7\tmm\t\t\r\n"},
    };
}

TEST(FitCommandDelimited, RowsOfEachKindOfSetUpWithAPointWhateverTheLocale) {
    for (const DelimitedCase& c : DelimitedCases()) {
        SCOPED_TRACE(c.name);
        const Ran ran = RunCommand(GearCommand::Fit, c.words, c.japanese, ',');
        ASSERT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, c.out);
    }
}

// The json keeps only the figures of the set-up's kind.
TEST(FitCommandJson, OnlyTheFiguresOfTheSetUpsKind) {
    const Ran fixed = RunCommand(GearCommand::Fit, Fixed({"--format", "json"}));
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(json::parse(fixed.out)["chain"],
              (json{{"singleSpeedLinks", "98"}, {"axleMoveBackMm", "4.7"}}));
    const Ran compact = RunCommand(GearCommand::Fit, Compact({"--format", "json"}));
    ASSERT_EQ(compact.status, 0) << compact.err;
    const json answer = json::parse(compact.out);
    EXPECT_EQ(answer["chain"], (json{{"wrapLinks", "110"}, {"formulaLinks", "110"}}));
    EXPECT_EQ(answer["derailleur"], (json{{"capacityNeeded", "39"}}));
    EXPECT_EQ(answer["setup"]["fit"], (json{{"chainstayTenthMm", 4100}}));
}

// A set-up file of version 4 whose set-up A is 52-36 × 12-13-14-15-17-19-21-
// 23 with `fit`, and one of version 2 without it.
class FitFromFile : public ::testing::Test {
  protected:
    std::string Write(const char* name, const std::string& fit, int version = 4) {
        const QString path = dir_.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            ("{\"format\": \"velra-gear-setups\", \"version\": " + std::to_string(version) +
             R"(, "A": {"chainrings": [52, 36], "sprockets": [12, 13, 14, 15, 17, 19, 21, 23],
 "circumferenceMm": 2096, "crankTenthMm": 1700, "cadenceRpm": 90, "speedMilli": 30000,
 "unit": "km/h")" +
             (fit.empty() ? std::string() : ", \"fit\": " + fit) + "}}")
                .c_str());
        return ui::ToUtf8(path);
    }

    QTemporaryDir dir_;
};

// Not const where it is used: a missing key then reads as null and fails the
// comparison instead of stopping the run.
json FitAnswer(std::vector<const char*> words) {
    words.insert(words.end(), {"--format", "json"});
    const Ran ran = RunCommand(GearCommand::Fit, words);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    return ran.status == 0 ? json::parse(ran.out) : json::object();
}

json Check(int needed, int limit) {
    return {{"needed", std::to_string(needed)},
            {"limit", std::to_string(limit)},
            {"fits", needed <= limit},
            {"overBy", std::to_string(needed <= limit ? 0 : needed - limit)}};
}

// 52-36 × 12–23 needs (52 − 36) + (23 − 12) = 27 t, a front difference of
// 16 t and a 23 t sprocket. The class 7-8s-road-2x-short-cap28 allows 28 t,
// a sprocket of 26 t (the lower end of "26–28") and a difference of 14 t.
// Chains round 52 × 23: r 8.2812 and 3.6720 pitches, d 4.6092;
//   at 405 mm, C = 31.8898: β = asin(d/C) = 0.14505; spans 2√(C² − d²) =
//     63.110; on the wheels 37.5 + 29β/π = 38.839; snug 101.949; wrap
//     103.95 → 104. Formula 2 × 405/25.4 + 75/4 + 1 = 31.890 + 18.75 + 1 =
//     51.640 in → 103.28 → 104.
//   at 410 mm, C = 32.2835: β = 0.14327; spans 63.906; on the wheels 38.822;
//     snug 102.728; wrap 104.73 → 106. Formula 32.283 + 19.75 = 52.033 in →
//     104.07 → 106.
TEST_F(FitFromFile, TheFilesChainstayAndDerailleurClassAreUsed) {
    const std::string name =
        Write("class.velragear",
              R"({"chainstayTenthMm": 4050, "derailleurClass": "7-8s-road-2x-short-cap28"})");
    json answer = FitAnswer({"--file", name.c_str()});
    EXPECT_EQ(answer["chainstayMm"], "405");
    EXPECT_EQ(answer["chain"], (json{{"wrapLinks", "104"}, {"formulaLinks", "104"}}));
    EXPECT_EQ(answer["derailleur"], (json{{"capacityNeeded", "27"},
                                          {"capacity", Check(27, 28)},
                                          {"largestSprocket", Check(23, 26)},
                                          {"frontDifference", Check(16, 14)}}));
    EXPECT_EQ(answer["setup"]["fit"],
              (json{{"chainstayTenthMm", 4050}, {"derailleurClass", "7-8s-road-2x-short-cap28"}}));

    // The front difference in text, as the panel shows a class's third limit.
    const Ran text = RunCommand(GearCommand::Fit, {"--file", name.c_str()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(Cells(text.out).back(),
              (std::vector<std::string>{"Front difference", "16", "t", "14", "over by 2 t"}))
        << text.out;
}

TEST_F(FitFromFile, OptionsOnTheCommandLineReplaceTheFilesValues) {
    const std::string name =
        Write("class.velragear",
              R"({"chainstayTenthMm": 4050, "derailleurClass": "7-8s-road-2x-short-cap28"})");
    // The chainstay alone: the class still checks.
    json longer = FitAnswer({"--file", name.c_str(), "--chainstay", "410"});
    EXPECT_EQ(longer["chainstayMm"], "410");
    EXPECT_EQ(longer["chain"], (json{{"wrapLinks", "106"}, {"formulaLinks", "106"}}));
    EXPECT_EQ(longer["derailleur"]["frontDifference"], Check(16, 14));
    // A typed derailleur in place of the class: its two figures, no front
    // difference.
    json typed = FitAnswer(
        {"--file", name.c_str(), "--derailleur-capacity", "30", "--derailleur-sprocket", "21"});
    EXPECT_EQ(typed["chainstayMm"], "405");
    EXPECT_EQ(typed["derailleur"], (json{{"capacityNeeded", "27"},
                                         {"capacity", Check(27, 30)},
                                         {"largestSprocket", Check(23, 21)}}));
    EXPECT_EQ(typed["setup"]["fit"], (json{{"chainstayTenthMm", 4050},
                                           {"derailleurLargestSprocket", 21},
                                           {"derailleurCapacity", 30}}));
}

// A typed derailleur in the file keeps the figure the command line leaves.
TEST_F(FitFromFile, OneFigureReplacesThatOfTheFilesTypedDerailleur) {
    const std::string name = Write(
        "typed.velragear",
        R"({"chainstayTenthMm": 4050, "derailleurLargestSprocket": 28, "derailleurCapacity": 30})");
    json filed = FitAnswer({"--file", name.c_str()});
    EXPECT_EQ(filed["derailleur"]["capacity"], Check(27, 30));
    EXPECT_EQ(filed["derailleur"]["largestSprocket"], Check(23, 28));
    json capacity = FitAnswer({"--file", name.c_str(), "--derailleur-capacity", "25"});
    EXPECT_EQ(capacity["derailleur"]["capacity"], Check(27, 25));
    EXPECT_EQ(capacity["derailleur"]["largestSprocket"], Check(23, 28));
    json sprocket = FitAnswer({"--file", name.c_str(), "--derailleur-sprocket", "22"});
    EXPECT_EQ(sprocket["derailleur"]["capacity"], Check(27, 30));
    EXPECT_EQ(sprocket["derailleur"]["largestSprocket"], Check(23, 22));
}

// Without a chainstay in the file or on the command line the option is
// missing, as it is without a file; a single derailleur figure needs the
// other unless the file holds a typed derailleur.
TEST_F(FitFromFile, WhatNeitherTheFileNorTheCommandLineGivesIsRefused) {
    struct Case {
        const char* name;
        std::string fit;
        int version;
        std::vector<const char*> more;
        std::string err;
    };
    const std::vector<Case> cases{
        {"a file without fit",
         "",
         2,
         {},
         "velra fit: option '--chainstay' is missing: Enter a chainstay length from 300 to 600 "
         "mm\n"},
        {"a set-up without fit",
         "",
         4,
         {},
         "velra fit: option '--chainstay' is missing: Enter a chainstay length from 300 to 600 "
         "mm\n"},
        {"a class and one figure",
         R"({"chainstayTenthMm": 4050, "derailleurClass": "7-8s-road-2x-short-cap28"})",
         4,
         {"--derailleur-sprocket", "30"},
         "velra fit: --derailleur-sprocket '30': give --derailleur-capacity with it, since a "
         "derailleur is rated by both figures (unless the --file set-up holds a typed "
         "derailleur): Enter a capacity of 0 to 121 teeth\n"},
        {"no derailleur and one figure",
         R"({"chainstayTenthMm": 4050})",
         4,
         {"--derailleur-capacity", "30"},
         "velra fit: --derailleur-capacity '30': give --derailleur-sprocket with it, since a "
         "derailleur is rated by both figures (unless the --file set-up holds a typed "
         "derailleur): Enter a largest sprocket of 9 to 60 teeth\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Write("refused.velragear", c.fit, c.version);
        std::vector<const char*> words{"--file", name.c_str()};
        words.insert(words.end(), c.more.begin(), c.more.end());
        const Ran refused = RunCommand(GearCommand::Fit, words);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, c.err);
    }
}

}  // namespace
}  // namespace velra::app
