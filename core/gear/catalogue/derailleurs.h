#pragma once
// Rear-derailleur classes: the published largest-sprocket limits and total
// capacities of derailleurs grouped by speeds, use, front rings and cage.
// Most figures were seen in one place only, so they are typical values of a
// class rather than the rating of any one derailleur. Entries are labelled by
// what they are; the ui words the captions from these fields.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/setup.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velra::gear {

// What the class is made for. Mixed uses are kept apart because the data
// gives them apart: a road/gravel derailleur and a gravel one differ in
// their figures, and downhill and freeride versions of one derailleur take
// different largest sprockets.
enum class DerailleurUse : std::uint8_t {
    Road,
    RoadTouring,
    RoadGravel,
    Gravel,
    // A drop-bar gravel bicycle with a mountain-bike derailleur and a road
    // shifter.
    GravelMtbDerailleur,
    MtbGravel,
    Mtb,
    MtbDownhill,
    MtbFreeride,
    GravelRoad,
    RoadGravelMtb,
};

// Whether a class of this use takes a part the catalogue files under `use`.
// A mixed use takes each of its uses; downhill and freeride are mountain
// biking; the drop-bar bicycle with a mountain-bike derailleur takes gravel
// parts and the mountain-bike cassettes its derailleur is made for; touring
// takes road parts and those the catalogue files as other (its touring
// triples and freewheels). A use the data does not give is never assumed.
bool TakesUse(DerailleurUse derailleur, Use use);

// The chainring counts the class is made for.
enum class FrontRings : std::uint8_t { One, Two, Three, OneOrTwo, TwoOrThree };

bool TakesRingCount(FrontRings frontRings, int rings);

enum class Cage : std::uint8_t {
    Short,
    Medium,
    Long,
    // The derailleur is made with one cage only and the data names no length.
    OnlyOne,
    // A derailleur made in a standard and a wide-range cage, named so rather
    // than by length.
    Standard,
    WideRange,
};

// Where one derailleur was made in two generations with different figures.
enum class Generation : std::uint8_t { Unstated, Earlier, Later };

struct DerailleurClass {
    // The name a set-up file and the settings keep the class by: it stays
    // when rows are added, reordered or corrected, where a place in the list
    // would silently name another derailleur. Lower-case ASCII, digits and
    // "-", unique in the list, never changed once published.
    std::string_view key{};
    IntRange speeds;  // e.g. {7, 8} or {12, 12}
    DerailleurUse use;
    FrontRings frontRings;
    Cage cage;
    Generation generation = Generation::Unstated;
    bool clutch = false;
    // Mounted on the frame itself rather than on a derailleur hanger: only a
    // frame made for it takes the derailleur.
    bool frameMounted = false;
    // Upper to lower pulley centre, in tenths of a millimetre, where given: a
    // rider can measure it to tell the cages apart.
    std::optional<int> cageLengthTenthMm{};
    // The largest sprocket the class takes, in teeth. One figure for almost
    // every class (min == max); the older road doubles are given as "26 or 28"
    // depending on the group, and both ends are kept so that a caption does
    // not claim more than the data says.
    std::optional<IntRange> largestSprocketMax{};
    // The smallest largest sprocket the class still works with, where given
    // (a 52 T derailleur with a 50 T cassette).
    std::optional<int> largestSprocketMin{};
    // Total capacity in teeth.
    std::optional<int> capacity{};
    // Largest minus smallest chainring the class takes, in teeth.
    std::optional<int> frontDifferenceMax{};
    // The figures were seen in one source only, or worked out from a quoted
    // cassette or a generic figure rather than rated: shown as typical values.
    bool typical = false;

    // Whether the class rates a drivetrain at all: only with both a largest
    // sprocket and a capacity can it say that a drivetrain fits.
    bool Rates() const { return largestSprocketMax && capacity; }
};

// In the order of the source data: by speeds, then as the data groups them.
std::span<const DerailleurClass> DerailleurClasses();

// The place in DerailleurClasses() of the class with this key; none for a
// key the list does not have.
std::optional<int> DerailleurClassIndex(std::string_view key);

// The first builds kept a class by its place in the list as it then stood
// (set-up files of version 3, and their settings). `place` counted from 0
// in that list; none for a place it did not have.
inline constexpr int kFirstListClassCount = 32;
std::optional<std::string_view> FirstListClassKey(int place);

// A class taken out of the list because its row mixed derailleurs that the
// data now gives apart: a file or a setting naming it is told which classes
// took its place, since no one of them can be chosen for the rider.
struct RetiredDerailleurClass {
    std::string_view key;
    std::span<const std::string_view> successors;
};
const RetiredDerailleurClass* RetiredClass(std::string_view key);

}  // namespace velra::gear
