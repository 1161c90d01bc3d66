#pragma once
// What a rider asks of a drivetrain before buying one: a climb ridden at no
// less than a cadence, a top speed at a top cadence, the largest step they
// accept, which kinds of drivetrain to look at, optionally the derailleur
// class to build with or the limits of the derailleur they keep, and
// whether drivetrains that no derailleur class takes are listed too.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/report.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/setup.h"

#include <cstdint>
#include <optional>

namespace velra::gear {

// Crankset and cassette with a rear derailleur; an internal-gear hub with
// one ring and one sprocket; or both.
enum class DriveKind : std::uint8_t { Derailleur, Hub, Any };

// The counts a rider can ask for: 1 to 3 rings, 7 to 13 gears at the back.
inline constexpr IntRange kFindRingCount{1, kMaxChainrings};
inline constexpr IntRange kFindSpeeds{7, 13};
// The largest step accepted, in tenths of a per cent: 1 % to 100 %.
inline constexpr IntRange kMaxStepTenthPercent{10, 1000};
// How many qualifying drivetrains a search returns at most.
inline constexpr IntRange kFindLimit{1, 100};
// A single ring is any size a ring maker offers for 1× and hub bicycles, not
// only the catalogue's; a hub takes any common single sprocket.
inline constexpr IntRange kSingleRingTeeth{28, 56};
inline constexpr IntRange kHubSprocketTeeth{13, 26};

struct FindInputs {
    // The climb as the climbing panel takes it; its cadence band is the
    // panel's and plays no part in the search.
    ClimbInputs climb{};
    // The cadence the easiest gear must at least turn on the climb.
    int lowestCadenceRpm = 70;
    // The speed the hardest gear must reach at the top cadence, in
    // thousandths of `unit` as Setup::speedMilli.
    int topSpeedMilli = 55000;
    int topCadenceRpm = 110;
    SpeedUnit unit = SpeedUnit::Kmh;

    // Filters; none means any. `speeds` counts a cassette's sprockets or a
    // hub's gears. A filter applies to the candidates whose parts carry
    // what it asks: a hub has one ring and a number of gears but no use, so
    // `use` passes every hub and `rings` other than 1 passes none.
    std::optional<int> rings{};
    std::optional<int> speeds{};
    std::optional<Use> use{};
    DriveKind drive = DriveKind::Any;

    // None: every step is accepted, and the step only ranks.
    std::optional<int> maxStepTenthPercent{};
    // A derailleur drivetrain is looked at only when a class of
    // DerailleurClasses() takes it (TakingClass), or with a class chosen
    // here, by its place, only when that class does; a hub has no rear
    // derailleur. The class must rate (DerailleurClass::Rates).
    std::optional<int> derailleurClass{};
    // Also look at the derailleur drivetrains that no class takes, each
    // marked with what no class covers.
    bool anyCombination = false;
    // The limits of the rider's own derailleur, checked on derailleur
    // drivetrains besides the class that takes them.
    std::optional<DerailleurLimits> derailleur{};

    // From set-up A.
    int circumferenceMm = 2096;
    int crankTenthMm = 1700;
    // None: no chain length is worked out.
    std::optional<int> chainstayTenthMm{};

    int limit = 10;

    friend bool operator==(const FindInputs&, const FindInputs&) = default;
};

// The find panel's own inputs: what the rider asks of a drivetrain. The
// climb is the climbing panel's and the wheel and crank set-up A's, kept
// with them. The top speed is in thousandths of set-up A's unit.
struct FindChoices {
    int lowestCadenceRpm = FindInputs{}.lowestCadenceRpm;
    int topSpeedMilli = FindInputs{}.topSpeedMilli;
    int topCadenceRpm = FindInputs{}.topCadenceRpm;
    std::optional<int> rings;
    std::optional<int> speeds;
    std::optional<Use> use;
    DriveKind drive = DriveKind::Any;
    std::optional<int> maxStepTenthPercent;
    // The derailleur class by its place in DerailleurClasses(), kept by its
    // key; none for no class.
    std::optional<int> derailleurClass;
    // Also list the drivetrains no derailleur class takes.
    bool anyCombination = false;

    friend bool operator==(const FindChoices&, const FindChoices&) = default;
};

// The search's inputs as the choices set them; the climb, the unit and the
// set-up's wheel, crank and chainstay are left at their defaults.
FindInputs InputsOf(const FindChoices& choices);

// The inputs in the order the problems are looked for.
enum class FindField : std::uint8_t {
    Climb,
    LowestCadence,
    TopSpeed,
    TopCadence,
    Rings,
    Speeds,
    MaxStep,
    DerailleurClass,
    DerailleurCapacity,
    DerailleurLargestSprocket,
    DerailleurFrontDifference,
    Circumference,
    Crank,
    Chainstay,
    Limit,
};

struct FindProblem {
    enum class Kind : std::uint8_t {
        OutOfRange,  // `field` lies outside `valid`
        // `field` is within `valid` but not on its step (the crank, by
        // kCrankStepTenthMm).
        OffStep,
        // A climbing input, as the climbing panel's Validate finds it:
        // `climbField` and `climbKind` say which and what.
        ClimbInput,
        // With no power the rider does not pedal the climb, so there is no
        // cadence to reach (`climbField` is the power).
        NoPedalling,
        // The derailleur class gives no largest sprocket or no capacity, so
        // it takes no drivetrain.
        ClassRatesNothing,
    };
    Kind kind = Kind::OutOfRange;
    FindField field = FindField::Climb;
    IntRange valid{0, 0};
    std::optional<ClimbField> climbField{};
    ClimbProblem::Kind climbKind = ClimbProblem::Kind::OutOfRange;

    friend bool operator==(const FindProblem&, const FindProblem&) = default;
};

// The first problem in FindField order; nothing when the search can run.
std::optional<FindProblem> Validate(const FindInputs& inputs);

}  // namespace velra::gear
