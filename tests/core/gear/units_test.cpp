// Units: a speed switched between km/h and mph, and the climbing inputs
// shown and typed in imperial units while the model keeps SI. Expected
// figures are worked out by hand from the exact factors (1 mile =
// 1.609344 km, 1 lb = 0.45359237 kg, 1 ft = 0.3048 m, 1 mph = 0.44704 m/s,
// °F = °C × 9/5 + 32); the arithmetic is in the comments.
#include "core/gear/units.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/setup_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velra {

// Readable decimals in failure messages.
void PrintTo(const Decimal& d, std::ostream* os) { *os << d.scaled << " / 10^" << d.decimals; }

namespace gear {
namespace {

TEST(SpeedConversion, ConvertsThousandthsExactlyAndRoundsHalfAwayFromZero) {
    const struct {
        const char* name;
        std::int64_t milli;
        SpeedUnit from;
        SpeedUnit to;
        int decimals;
        Decimal expected;
    } cases[] = {
        // 1.609344 × 18.641 = 29.999781504 and 1.609344 × 18.6415 =
        // 30.000586176: 30 ÷ 1.609344 = 18.6411…, 18.641 to three places.
        {"30 km/h to mph", 30000, SpeedUnit::Kmh, SpeedUnit::Mph, 3, {18641, 3}},
        {"30 km/h to mph, a tenth", 30000, SpeedUnit::Kmh, SpeedUnit::Mph, 1, {186, 1}},
        // 18.6 × 1.609344 = 28.968192 + 0.9656064 = 29.9337984.
        {"18.6 mph to km/h", 18600, SpeedUnit::Mph, SpeedUnit::Kmh, 3, {29934, 3}},
        {"18.6 mph to km/h, a tenth", 18600, SpeedUnit::Mph, SpeedUnit::Kmh, 1, {299, 1}},
        // 20 × 1.609344 = 32.18688.
        {"20 mph to km/h, a tenth", 20000, SpeedUnit::Mph, SpeedUnit::Kmh, 1, {322, 1}},
        {"the same unit", 27500, SpeedUnit::Kmh, SpeedUnit::Kmh, 3, {27500, 3}},
        // 31.25 × 1.609344 = 49.889664 + 0.402336 = 50.292 exactly: 50.292
        // km/h are 31.25 mph, a half that goes up, and down below zero.
        {"a half", 50292, SpeedUnit::Kmh, SpeedUnit::Mph, 1, {313, 1}},
        {"a half below zero", -50292, SpeedUnit::Kmh, SpeedUnit::Mph, 1, {-313, 1}},
        {"the exact half", 50292, SpeedUnit::Kmh, SpeedUnit::Mph, 2, {3125, 2}},
        // 10⁶ ÷ 1.609344 = 621371.192…: the largest speed converted.
        {"a million km/h",
         kMaxConvertedSpeedMilli,
         SpeedUnit::Kmh,
         SpeedUnit::Mph,
         1,
         {6213712, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConvertSpeedMilli(c.milli, c.from, c.to, c.decimals), c.expected);
    }
}

// A switch shows the typed speed converted to a tenth; a switch back shows
// what was typed, as it was typed.
TEST(SpeedConversion, ASwitchedSpeedFieldShowsTheTypedSpeedConverted) {
    const struct {
        TypedSpeed typed;
        SpeedUnit shownIn;
        char separator;
        const char* expected;
    } cases[] = {
        {{"30", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "18.6"},
        {{"30", SpeedUnit::Kmh}, SpeedUnit::Kmh, '.', "30"},
        {{"30.0", SpeedUnit::Kmh}, SpeedUnit::Kmh, '.', "30.0"},
        // 18.6 mph are 29.934 km/h (above): the switch back from a shown
        // 18.6 would be 29.9, which is why the typed speed is kept.
        {{"18.6", SpeedUnit::Mph}, SpeedUnit::Kmh, '.', "29.9"},
        {{"20", SpeedUnit::Mph}, SpeedUnit::Kmh, '.', "32.2"},
        // 1.609344 × 17.08 = 27.48759552 and × 17.09 = 27.50368896:
        // 27.5 km/h are 17.08… mph. A comma locale reads and writes a comma,
        // and reads a point too.
        {{"27,5", SpeedUnit::Kmh}, SpeedUnit::Mph, ',', "17,1"},
        {{"27.5", SpeedUnit::Kmh}, SpeedUnit::Mph, ',', "17,1"},
        // 20 × 1.609344 = 32.18688, so 32.187 km/h are 20.00007 mph: the
        // zero after the point is dropped, as typed speeds are shown.
        {{"32.187", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "20"},
        {{"50.292", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "31.3"},
        // 5 ÷ 1.609344 = 3.1068…
        {{"-5", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "-3.1"},
        {{"1000000", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "621371.2"},
        // Nothing to convert: the text stays.
        {{"1000000.001", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "1000000.001"},
        {{"30 km/h", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "30 km/h"},
        {{"32.18688", SpeedUnit::Mph}, SpeedUnit::Kmh, '.', "32.18688"},
        {{"", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', ""},
        // Under a point locale "27,5" is no number, never 275.
        {{"27,5", SpeedUnit::Kmh}, SpeedUnit::Mph, '.', "27,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.text + " to " + std::string(UnitName(c.shownIn)));
        EXPECT_EQ(SpeedTextIn(c.typed, c.shownIn, c.separator), c.expected);
    }
}

TEST(ClimbUnits, OnlyTheMassesWindAltitudeAndTemperatureChangeUnit) {
    const struct {
        ClimbField field;
        const char* metric;
        const char* imperial;
        int keptDecimals;
    } cases[] = {
        {ClimbField::Gradient, "%", "%", 1},        {ClimbField::Power, "W", "W", 0},
        {ClimbField::RiderMass, "kg", "lb", 2},     {ClimbField::BikeMass, "kg", "lb", 2},
        {ClimbField::Cda, "m²", "m²", 3},           {ClimbField::Crr, "", "", 4},
        {ClimbField::Altitude, "m", "ft", 1},       {ClimbField::Temperature, "°C", "°F", 1},
        {ClimbField::HeadWind, "m/s", "mph", 2},    {ClimbField::CadenceLow, "rpm", "rpm", 0},
        {ClimbField::CadenceHigh, "rpm", "rpm", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RangeOf(c.field).key);
        EXPECT_EQ(ShownUnit(c.field, UnitSystem::Metric), c.metric);
        EXPECT_EQ(ShownUnit(c.field, UnitSystem::Imperial), c.imperial);
        EXPECT_EQ(KeptDecimals(c.field), c.keptDecimals);
    }
}

// The SI range converted and rounded inwards to the shown decimals.
TEST(ClimbUnits, TheRangeShownHoldsOnlyValuesInTheSiRange) {
    const struct {
        ClimbField field;
        UnitSystem units;
        ShownRange expected;
    } cases[] = {
        {ClimbField::RiderMass, UnitSystem::Metric, {{200, 1}, {2000, 1}}},
        {ClimbField::Gradient, UnitSystem::Imperial, {{-200, 1}, {300, 1}}},
        {ClimbField::Crr, UnitSystem::Imperial, {{10, 4}, {500, 4}}},
        // 0.45359237 × 44 = 19.95806428, so 20 kg are 44.0925 lb; 200 kg
        // are ten times that, 440.9245 lb.
        {ClimbField::RiderMass, UnitSystem::Imperial, {{441, 1}, {4409, 1}}},
        // 0.45359237 × 6.6 = 2.9937 < 3 ≤ 3.0391 = 0.45359237 × 6.7;
        // 0.45359237 × 110.2 = 49.9859 ≤ 50 < 50.0312 = 0.45359237 × 110.3.
        {ClimbField::BikeMass, UnitSystem::Imperial, {{67, 1}, {1102, 1}}},
        // 0.3048 × 1640 = 499.872 and × 1641 = 500.1768; 0.3048 × 16404 =
        // 4999.9392 and × 16405 = 5000.244.
        {ClimbField::Altitude, UnitSystem::Imperial, {{-1640, 0}, {16404, 0}}},
        // -30 × 9/5 + 32 = -22, 50 × 9/5 + 32 = 122, whole degrees.
        {ClimbField::Temperature, UnitSystem::Imperial, {{-22, 0}, {122, 0}}},
        // 0.44704 × 44.7 = 19.9827 ≤ 20 < 20.0274 = 0.44704 × 44.8.
        {ClimbField::HeadWind, UnitSystem::Imperial, {{-447, 1}, {447, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RangeOf(c.field).key);
        EXPECT_EQ(RangeShown(c.field, c.units), c.expected);
    }
}

TEST(ClimbUnits, AnSiValueIsShownInTheUnitsChosen) {
    const struct {
        ClimbField field;
        double si;
        char separator;
        const char* expected;
    } cases[] = {
        // 70 ÷ 0.45359237 = 154.3236, 9 ÷ 0.45359237 = 19.8416.
        {ClimbField::RiderMass, 70, '.', "154.3"},
        {ClimbField::RiderMass, 70, ',', "154,3"},
        {ClimbField::BikeMass, 9, '.', "19.8"},
        // 74.84 ÷ 0.45359237 = 164.994: a typed 165 lb (74.84 kg) shows again.
        {ClimbField::RiderMass, 74.84, '.', "165"},
        {ClimbField::Altitude, 0, '.', "0"},
        // 1000 ÷ 0.3048 = 3280.84; 500 ÷ 0.3048 = 1640.42.
        {ClimbField::Altitude, 1000, '.', "3281"},
        {ClimbField::Altitude, -500, '.', "-1640"},
        // 15 × 1.8 + 32 = 59; 15.6 × 1.8 + 32 = 60.08.
        {ClimbField::Temperature, 15, '.', "59"},
        {ClimbField::Temperature, 15.6, '.', "60"},
        {ClimbField::Temperature, -30, '.', "-22"},
        // Halves go away from zero: 2.5 °C are 36.5 °F, -2.5 °C 27.5 °F and
        // -22.5 °C -40.5 + 32 = -8.5 °F.
        {ClimbField::Temperature, 2.5, '.', "37"},
        {ClimbField::Temperature, -2.5, '.', "28"},
        {ClimbField::Temperature, -22.5, '.', "-9"},
        {ClimbField::HeadWind, 0, '.', "0"},
        // 5 ÷ 0.44704 = 11.1847; 2.5 ÷ 0.44704 = 5.5923.
        {ClimbField::HeadWind, 5, '.', "11.2"},
        {ClimbField::HeadWind, -2.5, ',', "-5,6"},
        // The rest as in metric.
        {ClimbField::Gradient, -7.5, ',', "-7,5"},
        {ClimbField::Cda, 0.32, '.', "0.32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(RangeOf(c.field).key) + " " + std::to_string(c.si));
        EXPECT_EQ(ClimbValueText(c.field, c.si, c.separator, UnitSystem::Imperial), c.expected);
    }
    // In metric units the SI value, to the metric field's decimals.
    EXPECT_EQ(ClimbValueText(ClimbField::RiderMass, 74.84, '.', UnitSystem::Metric), "74.8");
    EXPECT_EQ(ClimbValueText(ClimbField::Temperature, 15.6, '.', UnitSystem::Metric), "16");
}

TEST(ClimbUnits, ATypedImperialValueIsReadIntoSi) {
    using Kind = ClimbProblem::Kind;
    const auto problem = [](ClimbField field, Kind kind,
                            NumberProblem reading = NumberProblem::NotANumber) {
        return ClimbFieldValue{.problem = ClimbProblem{field, kind, reading, UnitSystem::Imperial}};
    };
    const struct {
        ClimbField field;
        const char* text;
        char separator;
        ClimbFieldValue expected;
    } cases[] = {
        // 165 × 0.45359237 = 45.359237 + 29.48350405 = 74.84274105.
        {ClimbField::RiderMass, "165", '.', {.value = 74.84}},
        // 154.3 × 0.45359237 = 69.85322498 + 0.13607771 = 69.98930269: 70 kg
        // shown and typed again are 69.99 kg.
        {ClimbField::RiderMass, "154.3", '.', {.value = 69.99}},
        {ClimbField::RiderMass, "154,3", ',', {.value = 69.99}},
        // The ends of the range shown: 44.1 lb = 20.0034 kg and 440.9 lb =
        // 199.5806428 + 0.408233133 = 199.9889 kg.
        {ClimbField::RiderMass, "44.1", '.', {.value = 20}},
        {ClimbField::RiderMass, "440.9", '.', {.value = 199.99}},
        {ClimbField::RiderMass, "44", '.', problem(ClimbField::RiderMass, Kind::OutOfRange)},
        {ClimbField::RiderMass, "441", '.', problem(ClimbField::RiderMass, Kind::OutOfRange)},
        {ClimbField::RiderMass, "154.35", '.',
         problem(ClimbField::RiderMass, Kind::Unreadable, NumberProblem::TooManyDecimals)},
        {ClimbField::RiderMass, "", '.',
         problem(ClimbField::RiderMass, Kind::Unreadable, NumberProblem::Empty)},
        // 1200 × 0.3048 = 365.76; -1640 × 0.3048 = -499.872.
        {ClimbField::Altitude, "1200", '.', {.value = 365.8}},
        {ClimbField::Altitude, "-1640", '.', {.value = -499.9}},
        {ClimbField::Altitude, "1200.5", '.',
         problem(ClimbField::Altitude, Kind::Unreadable, NumberProblem::TooManyDecimals)},
        // (59 - 32) × 5/9 = 15; (60 - 32) × 5/9 = 15.56; (0 - 32) × 5/9 =
        // -17.78; -22 °F = -30 °C, the lowest.
        {ClimbField::Temperature, "59", '.', {.value = 15}},
        {ClimbField::Temperature, "60", '.', {.value = 15.6}},
        {ClimbField::Temperature, "0", '.', {.value = -17.8}},
        {ClimbField::Temperature, "-22", '.', {.value = -30}},
        {ClimbField::Temperature, "-23", '.', problem(ClimbField::Temperature, Kind::OutOfRange)},
        // 10 × 0.44704 = 4.4704; -2.5 × 0.44704 = -1.1176.
        {ClimbField::HeadWind, "10", '.', {.value = 4.47}},
        {ClimbField::HeadWind, "-2.5", '.', {.value = -1.12}},
        {ClimbField::HeadWind, "44.8", '.', problem(ClimbField::HeadWind, Kind::OutOfRange)},
        // Sixteen digits cannot be read, and are out of range too.
        {ClimbField::RiderMass, "1000000000000000", '.',
         problem(ClimbField::RiderMass, Kind::OutOfRange)},
        // The rest as in metric.
        {ClimbField::Gradient, "7,5", ',', {.value = 7.5}},
        {ClimbField::Cda, "0.325", '.', {.value = 0.325}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(RangeOf(c.field).key) + " " + c.text);
        EXPECT_EQ(ReadClimbField(c.field, c.text, c.separator, UnitSystem::Imperial), c.expected);
    }
}

// Every value that can be typed into an imperial field, and the two just
// outside its range: inside, it reads into the SI range and shows again as
// typed; outside, it is refused.
TEST(ClimbUnits, EveryImperialValueTypedShowsAgainAsTyped) {
    for (const ImperialUnit& unit : kImperialUnits) {
        const ClimbFieldRange& si = RangeOf(unit.field);
        const ShownRange shown = RangeShown(unit.field, UnitSystem::Imperial);
        int checked = 0;
        for (std::int64_t scaled = shown.min.scaled - 1; scaled <= shown.max.scaled + 1; ++scaled) {
            const std::string typed =
                DecimalText(WithoutTrailingZeros({scaled, unit.shownDecimals}), '.');
            SCOPED_TRACE(std::string(si.key) + " " + typed);
            const ClimbFieldValue read =
                ReadClimbField(unit.field, typed, '.', UnitSystem::Imperial);
            if (scaled < shown.min.scaled || scaled > shown.max.scaled) {
                ASSERT_TRUE(read.problem.has_value());
                EXPECT_EQ(read.problem->kind, ClimbProblem::Kind::OutOfRange);
                continue;
            }
            ASSERT_FALSE(read.problem.has_value());
            ASSERT_GE(read.value, si.min);
            ASSERT_LE(read.value, si.max);
            ASSERT_EQ(ClimbValueText(unit.field, read.value, '.', UnitSystem::Imperial), typed);
            ++checked;
        }
        // 44.1 to 440.9 lb are 3969 values, -1640 to 16404 ft 18045.
        if (unit.field == ClimbField::RiderMass) {
            EXPECT_EQ(checked, 3969);
        }
        if (unit.field == ClimbField::Altitude) {
            EXPECT_EQ(checked, 18045);
        }
    }
}

}  // namespace
}  // namespace gear
}  // namespace velra
