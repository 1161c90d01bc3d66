// Every refusal of the gear commands: status 2, nothing on standard output,
// one line on standard error that names the option and what it accepts.
// The ranges are the set-up's, the climb's and the finder's as documented:
// rings 1–3 of 10–80 t, sprockets 1–13 of 9–60 t, circumference 500–3500 mm,
// crank 150–185 mm by 2.5, cadence 30–200 rpm, speed 1–120, chainstay
// 300–600 mm, capacity 0 to (80 − 10) + (60 − 9) = 121 t, 1–3 rings and 7–13
// speeds to find, step 1–100 %, limit 1–100.
#include "tests/app/commands/run.h"
#include "ui/common/utf8_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace velra::app {
namespace {

using command_testing::Ran;

struct RefusalCase {
    const char* name;
    GearCommand command;
    std::vector<const char*> words;
    const char* line;
};

class Refuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refuses, WithStatusTwoAndOneLine) {
    const RefusalCase& tested = GetParam();
    const Ran ran = command_testing::RunCommand(tested.command, tested.words, false);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, std::string(tested.line) + "\n");
}

#define SETUP "--rings", "50-34", "--sprockets", "11-34"
#define CLIMB                                                                                      \
    "--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9", "--min-cadence", "70", \
        "--top-speed", "55", "--top-cadence", "110"

constexpr GearCommand kTable = GearCommand::Table;
constexpr GearCommand kFit = GearCommand::Fit;
constexpr GearCommand kFind = GearCommand::Find;

INSTANTIATE_TEST_SUITE_P(
    Words, Refuses,
    ::testing::Values(
        // Reading the words.
        RefusalCase{"Unknown",
                    kTable,
                    {"--bogus"},
                    "velra table: unknown option '--bogus' (velra table --help lists the options)"},
        RefusalCase{
            "FindHasNoSprockets",
            kFind,
            {"--sprockets", "11"},
            "velra find: unknown option '--sprockets' (velra find --help lists the options)"},
        RefusalCase{"MissingValue",
                    kTable,
                    {"--crank"},
                    "velra table: option '--crank' needs a value: Enter a crank length from 150 "
                    "to 185 mm (in steps of 2.5 mm)"},
        RefusalCase{
            "HelpWithAValue", kFit, {"--help=x"}, "velra fit: option '--help' takes no value"},
        RefusalCase{"GivenTwice",
                    kTable,
                    {"--cadence", "90", "--cadence=80"},
                    "velra table: option '--cadence' is given twice; give it once: Enter a "
                    "cadence from 30 to 200 rpm"},
        RefusalCase{"StrayWord",
                    kTable,
                    {SETUP, "json"},
                    "velra table: 'json' is not an option; each value follows its option "
                    "(velra table --help lists them)"},
        // The set-up.
        RefusalCase{"NoRings",
                    kTable,
                    {},
                    "velra table: option '--rings' is missing: Enter 1 to 3 rings of 10 to 80 "
                    "teeth each (e.g. 50-34)"},
        RefusalCase{"NoSprockets",
                    kFit,
                    {"--rings", "50"},
                    "velra fit: option '--sprockets' is missing: Enter 1 to 13 sprockets of 9 to "
                    "60 teeth each (e.g. 11-12-13)"},
        RefusalCase{"FourRings",
                    kTable,
                    {"--rings", "50-34-24-22", "--sprockets", "11"},
                    "velra table: --rings '50-34-24-22': Enter 1 to 3 rings of 10 to 80 teeth "
                    "each (e.g. 50-34)"},
        RefusalCase{"RingTooSmall",
                    kTable,
                    {"--rings", "9", "--sprockets", "11"},
                    "velra table: --rings '9': Enter 1 to 3 rings of 10 to 80 teeth each (e.g. "
                    "50-34)"},
        RefusalCase{"SprocketNotANumber",
                    kTable,
                    {"--rings", "50", "--sprockets", "11-3x"},
                    "velra table: --sprockets '11-3x': Enter 1 to 13 sprockets of 9 to 60 teeth "
                    "each (e.g. 11-12-13)"},
        RefusalCase{"CrankOffStep",
                    kTable,
                    {SETUP, "--crank", "171"},
                    "velra table: --crank '171': Enter a crank length from 150 to 185 mm (in "
                    "steps of 2.5 mm)"},
        RefusalCase{"CrankTooLong",
                    kTable,
                    {SETUP, "--crank", "190"},
                    "velra table: --crank '190': Enter a crank length from 150 to 185 mm (in "
                    "steps of 2.5 mm)"},
        RefusalCase{"CadenceTooLow",
                    kTable,
                    {SETUP, "--cadence", "29"},
                    "velra table: --cadence '29': Enter a cadence from 30 to 200 rpm"},
        RefusalCase{"SpeedZero",
                    kTable,
                    {SETUP, "--speed", "0"},
                    "velra table: --speed '0': Enter a speed from 1 to 120 km/h"},
        RefusalCase{"SpeedInMph",
                    kTable,
                    {SETUP, "--unit", "mph", "--speed", "121"},
                    "velra table: --speed '121': Enter a speed from 1 to 120 mph"},
        RefusalCase{
            "CommaIsNoDecimalMark",
            kTable,
            {SETUP, "--speed", "30,5"},
            "velra table: --speed '30,5': Not a number (decimal mark \".\"). Enter a speed from 1 "
            "to 120 km/h"},
        RefusalCase{"CircumferenceTooSmall",
                    kTable,
                    {SETUP, "--circumference", "499"},
                    "velra table: --circumference '499': Enter a circumference from 500 to 3500 "
                    "mm"},
        RefusalCase{"CircumferenceWithDecimals",
                    kTable,
                    {SETUP, "--circumference", "2100.5"},
                    "velra table: --circumference '2100.5': No decimals. Enter a circumference "
                    "from 500 to 3500 mm"},
        RefusalCase{"TyreNotASize",
                    kTable,
                    {SETUP, "--tyre", "28x622"},
                    "velra table: --tyre '28x622': Type the size as width-BSD, e.g. 37-622"},
        RefusalCase{"TyreNameOfTwoSizes",
                    kTable,
                    {SETUP, "--tyre", "700x35C"},
                    "velra table: --tyre '700x35C': This name stands for more than one size: "
                    "35-622, 37-622. Enter the width-BSD size"},
        RefusalCase{"TyreAndCircumference",
                    kTable,
                    {SETUP, "--tyre", "28-622", "--circumference", "2100"},
                    "velra table: give --tyre or --circumference, not both"},
        RefusalCase{"HubNumberZero",
                    kTable,
                    {"--rings", "50", "--sprockets", "20", "--hub", "0"},
                    "velra table: --hub '0': a hub's number, 1 to 18, or its label such as \"14s "
                    "0.279~1.467\" (velra table --help lists them)"},
        RefusalCase{"HubWithTwoRings",
                    kTable,
                    {SETUP, "--hub", "1"},
                    "velra table: --hub '1': A hub takes one chainring"},
        RefusalCase{"HubWithTwoSprockets",
                    kTable,
                    {"--rings", "50", "--sprockets", "17-15", "--hub", "1"},
                    "velra table: --hub '1': A hub takes one sprocket"},
        RefusalCase{"Unit",
                    kTable,
                    {SETUP, "--unit", "kph"},
                    "velra table: --unit 'kph': accepted: km/h, mph"},
        RefusalCase{"Format",
                    kTable,
                    {SETUP, "--format", "xml"},
                    "velra table: --format 'xml': accepted: text, tsv, csv, json"},
        RefusalCase{"FileMissing",
                    kTable,
                    {"--file", "/nonexistent/a.velragear"},
                    "velra table: --file '/nonexistent/a.velragear': the file does not exist"},
        RefusalCase{"FileADevice",
                    kTable,
                    {"--file", "/dev/zero"},
                    "velra table: --file '/dev/zero': it is not a regular file (but a folder, a "
                    "device, a pipe or the like)"},
        // Will it fit.
        RefusalCase{"NoChainstay",
                    kFit,
                    {SETUP},
                    "velra fit: option '--chainstay' is missing: Enter a chainstay length from 300 "
                    "to 600 mm"},
        RefusalCase{"ChainstayShort",
                    kFit,
                    {SETUP, "--chainstay", "299.9"},
                    "velra fit: --chainstay '299.9': Enter a chainstay length from 300 to 600 mm"},
        // A value that is no number of its field says why, as the fit
        // panel's field does.
        RefusalCase{"ChainstayHundredths",
                    kFit,
                    {SETUP, "--chainstay", "410.55"},
                    "velra fit: --chainstay '410.55': At most 1 decimal. Enter a chainstay "
                    "length from 300 to 600 mm"},
        RefusalCase{"ChainstayNotANumber",
                    kFit,
                    {SETUP, "--chainstay", "abc"},
                    "velra fit: --chainstay 'abc': Not a number. Enter a chainstay length from "
                    "300 to 600 mm"},
        RefusalCase{"ChainstayEmpty",
                    kFit,
                    {SETUP, "--chainstay", ""},
                    "velra fit: --chainstay '': Enter a chainstay length from 300 to 600 mm"},
        RefusalCase{"CapacityWithDecimals",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-capacity", "39.5"},
                    "velra fit: --derailleur-capacity '39.5': No decimals. Enter a capacity of 0 "
                    "to 121 teeth"},
        RefusalCase{"SprocketLimitNotANumber",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-sprocket", "3x"},
                    "velra fit: --derailleur-sprocket '3x': Not a whole number. Enter a largest "
                    "sprocket of 9 to 60 teeth"},
        RefusalCase{"CapacityNegative",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-capacity", "-1"},
                    "velra fit: --derailleur-capacity '-1': Enter a capacity of 0 to 121 teeth"},
        RefusalCase{"CapacityOver",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-capacity", "122"},
                    "velra fit: --derailleur-capacity '122': Enter a capacity of 0 to 121 teeth"},
        RefusalCase{
            "SprocketLimitOver",
            kFit,
            {SETUP, "--chainstay", "410", "--derailleur-sprocket", "61"},
            "velra fit: --derailleur-sprocket '61': Enter a largest sprocket of 9 to 60 teeth"},
        RefusalCase{"DerailleurOnAFixedGear",
                    kFit,
                    {"--rings", "47", "--sprockets", "17", "--chainstay", "410",
                     "--derailleur-capacity", "30"},
                    "velra fit: --derailleur-capacity '30': --derailleur-capacity needs a set-up "
                    "with a rear derailleur: more than one gear and no hub"},
        // A derailleur is rated by both figures, as the window types it.
        RefusalCase{"DerailleurCapacityAlone",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-capacity", "39"},
                    "velra fit: --derailleur-capacity '39': give --derailleur-sprocket with it, "
                    "since a derailleur is rated by both figures (unless the --file set-up holds "
                    "a typed derailleur): Enter a largest sprocket of 9 to 60 teeth"},
        RefusalCase{"DerailleurSprocketAlone",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-sprocket", "34"},
                    "velra fit: --derailleur-sprocket '34': give --derailleur-capacity with it, "
                    "since a derailleur is rated by both figures (unless the --file set-up holds "
                    "a typed derailleur): Enter a capacity of 0 to 121 teeth"},
        // What to find.
        RefusalCase{"NothingToFind",
                    kFind,
                    {},
                    "velra find: option '--gradient' is missing: Enter a value in -20–30 %"},
        RefusalCase{"NoTopCadence",
                    kFind,
                    {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "55"},
                    "velra find: option '--top-cadence' is missing: Enter a cadence from 30 to "
                    "200 rpm"},
        RefusalCase{"GradientSteep",
                    kFind,
                    {"--gradient", "31", "--power", "250", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "110"},
                    "velra find: --gradient '31': Enter a value in -20–30 %"},
        RefusalCase{"NoPower",
                    kFind,
                    {"--gradient", "8", "--power", "0", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "110"},
                    "velra find: --power '0': At this power the rider does not pedal the climb, "
                    "so there is nothing to search for: accepted: a power that moves the rider "
                    "uphill"},
        RefusalCase{"Cda",
                    kFind,
                    {CLIMB, "--cda", "2"},
                    "velra find: --cda '2': Enter a value in 0.1–1.2 m²"},
        RefusalCase{"MinCadence",
                    kFind,
                    {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "20", "--top-speed", "55", "--top-cadence", "110"},
                    "velra find: --min-cadence '20': Enter a cadence from 30 to 200 rpm"},
        RefusalCase{"RingCount",
                    kFind,
                    {CLIMB, "--rings", "4"},
                    "velra find: --rings '4': accepted: 1 to 3, any"},
        RefusalCase{"RingCountFraction",
                    kFind,
                    {CLIMB, "--rings", "1.5"},
                    "velra find: --rings '1.5': No decimals. accepted: 1 to 3, any"},
        RefusalCase{"Speeds",
                    kFind,
                    {CLIMB, "--speeds", "6"},
                    "velra find: --speeds '6': accepted: 7 to 13, any"},
        RefusalCase{"Use",
                    kFind,
                    {CLIMB, "--use", "bmx"},
                    "velra find: --use 'bmx': accepted: road, gravel, mtb, any"},
        // The largest step as the find panel's field says it.
        RefusalCase{"MaxStep",
                    kFind,
                    {CLIMB, "--max-step", "0.5"},
                    "velra find: --max-step '0.5': Enter a largest step of 1 to 100 %, or leave "
                    "it empty"},
        RefusalCase{"MaxStepHundredths",
                    kFind,
                    {CLIMB, "--max-step", "12.25"},
                    "velra find: --max-step '12.25': At most 1 decimal. Enter a largest step of "
                    "1 to 100 %, or leave it empty"},
        RefusalCase{"MaxStepWithAComma",
                    kFind,
                    {CLIMB, "--max-step", "12,5"},
                    "velra find: --max-step '12,5': Not a number (decimal mark \".\"). Enter a "
                    "largest step of 1 to 100 %, or leave it empty"},
        RefusalCase{"Limit",
                    kFind,
                    {CLIMB, "--limit", "101"},
                    "velra find: --limit '101': accepted: 1 to 100"},
        RefusalCase{"LimitFraction",
                    kFind,
                    {CLIMB, "--limit", "2.5"},
                    "velra find: --limit '2.5': No decimals. accepted: 1 to 100"},
        RefusalCase{"LimitNotANumber",
                    kFind,
                    {CLIMB, "--limit", "ten"},
                    "velra find: --limit 'ten': Not a whole number. accepted: 1 to 100"},
        // Too many digits to read is out of the range, as in the fit panel.
        RefusalCase{"LimitTooLong",
                    kFind,
                    {CLIMB, "--limit", "1000000000000000000000"},
                    "velra find: --limit '1000000000000000000000': accepted: 1 to 100"},
        RefusalCase{"FindCrank",
                    kFind,
                    {CLIMB, "--crank", "171"},
                    "velra find: --crank '171': Enter a crank length from 150 to 185 mm (in "
                    "steps of 2.5 mm)"},
        RefusalCase{"FindTyreAndCircumference",
                    kFind,
                    {CLIMB, "--tyre", "28-622", "--circumference", "2100"},
                    "velra find: give --tyre or --circumference, not both"},
        // Each climbing figure at its range, as the climbing panel's:
        // rider 20–200 kg, bicycle 3–50 kg, Crr 0.001–0.05, altitude
        // -500–5000 m, temperature -30–50 °C, head wind -20–20 m/s.
        RefusalCase{"Rider",
                    kFind,
                    {"--gradient", "8", "--power", "250", "--rider", "19", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "110"},
                    "velra find: --rider '19': Enter a value in 20–200 kg"},
        RefusalCase{"Bicycle",
                    kFind,
                    {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "51",
                     "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "110"},
                    "velra find: --bicycle '51': Enter a value in 3–50 kg"},
        RefusalCase{"Crr",
                    kFind,
                    {CLIMB, "--crr", "0.06"},
                    "velra find: --crr '0.06': Enter a value in 0.001–0.05"},
        RefusalCase{"Altitude",
                    kFind,
                    {CLIMB, "--altitude", "-501"},
                    "velra find: --altitude '-501': Enter a value in -500–5000 m"},
        RefusalCase{"Temperature",
                    kFind,
                    {CLIMB, "--temperature", "51"},
                    "velra find: --temperature '51': Enter a value in -30–50 °C"},
        RefusalCase{"HeadWind",
                    kFind,
                    {CLIMB, "--head-wind", "-21"},
                    "velra find: --head-wind '-21': Enter a value in -20–20 m/s"},
        RefusalCase{"TopSpeed",
                    kFind,
                    {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "121", "--top-cadence", "110"},
                    "velra find: --top-speed '121': Enter a speed from 1 to 120 km/h"},
        RefusalCase{"TopCadence",
                    kFind,
                    {"--gradient", "8", "--power", "250", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "201"},
                    "velra find: --top-cadence '201': Enter a cadence from 30 to 200 rpm"},
        RefusalCase{"FindUnit",
                    kFind,
                    {CLIMB, "--unit", "kph"},
                    "velra find: --unit 'kph': accepted: km/h, mph"},
        RefusalCase{"Drive",
                    kFind,
                    {CLIMB, "--drive", "belt"},
                    "velra find: --drive 'belt': accepted: derailleur, hub, any"},
        RefusalCase{"FindChainstay",
                    kFind,
                    {CLIMB, "--chainstay", "601"},
                    "velra find: --chainstay '601': Enter a chainstay length from 300 to 600 mm"},
        RefusalCase{"FindChainstayNotANumber",
                    kFind,
                    {CLIMB, "--chainstay", "41o"},
                    "velra find: --chainstay '41o': Not a number. Enter a chainstay length from "
                    "300 to 600 mm"},
        RefusalCase{"FindCapacity",
                    kFind,
                    {CLIMB, "--derailleur-capacity", "122"},
                    "velra find: --derailleur-capacity '122': Enter a capacity of 0 to 121 teeth"},
        RefusalCase{"FindCapacityWithDecimals",
                    kFind,
                    {CLIMB, "--derailleur-capacity", "38.5"},
                    "velra find: --derailleur-capacity '38.5': No decimals. Enter a capacity of 0 "
                    "to 121 teeth"},
        RefusalCase{
            "FindDerailleurSprocket",
            kFind,
            {CLIMB, "--derailleur-sprocket", "8"},
            "velra find: --derailleur-sprocket '8': Enter a largest sprocket of 9 to 60 teeth"},
        RefusalCase{"FindTyre",
                    kFind,
                    {CLIMB, "--tyre", "28x622"},
                    "velra find: --tyre '28x622': Type the size as width-BSD, e.g. 37-622"},
        RefusalCase{"LimitZero",
                    kFind,
                    {CLIMB, "--limit", "0"},
                    "velra find: --limit '0': accepted: 1 to 100"},
        RefusalCase{"FindFormat",
                    kFind,
                    {CLIMB, "--format", "yaml"},
                    "velra find: --format 'yaml': accepted: text, tsv, csv, json"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The same refusals in Japanese: the reasons and ranges are the window's
// own Japanese sentences.
class RefusesInJapanese : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesInJapanese, WithStatusTwoAndOneLine) {
    const RefusalCase& tested = GetParam();
    const Ran ran = command_testing::RunCommand(tested.command, tested.words, true);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, std::string(tested.line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Words, RefusesInJapanese,
    ::testing::Values(
        RefusalCase{"Cadence",
                    kTable,
                    {SETUP, "--cadence", "29"},
                    "velra table: --cadence '29': ケイデンスは30～200 rpmの範囲で入力してください"},
        RefusalCase{"ChainstayHundredths",
                    kFit,
                    {SETUP, "--chainstay", "410.55"},
                    "velra fit: --chainstay '410.55': 小数は1桁までです。チェーンステー長は300～"
                    "600 mmの範囲で入力してください"},
        RefusalCase{"ChainstayNotANumber",
                    kFind,
                    {CLIMB, "--chainstay", "abc"},
                    "velra find: --chainstay 'abc': 数として読めません。チェーンステー長は300～"
                    "600 mmの範囲で入力してください"},
        RefusalCase{"CapacityWithDecimals",
                    kFit,
                    {SETUP, "--chainstay", "410", "--derailleur-capacity", "39.5"},
                    "velra fit: --derailleur-capacity '39.5': 小数は入力できません。キャパシティ"
                    "は0～121 Tの範囲で入力してください"},
        RefusalCase{"SprocketLimitNotANumber",
                    kFind,
                    {CLIMB, "--derailleur-sprocket", "3x"},
                    "velra find: --derailleur-sprocket '3x': 整数として読めません。最大スプロケッ"
                    "トは9～60 Tの範囲で入力してください"},
        RefusalCase{"MaxStepWithAComma",
                    kFind,
                    {CLIMB, "--max-step", "12,5"},
                    "velra find: --max-step '12,5': 数として読めません（小数点は「.」）。最大ステ"
                    "ップは1～100 %の範囲で入力するか、空欄にしてください"},
        RefusalCase{"MaxStepOver",
                    kFind,
                    {CLIMB, "--max-step", "100.1"},
                    "velra find: --max-step '100.1': 最大ステップは1～100 %の範囲で入力するか、"
                    "空欄にしてください"},
        RefusalCase{"LimitFraction",
                    kFind,
                    {CLIMB, "--limit", "2.5"},
                    "velra find: --limit '2.5': 小数は入力できません。指定できる値: 1～100"},
        RefusalCase{"SpeedsNotANumber",
                    kFind,
                    {CLIMB, "--speeds", "eleven"},
                    "velra find: --speeds 'eleven': 整数として読めません。指定できる値: 7～13、"
                    "any"},
        // The find panel's own words for a climb not pedalled.
        RefusalCase{"NoPower",
                    kFind,
                    {"--gradient", "8", "--power", "0", "--rider", "75", "--bicycle", "9",
                     "--min-cadence", "70", "--top-speed", "55", "--top-cadence", "110"},
                    "velra find: --power '0': この登坂の出力ではペダルをこがないため、探せません"
                    ": 指定できる値: 登れる出力"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A value shown in a refusal is cut short and kept on one line.
TEST(Refuses, AValueShownOnOneLine) {
    const Ran ran = command_testing::RunCommand(kTable, {SETUP, "--unit", "km/h\nmph"}, false);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;
}

// A set-up file the window would refuse is refused with the window's
// message for it, after the file's name.
TEST(Refuses, ASetupFileTheWindowRefuses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const char* name, const char* bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return ui::ToUtf8(path);
    };
    const std::string eight =
        write("eight.velragear", R"({"format": "velra-gear-setups", "version": 2,
 "A": {"chainrings": [47], "sprockets": [8], "circumferenceMm": 2096, "crankTenthMm": 1700,
       "cadenceRpm": 90, "speedMilli": 30000, "unit": "km/h"}})");
    Ran ran = command_testing::RunCommand(kTable, {"--file", eight.c_str()}, true);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err,
              "velra table: --file '" + eight +
                  "': A.sprockets[0] = 8: スプロケットの歯数は9～60の範囲で入力してください\n");

    // Hub ratios the catalogue has no hub for: the window refuses the file,
    // and so does the command line, in the same words.
    const std::string hub =
        write("hub.velragear", R"({"format": "velra-gear-setups", "version": 1,
 "A": {"chainrings": [40], "sprockets": [18], "circumferenceMm": 2096, "crankTenthMm": 1700,
       "cadenceRpm": 90, "speedMilli": 30000, "unit": "km/h", "hubRatioMilli": [500, 1000]}})");
    ran = command_testing::RunCommand(kTable, {"--file", hub.c_str()}, true);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err,
              "velra table: --file '" + hub + "': 内装変速ハブのギア比がカタログにありません\n");

    const std::string text = write("text.velragear", "not json");
    ran = command_testing::RunCommand(kFit, {"--file", text.c_str(), "--chainstay", "410"}, false);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    const std::string start = "velra fit: --file '" + text + "': ";
    EXPECT_EQ(ran.err.substr(0, start.size()), start) << ran.err;
    EXPECT_GT(ran.err.size(), start.size() + 1) << "says what is wrong";
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;
}

// The name of a file is shown as the window shows names: a right-to-left
// override made visible, a long path shortened in the middle.
TEST(Refuses, AFileNameShownSafely) {
    Ran ran = command_testing::RunCommand(
        kTable, {"--file", "/nonexistent/tour\u202Eraeglarev.exe.velragear"}, false);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err,
              "velra table: --file '/nonexistent/tour\\u202Eraeglarev.exe.velragear': "
              "the file does not exist\n");
    const std::string path = "/nonexistent/" + std::string(2990, 'p') + ".velragear";
    ran = command_testing::RunCommand(kTable, {"--file", path.c_str()}, false);
    EXPECT_EQ(ran.status, 2);
    // 80 wide: the first 40 of the path, "…", its last 39.
    EXPECT_EQ(ran.err, "velra table: --file '/nonexistent/" + std::string(27, 'p') + "…" +
                           std::string(29, 'p') + ".velragear': the file does not exist\n");
}

}  // namespace
}  // namespace velra::app
