// The answers of `table` and `fit`, each figure worked by hand (the working
// is in the comments), and each command's help.
#include "tests/app/commands/run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velra::app {
namespace {

using command_testing::Ran;
using command_testing::RunCommand;
using nlohmann::json;

json Answer(const Ran& ran) {
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    return json::parse(ran.out);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// 47 × 17 at the defaults: circumference 2096 mm, crank 170 mm, 90 rpm,
// 30 km/h.
//   ratio 47/17 = 2.76470 → 2.76
//   wheel 2096/π = 667.18 mm = 26.2671 in; × 2.76470 = 72.621 in → 72.6
//   development 2.096 × 2.76470 = 5.79482 m → 5.79
//   gain ratio (2096/2π = 333.59 mm) / 170 = 1.96229; × 2.76470 = 5.42516 → 5.43
//   speed 5.79482 m × 90 /min × 60 /h = 31.292 km/h → 31.3
//   cadence 30000 m/h ÷ 60 = 500 m/min ÷ 5.79482 = 86.284 rpm → 86.3
TEST(TableCommand, OneGearAsJsonEveryFigureADecimalString) {
    const json answer = Answer(
        RunCommand(GearCommand::Table, {"--rings", "47", "--sprockets", "17", "--format", "json"}));
    EXPECT_EQ(answer["setup"]["chainrings"], json::array({47}));
    EXPECT_EQ(answer["setup"]["circumferenceMm"], 2096);
    ASSERT_EQ(answer["rows"].size(), 1u);
    const json& row = answer["rows"][0];
    EXPECT_EQ(row["chainring"], 47);
    EXPECT_EQ(row["sprocket"], 17);
    EXPECT_EQ(row["ratio"], "2.76");
    EXPECT_EQ(row["gearInches"], "72.6");
    EXPECT_EQ(row["developmentM"], "5.79");
    EXPECT_EQ(row["gainRatio"], "5.43");
    EXPECT_EQ(row["speed"], "31.3");
    EXPECT_EQ(row["cadenceRpm"], "86.3");
    EXPECT_TRUE(row["stepPercent"].is_null());
    EXPECT_EQ(answer["summary"]["rangePercent"], "100");
    EXPECT_EQ(answer["summary"]["distinctGears"], "1");
}

// A typed crank, cadence and speed in mph:
//   gain ratio 333.59 / 172.5 = 1.93386; × 2.76470 = 5.3466 → 5.35
//   speed 5.79482 m × 100 × 60 = 34.769 km/h ÷ 1.609344 = 21.604 mph → 21.6
//   cadence 20 mph = 32186.88 m/h ÷ 60 = 536.448 m/min ÷ 5.79482 = 92.573 → 92.6
TEST(TableCommand, TypedValuesReplaceTheDefaults) {
    const json answer = Answer(RunCommand(
        GearCommand::Table, {"--rings", "47", "--sprockets", "17", "--crank", "172.5", "--cadence",
                             "100", "--speed", "20", "--unit", "mph", "--format", "json"}));
    EXPECT_EQ(answer["setup"]["crankTenthMm"], 1725);
    EXPECT_EQ(answer["setup"]["unit"], "mph");
    const json& row = answer["rows"][0];
    EXPECT_EQ(row["gainRatio"], "5.35");
    EXPECT_EQ(row["speed"], "21.6");
    EXPECT_EQ(row["cadenceRpm"], "92.6");
}

// 50-34 with 11-12-13-14-15-17-19-21-24-27-30-34 on a 28-622 tyre:
//   circumference round(π × (622 + 2 × 28)) = round(2130.04) = 2130 mm,
//   wheel 2130/π = 678.00 mm = 26.693 in
//   lowest 34/34 = 1: 26.7 in; 2.130 m × 90 × 60 = 11.502 km/h → 11.5
//   highest 50/11 = 4.54545: 121.33 in → 121.3; 9.6818 m × 5400 = 52.28 → 52.3
//   range 4.54545 / 1 = 455 %; largest step 24/21 = 1.142857 → 14.3 %
//   24 gears
TEST(TableCommand, CompactDoubleWithATyreSummary) {
    const json answer =
        Answer(RunCommand(GearCommand::Table,
                          {"--rings", "50-34", "--sprockets", "11-12-13-14-15-17-19-21-24-27-30-34",
                           "--tyre", "28-622", "--format", "json"}));
    EXPECT_EQ(answer["setup"]["tyre"], "28-622");
    EXPECT_EQ(answer["setup"]["circumferenceMm"], 2130);
    // The size by its trade name is the same size.
    EXPECT_EQ(Answer(RunCommand(GearCommand::Table, {"--rings", "50-34", "--sprockets",
                                                     "11-12-13-14-15-17-19-21-24-27-30-34",
                                                     "--tyre", "700x28C", "--format", "json"})),
              answer);
    EXPECT_EQ(answer["rows"].size(), 24u);
    const json& summary = answer["summary"];
    EXPECT_EQ(summary["lowestGearInches"], "26.7");
    EXPECT_EQ(summary["highestGearInches"], "121.3");
    EXPECT_EQ(summary["lowestSpeed"], "11.5");
    EXPECT_EQ(summary["highestSpeed"], "52.3");
    EXPECT_EQ(summary["rangePercent"], "455");
    EXPECT_EQ(summary["largestStepPercent"], "14.3");
    // 24 gears; two pairs lie within the near-duplicate band of 2 %:
    // 34/14 ÷ 50/21 = 714/700 = 1.02 (its very edge) and 50/19 ÷ 34/13 =
    // 650/646 = 1.006; every other neighbour is 2.9 % or more apart: 22.
    EXPECT_EQ(summary["distinctGears"], "22");
}

// The 3-speed hub 0.750, 1.000, 1.333 with 50 × 20 (2.5):
//   2.5 × 0.750 = 1.875 → 49.25 in → 49.3; 2.5 → 65.67 → 65.7;
//   2.5 × 1.333 = 3.3325 → 87.535 → 87.5
TEST(TableCommand, AHubByItsLabelTypedWithATilde) {
    const json answer =
        Answer(RunCommand(GearCommand::Table, {"--rings", "50", "--sprockets", "20", "--hub",
                                               "3s 0.750~1.333", "--format", "json"}));
    EXPECT_EQ(answer["setup"]["hubRatioMilli"], json::array({750, 1000, 1333}));
    ASSERT_EQ(answer["rows"].size(), 3u);
    const char* const inches[] = {"49.3", "65.7", "87.5"};
    for (int gear = 0; gear < 3; ++gear) {
        EXPECT_EQ(answer["rows"][static_cast<std::size_t>(gear)]["hubGear"], gear + 1);
        EXPECT_EQ(answer["rows"][static_cast<std::size_t>(gear)]["gearInches"], inches[gear]);
    }
}

TEST(TableCommand, TextShowsTheLocalesMarkAndTheSummary) {
    const Ran ran =
        RunCommand(GearCommand::Table, {"--rings", "47", "--sprockets", "17"}, false, ',');
    ASSERT_EQ(ran.status, 0) << ran.err;
    const auto lines = Lines(ran.out);
    ASSERT_EQ(lines.size(), 4u);  // headings, the gear, a blank line, the summary
    EXPECT_EQ(Words(lines[1]), (std::vector<std::string>{"47×17", "47", "17", "2,76", "72,6",
                                                         "5,79", "5,43", "31,3", "86,3"}));
    EXPECT_EQ(lines[2], "");
    EXPECT_NE(lines[3].find("72,6 in"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("31,3 km/h"), std::string::npos) << lines[3];
}

TEST(TableCommand, TextInJapaneseHasTheWindowsJapaneseHeadings) {
    const Ran ran = RunCommand(GearCommand::Table, {"--rings", "47", "--sprockets", "17"}, true);
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("ギア比"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("2.76"), std::string::npos) << ran.out;
}

// "--sprockets 11-34" is two sprockets: the table has two gears per ring,
// and standard error says so, with the step (23 ÷ 11 = 209 %) and the
// catalogue's cassettes of 11 to 34, in the command's language and in every
// format. Sprockets a rider may mean say nothing.
TEST(TableCommand, TwoSprocketsFarApartAreSaidToBeTwo) {
    for (const char* format : {"text", "json", "csv"}) {
        SCOPED_TRACE(format);
        const Ran en = RunCommand(GearCommand::Table,
                                  {"--rings", "50", "--sprockets", "11-34", "--format", format});
        ASSERT_EQ(en.status, 0) << en.err;
        EXPECT_EQ(
            en.err.rfind("Read as two sprockets, 11 T and 34 T (a 209 % step). The catalogue's "
                         "cassettes of 11–34: ",
                         0),
            0u)
            << en.err;
        EXPECT_NE(en.err.find("9s 11–34"), std::string::npos) << en.err;
        EXPECT_EQ(en.err.back(), '\n');
    }
    const Ran ja = RunCommand(GearCommand::Table, {"--rings", "50", "--sprockets", "11-34"}, true);
    EXPECT_EQ(ja.err.rfind(
                  "11 T と 34 T の 2 枚のスプロケットとして計算しています（ステップ 209 %）。", 0),
              0u)
        << ja.err;
    const Ran close = RunCommand(GearCommand::Table, {"--rings", "50", "--sprockets", "16-18"});
    ASSERT_EQ(close.status, 0) << close.err;
    EXPECT_EQ(close.err, "");
}

TEST(TableCommand, DelimitedAsTheWindowExportsWithAPointWhateverTheLocale) {
    const Ran tsv = RunCommand(
        GearCommand::Table, {"--rings", "47", "--sprockets", "17", "--format", "tsv"}, false, ',');
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const auto lines = Lines(tsv.out);
    ASSERT_EQ(lines.size(), 2u);
    // Nine figure columns and the marks; no step for the only gear, no mark.
    EXPECT_EQ(lines[1], "47\t17\t2.76\t72.6\t5.79\t5.43\t31.3\t86.3\t\t\r");
    const Ran csv = RunCommand(
        GearCommand::Table, {"--rings", "47", "--sprockets", "17", "--format", "csv"}, false, ',');
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.out.find("\r\n47,17,2.76,72.6,5.79,5.43,31.3,86.3,,\r\n"), std::string::npos)
        << csv.out;
}

// Chain lengths at a 410 mm chainstay, 4100/127 = 32.2835 pitches:
// pitch radius 1/(2 sin(π/N)): 47 → 7.4860, 17 → 2.7211; offset 4.7649;
// β = asin(4.7649/32.2835) = 0.14814; spans 2 × √(32.2835² − 4.7649²) = 63.860;
// on the wheels (47(π + 2β) + 17(π − 2β)) / 2π = 33.414; snug 97.274 links.
//   single speed: 98 links, snug when the centre grows by 0.726 links ÷
//            d(links)/d(centre) 1.978 = 0.367 pitches = 4.66 mm → 4.7
// As in the fit panel, one ring and one sprocket have no derailleur's chain
// by the wrap method or the formula.
// Skid patches 47 × 17: gcd 1, 17 patches; 47 odd, so 34 with either foot.
TEST(FitCommand, SingleSpeedChainAndSkidPatches) {
    const json answer =
        Answer(RunCommand(GearCommand::Fit, {"--rings", "47", "--sprockets", "17", "--chainstay",
                                             "410", "--format", "json"}));
    EXPECT_EQ(answer["chainstayMm"], "410");
    const json& chain = answer["chain"];
    EXPECT_FALSE(chain.contains("wrapLinks"));
    EXPECT_FALSE(chain.contains("formulaLinks"));
    EXPECT_EQ(chain["singleSpeedLinks"], "98");
    EXPECT_EQ(chain["axleMoveBackMm"], "4.7");
    EXPECT_EQ(answer["skidPatches"]["single"], "17");
    EXPECT_EQ(answer["skidPatches"]["ambidextrous"], "34");
    EXPECT_FALSE(answer.contains("derailleur"));
}

// Skid patches: sprocket ÷ gcd, doubled when ring ÷ gcd is odd.
TEST(FitCommand, SkidPatchesOfSeveralFixedGears) {
    struct Case {
        const char* ring;
        const char* sprocket;
        const char* single;
        const char* ambidextrous;
    };
    const Case cases[] = {
        {"48", "16", "1", "2"},    // gcd 16: 1; 48/16 = 3 odd
        {"44", "16", "4", "8"},    // gcd 4: 4; 11 odd
        {"48", "18", "3", "3"},    // gcd 6: 3; 8 even
        {"46", "17", "17", "17"},  // gcd 1: 17; 46 even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ring) + "×" + c.sprocket);
        const json answer =
            Answer(RunCommand(GearCommand::Fit, {"--rings", c.ring, "--sprockets", c.sprocket,
                                                 "--chainstay", "400", "--format", "json"}));
        EXPECT_EQ(answer["skidPatches"]["single"], c.single);
        EXPECT_EQ(answer["skidPatches"]["ambidextrous"], c.ambidextrous);
    }
}

// 50-34 with 11-34 needs (50 − 34) + (34 − 11) = 39 t of capacity: over a
// 38 t derailleur by 1; its 34 t sprocket over a 32 t limit by 2.
// Chain at 410 mm: formula 2 × (32.2835 + 84/4 + 1) = 108.567 → 110; wrap
// (50, 34) snug 106.77 + 2 = 108.77 → 110.
TEST(FitCommand, DerailleurCapacityAndLargestSprocketAgainstTheLimits) {
    const json answer = Answer(RunCommand(
        GearCommand::Fit,
        {"--rings", "50-34", "--sprockets", "11-12-13-14-15-17-19-21-24-27-30-34", "--chainstay",
         "410", "--derailleur-capacity", "38", "--derailleur-sprocket", "32", "--format", "json"}));
    const json& derailleur = answer["derailleur"];
    EXPECT_EQ(derailleur["capacityNeeded"], "39");
    EXPECT_EQ(derailleur["capacity"],
              (json{{"needed", "39"}, {"limit", "38"}, {"fits", false}, {"overBy", "1"}}));
    EXPECT_EQ(derailleur["largestSprocket"],
              (json{{"needed", "34"}, {"limit", "32"}, {"fits", false}, {"overBy", "2"}}));
    EXPECT_EQ(answer["chain"]["wrapLinks"], "110");
    EXPECT_EQ(answer["chain"]["formulaLinks"], "110");
    EXPECT_FALSE(answer["chain"].contains("singleSpeedLinks"));
    EXPECT_FALSE(answer.contains("skidPatches"));

    const Ran text = RunCommand(GearCommand::Fit,
                                {"--rings", "50-34", "--sprockets", "11-34", "--chainstay", "410",
                                 "--derailleur-capacity", "39", "--derailleur-sprocket", "34"});
    ASSERT_EQ(text.status, 0) << text.err;
    // A 39 t derailleur takes exactly 39 t.
    bool capacityFits = false;
    for (const std::string& line : Lines(text.out))
        if (line.rfind("Capacity ", 0) == 0)
            capacityFits =
                Words(line) == std::vector<std::string>{"Capacity", "39", "t", "39", "fits"};
    EXPECT_TRUE(capacityFits) << text.out;
}

// A hub has no rear derailleur and is no fixed gear: a chain, no skid
// patches, no capacity.
TEST(FitCommand, AHubHasAChainOnly) {
    const json answer =
        Answer(RunCommand(GearCommand::Fit, {"--rings", "47", "--sprockets", "17", "--hub", "1",
                                             "--chainstay", "410", "--format", "json"}));
    EXPECT_EQ(answer["chain"]["singleSpeedLinks"], "98");
    EXPECT_FALSE(answer["chain"].contains("wrapLinks"));
    EXPECT_FALSE(answer.contains("skidPatches"));
    EXPECT_FALSE(answer.contains("derailleur"));
}

TEST(SetupFile, SetupAIsReadAndOptionsBesideItReplaceItsValues) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.velragear"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "velra-gear-setups", "version": 2,
 "A": {"chainrings": [47], "sprockets": [17], "circumferenceMm": 2096, "crankTenthMm": 1700,
       "cadenceRpm": 90, "speedMilli": 30000, "unit": "km/h"}})");
    file.close();
    const std::string name = ui::ToUtf8(path);

    const json table = Answer(RunCommand(
        GearCommand::Table, {"--file", name.c_str(), "--cadence", "100", "--format", "json"}));
    EXPECT_EQ(table["setup"]["chainrings"], json::array({47}));
    EXPECT_EQ(table["setup"]["cadenceRpm"], 100);
    // 5.79482 m × 100 × 60 = 34.769 km/h → 34.8
    EXPECT_EQ(table["rows"][0]["speed"], "34.8");

    const json fit = Answer(RunCommand(
        GearCommand::Fit, {"--file", name.c_str(), "--chainstay", "410", "--format", "json"}));
    EXPECT_EQ(fit["skidPatches"]["single"], "17");
}

// A name that is not UTF-8 (Latin-1 "café") reaches the command as text
// with U+FFFD for the byte 0xE9; the file is found by its bytes.
TEST(SetupFile, ANameThatIsNotUtf8Opens) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = ui::ToUtf8(dir.path()) + "/caf\xE9.velragear";
    {
        std::ofstream file(path, std::ios::binary);
        file << R"({"format": "velra-gear-setups", "version": 1,
 "A": {"chainrings": [47], "sprockets": [17], "circumferenceMm": 2096, "crankTenthMm": 1700,
       "cadenceRpm": 90, "speedMilli": 30000, "unit": "km/h"}})";
    }
    const json table =
        Answer(RunCommand(GearCommand::Table, {"--file", path.c_str(), "--format", "json"}));
    EXPECT_EQ(table["setup"]["chainrings"], json::array({47}));
}

TEST(Help, EachCommandListsEveryOptionItTakes) {
    struct Case {
        GearCommand command;
        std::vector<const char*> options;
    };
    const Case cases[] = {
        {GearCommand::Table,
         {"--rings", "--sprockets", "--tyre", "--circumference", "--hub", "--crank", "--cadence",
          "--speed", "--unit", "--file", "--format"}},
        {GearCommand::Fit,
         {"--rings", "--chainstay", "--derailleur-capacity", "--derailleur-sprocket", "--file"}},
        {GearCommand::Find,
         {"--gradient",    "--power",         "--rider",  "--bicycle", "--min-cadence",
          "--top-speed",   "--top-cadence",   "--cda",    "--crr",     "--altitude",
          "--temperature", "--rings",         "--speeds", "--use",     "--max-step",
          "--tyre",        "--circumference", "--crank",  "--limit",   "--format"}},
    };
    for (const Case& c : cases) {
        const Ran help = RunCommand(c.command, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind("Usage: velra " + std::string(NameOf(c.command)), 0), 0u)
            << help.out;
        for (const char* option : c.options)
            EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos)
                << NameOf(c.command) << " " << option;
        // -h anywhere among other options.
        EXPECT_EQ(RunCommand(c.command, {"--format", "json", "-h"}).out, help.out);
        EXPECT_EQ(RunCommand(c.command, {"-h"}, true).out.rfind("使い方: velra", 0), 0u);
    }
}

// What find's help says of the options that do not narrow as the others
// do: the chainstay only adds the chain, the limit caps only the list that
// qualifies (the ten nearest are listed whatever it is), and the largest
// step as the find panel's field takes it.
TEST(Help, FindSaysWhatTheChainstayAndTheLimitDo) {
    struct Case {
        bool japanese;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false,
         {"  --max-step %                 the largest step accepted between neighbouring gears: "
          "Enter a largest step of 1 to 100 %, or leave it empty (not checked unless given)\n",
          "  --chainstay MM               chainstay, bottom-bracket centre to rear axle: Enter a "
          "chainstay length from 300 to 600 mm (only adds each drivetrain's chain length in "
          "links; it narrows nothing)\n",
          "  --limit N                    most qualifying drivetrains listed: accepted: 1 to 100 "
          "(default 10; when none qualifies, the 10 nearest are listed whatever the limit)\n"}},
        {true,
         {"  --max-step %                 隣り合うギアの差の上限: 最大ステップは1～100 %の範囲で"
          "入力するか、空欄にしてください (指定しなければ調べません)\n",
          "  --chainstay MM               チェーンステー長 (BB の中心から後輪の軸まで): チェーン"
          "ステー長は300～600 mmの範囲で入力してください (各ドライブトレインにチェーンのリンク数"
          "を加えるだけで、絞り込みには使いません)\n",
          "  --limit N                    表示する、条件を満たすドライブトレインの最大数: 指定で"
          "きる値: 1～100 (既定値 10。条件を満たすものがなければ、この値にかかわらず最も近い 10 "
          "通りを表示します)\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.japanese ? "Japanese" : "English");
        const Ran help = RunCommand(GearCommand::Find, {"--help"}, c.japanese);
        EXPECT_EQ(help.status, 0);
        for (const std::string& line : c.lines)
            EXPECT_NE(help.out.find(line), std::string::npos) << line << help.out;
    }
    // fit still needs the chainstay: it is what the chain is worked out for.
    EXPECT_NE(RunCommand(GearCommand::Fit, {"--help"})
                  .out.find("  --chainstay MM               chainstay, bottom-bracket centre to "
                            "rear axle: Enter a chainstay length from 300 to 600 mm (required "
                            "unless the --file set-up holds it)\n"),
              std::string::npos);
}

}  // namespace
}  // namespace velra::app
