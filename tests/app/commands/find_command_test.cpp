// `velra find` against the finder's brute-force reference, written for the
// tests on their own (tests/core/gear/find_reference): the same drivetrains
// in the same order with the same figures, each with its chainrings and
// sprockets as arrays of teeth.
#include "tests/app/commands/run.h"
#include "tests/core/gear/find_reference.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velra::app {
namespace {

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
    return {road, oneByStepped, gravel};
}

TEST(FindCommand, TheReferencesDrivetrainsInItsOrderWithItsFigures) {
    for (const FindCase& tested : Cases()) {
        SCOPED_TRACE(tested.name);
        const Ran ran = RunCommand(GearCommand::Find, tested.words);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const json answer = json::parse(ran.out);
        const gear::reference::RefResult ref = gear::reference::RefSearch(tested.inputs);

        EXPECT_EQ(answer["candidates"], std::to_string(ref.candidates));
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
    // The head line, a blank line, the headings, two drivetrains, the end.
    ASSERT_EQ(lines.size(), 6) << ran.out;
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" drivetrains qualify; climbing at ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Drivetrain")));
    EXPECT_TRUE(lines[5].isEmpty());
}

}  // namespace
}  // namespace velra::app
