#pragma once
// A brute-force drivetrain search written for the tests on its own, from
// the catalogue's teeth: its own list of candidates, its own rules of which
// derailleur class takes a drivetrain, its own cadence, speed and step
// arithmetic in doubles and exact integers, its own ranking. Only the
// climb's speed comes from the power model, which climb_test checks, and
// the classes' figures from the derailleur catalogue, which
// derailleur_catalogue_test reads against the data.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/gear/find/find.h"

namespace velra::gear::reference {

struct RefDrive {
    std::vector<int> rings;      // as the catalogue lists them
    std::vector<int> sprockets;  // smallest first
    std::vector<int> hub;        // ratios in thousandths; empty for a derailleur
    // The uses of a double or triple crankset and of a cassette; a single
    // ring is of any use.
    std::optional<Use> cranksetUse;
    std::optional<Use> cassetteUse;
};

// The class that takes a derailleur drivetrain, by the hand rules: of the
// classes with a largest sprocket and a capacity (or only `only`), one of
// the speeds of the cassette, taking the uses of its parts and its number of
// rings, with its largest sprocket between the class's smallest one and the
// lower end of its largest, its capacity and its front difference within.
// A confirmed class is named before a typical one, then the first listed.
// When none takes it, the first of those checks that every class passing
// the ones before fails, and the drivetrain's speeds, rings, largest
// sprocket, capacity needed or front difference for it (0 for the use).
struct RefTaking {
    std::optional<int> index;
    std::optional<ClassCheck> uncovered;
    int figure = 0;
};
RefTaking RefTakingClass(const RefDrive& drive, std::optional<int> only);
// What the finder marks a drivetrain no class takes with, as the reference
// finds it: the check, the figure and the uses of the drive's parts.
std::optional<Uncovered> RefUncovered(const RefTaking& taking, const RefDrive& drive);

// The drivetrains the filters allow, in the finder's fixed order.
std::vector<RefDrive> RefCandidates(const FindInputs& in);

struct RefJudged {
    int order = 0;
    RefDrive drive;
    RefTaking taking;
    double cadence = 0;  // rpm, unrounded
    std::int64_t cadenceTenths = 0;
    double speedMilli = 0;  // unrounded
    std::int64_t speedTenths = 0;
    std::int64_t stepTenths = 0;
    bool qualifies = false;
    std::int64_t excessTenths = 0;
    int teeth = 0;
    std::vector<Shortfall> shortfalls;
    std::int64_t distanceHundredths = 0;
};

struct RefResult {
    int candidates = 0;
    int untaken = 0;
    int qualifying = 0;
    bool nearest = false;
    std::vector<RefJudged> listed;
    std::int64_t neededRangePercent = 0;
    std::int64_t climbSpeedTenths = 0;
};

// The power model's speed on the climb, m/s.
double ClimbSpeed(const FindInputs& in);

RefResult RefSearch(const FindInputs& in);

}  // namespace velra::gear::reference
