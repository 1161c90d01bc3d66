// The set-up's ranges and its typed fields. What the window says of a
// problem is tested with its texts (tests/ui/gear).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/gear/setup.h"
#include "core/gear/setup_text.h"

namespace velra::gear {
namespace {

using Kind = SetupProblem::Kind;

// The problem Validate names.
struct Expected {
    // Field Validate blames. When a set-up holds several faults, only the first one checked is
    // named, as FirstOfTwoProblems and TeethBeforeHub show.
    SetupField field;
    // Position of the bad entry within a list field. It is empty for count problems and for
    // single-valued fields such as the circumference.
    std::optional<int> index;
    Kind kind;
    // Range reported with the problem: the field's limits for OutOfRange, the allowed count for
    // Count, and a single value such as {2187, 2187} when NotTheTyres names the tyre's own
    // circumference.
    IntRange valid;
};

// One Validate case: its test name, the change made to a default set-up, and the problem expected,
// if any.
struct ProblemCase {
    const char* name;
    // Applied to a default-constructed Setup, which the Default case shows is valid, so each case
    // carries only the fault it introduces.
    std::function<void(Setup&)> change;
    std::optional<Expected> problem;  // none when the set-up is valid
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

// One ring, one sprocket and a hub with these ratios.
void HubSetup(Setup& s, std::vector<int> ratios) {
    // A single 40 ring and a single 18 sprocket are both within their tooth ranges. The hub cases
    // therefore fail only on the ratios, or on the rings or sprockets they replace afterwards.
    s.chainrings = {40};
    s.sprockets = {18};
    s.hubRatioMilli = std::move(ratios);
}

class GearValidate : public ::testing::TestWithParam<ProblemCase> {};

// Each case starts from a fresh default set-up, so no case sees another's changes.
TEST_P(GearValidate, FirstProblem) {
    const ProblemCase& c = GetParam();
    gear::Setup setup;
    c.change(setup);
    // Validate returns an optional problem: empty for a valid set-up, otherwise exactly one
    // problem.
    const auto problem = Validate(setup);
    if (!c.problem) {
        // Google Test evaluates the streamed message only when the expectation fails, that is when
        // a problem exists. The dereference therefore runs only then, and it prints the blamed
        // field as its enum number.
        EXPECT_FALSE(problem.has_value()) << static_cast<int>(problem->field);
        return;
    }
    // ASSERT stops the test here when no problem came back, so the dereferences below never touch
    // an empty optional.
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, c.problem->field);
    EXPECT_EQ(problem->index, c.problem->index);
    EXPECT_EQ(problem->kind, c.problem->kind);
    EXPECT_EQ(problem->valid, c.problem->valid);
}

// Each case runs as its own test, named by the lambda at the end from the case's name, e.g.
// GearRanges/GearValidate.FirstProblem/Limits.
INSTANTIATE_TEST_SUITE_P(
    GearRanges, GearValidate,
    ::testing::Values(
        ProblemCase{"Default", [](Setup&) {}, std::nullopt},
        ProblemCase{"Limits",
                    [](Setup& s) {
                        // Each limit is accepted at its end of the range: 10 and 80 teeth, three
                        // rings, 9 and 60 teeth, thirteen sprockets, 3500 mm, 1850 tenths of a
                        // millimetre, 30 rpm and 1000 thousandths. Neither list needs to be in
                        // order.
                        s.chainrings = {10, 80, 44};
                        s.sprockets = {9, 60, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
                        s.circumferenceMm = 3500;
                        s.crankTenthMm = 1850;
                        s.cadenceRpm = 30;
                        s.speedMilli = 1000;
                    },
                    std::nullopt},
        ProblemCase{"NoChainring", [](Setup& s) { s.chainrings.clear(); }, Expected{SetupField::Chainrings, std::nullopt, Kind::Count, IntRange{1, 3}}},
        ProblemCase{"FourChainrings",
                    [](Setup& s) {
                        // One ring over the limit of three is a Count problem, which names no
                        // entry.
                        s.chainrings = {50, 40, 30, 20};
                    },
                    Expected{SetupField::Chainrings, std::nullopt, Kind::Count, IntRange{1, 3}}},
        ProblemCase{"ChainringTooSmall",
                    [](Setup& s) {
                        // The index is that of the 9, the first entry outside 10 to 80; the 50
                        // before it passes.
                        s.chainrings = {50, 9};
                    },
                    Expected{SetupField::Chainrings, 1, Kind::OutOfRange, IntRange{10, 80}}},
        ProblemCase{"ChainringTooLarge", [](Setup& s) { s.chainrings = {81}; }, Expected{SetupField::Chainrings, 0, Kind::OutOfRange, IntRange{10, 80}}},
        ProblemCase{"FourteenSprockets", [](Setup& s) { s.sprockets = std::vector<int>(14, 20); },
                    Expected{SetupField::Sprockets, std::nullopt, Kind::Count, IntRange{1, 13}}},
        ProblemCase{"SprocketTooSmall",
                    [](Setup& s) {
                        // Only the third sprocket is below 9, so the index is 2.
                        s.sprockets = {11, 12, 8};
                    },
                    Expected{SetupField::Sprockets, 2, Kind::OutOfRange, IntRange{9, 60}}},
        ProblemCase{"SprocketTooLarge", [](Setup& s) { s.sprockets = {61}; }, Expected{SetupField::Sprockets, 0, Kind::OutOfRange, IntRange{9, 60}}},
        ProblemCase{"FirstOfTwoProblems",
                    [](Setup& s) {
                        // Both the sprocket and the cadence are out of range, and the sprocket is
                        // named, so the sprockets are checked before the cadence.
                        s.sprockets = {61};
                        s.cadenceRpm = 0;
                    },
                    Expected{SetupField::Sprockets, 0, Kind::OutOfRange, IntRange{9, 60}}},
        ProblemCase{"Circumference", [](Setup& s) { s.circumferenceMm = 499; }, Expected{SetupField::Circumference, std::nullopt, Kind::OutOfRange, IntRange{500, 3500}}},
        // 37-622: π × (622 + 2 × 37) = π × 696 = 2186.55, so 2187 mm.
        ProblemCase{"TyreSizeWithItsCircumference",
                    [](Setup& s) {
                        // A typed circumference equal to the tyre's computed one is accepted
                        // beside it.
                        s.tyre = TyreSize{37, 622};
                        s.circumferenceMm = 2187;
                    },
                    std::nullopt},
        // A typed roll-out beside a size is no longer that size's.
        ProblemCase{"TyreSizeWithAnotherCircumference",
                    [](Setup& s) {
                        // 2150 is within 500 to 3500 but is not the tyre's 2187, so the problem's
                        // range collapses to that single value.
                        s.tyre = TyreSize{37, 622};
                        s.circumferenceMm = 2150;
                    },
                    Expected{SetupField::Circumference, std::nullopt, Kind::NotTheTyres, IntRange{2187, 2187}}},
        // The range first: 16-203, π × 235 = 738.27 → 738 mm, is in range,
        // so a circumference of 499 is out of range whatever the tyre.
        ProblemCase{"CircumferenceRangeBeforeTyre",
                    [](Setup& s) {
                        s.tyre = TyreSize{16, 203};
                        s.circumferenceMm = 499;
                    },
                    Expected{SetupField::Circumference, std::nullopt, Kind::OutOfRange, IntRange{500, 3500}}},
        ProblemCase{"CrankTooShort", [](Setup& s) { s.crankTenthMm = 1475; }, Expected{SetupField::Crank, std::nullopt, Kind::OutOfRange, IntRange{1500, 1850}}},
        ProblemCase{"CrankOffStep", [](Setup& s) { s.crankTenthMm = 1710; }, Expected{SetupField::Crank, std::nullopt, Kind::OffStep, IntRange{1500, 1850}}},
        ProblemCase{"CrankOnStep", [](Setup& s) { s.crankTenthMm = 1725; }, std::nullopt},
        ProblemCase{"Cadence", [](Setup& s) { s.cadenceRpm = 201; }, Expected{SetupField::Cadence, std::nullopt, Kind::OutOfRange, IntRange{30, 200}}},
        ProblemCase{"SpeedKmh", [](Setup& s) { s.speedMilli = 999; }, Expected{SetupField::Speed, std::nullopt, Kind::OutOfRange, IntRange{1000, 120000}}},
        ProblemCase{"SpeedMph",
                    [](Setup& s) {
                        // The unit changes nothing in the range. The speed is in thousandths of
                        // whichever unit, 1000 to 120000, so 120001 is refused in mph as it is in
                        // km/h.
                        s.speedMilli = 120001;
                        s.unit = SpeedUnit::Mph;
                    },
                    Expected{SetupField::Speed, std::nullopt, Kind::OutOfRange, IntRange{1000, 120000}}},
        ProblemCase{"HubOnOneRingAndSprocket",
                    [](Setup& s) {
                        // Three ratios in thousandths, ascending and within 100 to 4000, on one
                        // ring and one sprocket are valid.
                        HubSetup(s, {527, 1000, 4000});
                    },
                    std::nullopt},
        ProblemCase{"HubOfOneGear", [](Setup& s) { HubSetup(s, {1000}); }, Expected{SetupField::HubRatios, std::nullopt, Kind::Count, IntRange{2, 14}}},
        ProblemCase{"HubOfFifteenGears",
                    [](Setup& s) {
                        // The ratios 100 to 1500 in steps of 100 are all in range and ascending,
                        // so only the count of fifteen, above 14, fails.
                        std::vector<int> ratios;
                        for (int i = 1; i <= 15; ++i) ratios.push_back(100 * i);
                        HubSetup(s, ratios);
                    },
                    Expected{SetupField::HubRatios, std::nullopt, Kind::Count, IntRange{2, 14}}},
        ProblemCase{"HubRatioBelowRange",
                    [](Setup& s) {
                        // 99 thousandths is just below the lowest ratio of 100, and the index 0
                        // names it.
                        HubSetup(s, {99, 1000});
                    },
                    Expected{SetupField::HubRatios, 0, Kind::OutOfRange, IntRange{100, 4000}}},
        ProblemCase{"HubRatioAboveRange",
                    [](Setup& s) {
                        // 4001 is one above the highest ratio; the index 1 names it, and the 1000
                        // before it passes.
                        HubSetup(s, {1000, 4001});
                    },
                    Expected{SetupField::HubRatios, 1, Kind::OutOfRange, IntRange{100, 4000}}},
        ProblemCase{"HubRatiosNotAscending",
                    [](Setup& s) {
                        // An equal neighbour counts as not ascending, so the ratios must rise
                        // strictly. The index names the second 1000.
                        HubSetup(s, {700, 1000, 1000});
                    },
                    Expected{SetupField::HubRatios, 2, Kind::NotAscending, IntRange{100, 4000}}},
        ProblemCase{"HubOnTwoRings",
                    [](Setup& s) {
                        // HubSetup leaves one ring. Replacing it with two after the hub is set
                        // makes the rings, not the ratios, the problem, with a range of exactly
                        // one.
                        HubSetup(s, {700, 1000});
                        s.chainrings = {40, 30};
                    },
                    Expected{SetupField::Chainrings, std::nullopt, Kind::OneForAHub, IntRange{1, 1}}},
        ProblemCase{"HubOnTwoSprockets",
                    [](Setup& s) {
                        // The same rule holds for sprockets: a hub allows exactly one.
                        HubSetup(s, {700, 1000});
                        s.sprockets = {18, 20};
                    },
                    Expected{SetupField::Sprockets, std::nullopt, Kind::OneForAHub, IntRange{1, 1}}},
        // The teeth are checked before the hub.
        ProblemCase{"TeethBeforeHub",
                    [](Setup& s) {
                        // The single ratio alone would be a Count problem, as in HubOfOneGear, but
                        // the 8-tooth sprocket is reported instead.
                        HubSetup(s, {1000});
                        s.sprockets = {8};
                    },
                    Expected{SetupField::Sprockets, 0, Kind::OutOfRange, IntRange{9, 60}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The tyre model on sizes worked out by hand, listed and not: π × (BSD + 2 ×
// width), rounded half away from zero.
TEST(GearTyreCircumference, ByHand) {
    // Each tyre size paired with its circumference in whole millimetres, as worked out by hand.
    const struct {
        TyreSize size;
        int mm;
    } cases[] = {
        {{37, 622}, 2187},  // π × 696 = 2186.548
        {{41, 622}, 2212},  // π × 704 = 2211.681, not listed
        {{28, 622}, 2130},  // π × 678 = 2129.999
        {{16, 203}, 738},   // π × 235 = 738.274
        {{60, 559}, 2133},  // π × 679 = 2133.141
    };
    // Rounding matters here. 28-622 gives π × 678 = 2129.999, which rounds to 2130, where
    // truncation would give 2129.
    for (const auto& c : cases) {
        // Labels a failure with the size as width-bsd, e.g. 37-622.
        SCOPED_TRACE(std::to_string(c.size.widthMm) + "-" + std::to_string(c.size.bsdMm));
        EXPECT_EQ(TyreCircumferenceMm(c.size), c.mm);
    }
}

TEST(GearValidate, ACrankProblemCarriesItsStepAndASpeedProblemItsUnit) {
    gear::Setup crank;
    // 1710 lies inside 1500 to 1850 but off the step that 1725 keeps, so the problem is OffStep
    // and carries its step.
    crank.crankTenthMm = 1710;
    EXPECT_EQ(Validate(crank)->step, 25);  // 2.5 mm in tenths
    gear::Setup speed;
    speed.speedMilli = 120001;
    // The same out-of-range speed as in the SpeedMph case; the problem carries the set-up's unit
    // alongside its range.
    speed.unit = SpeedUnit::Mph;
    EXPECT_EQ(Validate(speed)->unit, SpeedUnit::Mph);
}

// A typed field under a locale's separator: its value, or the problem the
// window words.
struct FieldCase {
    const char* name;
    SetupField field;
    const char* text;
    char separator;
    // Compared whole: either a value with no problem, or a problem with its field, kind, range and
    // reading reason.
    SetupFieldValue expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class GearSetupField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(GearSetupField, ReadsTheTypedValueInTheFieldsUnit) {
    const FieldCase& c = GetParam();
    // Every case in the table reads in km/h; the mph case is tested on its own below.
    EXPECT_EQ(ReadSetupField(c.field, c.text, c.separator, SpeedUnit::Kmh), c.expected);
}

// A read value with no problem, in the field's stored unit, e.g. thousandths for speed.
SetupFieldValue Taken(int value) { return {.value = value}; }

// The expected unreadable problem carries the field's whole range from ValueRange and the reason
// the text could not be read. It has no index.
SetupFieldValue Unreadable(SetupField field, NumberProblem reading) {
    return {.problem = SetupProblem{.field = field,
                                    .kind = Kind::Unreadable,
                                    .valid = ValueRange(field),
                                    .reading = reading}};
}

// An out-of-range problem has no reading reason. A text read as a number but refused by the range
// must therefore leave reading at its default to match.
SetupFieldValue OutOfItsRange(SetupField field) {
    return {.problem =
                SetupProblem{.field = field, .kind = Kind::OutOfRange, .valid = ValueRange(field)}};
}

// Short names for the field cases below.
constexpr SetupField kSpeed = SetupField::Speed;
constexpr SetupField kCircumference = SetupField::Circumference;
constexpr SetupField kCadence = SetupField::Cadence;

// Under a comma separator a point is also read, but under a point a comma makes the text not a
// number. A whole-number field refuses a non-zero decimal as TooManyDecimals, while speed takes up
// to three places.
INSTANTIATE_TEST_SUITE_P(
    GearTexts, GearSetupField,
    ::testing::Values(
        // The speed in thousandths of its unit, 1 to 120.
        FieldCase{"Whole", kSpeed, "30", '.', Taken(30000)},
        FieldCase{"Point", kSpeed, "27.5", '.', Taken(27500)},
        FieldCase{"CommaUnderAComma", kSpeed, "27,5", ',', Taken(27500)},
        FieldCase{"PointUnderAComma", kSpeed, "27.5", ',', Taken(27500)},
        FieldCase{"CommaUnderAPoint", kSpeed, "27,5", '.',
                  Unreadable(kSpeed, NumberProblem::NotANumber)},
        FieldCase{"ThreeDecimals", kSpeed, "1.125", '.', Taken(1125)},
        FieldCase{"TrailingPoint", kSpeed, "30.", '.', Taken(30000)},
        FieldCase{"Spaces", kSpeed, " 30 ", '.', Taken(30000)},
        FieldCase{"FourDecimals", kSpeed, "27.1234", '.',
                  Unreadable(kSpeed, NumberProblem::TooManyDecimals)},
        FieldCase{"Empty", kSpeed, "", '.', Unreadable(kSpeed, NumberProblem::Empty)},
        FieldCase{"OnlyPoint", kSpeed, ".", '.', Unreadable(kSpeed, NumberProblem::NotANumber)},
        FieldCase{"TwoPoints", kSpeed, "1.2.3", '.', Unreadable(kSpeed, NumberProblem::NotANumber)},
        FieldCase{"Letter", kSpeed, "3O", '.', Unreadable(kSpeed, NumberProblem::NotANumber)},
        FieldCase{"Exponent", kSpeed, "1E3", '.', Unreadable(kSpeed, NumberProblem::NotANumber)},
        // A sign is read; the range refuses it.
        FieldCase{"Negative", kSpeed, "-5", '.', OutOfItsRange(kSpeed)},
        FieldCase{"Lowest", kSpeed, "1", '.', Taken(1000)},
        FieldCase{"BelowLowest", kSpeed, "0,999", ',', OutOfItsRange(kSpeed)},
        FieldCase{"Highest", kSpeed, "120", '.', Taken(120000)},
        FieldCase{"AboveHighest", kSpeed, "120.001", '.', OutOfItsRange(kSpeed)},
        // 11 digits and 3 places are 14 digits, read and out of range; 13 and
        // 3 are too many to read, and out of range as well.
        FieldCase{"FarBeyondInt", kSpeed, "99999999999", '.', OutOfItsRange(kSpeed)},
        FieldCase{"TooLongToRead", kSpeed, "9999999999999", '.', OutOfItsRange(kSpeed)},
        // Whole millimetres, 500 to 3500; a decimal of zeros is still whole.
        FieldCase{"Circumference", kCircumference, "2096", ',', Taken(2096)},
        FieldCase{"CircumferenceWithZero", kCircumference, "2096.0", '.', Taken(2096)},
        FieldCase{"HalfMillimetre", kCircumference, "2096,5", ',',
                  Unreadable(kCircumference, NumberProblem::TooManyDecimals)},
        FieldCase{"HalfMillimetreUnderAPoint", kCircumference, "2096,5", '.',
                  Unreadable(kCircumference, NumberProblem::NotANumber)},
        FieldCase{"SpaceInside", kCircumference, "2 096", '.',
                  Unreadable(kCircumference, NumberProblem::NotANumber)},
        FieldCase{"ShortestWheel", kCircumference, "500", '.', Taken(500)},
        FieldCase{"TooShort", kCircumference, "499", '.', OutOfItsRange(kCircumference)},
        FieldCase{"TooLong", kCircumference, "3501", '.', OutOfItsRange(kCircumference)},
        // Whole rpm, 30 to 200.
        FieldCase{"Cadence", kCadence, "90", '.', Taken(90)},
        FieldCase{"CadenceWithZero", kCadence, "90,0", ',', Taken(90)},
        FieldCase{"HalfRpm", kCadence, "90.5", ',',
                  Unreadable(kCadence, NumberProblem::TooManyDecimals)},
        FieldCase{"TooSlow", kCadence, "29", '.', OutOfItsRange(kCadence)},
        FieldCase{"NegativeCadence", kCadence, "-90", '.', OutOfItsRange(kCadence)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GearSetupField, ASpeedProblemCarriesTheUnitOfItsRange) {
    // 130 is read, then refused, since 130000 is above 120000 in mph.
    const SetupFieldValue read = ReadSetupField(kSpeed, "130", '.', SpeedUnit::Mph);
    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.problem->unit, SpeedUnit::Mph);
    // The range stays in thousandths of the unit, the same numbers as for km/h.
    EXPECT_EQ(read.problem->valid, (IntRange{1000, 120000}));
}

TEST(GearSetupField, WritesTheValueWithTheSeparatorAndNoZerosAtTheEnd) {
    // Each value in its field's stored unit, with the text expected under the given separator.
    const struct {
        SetupField field;
        int value;
        char separator;
        const char* text;
    } cases[] = {
        {kSpeed, 30000, '.', "30"},
        {kSpeed, 27500, ',', "27,5"},
        {kSpeed, 1005, '.', "1.005"},
        {kSpeed, 120000, ',', "120"},
        {SetupField::Crank, 25, ',', "2,5"},
        {SetupField::Crank, 1725, '.', "172.5"},
        {SetupField::Crank, 1700, ',', "170"},
        {SetupField::HubRatios, 100, ',', "0,1"},
        {kCircumference, 2096, ',', "2096"},
    };
    // The decimal places follow the field: speed and hub ratios in thousandths, the crank in
    // tenths, the circumference whole. Trailing zeros drop, so 1700 tenths is 170 and 120000 is
    // 120.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SetupValueText(c.field, c.value, c.separator), c.text);
    }
    // A round trip: 40250 is written under a comma and read back under a comma to the same value.
    EXPECT_EQ(ReadSetupField(kSpeed, SetupValueText(kSpeed, 40250, ','), ',', SpeedUnit::Kmh),
              Taken(40250));
}

}  // namespace
}  // namespace velra::gear
