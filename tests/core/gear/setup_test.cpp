// The set-up's ranges and the speed text.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/gear/setup.h"
#include "core/gear/speed_text.h"

namespace velra::gear {
namespace {

struct ProblemCase {
    const char* name;
    std::function<void(Setup&)> change;
    const char* field;    // "" when the set-up is valid
    const char* message;  // checked when not null
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

// One ring, one sprocket and a hub with these ratios.
void HubSetup(Setup& s, std::vector<int> ratios) {
    s.chainrings = {40};
    s.sprockets = {18};
    s.hubRatioMilli = std::move(ratios);
}

class GearValidate : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(GearValidate, FirstProblem) {
    const ProblemCase& c = GetParam();
    gear::Setup setup;
    c.change(setup);
    const auto problem = Validate(setup);
    if (std::string(c.field).empty()) {
        EXPECT_FALSE(problem.has_value()) << problem->field;
        return;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, c.field);
    if (c.message) {
        EXPECT_EQ(problem->message, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GearRanges, GearValidate,
    ::testing::Values(
        ProblemCase{"Default", [](Setup&) {}, "", nullptr},
        ProblemCase{"Limits",
                    [](Setup& s) {
                        s.chainrings = {10, 80, 44};
                        s.sprockets = {9, 60, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
                        s.circumferenceMm = 3500;
                        s.crankTenthMm = 1850;
                        s.cadenceRpm = 30;
                        s.speedMilli = 1000;
                    },
                    "", nullptr},
        ProblemCase{"NoChainring", [](Setup& s) { s.chainrings.clear(); }, "chainrings",
                    "チェーンリングの数は1～3の範囲で入力してください"},
        ProblemCase{"FourChainrings",
                    [](Setup& s) {
                        s.chainrings = {50, 40, 30, 20};
                    },
                    "chainrings", nullptr},
        ProblemCase{"ChainringTooSmall",
                    [](Setup& s) {
                        s.chainrings = {50, 9};
                    },
                    "chainrings[1]", "チェーンリングの歯数は10～80の範囲で入力してください"},
        ProblemCase{"ChainringTooLarge", [](Setup& s) { s.chainrings = {81}; }, "chainrings[0]",
                    nullptr},
        ProblemCase{"FourteenSprockets", [](Setup& s) { s.sprockets = std::vector<int>(14, 20); },
                    "sprockets", "スプロケットの数は1～13の範囲で入力してください"},
        ProblemCase{"SprocketTooSmall",
                    [](Setup& s) {
                        s.sprockets = {11, 12, 8};
                    },
                    "sprockets[2]", "スプロケットの歯数は9～60の範囲で入力してください"},
        ProblemCase{"SprocketTooLarge", [](Setup& s) { s.sprockets = {61}; }, "sprockets[0]",
                    nullptr},
        ProblemCase{"FirstOfTwoProblems",
                    [](Setup& s) {
                        s.sprockets = {61};
                        s.cadenceRpm = 0;
                    },
                    "sprockets[0]", nullptr},
        ProblemCase{"Circumference", [](Setup& s) { s.circumferenceMm = 499; }, "circumferenceMm",
                    "周長は500～3500 mmの範囲で入力してください"},
        ProblemCase{"CrankTooShort", [](Setup& s) { s.crankTenthMm = 1475; }, "crankTenthMm",
                    "クランク長は150～185 mm（2.5 mm刻み）の範囲で入力してください"},
        ProblemCase{"CrankOffStep", [](Setup& s) { s.crankTenthMm = 1710; }, "crankTenthMm",
                    nullptr},
        ProblemCase{"CrankOnStep", [](Setup& s) { s.crankTenthMm = 1725; }, "", nullptr},
        ProblemCase{"Cadence", [](Setup& s) { s.cadenceRpm = 201; }, "cadenceRpm",
                    "ケイデンスは30～200 rpmの範囲で入力してください"},
        ProblemCase{"SpeedKmh", [](Setup& s) { s.speedMilli = 999; }, "speedMilli",
                    "速度は1～120 km/hの範囲で入力してください"},
        ProblemCase{"SpeedMph",
                    [](Setup& s) {
                        s.speedMilli = 120001;
                        s.unit = SpeedUnit::Mph;
                    },
                    "speedMilli", "速度は1～120 mphの範囲で入力してください"},
        ProblemCase{"HubOnOneRingAndSprocket",
                    [](Setup& s) {
                        HubSetup(s, {527, 1000, 4000});
                    },
                    "", nullptr},
        ProblemCase{"HubOfOneGear", [](Setup& s) { HubSetup(s, {1000}); }, "hubRatioMilli",
                    "内装変速の段数は2～14の範囲で入力してください"},
        ProblemCase{"HubOfFifteenGears",
                    [](Setup& s) {
                        std::vector<int> ratios;
                        for (int i = 1; i <= 15; ++i) ratios.push_back(100 * i);
                        HubSetup(s, ratios);
                    },
                    "hubRatioMilli", nullptr},
        ProblemCase{"HubRatioBelowRange",
                    [](Setup& s) {
                        HubSetup(s, {99, 1000});
                    },
                    "hubRatioMilli[0]",
                    "内装変速のギア比は0.1～4の範囲で入力してください（小さい順）"},
        ProblemCase{"HubRatioAboveRange",
                    [](Setup& s) {
                        HubSetup(s, {1000, 4001});
                    },
                    "hubRatioMilli[1]", nullptr},
        ProblemCase{"HubRatiosNotAscending",
                    [](Setup& s) {
                        HubSetup(s, {700, 1000, 1000});
                    },
                    "hubRatioMilli[2]", nullptr},
        ProblemCase{"HubOnTwoRings",
                    [](Setup& s) {
                        HubSetup(s, {700, 1000});
                        s.chainrings = {40, 30};
                    },
                    "chainrings", "内装変速ではチェーンリングを1枚にしてください"},
        ProblemCase{"HubOnTwoSprockets",
                    [](Setup& s) {
                        HubSetup(s, {700, 1000});
                        s.sprockets = {18, 20};
                    },
                    "sprockets", "内装変速ではスプロケットを1枚にしてください"},
        // The teeth are checked before the hub.
        ProblemCase{"TeethBeforeHub",
                    [](Setup& s) {
                        HubSetup(s, {1000});
                        s.sprockets = {8};
                    },
                    "sprockets[0]", nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

struct SpeedTextCase {
    const char* name;
    const char* text;
    std::optional<int> milli;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const SpeedTextCase& c, std::ostream* os) { *os << c.name; }

class GearSpeedText : public ::testing::TestWithParam<SpeedTextCase> {};

TEST_P(GearSpeedText, Parses) { EXPECT_EQ(ParseSpeedMilli(GetParam().text), GetParam().milli); }

INSTANTIATE_TEST_SUITE_P(
    GearTexts, GearSpeedText,
    ::testing::Values(
        SpeedTextCase{"Whole", "30", 30000}, SpeedTextCase{"Point", "27.5", 27500},
        SpeedTextCase{"Comma", "27,5", 27500}, SpeedTextCase{"ThreeDecimals", "0.125", 125},
        SpeedTextCase{"NoWholePart", ".5", 500}, SpeedTextCase{"TrailingPoint", "30.", 30000},
        SpeedTextCase{"Spaces", " 30 ", 30000},
        SpeedTextCase{"FourDecimals", "27.1234", std::nullopt},
        SpeedTextCase{"Empty", "", std::nullopt}, SpeedTextCase{"OnlyPoint", ".", std::nullopt},
        SpeedTextCase{"Sign", "-5", std::nullopt},
        SpeedTextCase{"TwoPoints", "1.2.3", std::nullopt},
        SpeedTextCase{"Letter", "3O", std::nullopt}, SpeedTextCase{"Exponent", "1E3", std::nullopt},
        SpeedTextCase{"LargestInt", "2147483.647", 2147483647},
        SpeedTextCase{"BeyondInt", "2147483.648", std::nullopt},
        SpeedTextCase{"FarBeyondInt", "99999999999", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GearSpeedText, WritesShortestDecimal) {
    EXPECT_EQ(SpeedText(30000), "30");
    EXPECT_EQ(SpeedText(27500), "27.5");
    EXPECT_EQ(SpeedText(1005), "1.005");
    EXPECT_EQ(SpeedText(120000), "120");
    EXPECT_EQ(ParseSpeedMilli(SpeedText(40250)), 40250);
}

}  // namespace
}  // namespace velra::gear
