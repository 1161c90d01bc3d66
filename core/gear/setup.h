#pragma once
// A drivetrain set-up of the gear table: chainrings, sprockets, wheel, crank,
// cadence, speed and units. A plain value; every range a control enforces is
// written here once.
#include "core/common/decimal.h"
#include "core/common/drivetrain.h"
#include "core/gear/units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velra::gear {

// The unit as files and settings name it: "km/h", "mph".
std::string_view UnitName(SpeedUnit unit);
// The unit of that name; none for any other text.
std::optional<SpeedUnit> UnitNamed(std::string_view name);

// An inclusive range of whole numbers.
struct IntRange {
    int min;
    int max;
    constexpr bool contains(int v) const { return v >= min && v <= max; }
    friend bool operator==(const IntRange&, const IntRange&) = default;
};

inline constexpr int kMaxChainrings = 3;
inline constexpr int kMaxSprockets = 13;
inline constexpr IntRange kChainringCount{1, kMaxChainrings};
inline constexpr IntRange kSprocketCount{1, kMaxSprockets};
inline constexpr IntRange kChainringTeeth{10, 80};
inline constexpr IntRange kSprocketTeeth{9, 60};
inline constexpr IntRange kCircumferenceMm{500, 3500};
// Crank length in tenths of a millimetre, in steps of 2.5 mm.
inline constexpr IntRange kCrankTenthMm{1500, 1850};
inline constexpr int kCrankStepTenthMm = 25;
// A crank length in tenths of a millimetre within its range lies on its step.
constexpr bool OnCrankStep(int crankTenthMm) {
    return (crankTenthMm - kCrankTenthMm.min) % kCrankStepTenthMm == 0;
}
inline constexpr IntRange kCadenceRpm{30, 200};
// Speed in thousandths of the unit (km/h or mph): 1 to 120.
inline constexpr IntRange kSpeedMilli{1000, 120000};
// An internal-gear hub: 2 to 14 gears, each ratio (output turns per sprocket
// turn) in thousandths, 0.1 to 4, strictly ascending.
inline constexpr int kMaxHubGears = 14;
inline constexpr IntRange kHubGearCount{2, kMaxHubGears};
inline constexpr IntRange kHubRatioMilli{100, 4000};

// A tyre by its ISO 5775 size, width-BSD: 37-622 is 37 mm wide on a 622 mm
// bead-seat diameter. ParseIsoSize (catalogue/tyres.h) reads one.
struct TyreSize {
    int widthMm;
    int bsdMm;

    friend bool operator==(const TyreSize&, const TyreSize&) = default;
};

// round(π × (BSD + 2 × width)) in whole millimetres, half away from zero: the
// one tyre model, for listed and typed sizes alike. A roll-out measured under
// load is the rider's own figure and never comes from here.
int TyreCircumferenceMm(const TyreSize& size);

struct Setup {
    // As entered, 1 to 3 rings; the figures do not depend on their order.
    std::vector<int> chainrings{50, 34};
    // 1 to 13 sprockets; the table shows them in ascending order.
    std::vector<int> sprockets{11, 12, 13, 14, 15, 17, 19, 21, 24, 28};
    int circumferenceMm = 2096;
    // The tyre size the circumference is computed from, or none for a
    // roll-out the rider measured and typed. With a size, the circumference
    // is TyreCircumferenceMm of it, so the figures depend on the
    // circumference alone. Sizes come in through ParseIsoSize, which keeps
    // them to real widths and bead seats.
    std::optional<TyreSize> tyre{};
    int crankTenthMm = 1700;
    int cadenceRpm = 90;
    // Exact decimal speed, so that figures derived from it round on exact
    // values; ReadSetupField and SetupValueText (setup_text.h) convert its
    // text.
    int speedMilli = 30000;
    SpeedUnit unit = SpeedUnit::Kmh;
    // The ratios of an internal-gear hub in thousandths, lowest first; empty
    // for a derailleur or single-speed set-up. Published hub ratios have three
    // decimals, so thousandths keep them exact and the figures stay rational.
    // A hub set-up has one chainring and one sprocket.
    std::vector<int> hubRatioMilli{};

    friend bool operator==(const Setup&, const Setup&) = default;
};

// The values of a set-up, each in the unit its range is given in.
enum class SetupField : std::uint8_t {
    Chainrings,     // teeth
    Sprockets,      // teeth
    Circumference,  // mm
    Crank,          // tenths of a millimetre
    Cadence,        // rpm
    Speed,          // thousandths of the set-up's unit
    HubRatios,      // thousandths
};

// The range of one value of a field, in the field's unit: for the lists, of
// one tooth count or one hub ratio.
constexpr IntRange ValueRange(SetupField field) {
    switch (field) {
        case SetupField::Chainrings:
            return kChainringTeeth;
        case SetupField::Sprockets:
            return kSprocketTeeth;
        case SetupField::Circumference:
            return kCircumferenceMm;
        case SetupField::Crank:
            return kCrankTenthMm;
        case SetupField::Cadence:
            return kCadenceRpm;
        case SetupField::Speed:
            return kSpeedMilli;
        case SetupField::HubRatios:
            return kHubRatioMilli;
    }
    return {};
}

// The decimals of a field's unit: 1 for tenths, 3 for thousandths.
constexpr int DecimalsOf(SetupField field) {
    switch (field) {
        case SetupField::Crank:
            return 1;
        case SetupField::Speed:
        case SetupField::HubRatios:
            return 3;
        default:
            return 0;
    }
}

// The first problem of a set-up: which value, what is wrong with it and the
// range it must be in. The window words it.
struct SetupProblem {
    enum class Kind : std::uint8_t {
        Count,         // the list has a count outside `valid`
        OutOfRange,    // the value, or the list's entry `index`, is outside `valid`
        OffStep,       // the value is within `valid` but not on its `step`
        NotAscending,  // the hub ratio `index` is not above the one before it
        OneForAHub,    // a hub takes one chainring and one sprocket; the list has more
        NotTheTyres,   // the circumference is not its tyre size's, which `valid` holds as {c, c}
        Unreadable,    // the field's typed text is no number of the field: see `reading`
    };
    SetupField field = SetupField::Chainrings;
    Kind kind = Kind::OutOfRange;
    std::optional<int> index{};       // the entry of a list, none for the list or a single value
    IntRange valid{};                 // in the field's unit; the count for Kind::Count
    int step = 1;                     // the spacing of the valid values, in the field's unit
    SpeedUnit unit = SpeedUnit::Kmh;  // for the speed: the unit of its range
    // For Kind::Unreadable: why the text is not a number of the field.
    NumberProblem reading = NumberProblem::NotANumber;

    friend bool operator==(const SetupProblem&, const SetupProblem&) = default;
};

// Nothing when every field is in range.
std::optional<SetupProblem> Validate(const Setup& setup);

// The main window's circumference and speed texts when a set-up takes them:
// a whole number within its range, the speed in whole km/h. Nothing
// otherwise, and the set-up's fields keep their own.
std::optional<std::string> CircumferenceOf(const Drivetrain& drivetrain);
std::optional<std::string> SpeedOf(const Drivetrain& drivetrain);

}  // namespace velra::gear
