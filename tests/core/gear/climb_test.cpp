// The climbing model, its speed solve and the cadence answers. Expected
// figures are worked out by hand from the model's formula (with bc at 30
// digits); the arithmetic is in the comments.
#include "core/gear/climb/report.h"
#include "tests/core/gear/climb_speeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velra::gear {
namespace {

// The paper's measured parameter set, at 1.225 kg/m³ and 90 kg.
Ride PaperRide(double gradient, double headWindMs = 0) {
    return {.gradient = gradient,
            .massKg = 90,
            .cdaM2 = 0.269,
            .crr = 0.0032,
            .airDensity = 1.225,
            .headWindMs = headWindMs};
}

struct PowerCase {
    const char* name;
    double gradient;
    double speedMs;
    double headWindMs;
    double expectedW;
};

// P = [½ρ(CdA+Fw)·va|va|·v + Crr·m·g·cos(atan G)·v + (91+8.7v)·v·10⁻³
//      + m·g·sin(atan G)·v] ÷ 0.976, with cos = 1/√(1+G²), sin = G/√(1+G²),
// ½ρ(CdA+Fw) = 0.5 × 1.225 × 0.2734 = 0.1674575 and m·g = 882.9 N.
TEST(ClimbPower, ThePapersParameterSetAgainstTheFormulaByHand) {
    const std::vector<PowerCase> cases{
        // aero 0.1674575×1000 = 167.4575; rolling 0.0032×882.9×10 = 28.2528;
        // bearings (91+87)×10×10⁻³ = 1.78; (197.4903) ÷ 0.976.
        {"Flat10", 0, 10, 0, 202.346618852459},
        // aero 0.1674575×125 = 20.9321875; rolling 28.2528×0.5/√1.0064 = 14.0814114;
        // bearings (91+43.5)×5×10⁻³ = 0.6725; gravity 882.9×0.08×5/√1.0064 = 352.0352838.
        {"Climb8At5", 0.08, 5, 0, 397.255514978003},
        // aero 0.1674575×27 = 4.5213525; rolling 0.0032×882.9×3/√1.04 = 8.3112449;
        // bearings (91+26.1)×3×10⁻³ = 0.3513; gravity 882.9×0.2×3/√1.04 = 519.4528071.
        {"Climb20At3", 0.20, 3, 0, 545.734328437250},
        // aero 0.1674575×3375 = 565.1690625; rolling 0.0032×882.9×15/√1.0025 = 42.3263251;
        // bearings (91+130.5)×15×10⁻³ = 3.3225; gravity −882.9×0.05×15/√1.0025 = −661.3488300:
        // faster than the road alone carries the rider, so the rider brakes.
        {"Descent5At15Brakes", -0.05, 15, 0, -51.773506533468},
        // air speed 12: aero 0.1674575×144×8 = 192.91104; rolling 0.0032×882.9×8/√1.0009
        // = 22.5920759; bearings (91+69.6)×8×10⁻³ = 1.2848; gravity 882.9×0.03×8/√1.0009
        // = 211.8007111.
        {"HeadWind4On3At8", 0.03, 8, 4, 439.127691565021},
        // air speed −3, the wind pushes: aero −0.1674575×9×5 = −7.5355875;
        // rolling 0.0032×882.9×5 = 14.1264; bearings (91+43.5)×5×10⁻³ = 0.6725.
        {"TailWind8FlatAt5", 0, 5, -8, 7.441918545082},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(PowerForSpeed(PaperRide(c.gradient, c.headWindMs), c.speedMs), c.expectedW,
                    1e-9);
    }
}

TEST(ClimbPower, NothingMovingNeedsNoPower) { EXPECT_EQ(PowerForSpeed(PaperRide(0.3), 0), 0); }

struct DensityCase {
    double altitudeM;
    double temperatureC;
    double expected;  // kg/m³, the standard atmosphere's table
};

// At the standard temperature of the altitude: 15 − 6.5 K/km × the
// geopotential altitude 6356766·h/(6356766+h), i.e. 999.84 m → 8.5010 °C
// and 2998.58 m → −4.4908 °C.
TEST(ClimbAir, DensityMatchesTheStandardAtmosphere) {
    const std::vector<DensityCase> cases{
        {0, 15, 1.2250},
        {1000, 8.5010, 1.1117},
        {3000, -4.4908, 0.9093},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitudeM);
        // Within half a unit of the table's last digit.
        EXPECT_NEAR(AirDensity(c.altitudeM, c.temperatureC), c.expected, 5e-5);
    }
}

TEST(ClimbAir, WarmerAirIsThinnerAtTheSamePressure) {
    // ρ ∝ 1/T at the same altitude: 288.15 K ÷ 308.15 K.
    EXPECT_NEAR(AirDensity(0, 35) / AirDensity(0, 15), 288.15 / 308.15, 1e-12);
}

TEST(ClimbSolve, SpeedForPowerInvertsPowerForSpeedOverAGrid) {
    for (double percent : {-20.0, -10.0, -3.0, 0.0, 3.0, 6.0, 12.0, 20.0, 30.0})
        for (double power : {0.5, 50.0, 200.0, 750.0, 2000.0})
            for (double mass : {23.0, 79.0, 250.0})
                for (double wind : {-15.0, 0.0, 15.0}) {
                    SCOPED_TRACE(testing::Message() << percent << " % " << power << " W " << mass
                                                    << " kg wind " << wind);
                    Ride ride = PaperRide(percent / 100, wind);
                    ride.massKg = mass;
                    const ClimbSpeed speed = SpeedForPower(ride, power);
                    ASSERT_EQ(speed.motion, Motion::Pedalling);
                    ASSERT_GT(speed.metresPerSecond, 0);
                    EXPECT_NEAR(PowerForSpeed(ride, speed.metresPerSecond), power, 1e-6);
                }
}

TEST(ClimbSolve, SpeedRisesWithPowerAndFallsWithGradientMassAndHeadWind) {
    double previous = 0;
    for (double power = 10; power <= 2000; power += 10) {
        const double v = SpeedForPower(PaperRide(0.06), power).metresPerSecond;
        EXPECT_GT(v, previous) << power;
        previous = v;
    }
    previous = std::numeric_limits<double>::infinity();
    for (double percent = -20; percent <= 30; percent += 0.5) {
        const double v = SpeedForPower(PaperRide(percent / 100), 200).metresPerSecond;
        EXPECT_LT(v, previous) << percent;
        previous = v;
    }
    previous = std::numeric_limits<double>::infinity();
    for (double mass = 30; mass <= 250; mass += 5) {
        Ride ride = PaperRide(0.08);
        ride.massKg = mass;
        const double v = SpeedForPower(ride, 200).metresPerSecond;
        EXPECT_LT(v, previous) << mass;
        previous = v;
    }
    previous = std::numeric_limits<double>::infinity();
    for (double wind = -20; wind <= 20; wind += 1) {
        const double v = SpeedForPower(PaperRide(0.02, wind), 200).metresPerSecond;
        EXPECT_LT(v, previous) << wind;
        previous = v;
    }
}

TEST(ClimbSolve, ZeroPowerUphillOrOnTheFlatHasNoPositiveSpeed) {
    for (double gradient : {0.0, 0.06, 0.3}) {
        const ClimbSpeed speed = SpeedForPower(PaperRide(gradient), 0);
        EXPECT_EQ(speed.motion, Motion::Standing) << gradient;
        EXPECT_EQ(speed.metresPerSecond, 0) << gradient;
    }
}

// With P = 0 the force balances: 0.1674575·v² + 0.0087·v + c = 0, where
// c = 0.0032·882.9/√1.01 + 0.091 − 882.9×0.1/√1.01 = −84.9597…; the
// positive root (−b + √(b² − 4ac)) ÷ 2a = 22.497145404562 m/s.
TEST(ClimbSolve, ZeroPowerOnASteepDescentNeedsNoPedalling) {
    const ClimbSpeed speed = SpeedForPower(PaperRide(-0.10), 0);
    EXPECT_EQ(speed.motion, Motion::NoPedallingNeeded);
    EXPECT_NEAR(speed.metresPerSecond, 22.497145404562, 1e-8);
}

TEST(ClimbSolve, ATailWindFasterThanTheRiderPushesAtZeroPower) {
    // At rest the air comes from behind at 12 m/s: −0.1674575×144 = −24.11 N
    // against 0.0032×882.9 + 0.091 = 2.92 N of resistance.
    const ClimbSpeed speed = SpeedForPower(PaperRide(0, -12), 0);
    EXPECT_EQ(speed.motion, Motion::NoPedallingNeeded);
    EXPECT_GT(speed.metresPerSecond, 0);
    EXPECT_LT(speed.metresPerSecond, 12);
    EXPECT_NEAR(PowerForSpeed(PaperRide(0, -12), speed.metresPerSecond), 0, 1e-6);
}

TEST(ClimbInputsCheck, TheDefaultsAreValidAndAtSeaLevelDensity) {
    const ClimbInputs defaults;
    EXPECT_FALSE(Validate(defaults).has_value());
    EXPECT_NEAR(RideOf(defaults).airDensity, 1.225, 5e-5);
    // 70 kg rider + 9 kg bicycle, 6 %.
    EXPECT_EQ(RideOf(defaults).massKg, 79);
    EXPECT_EQ(RideOf(defaults).gradient, 0.06);
}

// The bounds of an input's valid range.
struct Bounds {
    double min, max;
};

struct ProblemCase {
    const char* name;
    ClimbInputs inputs;
    ClimbField field;
    std::optional<Bounds> valid;  // none for the band's order
};

ClimbInputs With(double ClimbInputs::*member, double value, ClimbInputs inputs = {}) {
    inputs.*member = value;
    return inputs;
}

TEST(ClimbInputsCheck, TheFirstProblemNamesItsFieldAndTheValidRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ProblemCase> cases{
        {"GradientTooSteep", With(&ClimbInputs::gradientPercent, 30.5), ClimbField::Gradient,
         Bounds{-20, 30}},
        {"GradientTooSteepDown", With(&ClimbInputs::gradientPercent, -20.1), ClimbField::Gradient,
         Bounds{-20, 30}},
        {"NegativePower", With(&ClimbInputs::powerW, -1), ClimbField::Power, Bounds{0, 2000}},
        {"RiderMassNotANumber", With(&ClimbInputs::riderMassKg, nan), ClimbField::RiderMass,
         Bounds{20, 200}},
        {"TinyCda", With(&ClimbInputs::cdaM2, 0.05), ClimbField::Cda, Bounds{0.1, 1.2}},
        {"CrrWithoutUnit", With(&ClimbInputs::crr, 0.2), ClimbField::Crr, Bounds{0.001, 0.05}},
        {"StormWind", With(&ClimbInputs::headWindMs, 25), ClimbField::HeadWind, Bounds{-20, 20}},
        {"FirstOfTwoInPanelOrder",
         With(&ClimbInputs::temperatureC, 60, With(&ClimbInputs::bikeMassKg, 1)),
         ClimbField::BikeMass, Bounds{3, 50}},
        {"BandUpsideDown",
         With(&ClimbInputs::cadenceLowRpm, 100, With(&ClimbInputs::cadenceHighRpm, 90)),
         ClimbField::CadenceHigh, std::nullopt},
        {"BandEmpty", With(&ClimbInputs::cadenceLowRpm, 100), ClimbField::CadenceHigh,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = Validate(c.inputs);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->field, c.field);
        EXPECT_EQ(problem->kind,
                  c.valid ? ClimbProblem::Kind::OutOfRange : ClimbProblem::Kind::BandNotAboveLow);
        if (c.valid) {
            EXPECT_EQ(RangeOf(problem->field).min, c.valid->min);
            EXPECT_EQ(RangeOf(problem->field).max, c.valid->max);
        }
    }
}

TEST(ClimbInputsCheck, TheLimitsThemselvesAreValid) {
    for (const auto& range : kClimbFieldRanges) {
        if (range.field == ClimbField::CadenceLow || range.field == ClimbField::CadenceHigh)
            continue;  // the band needs low < high as well
        SCOPED_TRACE(std::string(range.key));
        EXPECT_FALSE(Validate(With(range.member, range.min)).has_value());
        EXPECT_FALSE(Validate(With(range.member, range.max)).has_value());
    }
}

// A typed climbing field under a locale's separator: the value it stands
// for, or the problem.
TEST(ClimbInputsCheck, ATypedFieldIsReadWithTheLocalesMarkOrAPoint) {
    using Kind = ClimbProblem::Kind;
    const struct {
        ClimbField field;
        const char* text;
        char separator;
        ClimbFieldValue expected;
    } cases[] = {
        // 7.5 % written either way under a comma locale, only one way under a point.
        {ClimbField::Gradient, "7,5", ',', {.value = 7.5}},
        {ClimbField::Gradient, "7.5", ',', {.value = 7.5}},
        {ClimbField::Gradient, "7.5", '.', {.value = 7.5}},
        {ClimbField::Gradient,
         "7,5",
         '.',
         {.problem =
              ClimbProblem{ClimbField::Gradient, Kind::Unreadable, NumberProblem::NotANumber}}},
        {ClimbField::Gradient, "-3,5", ',', {.value = -3.5}},
        // One decimal for the gradient; the third of CdA's three and the
        // fourth of Crr's four are taken.
        {ClimbField::Gradient,
         "7.55",
         '.',
         {.problem = ClimbProblem{ClimbField::Gradient, Kind::Unreadable,
                                  NumberProblem::TooManyDecimals}}},
        {ClimbField::Cda, "0,325", ',', {.value = 0.325}},
        {ClimbField::Crr, "0.0045", '.', {.value = 0.0045}},
        {ClimbField::Power, "250.0", '.', {.value = 250}},
        {ClimbField::Power,
         "",
         '.',
         {.problem = ClimbProblem{ClimbField::Power, Kind::Unreadable, NumberProblem::Empty}}},
        // The range: -20 to 30 %, 0.1 to 1.2 m².
        {ClimbField::Gradient,
         "30.1",
         '.',
         {.problem = ClimbProblem{ClimbField::Gradient, Kind::OutOfRange}}},
        {ClimbField::Gradient, "-20", '.', {.value = -20}},
        {ClimbField::Cda,
         "0,09",
         ',',
         {.problem = ClimbProblem{ClimbField::Cda, Kind::OutOfRange}}},
        // Sixteen digits cannot be read, and are out of range too.
        {ClimbField::Power,
         "1000000000000000",
         '.',
         {.problem = ClimbProblem{ClimbField::Power, Kind::OutOfRange}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.separator);
        EXPECT_EQ(ReadClimbField(c.field, c.text, c.separator, UnitSystem::Metric), c.expected);
    }
}

TEST(ClimbInputsCheck, AValueIsWrittenToItsFieldsDecimals) {
    EXPECT_EQ(ClimbValueText(ClimbField::Gradient, 6, ',', UnitSystem::Metric), "6");
    EXPECT_EQ(ClimbValueText(ClimbField::Gradient, -7.5, ',', UnitSystem::Metric), "-7,5");
    EXPECT_EQ(ClimbValueText(ClimbField::Cda, 0.32, ',', UnitSystem::Metric), "0,32");
    EXPECT_EQ(ClimbValueText(ClimbField::Crr, 0.004, '.', UnitSystem::Metric), "0.004");
    EXPECT_EQ(ClimbValueText(ClimbField::Power, 200, '.', UnitSystem::Metric), "200");
    // A value with more decimals than the field keeps, from a hand-edited
    // setting, is shown rounded half away from zero: 0.00455 → 0.0046.
    EXPECT_EQ(ClimbValueText(ClimbField::Crr, 0.00455, ',', UnitSystem::Metric), "0,0046");
}

// Gears of a chainring in the order given, with their ratios, as the table
// makes its rows.
std::vector<GearRow> Gears(int chainring, std::initializer_list<int> sprockets) {
    std::vector<GearRow> rows;
    for (int s : sprockets) {
        GearRow row;
        row.chainring = chainring;
        row.sprocket = s;
        const GearRatio ratio = RatioOf(chainring, s);
        row.ratioNumerator = ratio.numerator;
        row.ratioDenominator = ratio.denominator;
        rows.push_back(row);
    }
    return rows;
}

using test::kWattsFor2p5On10;
using test::kWattsFor5On4;

ClimbInputs Climb(double gradientPercent, double powerW) {
    return {.gradientPercent = gradientPercent, .powerW = powerW};
}

// On 34 × {11, 17, 25, 32} with 2100 mm the cadence is
// 60000·v ÷ (2100 × 34 ÷ s) rpm: 4.2017·s at 5 m/s, 2.1008·s at 2.5 m/s.
TEST(ClimbAnswerTest, TheGearClosestToTheBandsMiddle) {
    const auto gears = Gears(34, {11, 17, 25, 32});
    const ClimbReport report = ComputeClimb(Climb(4, kWattsFor5On4), gears, 2100, SpeedUnit::Kmh);
    ASSERT_EQ(report.speed.motion, Motion::Pedalling);
    EXPECT_NEAR(report.speed.metresPerSecond, 5, 1e-9);
    EXPECT_EQ(DecimalText(report.speedInUnit, '.'), "18.0");
    // 46.218, 71.429, 105.042, 134.454 rpm; only 71.4 lies in 70–100 and is
    // the closest to 85.
    ASSERT_EQ(report.gears.size(), 4U);
    const std::vector<std::string> rpm{"46.2", "71.4", "105.0", "134.5"};
    const std::vector<bool> inBand{false, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(DecimalText(report.gears[i].rpm, '.'), rpm[i]) << i;
        EXPECT_EQ(report.gears[i].inBand, inBand[i]) << i;
        EXPECT_EQ(report.gears[i].sprocket, gears[i].sprocket) << i;
    }
    ASSERT_TRUE(report.answer.has_value());
    EXPECT_EQ(report.answer->kind, ClimbAnswer::Kind::BestGear);
    EXPECT_EQ(report.answer->gear, 1);
}

TEST(ClimbAnswerTest, HowMuchEasierTheEasiestGearWouldHaveToBe) {
    // 67.2 rpm in 34 × 32 is below 70. 70 rpm needs a sprocket of
    // 70 × 34 × 2100 ÷ 150000 = 33.32 → 34 teeth, or a ring of
    // 150000 × 32 ÷ (70 × 2100) = 32.65 → 32 teeth.
    const ClimbReport report = ComputeClimb(Climb(10, kWattsFor2p5On10),
                                            Gears(34, {11, 17, 25, 32}), 2100, SpeedUnit::Kmh);
    ASSERT_TRUE(report.answer.has_value());
    EXPECT_EQ(report.answer->kind, ClimbAnswer::Kind::NeedsEasierGear);
    EXPECT_EQ(report.answer->gear, 3);
    EXPECT_EQ(DecimalText(report.gears[3].rpm, '.'), "67.2");
    EXPECT_EQ(report.answer->sprocketNeeded, 34);
    EXPECT_EQ(report.answer->chainringNeeded, 32);
}

TEST(ClimbAnswerTest, NoToothCountInRangeIsEasyEnough) {
    // A 90–120 band in 60 × 11: a sprocket of 90 × 60 × 2100 ÷ 150000 = 75.6
    // teeth (above 60) or a ring of 150000 × 11 ÷ (90 × 2100) = 8.73 (below 10).
    ClimbInputs inputs = Climb(10, kWattsFor2p5On10);
    inputs.cadenceLowRpm = 90;
    inputs.cadenceHighRpm = 120;
    const ClimbReport report = ComputeClimb(inputs, Gears(60, {11}), 2100, SpeedUnit::Kmh);
    ASSERT_TRUE(report.answer.has_value());
    EXPECT_EQ(report.answer->kind, ClimbAnswer::Kind::NeedsEasierGear);
    EXPECT_FALSE(report.answer->sprocketNeeded.has_value());
    EXPECT_FALSE(report.answer->chainringNeeded.has_value());
}

TEST(ClimbAnswerTest, ZeroPowerAnswersWithoutAGear) {
    const auto gears = Gears(34, {11, 32});
    const ClimbReport descent = ComputeClimb(Climb(-10, 0), gears, 2100, SpeedUnit::Kmh);
    ASSERT_TRUE(descent.answer.has_value());
    EXPECT_EQ(descent.answer->kind, ClimbAnswer::Kind::NoPedallingNeeded);
    EXPECT_TRUE(descent.gears.empty());
    EXPECT_GT(descent.speed.metresPerSecond, 0);
    const ClimbReport climb = ComputeClimb(Climb(6, 0), gears, 2100, SpeedUnit::Kmh);
    ASSERT_TRUE(climb.answer.has_value());
    EXPECT_EQ(climb.answer->kind, ClimbAnswer::Kind::Standing);
    EXPECT_EQ(DecimalText(climb.speedInUnit, '.'), "0.0");
}

TEST(ClimbGradients, ZeroToTwentyPerCentWithTheEasiestGearsCadence) {
    // The easiest gear comes last here, so the table cannot just take the first.
    const ClimbReport report =
        ComputeClimb(Climb(3, kWattsFor2p5On10), Gears(34, {11, 32, 25}), 2100, SpeedUnit::Mph);
    ASSERT_EQ(report.gradients.size(), 11U);
    double previousSpeed = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < report.gradients.size(); ++i) {
        const GradientRow& row = report.gradients[i];
        SCOPED_TRACE(row.gradientPercent);
        EXPECT_EQ(row.gradientPercent, 2 * static_cast<int>(i));
        EXPECT_EQ(row.motion, Motion::Pedalling);
        EXPECT_LT(row.speed.value(), previousSpeed);
        previousSpeed = row.speed.value();
        ASSERT_TRUE(row.easiestRpm.has_value());
        const double rpm = row.easiestRpm->value();
        EXPECT_EQ(row.band, rpm < 70    ? BandPlace::Below
                            : rpm > 100 ? BandPlace::Above
                                        : BandPlace::Inside);
    }
    // On the flat 34 × 32 spins far above the band: a harder gear serves.
    EXPECT_EQ(report.gradients[0].band, BandPlace::Above);
    // At 10 % this power holds 2.5 m/s = 9 km/h = 9 ÷ 1.609344 = 5.592 mph,
    // and 34 × 32 turns at 2.1008 × 32 = 67.2 rpm, below the band.
    const GradientRow& ten = report.gradients[5];
    EXPECT_EQ(DecimalText(ten.speed, '.'), "5.6");
    EXPECT_EQ(DecimalText(*ten.easiestRpm, '.'), "67.2");
    EXPECT_EQ(ten.band, BandPlace::Below);
}

TEST(ClimbGradients, ZeroPowerRowsHaveNoCadence) {
    const ClimbReport report = ComputeClimb(Climb(6, 0), Gears(34, {32}), 2100, SpeedUnit::Kmh);
    for (const GradientRow& row : report.gradients) {
        EXPECT_EQ(row.motion, Motion::Standing) << row.gradientPercent;
        EXPECT_FALSE(row.easiestRpm.has_value()) << row.gradientPercent;
    }
}

struct CadenceCase {
    const char* name;
    GearRatio ratio;
    int circumferenceMm;
    double expectedRpm;
};

// At 30 km/h = 8.3333 m/s: 30 × 10⁶ ÷ 60 = 500000 mm per minute over the
// distance of one pedal turn.
TEST(ClimbCadence, OneTurnOfThePedalsMovesRatioTimesTheCircumference) {
    const std::vector<CadenceCase> cases{
        // 50 × 17 on 2096 mm: 6164.706 mm per turn; 500000 ÷ 6164.706 = 81.1069.
        {"50x17", RatioOf(50, 17), 2096, 81.1069},
        // 42 × 16 with a hub gear of 0.527 on 2187 mm: 42/16 × 0.527 = 1.383375,
        // 3025.441 mm per turn; 500000 ÷ 3025.441 = 165.2652.
        {"42x16 hub 0.527", RatioOf(42, 16, 527), 2187, 165.2652},
    };
    for (const CadenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CadenceRpm(30 / 3.6, c.ratio, c.circumferenceMm), c.expectedRpm, 1e-4);
    }
}

}  // namespace
}  // namespace velra::gear
