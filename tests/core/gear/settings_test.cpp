// The gear window's settings, key by key: a key that is missing or holds no
// valid value takes its default, alone, and the texts written read back as
// what was written. The defaults and the catalogue's entries are written out
// here by hand, not taken from the code under test.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/gear/settings/settings.h"

namespace velra::gear {

// Failures name the key and the kind instead of dumping bytes.
void PrintTo(const ReplacedSetting& replaced, std::ostream* os) {
    constexpr const char* kKinds[] = {"NotAValue", "OutOfRange", "OffStep", "Conflict"};
    *os << replaced.key << ": " << kKinds[static_cast<int>(replaced.kind)];
}

namespace {

using Kind = ReplacedSetting::Kind;
using namespace std::string_literals;

// The set-up the window starts with.
Setup DefaultSetup() {
    Setup setup;
    setup.chainrings = {50, 34};
    setup.sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 28};
    setup.circumferenceMm = 2096;
    setup.crankTenthMm = 1700;
    setup.cadenceRpm = 90;
    setup.speedMilli = 30000;
    setup.unit = SpeedUnit::Kmh;
    return setup;
}

// The climbing panel's first inputs.
ClimbInputs DefaultClimb() {
    ClimbInputs climb;
    climb.gradientPercent = 6;
    climb.powerW = 200;
    climb.riderMassKg = 70;
    climb.bikeMassKg = 9;
    climb.cdaM2 = 0.32;
    climb.crr = 0.004;
    climb.altitudeM = 0;
    climb.temperatureC = 15;
    climb.headWindMs = 0;
    climb.cadenceLowRpm = 70;
    climb.cadenceHighRpm = 100;
    return climb;
}

const std::string kHub3 = "3s 0.733～1.364   0.733-1.000-1.364";

// Every key with a valid value other than its default, written as the
// settings write it.
SettingsTexts AllKept() {
    return {
        {"setup/chainrings", "46-30"},
        {"setup/sprockets", "11-12-13-14-15-16-17-19-21-23-25-28"},
        {"setup/circumference", "2111"},
        {"setup/crankTenthMm", "1725"},
        {"setup/cadence", "85"},
        {"setup/speed", "27.5"},
        {"setup/unit", "mph"},
        {"setup/hub", ""},
        {"catalogue/crankset", "2× 46-30   46-30"},
        {"catalogue/cassette", "12s 11～28   11-12-13-14-15-16-17-19-21-23-25-28"},
        {"catalogue/tyre", "25-622"},
        {"climb/gradientPercent", "8.5"},
        {"climb/powerW", "250"},
        {"climb/riderMassKg", "80.5"},
        {"climb/bikeMassKg", "10"},
        {"climb/cdaM2", "0.28"},
        {"climb/crr", "0.0045"},
        {"climb/altitudeM", "1200"},
        {"climb/temperatureC", "25"},
        {"climb/headWindMs", "-2.5"},
        {"climb/cadenceLowRpm", "60"},
        {"climb/cadenceHighRpm", "95"},
        // A's derailleur typed, B's a class of the catalogue: the keys that do
        // not apply are empty.
        {"fitA/chainstayTenthMm", "4305"},
        {"fitA/derailleurClass", ""},
        {"fitA/derailleurLargestSprocket", "42"},
        {"fitA/derailleurCapacity", "45"},
        {"fitB/chainstayTenthMm", "4200"},
        {"fitB/derailleurClass", "9s-mtb-2x-3x-medium-cap33"},
        {"fitB/derailleurLargestSprocket", ""},
        {"fitB/derailleurCapacity", ""},
        {"find/lowestCadenceRpm", "65"},
        {"find/topSpeedMilli", "62500"},
        {"find/topCadenceRpm", "120"},
        {"find/rings", "1"},
        {"find/speeds", "12"},
        {"find/use", "gravel"},
        {"find/drive", "derailleur"},
        {"find/maxStepTenthPercent", "155"},
        {"find/derailleurClass", "9s-mtb-2x-3x-medium-cap37"},
        {"find/anyCombination", "true"},
        {"view/sortColumn", "4"},
        {"view/sortOrder", "1"},
        {"view/groupedByChainring", "true"},
        {"view/targetKind", "2"},
        {"view/chartShown", "false"},
        {"view/chartAxis", "1"},
        {"view/chartMode", "1"},
        {"files/recent", "/home/rider/climb.velragear\0/home/rider/road.velragear"s},
    };
}

// AllKept as values.
KeptSettings AllKeptRead() {
    KeptSettings kept;
    KeptSetup& a = kept.setupA.emplace();
    a.setup.chainrings = {46, 30};
    a.setup.sprockets = {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28};
    a.setup.circumferenceMm = 2111;
    a.setup.crankTenthMm = 1725;
    a.setup.cadenceRpm = 85;
    a.setup.speedMilli = 27500;
    a.setup.unit = SpeedUnit::Mph;
    // π × (622 + 2 × 25) = π × 672 = 2111.15 → 2111 mm, the circumference.
    a.setup.tyre = TyreSize{25, 622};
    // Their places in the catalogues, counted in cranksets.cpp and
    // cassettes.cpp from 0.
    a.crankset = 27;
    a.cassette = 17;
    kept.climb = {8.5, 250, 80.5, 10, 0.28, 0.0045, 1200, 25, -2.5, 60, 95};
    kept.fitA = {4305, TypedDerailleur{42, 45}};
    kept.fitB = {4200, CatalogueDerailleur{5}};
    kept.find = {.lowestCadenceRpm = 65,
                 .topSpeedMilli = 62500,
                 .topCadenceRpm = 120,
                 .rings = 1,
                 .speeds = 12,
                 .use = Use::Gravel,
                 .drive = DriveKind::Derailleur,
                 .maxStepTenthPercent = 155,
                 .derailleurClass = 7,
                 .anyCombination = true};
    kept.view.sortColumn = 4;
    kept.view.sortDescending = true;
    kept.view.groupedByChainring = true;
    kept.view.targetKind = TargetKind::Development;
    // Hidden: the chart shows by default.
    kept.view.chartShown = false;
    kept.view.chartAxis = ChartAxis::Development;
    kept.view.chartMode = ChartMode::CadenceBands;
    kept.recentFiles = {"/home/rider/climb.velragear", "/home/rider/road.velragear"};
    return kept;
}

SettingsTexts With(SettingsTexts texts, const std::string& key, const std::string& text) {
    texts[key] = text;
    return texts;
}

TEST(GearSettings, NothingKeptIsHowTheWindowStarts) {
    const SettingsRead read = ReadSettings({});
    EXPECT_FALSE(read.settings.setupA.has_value());
    EXPECT_EQ(read.settings.climb, DefaultClimb());
    // 415.0 mm and no derailleur, for A and B.
    for (const FitInputs& fit : {read.settings.fitA, read.settings.fitB}) {
        EXPECT_EQ(fit.chainstayTenthMm, 4150);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(fit.derailleur));
    }
    // The find panel's first choices: 70 rpm on the climb, 55 km/h at
    // 110 rpm, every drivetrain and step.
    const FindChoices& find = read.settings.find;
    EXPECT_EQ(find.lowestCadenceRpm, 70);
    EXPECT_EQ(find.topSpeedMilli, 55000);
    EXPECT_EQ(find.topCadenceRpm, 110);
    EXPECT_FALSE(find.rings || find.speeds || find.use || find.maxStepTenthPercent ||
                 find.derailleurClass || find.anyCombination);
    EXPECT_EQ(find.drive, DriveKind::Any);
    const KeptView& view = read.settings.view;
    EXPECT_EQ(view.sortColumn, 2) << "the ladder: by ratio";
    EXPECT_FALSE(view.sortDescending);
    EXPECT_FALSE(view.groupedByChainring);
    EXPECT_EQ(view.targetKind, TargetKind::Speed);
    EXPECT_TRUE(view.chartShown);
    EXPECT_EQ(view.chartAxis, ChartAxis::GearInches);
    EXPECT_EQ(view.chartMode, ChartMode::Dots);
    EXPECT_TRUE(read.settings.recentFiles.empty());
    EXPECT_TRUE(read.replaced.empty());
}

TEST(GearSettings, EveryKeyKeptIsRead) {
    const SettingsRead read = ReadSettings(AllKept());
    EXPECT_EQ(read.settings, AllKeptRead());
    EXPECT_TRUE(read.replaced.empty());
}

// Settings written by an earlier version, or cut short: the keys there are
// taken and the others are the defaults, without a word about them.
TEST(GearSettings, APartialSetupKeepsWhatIsThereAndDefaultsTheRest) {
    const SettingsRead read =
        ReadSettings({{"setup/chainrings", "48-32"}, {"setup/cadence", "85"}});
    ASSERT_TRUE(read.settings.setupA.has_value());
    gear::Setup expected = DefaultSetup();
    expected.chainrings = {48, 32};
    expected.cadenceRpm = 85;
    EXPECT_EQ(read.settings.setupA->setup, expected);
    EXPECT_FALSE(read.settings.setupA->crankset.has_value());
    EXPECT_FALSE(read.settings.setupA->cassette.has_value());
    EXPECT_FALSE(read.settings.setupA->setup.tyre.has_value());
    EXPECT_EQ(read.settings.climb, DefaultClimb());
    EXPECT_TRUE(read.replaced.empty());
}

TEST(GearSettings, AnyKeyOfTheFormKeepsASetup) {
    const SettingsRead read = ReadSettings({{"catalogue/tyre", ""}});
    ASSERT_TRUE(read.settings.setupA.has_value());
    EXPECT_EQ(read.settings.setupA->setup, DefaultSetup());
    EXPECT_FALSE(ReadSettings({{"climb/powerW", "250"}}).settings.setupA.has_value());
}

TEST(GearSettings, KeysOfOtherProgramsAreIgnored) {
    SettingsTexts texts = AllKept();
    texts["window/geometry"] = "@ByteArray(...)";
    texts["setup/cadenceRpm"] = "x";
    const SettingsRead read = ReadSettings(texts);
    EXPECT_EQ(read.settings, AllKeptRead());
    EXPECT_TRUE(read.replaced.empty());
}

TEST(GearSettings, AnOutOfRangeCrankTakesTheDefaultCrankAndNothingElseChanges) {
    const SettingsRead read = ReadSettings(With(AllKept(), "setup/crankTenthMm", "99999"));
    KeptSettings expected = AllKeptRead();
    expected.setupA->setup.crankTenthMm = 1700;  // 170.0 mm
    EXPECT_EQ(read.settings, expected);
    EXPECT_EQ(read.replaced,
              (std::vector<ReplacedSetting>{{"setup/crankTenthMm", Kind::OutOfRange}}));
}

TEST(GearSettings, OneBadClimbingValueResetsThatInputAlone) {
    const SettingsRead read = ReadSettings(With(AllKept(), "climb/powerW", "lots"));
    KeptSettings expected = AllKeptRead();
    expected.climb.powerW = 200;
    EXPECT_EQ(read.settings, expected);
    EXPECT_EQ(read.replaced, (std::vector<ReplacedSetting>{{"climb/powerW", Kind::NotAValue}}));
}

// A bad text of one key, and that key's default put into AllKeptRead by hand;
// with the default of the key that a rule across keys ties to it, which is
// then named as a conflict.
struct BadValue {
    const char* key;
    std::string text;
    Kind kind;
    std::function<void(KeptSettings&)> toDefault;
    const char* tied = nullptr;
};
void PrintTo(const BadValue& bad, std::ostream* os) { *os << bad.key << "=" << bad.text; }

void DefaultCrank(KeptSettings& s) { s.setupA->setup.crankTenthMm = 1700; }
// 2096 mm is no tyre's circumference: the kept tyre, 25-622, goes with it.
void DefaultCircumference(KeptSettings& s) {
    s.setupA->setup.circumferenceMm = 2096;
    s.setupA->setup.tyre.reset();
}
constexpr const char* kTyre = "catalogue/tyre";
void DefaultSpeed(KeptSettings& s) { s.setupA->setup.speedMilli = 30000; }
void DefaultGradient(KeptSettings& s) { s.climb.gradientPercent = 6; }
void DefaultChainstayA(KeptSettings& s) { s.fitA.chainstayTenthMm = 4150; }
// A typed limit not kept is the typed derailleur's default: 36 T and 41 T.
void DefaultSprocketA(KeptSettings& s) { s.fitA.derailleur = TypedDerailleur{36, 45}; }
void DefaultCapacityA(KeptSettings& s) { s.fitA.derailleur = TypedDerailleur{42, 41}; }
void NoDerailleurB(KeptSettings& s) { s.fitB.derailleur = std::monostate{}; }
void Unchanged(KeptSettings&) {}

const BadValue kBadValues[] = {
    {"setup/chainrings", "", Kind::NotAValue,
     [](KeptSettings& s) {
         s.setupA->setup.chainrings = {50, 34};
     }},
    {"setup/chainrings", "fifty", Kind::NotAValue,
     [](KeptSettings& s) {
         s.setupA->setup.chainrings = {50, 34};
     }},
    // Four rings; and 9 teeth, one below the smallest ring.
    {"setup/chainrings", "50-34-24-22", Kind::NotAValue,
     [](KeptSettings& s) {
         s.setupA->setup.chainrings = {50, 34};
     }},
    {"setup/chainrings", "50-9", Kind::NotAValue,
     [](KeptSettings& s) {
         s.setupA->setup.chainrings = {50, 34};
     }},
    // 61 teeth, one above the largest sprocket; fourteen sprockets.
    {"setup/sprockets", "11-61", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 28}; }},
    {"setup/sprockets", "11-12-13-14-15-16-17-18-19-20-21-22-23-24", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 28}; }},
    {"setup/circumference", "abc", Kind::NotAValue, DefaultCircumference, kTyre},
    // Whole millimetres: a half is off the field's step.
    {"setup/circumference", "2096.5", Kind::OffStep, DefaultCircumference, kTyre},
    // Eleven digits read, and far out of range; sixteen are too many to read.
    {"setup/circumference", "99999999999", Kind::OutOfRange, DefaultCircumference, kTyre},
    {"setup/circumference", "9999999999999999", Kind::OutOfRange, DefaultCircumference, kTyre},
    {"setup/circumference", "2111,0", Kind::NotAValue, DefaultCircumference, kTyre},
    {"setup/circumference", "499", Kind::OutOfRange, DefaultCircumference, kTyre},
    {"setup/circumference", "3501", Kind::OutOfRange, DefaultCircumference, kTyre},
    {"setup/crankTenthMm", "99999", Kind::OutOfRange, DefaultCrank},
    {"setup/crankTenthMm", "1475", Kind::OutOfRange, DefaultCrank},
    {"setup/crankTenthMm", "1875", Kind::OutOfRange, DefaultCrank},
    // 171.0 mm lies between 170.0 and 172.5.
    {"setup/crankTenthMm", "1710", Kind::OffStep, DefaultCrank},
    // Millimetres where tenths are kept: 170 tenths, far below 150.0 mm.
    {"setup/crankTenthMm", "170.0", Kind::OutOfRange, DefaultCrank},
    {"setup/crankTenthMm", "1700.5", Kind::OffStep, DefaultCrank},
    {"setup/crankTenthMm", "", Kind::NotAValue, DefaultCrank},
    {"setup/cadence", "29", Kind::OutOfRange,
     [](KeptSettings& s) { s.setupA->setup.cadenceRpm = 90; }},
    {"setup/cadence", "201", Kind::OutOfRange,
     [](KeptSettings& s) { s.setupA->setup.cadenceRpm = 90; }},
    {"setup/cadence", "9x", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.cadenceRpm = 90; }},
    // The core's number parser takes no "+".
    {"setup/cadence", "+85", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.cadenceRpm = 90; }},
    {"setup/speed", "0.999", Kind::OutOfRange, DefaultSpeed},
    {"setup/speed", "120.001", Kind::OutOfRange, DefaultSpeed},
    {"setup/speed", "fast", Kind::NotAValue, DefaultSpeed},
    // -5 km/h reads as a number, below the 1 km/h the field takes.
    {"setup/speed", "-5", Kind::OutOfRange, DefaultSpeed},
    // Thousandths at most.
    {"setup/speed", "27.5005", Kind::OffStep, DefaultSpeed},
    // The settings write a point under every locale, and read nothing else.
    {"setup/speed", "27,5", Kind::NotAValue, DefaultSpeed},
    {"setup/unit", "kmh", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.unit = SpeedUnit::Kmh; }},
    {"setup/unit", "MPH", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.unit = SpeedUnit::Kmh; }},
    {"setup/hub", "3s 0.733～1.364", Kind::NotAValue, [](KeptSettings&) {}},
    {"catalogue/crankset", "2× 46-30", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->crankset.reset(); }},
    {"catalogue/cassette", "none of these", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->cassette.reset(); }},
    // A size is width-BSD: a trade name or the caption the tyre list showed
    // is none; 15 mm is narrower than any tyre, and 623 mm no bead-seat
    // diameter.
    {"catalogue/tyre", "700×25C", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.tyre.reset(); }},
    {"catalogue/tyre", "25-622 (700×25C, 28×1.00)   2111 mm", Kind::NotAValue,
     [](KeptSettings& s) { s.setupA->setup.tyre.reset(); }},
    {"catalogue/tyre", "15-622", Kind::OutOfRange,
     [](KeptSettings& s) { s.setupA->setup.tyre.reset(); }},
    {"catalogue/tyre", "25-623", Kind::OutOfRange,
     [](KeptSettings& s) { s.setupA->setup.tyre.reset(); }},
    {"climb/gradientPercent", "30.5", Kind::OutOfRange, DefaultGradient},
    {"climb/gradientPercent", "-20.5", Kind::OutOfRange, DefaultGradient},
    {"climb/gradientPercent", "6.55", Kind::OffStep, DefaultGradient},
    {"climb/gradientPercent", "6,5", Kind::NotAValue, DefaultGradient},
    {"climb/gradientPercent", "1e1", Kind::NotAValue, DefaultGradient},
    {"climb/gradientPercent", "nan", Kind::NotAValue, DefaultGradient},
    {"climb/gradientPercent", "inf", Kind::NotAValue, DefaultGradient},
    {"climb/gradientPercent", "", Kind::NotAValue, DefaultGradient},
    {"climb/powerW", "2001", Kind::OutOfRange, [](KeptSettings& s) { s.climb.powerW = 200; }},
    {"climb/powerW", "250.5", Kind::OffStep, [](KeptSettings& s) { s.climb.powerW = 200; }},
    {"climb/riderMassKg", "74.845", Kind::OffStep,
     [](KeptSettings& s) { s.climb.riderMassKg = 70; }},
    {"climb/riderMassKg", "19.9", Kind::OutOfRange,
     [](KeptSettings& s) { s.climb.riderMassKg = 70; }},
    {"climb/bikeMassKg", "50.1", Kind::OutOfRange, [](KeptSettings& s) { s.climb.bikeMassKg = 9; }},
    {"climb/cdaM2", "0.099", Kind::OutOfRange, [](KeptSettings& s) { s.climb.cdaM2 = 0.32; }},
    {"climb/cdaM2", "0.2805", Kind::OffStep, [](KeptSettings& s) { s.climb.cdaM2 = 0.32; }},
    {"climb/crr", "0.0009", Kind::OutOfRange, [](KeptSettings& s) { s.climb.crr = 0.004; }},
    {"climb/crr", "0.00455", Kind::OffStep, [](KeptSettings& s) { s.climb.crr = 0.004; }},
    {"climb/altitudeM", "5001", Kind::OutOfRange, [](KeptSettings& s) { s.climb.altitudeM = 0; }},
    {"climb/temperatureC", "-31", Kind::OutOfRange,
     [](KeptSettings& s) { s.climb.temperatureC = 15; }},
    {"climb/headWindMs", "20.1", Kind::OutOfRange, [](KeptSettings& s) { s.climb.headWindMs = 0; }},
    {"climb/cadenceLowRpm", "29", Kind::OutOfRange,
     [](KeptSettings& s) { s.climb.cadenceLowRpm = 70; }},
    {"climb/cadenceHighRpm", "201", Kind::OutOfRange,
     [](KeptSettings& s) { s.climb.cadenceHighRpm = 100; }},
    // 299.9 mm and 600.1 mm, just outside the chainstays the panel takes; a
    // chainstay is kept in whole tenths, and with the point.
    {"fitA/chainstayTenthMm", "2999", Kind::OutOfRange, DefaultChainstayA},
    {"fitA/chainstayTenthMm", "6001", Kind::OutOfRange, DefaultChainstayA},
    {"fitA/chainstayTenthMm", "4305.5", Kind::OffStep, DefaultChainstayA},
    {"fitA/chainstayTenthMm", "", Kind::NotAValue, DefaultChainstayA},
    {"fitA/chainstayTenthMm", "long", Kind::NotAValue, DefaultChainstayA},
    {"fitB/chainstayTenthMm", "4200,5", Kind::NotAValue,
     [](KeptSettings& s) { s.fitB.chainstayTenthMm = 4150; }},
    // The first builds' list had 32 classes, 0 to 31: a bad class beside
    // typed limits leaves them, and alone leaves no derailleur.
    {"fitA/derailleurClass", "32", Kind::OutOfRange, Unchanged},
    {"fitB/derailleurClass", "32", Kind::OutOfRange, NoDerailleurB},
    {"fitB/derailleurClass", "-1", Kind::OutOfRange, NoDerailleurB},
    {"fitB/derailleurClass", "five", Kind::NotAValue, NoDerailleurB},
    {"fitB/derailleurClass", "5.5", Kind::OffStep, NoDerailleurB},
    // A sprocket is 9 to 60 teeth; a capacity 0 to (80 − 10) + (60 − 9) =
    // 121 teeth.
    {"fitA/derailleurLargestSprocket", "61", Kind::OutOfRange, DefaultSprocketA},
    {"fitA/derailleurLargestSprocket", "8", Kind::OutOfRange, DefaultSprocketA},
    {"fitA/derailleurLargestSprocket", "42.5", Kind::OffStep, DefaultSprocketA},
    {"fitA/derailleurCapacity", "122", Kind::OutOfRange, DefaultCapacityA},
    {"fitA/derailleurCapacity", "-1", Kind::OutOfRange, DefaultCapacityA},
    {"fitA/derailleurCapacity", "lots", Kind::NotAValue, DefaultCapacityA},
    // Typed limits beside B's class say another derailleur: the class stays.
    {"fitB/derailleurLargestSprocket", "42", Kind::Conflict, Unchanged},
    {"fitB/derailleurLargestSprocket", "x", Kind::NotAValue, Unchanged},
    {"fitB/derailleurCapacity", "45", Kind::Conflict, Unchanged},
    {"fitB/derailleurCapacity", "45 T", Kind::NotAValue, Unchanged},
    // Cadences of 30 to 200 rpm and speeds of 1 to 120 in thousandths, as
    // set-up A's fields take them; 1 to 3 rings, 7 to 13 speeds, a step of
    // 1.0 % to 100.0 % in tenths.
    {"find/lowestCadenceRpm", "29", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.lowestCadenceRpm = 70; }},
    {"find/lowestCadenceRpm", "", Kind::NotAValue,
     [](KeptSettings& s) { s.find.lowestCadenceRpm = 70; }},
    {"find/topSpeedMilli", "120001", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.topSpeedMilli = 55000; }},
    // Kilometres per hour where thousandths are kept: 62 thousandths.
    {"find/topSpeedMilli", "62.5", Kind::OffStep,
     [](KeptSettings& s) { s.find.topSpeedMilli = 55000; }},
    {"find/topCadenceRpm", "201", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.topCadenceRpm = 110; }},
    {"find/rings", "4", Kind::OutOfRange, [](KeptSettings& s) { s.find.rings.reset(); }},
    {"find/rings", "one", Kind::NotAValue, [](KeptSettings& s) { s.find.rings.reset(); }},
    {"find/speeds", "6", Kind::OutOfRange, [](KeptSettings& s) { s.find.speeds.reset(); }},
    {"find/speeds", "14", Kind::OutOfRange, [](KeptSettings& s) { s.find.speeds.reset(); }},
    {"find/use", "Gravel", Kind::NotAValue, [](KeptSettings& s) { s.find.use.reset(); }},
    // "other" is a use of the catalogue, not one the panel offers.
    {"find/use", "other", Kind::NotAValue, [](KeptSettings& s) { s.find.use.reset(); }},
    {"find/drive", "2", Kind::NotAValue, [](KeptSettings& s) { s.find.drive = DriveKind::Any; }},
    {"find/drive", "", Kind::NotAValue, [](KeptSettings& s) { s.find.drive = DriveKind::Any; }},
    {"find/maxStepTenthPercent", "9", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.maxStepTenthPercent.reset(); }},
    {"find/maxStepTenthPercent", "1001", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.maxStepTenthPercent.reset(); }},
    {"find/maxStepTenthPercent", "15.5", Kind::OffStep,
     [](KeptSettings& s) { s.find.maxStepTenthPercent.reset(); }},
    {"find/anyCombination", "1", Kind::NotAValue,
     [](KeptSettings& s) { s.find.anyCombination = false; }},
    {"find/derailleurClass", "32", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.derailleurClass.reset(); }},
    {"find/derailleurClass", "x", Kind::NotAValue,
     [](KeptSettings& s) { s.find.derailleurClass.reset(); }},
    {"find/derailleurClass", "13s-road-2x-short-cap28", Kind::NotAValue,
     [](KeptSettings& s) { s.find.derailleurClass.reset(); }},
    // The 11 speed road short cage gives no largest sprocket, so it takes no
    // drivetrain, and the panel does not offer it.
    {"find/derailleurClass", "11s-road-2x-short-cap35", Kind::OutOfRange,
     [](KeptSettings& s) { s.find.derailleurClass.reset(); }},
    // The 12 speed road row that mixed 1x and 2x, split since into its
    // cages: by its key or its first builds' place, it is no class now.
    {"find/derailleurClass", "12s-road-gravel-1x-2x-cap26", Kind::NotAValue,
     [](KeptSettings& s) { s.find.derailleurClass.reset(); }},
    {"fitB/derailleurClass", "12s-road-gravel-1x-2x-cap26", Kind::NotAValue, NoDerailleurB},
    {"fitB/derailleurClass", "27", Kind::NotAValue, NoDerailleurB},
    {"view/sortColumn", "11", Kind::OutOfRange, [](KeptSettings& s) { s.view.sortColumn = 2; }},
    {"view/sortColumn", "-1", Kind::OutOfRange, [](KeptSettings& s) { s.view.sortColumn = 2; }},
    {"view/sortColumn", "ratio", Kind::NotAValue, [](KeptSettings& s) { s.view.sortColumn = 2; }},
    {"view/sortOrder", "2", Kind::OutOfRange,
     [](KeptSettings& s) { s.view.sortDescending = false; }},
    {"view/groupedByChainring", "yes", Kind::NotAValue,
     [](KeptSettings& s) { s.view.groupedByChainring = false; }},
    {"view/groupedByChainring", "1", Kind::NotAValue,
     [](KeptSettings& s) { s.view.groupedByChainring = false; }},
    {"view/targetKind", "3", Kind::OutOfRange,
     [](KeptSettings& s) { s.view.targetKind = TargetKind::Speed; }},
    {"view/chartShown", "FALSE", Kind::NotAValue,
     [](KeptSettings& s) { s.view.chartShown = true; }},
    {"view/chartAxis", "2", Kind::OutOfRange,
     [](KeptSettings& s) { s.view.chartAxis = ChartAxis::GearInches; }},
    {"view/chartMode", "2", Kind::OutOfRange,
     [](KeptSettings& s) { s.view.chartMode = ChartMode::Dots; }},
    {"view/chartMode", "bands", Kind::NotAValue,
     [](KeptSettings& s) { s.view.chartMode = ChartMode::Dots; }},
    {"files/recent", "climb.velragear", Kind::NotAValue,
     [](KeptSettings& s) { s.recentFiles.clear(); }},
};

class GearSettingsBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(GearSettingsBadValue, TakesItsDefaultAndNothingElseChanges) {
    const BadValue& bad = GetParam();
    const SettingsRead read = ReadSettings(With(AllKept(), bad.key, bad.text));
    KeptSettings expected = AllKeptRead();
    bad.toDefault(expected);
    EXPECT_EQ(read.settings, expected);
    std::vector<ReplacedSetting> replaced{{bad.key, bad.kind}};
    if (bad.tied != nullptr) replaced.push_back({bad.tied, Kind::Conflict});
    EXPECT_EQ(read.replaced, replaced);
}

INSTANTIATE_TEST_SUITE_P(GearSettings, GearSettingsBadValue, ::testing::ValuesIn(kBadValues));

TEST(GearSettings, EveryKeyHasABadValueAbove) {
    std::set<std::string> tested;
    for (const BadValue& bad : kBadValues) tested.insert(bad.key);
    for (const auto& [key, text] : AllKept()) EXPECT_TRUE(tested.contains(key)) << key;
}

// Texts that are not as the settings write them but say a valid value.
struct OtherValidText {
    const char* key;
    std::string text;
    std::function<void(KeptSettings&)> value;
};
void PrintTo(const OtherValidText& valid, std::ostream* os) {
    *os << valid.key << "=" << valid.text;
}

const OtherValidText kOtherValidTexts[] = {
    {"setup/chainrings", "46 30", [](KeptSettings&) {}},
    {"setup/chainrings", "34,50",
     [](KeptSettings& s) {
         s.setupA->setup.chainrings = {34, 50};
     }},
    {"setup/cadence", " 85 ", [](KeptSettings&) {}},
    // Zeros beyond a field's places change nothing.
    {"setup/cadence", "85.0", [](KeptSettings&) {}},
    {"setup/circumference", "2111.00", [](KeptSettings&) {}},
    {"setup/speed", "27.500", [](KeptSettings&) {}},
    {"catalogue/tyre", " 25-622 ", [](KeptSettings&) {}},
    {"setup/crankTenthMm", "1500", [](KeptSettings& s) { s.setupA->setup.crankTenthMm = 1500; }},
    {"setup/crankTenthMm", "1850", [](KeptSettings& s) { s.setupA->setup.crankTenthMm = 1850; }},
    // Zeros at the end are no decimals of their own.
    {"climb/cdaM2", "0.28000", [](KeptSettings&) {}},
    {"climb/gradientPercent", "-20", [](KeptSettings& s) { s.climb.gradientPercent = -20; }},
    {"climb/gradientPercent", "30.0", [](KeptSettings& s) { s.climb.gradientPercent = 30; }},
    {"climb/crr", "0.001", [](KeptSettings& s) { s.climb.crr = 0.001; }},
    {"climb/altitudeM", "-0", [](KeptSettings& s) { s.climb.altitudeM = 0; }},
    // Values typed in pounds and feet, kept in SI to one decimal more than
    // the metric fields show: 165 lb × 0.45359237 = 74.84274 kg → 74.84;
    // 1200 ft × 0.3048 = 365.76 m → 365.8.
    {"climb/riderMassKg", "74.84", [](KeptSettings& s) { s.climb.riderMassKg = 74.84; }},
    {"climb/altitudeM", "365.8", [](KeptSettings& s) { s.climb.altitudeM = 365.8; }},
    {"view/sortColumn", "10", [](KeptSettings& s) { s.view.sortColumn = 10; }},
    {"view/sortColumn", "0", [](KeptSettings& s) { s.view.sortColumn = 0; }},
    {"setup/hub", kHub3, [](KeptSettings&) {}},
    // The ends of each fit range.
    {"fitA/chainstayTenthMm", "3000", [](KeptSettings& s) { s.fitA.chainstayTenthMm = 3000; }},
    {"fitA/chainstayTenthMm", "6000", [](KeptSettings& s) { s.fitA.chainstayTenthMm = 6000; }},
    {"fitB/chainstayTenthMm", " 4200 ", [](KeptSettings&) {}},
    // The empty text of a filter is any.
    {"find/rings", "", [](KeptSettings& s) { s.find.rings.reset(); }},
    {"find/speeds", "", [](KeptSettings& s) { s.find.speeds.reset(); }},
    {"find/use", "", [](KeptSettings& s) { s.find.use.reset(); }},
    {"find/maxStepTenthPercent", "", [](KeptSettings& s) { s.find.maxStepTenthPercent.reset(); }},
    {"find/derailleurClass", "", [](KeptSettings& s) { s.find.derailleurClass.reset(); }},
    {"find/use", "road", [](KeptSettings& s) { s.find.use = Use::Road; }},
    {"find/use", "mtb", [](KeptSettings& s) { s.find.use = Use::Mtb; }},
    {"find/drive", "hub", [](KeptSettings& s) { s.find.drive = DriveKind::Hub; }},
    {"find/drive", "any", [](KeptSettings& s) { s.find.drive = DriveKind::Any; }},
    {"find/rings", "3", [](KeptSettings& s) { s.find.rings = 3; }},
    {"find/speeds", "7", [](KeptSettings& s) { s.find.speeds = 7; }},
    {"find/speeds", "13", [](KeptSettings& s) { s.find.speeds = 13; }},
    {"find/maxStepTenthPercent", "10", [](KeptSettings& s) { s.find.maxStepTenthPercent = 10; }},
    {"find/maxStepTenthPercent", "1000",
     [](KeptSettings& s) { s.find.maxStepTenthPercent = 1000; }},
    {"find/topSpeedMilli", "1000", [](KeptSettings& s) { s.find.topSpeedMilli = 1000; }},
    {"find/topSpeedMilli", "120000", [](KeptSettings& s) { s.find.topSpeedMilli = 120000; }},
    {"fitB/derailleurClass", "0",
     [](KeptSettings& s) { s.fitB.derailleur = CatalogueDerailleur{0}; }},
    // The first builds' last place, the 12 speed drop-bar class with a
    // mountain-bike derailleur, is row 35 of the source data now.
    {"fitB/derailleurClass", "31",
     [](KeptSettings& s) { s.fitB.derailleur = CatalogueDerailleur{35}; }},
    {"fitB/derailleurClass", "5.0", [](KeptSettings&) {}},
    // A class by its key (row 31 of the source data: the later 12 speed 1x
    // long cage, 42 t), and by its place as the first builds kept it (29).
    {"fitB/derailleurClass", "12s-mtb-1x-long-later-cap42",
     [](KeptSettings& s) { s.fitB.derailleur = CatalogueDerailleur{31}; }},
    {"fitB/derailleurClass", "29",
     [](KeptSettings& s) { s.fitB.derailleur = CatalogueDerailleur{31}; }},
    // A 13 speed class, row 37: 1x gravel, medium cage, 48 t, 38 t.
    {"find/derailleurClass", "13s-gravel-1x-medium-cap38",
     [](KeptSettings& s) { s.find.derailleurClass = 37; }},
    {"find/derailleurClass", "7-8s-road-2x-short-cap28",
     [](KeptSettings& s) { s.find.derailleurClass = 0; }},
    {"fitA/derailleurLargestSprocket", "9",
     [](KeptSettings& s) {
         s.fitA.derailleur = TypedDerailleur{9, 45};
     }},
    {"fitA/derailleurLargestSprocket", "60",
     [](KeptSettings& s) {
         s.fitA.derailleur = TypedDerailleur{60, 45};
     }},
    {"fitA/derailleurCapacity", "0",
     [](KeptSettings& s) {
         s.fitA.derailleur = TypedDerailleur{42, 0};
     }},
    {"fitA/derailleurCapacity", "121",
     [](KeptSettings& s) {
         s.fitA.derailleur = TypedDerailleur{42, 121};
     }},
};

class GearSettingsOtherText : public ::testing::TestWithParam<OtherValidText> {};

TEST_P(GearSettingsOtherText, IsRead) {
    const OtherValidText& valid = GetParam();
    SettingsTexts texts = With(AllKept(), valid.key, valid.text);
    KeptSettings expected = AllKeptRead();
    if (std::string(valid.key) == "setup/hub") {
        // A hub takes one chainring and one sprocket.
        texts["setup/chainrings"] = "40";
        texts["setup/sprockets"] = "18";
        texts["catalogue/crankset"] = "";
        texts["catalogue/cassette"] = "";
        expected.setupA->setup.chainrings = {40};
        expected.setupA->setup.sprockets = {18};
        expected.setupA->setup.hubRatioMilli = {733, 1000, 1364};
        expected.setupA->crankset.reset();
        expected.setupA->cassette.reset();
    }
    valid.value(expected);
    const SettingsRead read = ReadSettings(texts);
    EXPECT_EQ(read.settings, expected);
    EXPECT_TRUE(read.replaced.empty());
}

INSTANTIATE_TEST_SUITE_P(GearSettings, GearSettingsOtherText,
                         ::testing::ValuesIn(kOtherValidTexts));

// A hub's set-up has one chainring and one sprocket: with more, the hub
// goes and the tooth counts stay, so that the table has its gears.
TEST(GearSettings, AHubWithMoreThanOneGearGoes) {
    struct Case {
        const char* name;
        SettingsTexts texts;
    };
    const Case cases[] = {
        {"two chainrings",
         {{"setup/hub", kHub3}, {"setup/chainrings", "50-34"}, {"setup/sprockets", "18"}}},
        {"two sprockets",
         {{"setup/hub", kHub3}, {"setup/chainrings", "40"}, {"setup/sprockets", "16-18"}}},
        // The default tooth counts, 50-34 and ten sprockets.
        {"counts missing", {{"setup/hub", kHub3}}},
    };
    for (const Case& c : cases) {
        const SettingsRead read = ReadSettings(c.texts);
        ASSERT_TRUE(read.settings.setupA.has_value()) << c.name;
        EXPECT_TRUE(read.settings.setupA->setup.hubRatioMilli.empty()) << c.name;
        EXPECT_EQ(read.replaced, (std::vector<ReplacedSetting>{{"setup/hub", Kind::Conflict}}))
            << c.name;
    }
}

// A tyre size gives the circumference: beside another circumference, kept
// or the default, the circumference is a roll-out the rider typed and the
// size goes.
TEST(GearSettings, ATyreWhoseCircumferenceIsNotKeptGoes) {
    struct Case {
        const char* name;
        SettingsTexts texts;
        int circumferenceMm;
    };
    const Case cases[] = {
        // π × (622 + 2 × 37) = π × 696 = 2186.55 → 2187 mm, not 2111.
        {"another circumference",
         {{"catalogue/tyre", "37-622"}, {"setup/circumference", "2111"}},
         2111},
        // The default circumference, 2096 mm.
        {"circumference missing", {{"catalogue/tyre", "37-622"}}, 2096},
    };
    for (const Case& c : cases) {
        const SettingsRead read = ReadSettings(c.texts);
        ASSERT_TRUE(read.settings.setupA.has_value()) << c.name;
        EXPECT_FALSE(read.settings.setupA->setup.tyre.has_value()) << c.name;
        EXPECT_EQ(read.settings.setupA->setup.circumferenceMm, c.circumferenceMm) << c.name;
        EXPECT_EQ(read.replaced, (std::vector<ReplacedSetting>{{"catalogue/tyre", Kind::Conflict}}))
            << c.name;
    }
    // 2187 mm is 37-622's: both stay.
    const SettingsRead kept =
        ReadSettings({{"catalogue/tyre", "37-622"}, {"setup/circumference", "2187"}});
    ASSERT_TRUE(kept.settings.setupA.has_value());
    EXPECT_EQ(kept.settings.setupA->setup.tyre, (TyreSize{37, 622}));
    EXPECT_TRUE(kept.replaced.empty());
}

TEST(GearSettings, AnInvertedCadenceBandTakesItsDefault) {
    struct Case {
        const char* low;
        const char* high;
        std::vector<ReplacedSetting> replaced;
    };
    const Case cases[] = {
        {"100",
         "90",
         {{"climb/cadenceLowRpm", Kind::Conflict}, {"climb/cadenceHighRpm", Kind::Conflict}}},
        {"90",
         "90",
         {{"climb/cadenceLowRpm", Kind::Conflict}, {"climb/cadenceHighRpm", Kind::Conflict}}},
        // The lower end's default, 70, is above 60.
        {"slow",
         "60",
         {{"climb/cadenceLowRpm", Kind::NotAValue}, {"climb/cadenceHighRpm", Kind::Conflict}}},
    };
    for (const Case& c : cases) {
        const SettingsRead read = ReadSettings(
            With(With(AllKept(), "climb/cadenceLowRpm", c.low), "climb/cadenceHighRpm", c.high));
        KeptSettings expected = AllKeptRead();
        expected.climb.cadenceLowRpm = 70;
        expected.climb.cadenceHighRpm = 100;
        EXPECT_EQ(read.settings, expected) << c.low << "-" << c.high;
        EXPECT_EQ(read.replaced, c.replaced) << c.low << "-" << c.high;
    }
    // The upper end alone, above the lower end's default.
    const SettingsRead high = ReadSettings({{"climb/cadenceHighRpm", "80"}});
    EXPECT_EQ(high.settings.climb.cadenceLowRpm, 70);
    EXPECT_EQ(high.settings.climb.cadenceHighRpm, 80);
    EXPECT_TRUE(high.replaced.empty());
    // The lower end alone, at the upper end's default of 100: only the kept
    // key is named.
    const SettingsRead low = ReadSettings({{"climb/cadenceLowRpm", "100"}});
    EXPECT_EQ(low.settings.climb.cadenceLowRpm, 70);
    EXPECT_EQ(low.settings.climb.cadenceHighRpm, 100);
    EXPECT_EQ(low.replaced,
              (std::vector<ReplacedSetting>{{"climb/cadenceLowRpm", Kind::Conflict}}));
}

// A set-up's derailleur is a class or typed limits: a class kept beside
// typed limits wins, and each typed limit kept alone takes the other's
// default. The fit keys keep no set-up form.
TEST(GearSettings, TheDerailleurIsAClassOrTypedLimits) {
    const SettingsRead both = ReadSettings(With(AllKept(), "fitA/derailleurClass", "3"));
    KeptSettings expected = AllKeptRead();
    expected.fitA.derailleur = CatalogueDerailleur{3};
    EXPECT_EQ(both.settings, expected);
    EXPECT_EQ(both.replaced,
              (std::vector<ReplacedSetting>{{"fitA/derailleurLargestSprocket", Kind::Conflict},
                                            {"fitA/derailleurCapacity", Kind::Conflict}}));

    const SettingsRead capacity = ReadSettings({{"fitB/derailleurCapacity", "45"}});
    EXPECT_EQ(capacity.settings.fitB.derailleur, DerailleurChoice(TypedDerailleur{36, 45}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(capacity.settings.fitA.derailleur));
    EXPECT_FALSE(capacity.settings.setupA.has_value());
    EXPECT_TRUE(capacity.replaced.empty());

    // Every key empty: no derailleur, as the window writes it.
    const SettingsRead none = ReadSettings({{"fitA/derailleurClass", ""},
                                            {"fitA/derailleurLargestSprocket", ""},
                                            {"fitA/derailleurCapacity", ""}});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(none.settings.fitA.derailleur));
    EXPECT_TRUE(none.replaced.empty());
}

// "/1" to "/10000", as a settings file written by hand may hold them.
std::string TenThousandPaths() {
    std::string text;
    for (int i = 1; i <= 10000; ++i) text += (i > 1 ? "\0/"s : "/"s) + std::to_string(i);
    return text;
}

TEST(GearSettings, RecentFilesKeepTheAbsolutePathsOnceAndSixAtMost) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> files;
        std::vector<ReplacedSetting> replaced;
    };
    const std::vector<ReplacedSetting> none;
    const std::vector<ReplacedSetting> notAPath{{"files/recent", Kind::NotAValue}};
    // The others are kept: the list is not its default, and is not said to be.
    const std::vector<ReplacedSetting> dropped{{"files/recent", Kind::EntriesDropped}};
    const Case cases[] = {
        {"none", "", {}, none},
        {"one", "/a.velragear", {"/a.velragear"}, none},
        {"a relative path", "/a\0b\0/c"s, {"/a", "/c"}, dropped},
        {"only a relative path", "b", {}, notAPath},
        {"twice", "/a\0/b\0/a"s, {"/a", "/b"}, dropped},
        {"an empty entry", "/a\0\0/b"s, {"/a", "/b"}, dropped},
        {"seven", "/1\0/2\0/3\0/4\0/5\0/6\0/7"s, {"/1", "/2", "/3", "/4", "/5", "/6"}, dropped},
        {"4097 bytes", "/" + std::string(4096, 'a'), {}, notAPath},
        {"4096 bytes", "/" + std::string(4095, 'a'), {"/" + std::string(4095, 'a')}, none},
        {"ten thousand", TenThousandPaths(), {"/1", "/2", "/3", "/4", "/5", "/6"}, dropped},
    };
    for (const Case& c : cases) {
        const SettingsRead read = ReadSettings({{"files/recent", c.text}});
        EXPECT_EQ(read.settings.recentFiles, c.files) << c.name;
        EXPECT_EQ(read.replaced, c.replaced) << c.name;
    }
}

TEST(GearSettings, ARecentFileGoesFirstOnce) {
    using Files = std::vector<std::string>;
    EXPECT_EQ(WithRecentFile({}, "/a"), Files{"/a"});
    EXPECT_EQ(WithRecentFile({"/a", "/b", "/c"}, "/c"), (Files{"/c", "/a", "/b"}));
    EXPECT_EQ(WithRecentFile({"/1", "/2", "/3", "/4", "/5", "/6"}, "/7"),
              (Files{"/7", "/1", "/2", "/3", "/4", "/5"}));
}

TEST(GearSettings, ClimbingInputsTypedInPoundsAndFeetAreWrittenWhole) {
    KeptSettings kept = AllKeptRead();
    // 165 lb and 1200 ft, as the panel keeps them in SI (see above).
    kept.climb.riderMassKg = 74.84;
    kept.climb.altitudeM = 365.8;
    const SettingsTexts texts = WriteSettings(kept, SettingsPart::Climb);
    EXPECT_EQ(texts.at("climb/riderMassKg"), "74.84");
    EXPECT_EQ(texts.at("climb/altitudeM"), "365.8");
}

TEST(GearSettings, EachPartIsWrittenAsItIsRead) {
    const KeptSettings kept = AllKeptRead();
    SettingsTexts written;
    for (const SettingsPart part :
         {SettingsPart::SetupA, SettingsPart::Climb, SettingsPart::Fit, SettingsPart::Find,
          SettingsPart::View, SettingsPart::RecentFiles}) {
        const SettingsTexts texts = WriteSettings(kept, part);
        EXPECT_FALSE(texts.empty());
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(written.emplace(key, text).second) << key << " is in two parts";
    }
    EXPECT_EQ(written, AllKept());
    EXPECT_EQ(ReadSettings(written).settings, kept);
}

TEST(GearSettings, TheDefaultsAreWrittenAsTheWindowWroteThem) {
    KeptSettings defaults;
    defaults.setupA.emplace();
    const SettingsTexts texts = WriteSettings(defaults, SettingsPart::SetupA);
    EXPECT_EQ(texts.at("setup/sprockets"), "11-12-13-14-15-17-19-21-24-28");
    EXPECT_EQ(texts.at("setup/crankTenthMm"), "1700");
    EXPECT_EQ(texts.at("setup/speed"), "30");
    EXPECT_EQ(texts.at("setup/unit"), "km/h");
    EXPECT_EQ(texts.at("setup/hub"), "");
    EXPECT_EQ(texts.at("catalogue/crankset"), "");
    EXPECT_EQ(texts.at("catalogue/tyre"), "");
    const SettingsTexts climb = WriteSettings(defaults, SettingsPart::Climb);
    EXPECT_EQ(climb.at("climb/cdaM2"), "0.32");
    EXPECT_EQ(climb.at("climb/crr"), "0.004");
    EXPECT_EQ(climb.at("climb/altitudeM"), "0");
    const SettingsTexts fit = WriteSettings(defaults, SettingsPart::Fit);
    EXPECT_EQ(fit.at("fitB/chainstayTenthMm"), "4150");
    EXPECT_EQ(fit.at("fitB/derailleurClass"), "");
    EXPECT_EQ(fit.at("fitB/derailleurCapacity"), "");
    const SettingsTexts find = WriteSettings(defaults, SettingsPart::Find);
    EXPECT_EQ(find.at("find/topSpeedMilli"), "55000");
    EXPECT_EQ(find.at("find/rings"), "");
    EXPECT_EQ(find.at("find/use"), "");
    EXPECT_EQ(find.at("find/drive"), "any");
    EXPECT_EQ(WriteSettings(defaults, SettingsPart::View).at("view/sortOrder"), "0");
    EXPECT_EQ(WriteSettings(defaults, SettingsPart::View).at("view/chartShown"), "true");
}

TEST(GearSettings, NoSetupWritesNoSetupKeys) {
    EXPECT_TRUE(WriteSettings(KeptSettings{}, SettingsPart::SetupA).empty());
}

// The names of the keys are those the window has always written, so that
// settings kept by an earlier version are read.
TEST(GearSettings, KeysAreNamedAsEarlierVersionsNamedThem) {
    std::vector<std::string> expected;
    for (const auto& [key, text] : AllKept()) expected.push_back(key);
    std::vector<std::string> keys = SettingsKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, expected);  // AllKept is a sorted map
}

}  // namespace
}  // namespace velra::gear
