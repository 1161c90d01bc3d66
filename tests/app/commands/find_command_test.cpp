// `velra find` against the finder's brute-force reference, written for the
// tests on their own (tests/core/gear/find_reference): the same drivetrains
// in the same order with the same figures, each with its chainrings and
// sprockets as arrays of teeth.
#include "core/gear/catalogue/derailleurs.h"
#include "tests/app/commands/run.h"
#include "tests/core/gear/find_reference.h"
#include "ui/gear/texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace velra::app {
namespace {

using command_testing::Cells;
using command_testing::Ran;
using command_testing::RunCommand;
using nlohmann::json;

// A figure in tenths as the answer writes it: "70.3", "-0.4".
std::string Tenths(std::int64_t tenths) {
    const std::string sign = tenths < 0 ? "-" : "";
    const std::int64_t size = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

struct FindCase {
    const char* name;
    std::vector<const char*> words;
    gear::FindInputs inputs;
};

// What the words say, written out for the reference.
gear::FindInputs Climb(double gradient, double power, double rider, double bicycle) {
    gear::FindInputs in;
    in.climb.gradientPercent = gradient;
    in.climb.powerW = power;
    in.climb.riderMassKg = rider;
    in.climb.bikeMassKg = bicycle;
    in.lowestCadenceRpm = 70;
    in.topSpeedMilli = 55000;
    in.topCadenceRpm = 110;
    return in;
}

std::vector<FindCase> Cases() {
    FindCase road{
        "road climb",
        {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9", "--min-cadence",
         "70", "--top-speed", "55", "--top-cadence", "110", "--format", "json"},
        Climb(8, 250, 75, 9)};
    FindCase oneByStepped{
        "1× with a 5 % step, none qualifies",
        {"--gradient",    "8",  "--power",     "250", "--rider",       "75",  "--bicycle", "9",
         "--min-cadence", "70", "--top-speed", "55",  "--top-cadence", "110", "--rings",   "1",
         "--max-step",    "5",  "--format",    "json"},
        Climb(8, 250, 75, 9)};
    oneByStepped.inputs.rings = 1;
    oneByStepped.inputs.maxStepTenthPercent = 50;
    FindCase gravel{"gravel, 11 speeds, a 40 t derailleur, a 700x40 tyre, 3 listed",
                    {"--gradient",
                     "10",
                     "--power",
                     "200",
                     "--rider",
                     "80",
                     "--bicycle",
                     "10.5",
                     "--min-cadence",
                     "65",
                     "--top-speed",
                     "45",
                     "--top-cadence",
                     "100",
                     "--use",
                     "gravel",
                     "--speeds",
                     "11",
                     "--derailleur-capacity",
                     "40",
                     "--tyre",
                     "40-622",
                     "--crank",
                     "172.5",
                     "--chainstay",
                     "425",
                     "--limit",
                     "3",
                     "--format",
                     "json"},
                    Climb(10, 200, 80, 10.5)};
    gravel.inputs.lowestCadenceRpm = 65;
    gravel.inputs.topSpeedMilli = 45000;
    gravel.inputs.topCadenceRpm = 100;
    gravel.inputs.use = gear::Use::Gravel;
    gravel.inputs.speeds = 11;
    gravel.inputs.derailleur = gear::DerailleurLimits{.capacity = 40};
    // round(π × (622 + 80)) = round(2205.4) = 2205
    gravel.inputs.circumferenceMm = 2205;
    gravel.inputs.crankTenthMm = 1725;
    gravel.inputs.chainstayTenthMm = 4250;
    gravel.inputs.limit = 3;
    // An empty largest step accepts every step, as the find panel's empty
    // field does.
    FindCase anyStep{
        "an empty largest step, 2 listed",
        {"--gradient",    "8",  "--power",     "250", "--rider",       "75",  "--bicycle",  "9",
         "--min-cadence", "70", "--top-speed", "55",  "--top-cadence", "110", "--max-step", "",
         "--limit",       "2",  "--format",    "json"},
        Climb(8, 250, 75, 9)};
    anyStep.inputs.limit = 2;
    // One ring with the second-generation 12-speed mountain-bike class
    // (50–52 T, 42 T), and the combinations it does not take listed too.
    FindCase mtbClass{"a 12-speed mountain-bike class, any combination",
                      {"--gradient",
                       "10",
                       "--power",
                       "220",
                       "--rider",
                       "75",
                       "--bicycle",
                       "12",
                       "--min-cadence",
                       "70",
                       "--top-speed",
                       "40",
                       "--top-cadence",
                       "100",
                       "--rings",
                       "1",
                       "--speeds",
                       "12",
                       "--derailleur",
                       "12s-mtb-1x-long-later-cap42",
                       "--any-combination",
                       "--limit",
                       "30",
                       "--format",
                       "json"},
                      Climb(10, 220, 75, 12)};
    mtbClass.inputs.topSpeedMilli = 40000;
    mtbClass.inputs.topCadenceRpm = 100;
    mtbClass.inputs.rings = 1;
    mtbClass.inputs.speeds = 12;
    mtbClass.inputs.derailleurClass = 31;
    mtbClass.inputs.anyCombination = true;
    mtbClass.inputs.limit = 30;
    return {road, oneByStepped, gravel, anyStep, mtbClass};
}

// The limit caps the list of those that qualify; when none does, the ten
// nearest are listed whatever it is, as the help says.
TEST(FindCommand, TheLimitCapsOnlyTheQualifying) {
    const Ran ran = RunCommand(
        GearCommand::Find,
        {"--gradient",    "8",  "--power",     "250", "--rider",       "75",  "--bicycle", "9",
         "--min-cadence", "70", "--top-speed", "55",  "--top-cadence", "110", "--rings",   "1",
         "--max-step",    "5",  "--limit",     "3",   "--format",      "json"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const json answer = json::parse(ran.out);
    EXPECT_EQ(answer["qualifying"], "0");
    EXPECT_TRUE(answer["nearest"]);
    EXPECT_EQ(answer["drivetrains"].size(), 10u);
}

// The class a derailleur drivetrain names by its key, or what no class
// covers, as the reference finds them; a hub names neither.
void ExpectClassAsTheReference(const json& found, const gear::reference::RefJudged& r) {
    if (!r.drive.hub.empty()) {
        EXPECT_FALSE(found.contains("derailleurClass"));
        EXPECT_FALSE(found.contains("uncovered"));
        return;
    }
    const json key =
        r.taking.index
            ? json(gear::DerailleurClasses()[static_cast<std::size_t>(*r.taking.index)].key)
            : json();
    EXPECT_EQ(found["derailleurClass"], key);
    ASSERT_EQ(found.contains("uncovered"), r.taking.uncovered.has_value());
    if (!r.taking.uncovered) return;
    const char* checks[] = {"speeds",          "use",      "rings",
                            "largestSprocket", "capacity", "frontDifference"};
    EXPECT_EQ(found["uncovered"]["check"], checks[static_cast<int>(*r.taking.uncovered)]);
    if (*r.taking.uncovered != gear::ClassCheck::Use) {
        EXPECT_EQ(found["uncovered"]["figure"], std::to_string(r.taking.figure));
    }
}

TEST(FindCommand, TheReferencesDrivetrainsInItsOrderWithItsFigures) {
    for (const FindCase& tested : Cases()) {
        SCOPED_TRACE(tested.name);
        const Ran ran = RunCommand(GearCommand::Find, tested.words);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const json answer = json::parse(ran.out);
        const gear::reference::RefResult ref = gear::reference::RefSearch(tested.inputs);

        EXPECT_EQ(answer["candidates"], std::to_string(ref.candidates));
        EXPECT_EQ(answer["untaken"], std::to_string(ref.untaken));
        EXPECT_EQ(answer["untakenListed"], tested.inputs.anyCombination);
        EXPECT_EQ(answer["qualifying"], std::to_string(ref.qualifying));
        EXPECT_EQ(answer["nearest"], ref.nearest);
        EXPECT_EQ(answer["neededRangePercent"], std::to_string(ref.neededRangePercent));
        EXPECT_EQ(answer["climbSpeed"], Tenths(ref.climbSpeedTenths));
        ASSERT_EQ(answer["drivetrains"].size(), ref.listed.size());
        for (std::size_t i = 0; i < ref.listed.size(); ++i) {
            SCOPED_TRACE("drivetrain " + std::to_string(i));
            const json& found = answer["drivetrains"][i];
            const gear::reference::RefJudged& r = ref.listed[i];
            EXPECT_EQ(found["chainrings"], json(r.drive.rings));
            EXPECT_EQ(found["sprockets"], json(r.drive.sprockets));
            EXPECT_EQ(found.contains("hubRatioMilli"), !r.drive.hub.empty());
            ExpectClassAsTheReference(found, r);
            EXPECT_EQ(found["climbCadenceRpm"], Tenths(r.cadenceTenths));
            EXPECT_EQ(found["topSpeed"], Tenths(r.speedTenths));
            EXPECT_EQ(found["largestStepPercent"], Tenths(r.stepTenths));
            EXPECT_EQ(found["excessRangePercent"], Tenths(r.excessTenths));
            EXPECT_EQ(found["teeth"], std::to_string(r.teeth));
            EXPECT_EQ(found.contains("shortfalls"), ref.nearest);
            if (ref.nearest) {
                EXPECT_EQ(found["shortfalls"].size(), r.shortfalls.size());
            }
        }
    }
}

// The top speed of a listed drivetrain by hand from its teeth: largest ring
// ÷ smallest sprocket × 2.096 m × 110 rpm × 60 ÷ 1000 in km/h, to a tenth;
// e.g. 48/12 = 4 → 8.384 m × 6600 = 55.33 → 55.3.
TEST(FindCommand, TopSpeedOfEachDrivetrainFromItsTeeth) {
    const Ran ran = RunCommand(
        GearCommand::Find, {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9",
                            "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "110",
                            "--drive", "derailleur", "--format", "json"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const json answer = json::parse(ran.out);
    ASSERT_FALSE(answer["drivetrains"].empty());
    for (const json& found : answer["drivetrains"]) {
        int ring = 0;
        for (const int teeth : found["chainrings"]) ring = std::max(ring, teeth);
        int sprocket = 1000;
        for (const int teeth : found["sprockets"]) sprocket = std::min(sprocket, teeth);
        const double kmh = static_cast<double>(ring) / sprocket * 2.096 * 110 * 60 / 1000;
        EXPECT_EQ(found["topSpeed"], Tenths(std::llround(kmh * 10))) << found["caption"];
        EXPECT_GE(kmh, 55 - 0.05);
    }
}

TEST(FindCommand, TextSaysHowManyQualifyAndListsThem) {
    const Ran ran =
        RunCommand(GearCommand::Find, {"--gradient", "8", "--power", "250", "--rider", "75",
                                       "--bicycle", "9", "--min-cadence", "70", "--top-speed", "55",
                                       "--top-cadence", "110", "--limit", "2"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const QStringList lines = ui::ToQString(ran.out).split(QLatin1Char('\n'));
    // The find panel's two lines, a blank line, the headings, two
    // drivetrains, the end.
    ASSERT_EQ(lines.size(), 7) << ran.out;
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Climbing at ")));
    // Of the catalogue's combinations, those no derailleur class takes are
    // left out, and the line says how many.
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" drivetrains qualify; the ")));
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral(" that no rear derailleur class takes are left out.")));
    EXPECT_EQ(lines[1], QStringLiteral("Ranked by the smallest largest step, then the least range "
                                       "beyond what is needed, then the fewest teeth in all."));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Drivetrain")));
    EXPECT_TRUE(lines[6].isEmpty());
}

// What the window's find list writes for a drivetrain, worked out from its
// teeth: "2× 50-34 / 12s 11～34" (the crankset's rings, the cassette's
// speeds, smallest and largest sprocket), "1× 44 / 12s 10～51", and for a hub
// "42×18 / 8s 0.527～1.615" (its gears, lowest and highest ratio).
std::string ExpectedCaption(const json& found, char separator) {
    const std::vector<int> rings = found["chainrings"];
    const std::vector<int> sprockets = found["sprockets"];
    if (found.contains("hubRatioMilli")) {
        const std::vector<int> ratios = found["hubRatioMilli"];
        const auto ratio = [separator](int milli) {
            const std::string thousandths = std::to_string(1000 + milli % 1000).substr(1);
            return std::to_string(milli / 1000) + separator + thousandths;
        };
        return std::to_string(rings.front()) + "×" + std::to_string(sprockets.front()) + " / " +
               std::to_string(ratios.size()) + "s " +
               ratio(*std::min_element(ratios.begin(), ratios.end())) + "～" +
               ratio(*std::max_element(ratios.begin(), ratios.end()));
    }
    std::string caption = std::to_string(rings.size()) + "× ";
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Appended one by one: GCC 12 at -O3 warns of an overlapping copy
        // inside the concatenation of a literal and a string.
        if (i > 0) caption += '-';
        caption += std::to_string(rings[i]);
    }
    return caption + " / " + std::to_string(sprockets.size()) + "s " +
           std::to_string(*std::min_element(sprockets.begin(), sprockets.end())) + "～" +
           std::to_string(*std::max_element(sprockets.begin(), sprockets.end()));
}

// The hardest gear at 110 rpm on the 2096 mm wheel in km/h, to a tenth:
// largest ring ÷ smallest sprocket (× a hub's highest ratio) × 2.096 m ×
// 110 × 60 ÷ 1000.
std::string TopSpeedByHand(const json& found, char separator) {
    const std::vector<int> rings = found["chainrings"];
    const std::vector<int> sprockets = found["sprockets"];
    double ratio = static_cast<double>(*std::max_element(rings.begin(), rings.end())) /
                   *std::min_element(sprockets.begin(), sprockets.end());
    if (found.contains("hubRatioMilli")) {
        const std::vector<int> hub = found["hubRatioMilli"];
        ratio *= *std::max_element(hub.begin(), hub.end()) / 1000.0;
    }
    std::string text = Tenths(std::llround(ratio * 2.096 * 110 * 60 / 1000 * 10));
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// The chain round the largest ring and sprocket at a 410 mm chainstay, its
// spans tangent to both pitch circles (radius 1/(2 sin(π/N)) pitches):
// a derailleur's is the snug length plus two links, a hub's the snug length,
// either rounded up to an even count.
std::string ChainLinksByHand(const json& found) {
    const std::vector<int> rings = found["chainrings"];
    const std::vector<int> sprockets = found["sprockets"];
    const int ring = *std::max_element(rings.begin(), rings.end());
    const int sprocket = *std::max_element(sprockets.begin(), sprockets.end());
    const auto radius = [](int teeth) { return 0.5 / std::sin(std::numbers::pi / teeth); };
    const double centres = 410 / 12.7;
    const int large = std::max(ring, sprocket);
    const int small = std::min(ring, sprocket);
    const double offset = radius(large) - radius(small);
    const double beta = std::asin(offset / centres);
    const double snug =
        2 * std::sqrt(centres * centres - offset * offset) +
        (large * (std::numbers::pi + 2 * beta) + small * (std::numbers::pi - 2 * beta)) /
            (2 * std::numbers::pi);
    const bool hub = found.contains("hubRatioMilli");
    const int links = static_cast<int>(std::ceil(snug + (hub ? 0 : 2)));
    return std::to_string(links + links % 2);
}

// (largest − smallest ring) + (largest − smallest sprocket); none for a hub.
std::string CapacityByHand(const json& found) {
    if (found.contains("hubRatioMilli")) return "";
    const std::vector<int> rings = found["chainrings"];
    const std::vector<int> sprockets = found["sprockets"];
    const auto [ringMin, ringMax] = std::minmax_element(rings.begin(), rings.end());
    const auto [sprocketMin, sprocketMax] = std::minmax_element(sprockets.begin(), sprockets.end());
    return std::to_string(*ringMax - *ringMin + *sprocketMax - *sprocketMin);
}

std::vector<std::string> Split(const std::string& line, char delimiter) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, delimiter);) fields.push_back(field);
    if (!line.empty() && line.back() == delimiter) fields.emplace_back();
    return fields;
}

std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The find list's headings, speeds in km/h.
const std::vector<std::string> kEnglishHeadings{
    "Drivetrain",       "Lowest gear on the climb (rpm)",
    "Top speed (km/h)", "Range (%)",
    "Largest step (%)", "Mean step (%)",
    "Distinct gears",   "Capacity needed (T)",
    "Chain (links)",    "Rear derailleur"};
const std::vector<std::string> kJapaneseHeadings{
    "ドライブトレイン",  "登坂の最も軽いギア (rpm)", "最高速 (km/h)", "レンジ (%)",
    "最大ステップ (%)",  "平均ステップ (%)",         "実質段数",      "必要キャパシティ (T)",
    "チェーン (リンク)", "リアディレイラー"};

struct CaptionCase {
    const char* name;
    std::vector<const char*> narrowing;
    bool japanese;
    char separator;
};

// Each kind of drivetrain, in each language and with either decimal mark:
// the text, tsv, csv and json answers of one search write each drivetrain
// with the window's caption and the figures worked from its teeth.
TEST(FindCommand, EachFormatCaptionsAsTheWindowsFindList) {
    const std::vector<CaptionCase> cases{
        {"two rings, English", {"--rings", "2"}, false, '.'},
        {"two rings, Japanese", {"--rings", "2"}, true, '.'},
        {"one ring, Japanese", {"--rings", "1"}, true, '.'},
        {"hubs, English with a comma", {"--drive", "hub"}, false, ','},
        {"hubs, Japanese", {"--drive", "hub"}, true, '.'},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> words{
            "--gradient",    "8",   "--power",       "250", "--rider",     "75",
            "--bicycle",     "9",   "--min-cadence", "70",  "--top-speed", "55",
            "--top-cadence", "110", "--chainstay",   "410", "--limit",     "3"};
        words.insert(words.end(), c.narrowing.begin(), c.narrowing.end());
        const auto run = [&](const char* format) {
            std::vector<const char*> all = words;
            all.insert(all.end(), {"--format", format});
            const Ran ran = RunCommand(GearCommand::Find, all, c.japanese, c.separator);
            EXPECT_EQ(ran.status, 0) << ran.err;
            return ran.out;
        };
        const json answer = json::parse(run("json"));
        ASSERT_FALSE(answer["nearest"]) << "the search is meant to find drivetrains";
        const json& found = answer["drivetrains"];
        ASSERT_FALSE(found.empty());

        const auto text = Cells(run("text"));
        // The find panel's two lines, a blank line, the headings.
        ASSERT_EQ(text.size(), found.size() + 4);
        const auto shown = [&c](std::string figure) {
            std::replace(figure.begin(), figure.end(), '.', c.separator);
            return figure;
        };
        const std::string climbing = shown(answer["climbSpeed"]);
        const std::string range = shown(answer["neededRangePercent"]);
        const std::string candidates = answer["candidates"];
        const std::string qualifying = answer["qualifying"];
        const std::string untaken = answer["untaken"];
        // The combinations no derailleur class takes are counted where there
        // are any: none among hubs.
        const std::string counts =
            untaken == "0"
                ? (c.japanese
                       ? candidates + " 通りのうち " + qualifying + " 通りが条件を満たします。"
                       : qualifying + " of " + candidates + " drivetrains qualify.")
                : (c.japanese
                       ? candidates + " 通りのうち、合うリアディレイラーの種類がない " + untaken +
                             " 通りを除き、" + qualifying + " 通りが条件を満たします。"
                       : qualifying + " of " + candidates + " drivetrains qualify; the " + untaken +
                             " that no rear derailleur class takes are left out.");
        EXPECT_EQ(untaken == "0", c.narrowing.front() == std::string("--drive"));
        EXPECT_EQ(text[0], (std::vector<std::string>{
                               c.japanese ? "登坂 " + climbing + " km/h、必要なレンジ " + range +
                                                " %。" + counts
                                          : "Climbing at " + climbing + " km/h, range needed " +
                                                range + " %. " + counts}));
        EXPECT_EQ(text[1].front(),
                  c.japanese ? "並び順: 最大ステップの小さい順、次に必要なレンジを超える分の少ない"
                               "順、次に歯数の合計の少ない順。"
                             : "Ranked by the smallest largest step, then the least range beyond "
                               "what is needed, then the fewest teeth in all.");
        EXPECT_EQ(text[3], c.japanese ? kJapaneseHeadings : kEnglishHeadings);

        const std::string tsv = run("tsv");
        const std::string csv = run("csv");
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
        const auto tsvLines = CrLfLines(tsv);
        const auto csvLines = CrLfLines(csv.substr(3));
        ASSERT_EQ(tsvLines.size(), found.size() + 1);
        ASSERT_EQ(csvLines.size(), found.size() + 1);
        EXPECT_EQ(Split(tsvLines[0], '\t'), c.japanese ? kJapaneseHeadings : kEnglishHeadings);
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE("drivetrain " + std::to_string(i));
            const json& each = found[i];
            EXPECT_EQ(each["caption"], ExpectedCaption(each, '.'));
            EXPECT_EQ(each["topSpeed"], TopSpeedByHand(each, '.'));

            // The class that takes a derailleur drivetrain, by the caption
            // the window's list of classes gives it; a hub has none.
            const auto byKey = [](const json& key) {
                const int index = gear::DerailleurClassIndex(std::string(key)).value_or(0);
                return gear::DerailleurClasses()[static_cast<std::size_t>(index)];
            };
            const std::string derailleur =
                each.contains("hubRatioMilli")
                    ? ""
                    : ui::ToUtf8(ui::gear::DerailleurClassCaption(byKey(each["derailleurClass"])));
            const auto& row = text[i + 4];
            ASSERT_EQ(row.size(), 10u);
            EXPECT_EQ(row[0], ExpectedCaption(each, c.separator));
            EXPECT_EQ(row[2], TopSpeedByHand(each, c.separator));
            // A hub needs no capacity: the list's dash, where tsv is empty.
            const std::string capacity = CapacityByHand(each);
            EXPECT_EQ(row[7], capacity.empty() ? "—" : capacity);
            EXPECT_EQ(row[8], ChainLinksByHand(each));
            EXPECT_EQ(row[9], derailleur.empty() ? "—" : derailleur);

            const auto fields = Split(tsvLines[i + 1], '\t');
            ASSERT_EQ(fields.size(), 10u) << tsvLines[i + 1];
            EXPECT_EQ(fields[0], ExpectedCaption(each, '.'));
            EXPECT_EQ(fields[1], each["climbCadenceRpm"]);
            EXPECT_EQ(fields[2], TopSpeedByHand(each, '.'));
            EXPECT_EQ(fields[7], CapacityByHand(each));
            EXPECT_EQ(fields[8], ChainLinksByHand(each));
            EXPECT_EQ(fields[9], derailleur);
            // The same cells between commas, one holding a comma quoted.
            std::string commas;
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (f > 0) commas += ',';
                const std::string& field = fields[f];
                commas += field.find(',') == std::string::npos ? field : '"' + field + '"';
            }
            EXPECT_EQ(csvLines[i + 1], commas);
        }
    }
}

// What a nearest drivetrain misses, worded as the find list's last column:
// each constraint with the drivetrain's figure, the limit and by how much,
// joined as the list joins them. The figures are the json's, which the
// reference checks above; the top speed is checked by hand besides.
std::string MissText(const json& miss, bool japanese,
                     const std::function<std::string(std::string)>& shown) {
    const std::string constraint = miss["constraint"];
    const std::string value = shown(miss["value"]);
    const std::string limit = shown(miss["limit"]);
    const std::string by = shown(miss["by"]);
    if (constraint == "climbCadence")
        return japanese ? "登坂 " + value + " rpm（" + limit + " rpm に " + by + " 足りない）"
                        : "Climb " + value + " rpm (" + by + " short of " + limit + " rpm)";
    if (constraint == "topSpeed")
        return japanese ? "最高速 " + value + " km/h（" + limit + " に " + by + " 足りない）"
                        : "Top speed " + value + " km/h (" + by + " short of " + limit + ")";
    if (constraint == "largestStep")
        return japanese ? "最大ステップ " + value + " %（" + limit + " % を " + by + " 超える）"
                        : "Largest step " + value + " % (" + by + " over " + limit + " %)";
    // A derailleur's limits are named as the fit panel names its checks,
    // their teeth written as it writes them.
    if (constraint == "capacity")
        return japanese ? "キャパシティ " + value + " T（" + limit + " T を " + by + " T 超える）"
                        : "Capacity " + value + " t (" + by + " t over " + limit + " t)";
    // The command takes no derailleur class, so no front difference.
    EXPECT_EQ(constraint, "largestSprocket");
    return japanese ? "最大スプロケット " + value + " T（" + limit + " T を " + by + " T 超える）"
                    : "Largest sprocket " + value + " t (" + by + " t over " + limit + " t)";
}

TEST(FindCommand, TheNearestSayWhatEachMissesAsTheFindList) {
    struct Case {
        const char* name;
        std::vector<const char*> narrowing;
        bool japanese;
        char separator;
    };
    // 1× with steps of 5 % at most: no cassette has them, so every
    // drivetrain misses its largest step, and some the climb or the speed.
    // Two rings on a derailleur of 20 t capacity and a 19 t sprocket: no
    // double's cassette stops at 19 t, and few come within 20 t.
    const std::vector<const char*> oneBy{"--rings", "1", "--max-step", "5"};
    const std::vector<const char*> small{
        "--rings", "2", "--derailleur-capacity", "20", "--derailleur-sprocket", "19"};
    const std::vector<Case> cases{{"1×, English", oneBy, false, '.'},
                                  {"1×, Japanese with a comma", oneBy, true, ','},
                                  {"a small derailleur, English", small, false, '.'},
                                  {"a small derailleur, Japanese", small, true, '.'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> words{
            "--gradient",    "8",  "--power",     "250", "--rider",       "75", "--bicycle", "9",
            "--min-cadence", "70", "--top-speed", "55",  "--top-cadence", "110"};
        words.insert(words.end(), c.narrowing.begin(), c.narrowing.end());
        const auto run = [&](const char* format) {
            std::vector<const char*> all = words;
            all.insert(all.end(), {"--format", format});
            const Ran ran = RunCommand(GearCommand::Find, all, c.japanese, c.separator);
            EXPECT_EQ(ran.status, 0) << ran.err;
            return ran.out;
        };
        const json answer = json::parse(run("json"));
        ASSERT_TRUE(answer["nearest"]);
        const json& found = answer["drivetrains"];
        ASSERT_FALSE(found.empty());
        const std::string listed = std::to_string(found.size());
        const auto text = Cells(run("text"));
        ASSERT_EQ(text.size(), found.size() + 4);
        EXPECT_EQ(text[1].front(),
                  c.japanese ? "条件を満たすものがないため、最も近い " + listed +
                                   " 通りを近い順に示します。満たさない条件とその差は右端の列に"
                                   "あります。"
                             : "None qualifies: the " + listed +
                                   " nearest, nearest first; the last column says what each "
                                   "misses and by how much.");
        EXPECT_EQ(text[3].back(), c.japanese ? "満たさない条件" : "Misses");
        const auto tsvLines = CrLfLines(run("tsv"));
        ASSERT_EQ(tsvLines.size(), found.size() + 1);
        EXPECT_EQ(Split(tsvLines[0], '\t').back(), c.japanese ? "満たさない条件" : "Misses");
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE("drivetrain " + std::to_string(i));
            const json& misses = found[i]["shortfalls"];
            ASSERT_FALSE(misses.empty());
            const auto joined = [&](char separator) {
                const auto shown = [separator](std::string figure) {
                    std::replace(figure.begin(), figure.end(), '.', separator);
                    return figure;
                };
                const std::string comma = c.japanese ? "、" : ", ";
                std::string all;
                for (const json& miss : misses)
                    all += (all.empty() ? "" : comma) + MissText(miss, c.japanese, shown);
                return all;
            };
            EXPECT_EQ(text[i + 4].back(), joined(c.separator));
            EXPECT_EQ(Split(tsvLines[i + 1], '\t').back(), joined('.'));
            for (const json& miss : misses) {
                if (miss["constraint"] == "topSpeed") {
                    EXPECT_EQ(miss["value"], TopSpeedByHand(found[i], '.'));
                }
            }
        }
    }
}

}  // namespace
}  // namespace velra::app
