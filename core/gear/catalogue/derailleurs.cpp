// The rear-derailleur classes as published. Where two sources disagree on a
// capacity, the lower figure is kept: a drivetrain that fits it fits the
// higher one as well, so the check never passes what one source rejects.
#include "core/gear/catalogue/derailleurs.h"

#include <algorithm>

namespace velra::gear {

namespace {

using enum DerailleurUse;
using enum FrontRings;
using enum Cage;
using enum Generation;

// A class rated for exactly one largest sprocket.
constexpr IntRange Teeth(int teeth) { return {teeth, teeth}; }

constexpr DerailleurClass kDerailleurClasses[] = {
    // Older road race groups: "usually 26 or 28".
    {.key = "7-8s-road-2x-short-cap28",
     .speeds{7, 8},
     .use = Road,
     .frontRings = Two,
     .cage = Short,
     .largestSprocketMax = IntRange{26, 28},
     .capacity = 28,
     .frontDifferenceMax = 14,
     .typical = true},
    {.key = "7-8s-road-touring-3x-long-cap38",
     .speeds{7, 8},
     .use = RoadTouring,
     .frontRings = Three,
     .cage = Long,
     .capacity = 38,
     .frontDifferenceMax = 22,
     .typical = true},
    {.key = "7-8s-mtb-3x-long-cap38",
     .speeds{7, 8},
     .use = Mtb,
     .frontRings = Three,
     .cage = Long,
     .largestSprocketMax = Teeth(32),
     .capacity = 38,
     .frontDifferenceMax = 22,
     .typical = true},
    {.key = "8-9s-mtb-2x-3x-medium-earlier-cap28",
     .speeds{8, 9},
     .use = Mtb,
     .frontRings = TwoOrThree,
     .cage = Medium,
     .generation = Earlier,
     .capacity = 28,
     .typical = true},
    // The front difference is the generic triple figure, not this class's
    // rating, so the row is typical although its capacity is confirmed.
    {.key = "9s-mtb-3x-long-cap45",
     .speeds{9, 9},
     .use = Mtb,
     .frontRings = Three,
     .cage = Long,
     .largestSprocketMax = Teeth(34),
     .capacity = 45,
     .frontDifferenceMax = 22,
     .typical = true},
    // 33 or 35 by source.
    {.key = "9s-mtb-2x-3x-medium-cap33",
     .speeds{9, 9},
     .use = Mtb,
     .frontRings = TwoOrThree,
     .cage = Medium,
     .largestSprocketMax = Teeth(34),
     .capacity = 33},
    // 30 or 32 by source.
    {.key = "9s-mtb-1x-2x-short-cap30",
     .speeds{9, 9},
     .use = Mtb,
     .frontRings = OneOrTwo,
     .cage = Short,
     .largestSprocketMax = Teeth(34),
     .capacity = 30},
    {.key = "9s-mtb-2x-3x-medium-cap37",
     .speeds{9, 9},
     .use = Mtb,
     .frontRings = TwoOrThree,
     .cage = Medium,
     .largestSprocketMax = Teeth(34),
     .capacity = 37,
     .typical = true},
    // 43 or 45 by source.
    {.key = "9s-mtb-3x-long-cap43",
     .speeds{9, 9},
     .use = Mtb,
     .frontRings = Three,
     .cage = Long,
     .largestSprocketMax = Teeth(34),
     .capacity = 43},
    {.key = "9-10s-road-2x-short-cap31",
     .speeds{9, 10},
     .use = Road,
     .frontRings = Two,
     .cage = Short,
     .largestSprocketMax = Teeth(28),
     .capacity = 31,
     .typical = true},
    {.key = "10s-road-2x-short-cap29",
     .speeds{10, 10},
     .use = Road,
     .frontRings = Two,
     .cage = Short,
     .largestSprocketMax = Teeth(27),
     .capacity = 29,
     .typical = true},
    {.key = "10s-road-3x-long-earlier-cap37",
     .speeds{10, 10},
     .use = Road,
     .frontRings = Three,
     .cage = Long,
     .generation = Earlier,
     .largestSprocketMax = Teeth(27),
     .capacity = 37,
     .typical = true},
    {.key = "10s-road-2x-3x-long-later-cap39",
     .speeds{10, 10},
     .use = Road,
     .frontRings = TwoOrThree,
     .cage = Long,
     .generation = Later,
     .capacity = 39,
     .typical = true},
    // Recommended 26 T, although it shifts up to 29 T.
    {.key = "10s-road-2x-short-cap27",
     .speeds{10, 10},
     .use = Road,
     .frontRings = Two,
     .cage = Short,
     .cageLengthTenthMm = 550,
     .largestSprocketMax = Teeth(26),
     .capacity = 27,
     .typical = true},
    {.key = "9-10s-road-2x-3x-medium-cap36",
     .speeds{9, 10},
     .use = Road,
     .frontRings = TwoOrThree,
     .cage = Medium,
     .cageLengthTenthMm = 725,
     .largestSprocketMax = Teeth(29),
     .capacity = 36,
     .typical = true},
    {.key = "9-10s-road-3x-long-cap39",
     .speeds{9, 10},
     .use = Road,
     .frontRings = Three,
     .cage = Long,
     .cageLengthTenthMm = 890,
     .largestSprocketMax = Teeth(29),
     .capacity = 39,
     .typical = true},
    // Capacity worked out from a compatibility map (14 T front + 21 T rear).
    {.key = "10s-road-2x-medium-cap35",
     .speeds{10, 10},
     .use = Road,
     .frontRings = Two,
     .cage = Medium,
     .largestSprocketMax = Teeth(32),
     .capacity = 35,
     .typical = true},
    {.key = "10s-mtb-2x-medium-cap35",
     .speeds{10, 10},
     .use = Mtb,
     .frontRings = Two,
     .cage = Medium,
     .largestSprocketMax = Teeth(36),
     .capacity = 35,
     .typical = true},
    {.key = "10s-mtb-downhill-1x-short-cap25",
     .speeds{10, 10},
     .use = MtbDownhill,
     .frontRings = One,
     .cage = Short,
     .largestSprocketMax = Teeth(28),
     .capacity = 25,
     .typical = true},
    {.key = "10s-mtb-freeride-1x-short-cap25",
     .speeds{10, 10},
     .use = MtbFreeride,
     .frontRings = One,
     .cage = Short,
     .largestSprocketMax = Teeth(36),
     .capacity = 25,
     .typical = true},
    {.key = "11s-road-2x-short-cap35",
     .speeds{11, 11},
     .use = Road,
     .frontRings = Two,
     .cage = Short,
     .capacity = 35,
     .typical = true},
    {.key = "11s-road-2x-medium-cap39",
     .speeds{11, 11},
     .use = Road,
     .frontRings = Two,
     .cage = Medium,
     .largestSprocketMax = Teeth(34),
     .capacity = 39,
     .typical = true},
    {.key = "11s-road-gravel-1x-long-cap37",
     .speeds{11, 11},
     .use = RoadGravel,
     .frontRings = One,
     .cage = Long,
     .largestSprocketMax = Teeth(42),
     .capacity = 37,
     .typical = true},
    // The capacities of the 1× clutch classes are the tooth spans of the
    // cassettes quoted with them (11-42: 31), not ratings.
    {.key = "11s-gravel-1x-long-cap31",
     .speeds{11, 11},
     .use = Gravel,
     .frontRings = One,
     .cage = Long,
     .clutch = true,
     .largestSprocketMax = Teeth(42),
     .capacity = 31,
     .typical = true},
    {.key = "11s-mtb-gravel-1x-long-cap32",
     .speeds{11, 11},
     .use = MtbGravel,
     .frontRings = One,
     .cage = Long,
     .clutch = true,
     .largestSprocketMax = Teeth(42),
     .capacity = 32,
     .typical = true},
    {.key = "11s-mtb-1x-long-cap35",
     .speeds{11, 11},
     .use = Mtb,
     .frontRings = One,
     .cage = Long,
     .clutch = true,
     .largestSprocketMax = Teeth(46),
     .capacity = 35,
     .typical = true},
    // Largest sprocket inferred from the group's 11-30 and 11-34 cassettes.
    {.key = "12s-road-2x-max34",
     .speeds{12, 12},
     .use = Road,
     .frontRings = Two,
     .cage = OnlyOne,
     .largestSprocketMax = Teeth(34),
     .typical = true},
    // One maker's 12-speed road derailleur in its two road cages and its
    // 1×-only gravel cage. The doubles offered with the road cages are all
    // 13 T apart, so their capacities are that plus the widest cassette
    // each takes (10-33, 10-36), and each works down to a smallest largest
    // sprocket.
    {.key = "12s-road-2x-standard-cap36",
     .speeds{12, 12},
     .use = Road,
     .frontRings = Two,
     .cage = Standard,
     .largestSprocketMax = Teeth(33),
     .largestSprocketMin = 26,
     .capacity = 36,
     .frontDifferenceMax = 13,
     .typical = true},
    {.key = "12s-road-gravel-2x-wide-cap39",
     .speeds{12, 12},
     .use = RoadGravel,
     .frontRings = Two,
     .cage = WideRange,
     .largestSprocketMax = Teeth(36),
     .largestSprocketMin = 28,
     .capacity = 39,
     .frontDifferenceMax = 13,
     .typical = true},
    {.key = "12s-gravel-1x-wide-cap34",
     .speeds{12, 12},
     .use = Gravel,
     .frontRings = One,
     .cage = WideRange,
     .clutch = true,
     .largestSprocketMax = Teeth(44),
     .capacity = 34,
     .typical = true},
    {.key = "12s-mtb-1x-long-earlier-cap40",
     .speeds{12, 12},
     .use = Mtb,
     .frontRings = One,
     .cage = Long,
     .generation = Earlier,
     .clutch = true,
     .largestSprocketMax = Teeth(50),
     .capacity = 40,
     .typical = true},
    // Published with a 10-52 cassette and one ring: 42 T.
    {.key = "12s-mtb-1x-long-later-cap42",
     .speeds{12, 12},
     .use = Mtb,
     .frontRings = One,
     .cage = Long,
     .generation = Later,
     .clutch = true,
     .largestSprocketMax = Teeth(52),
     .largestSprocketMin = 50,
     .capacity = 42},
    {.key = "12s-mtb-1x-long-cap41",
     .speeds{12, 12},
     .use = Mtb,
     .frontRings = One,
     .cage = Long,
     .clutch = true,
     .largestSprocketMax = Teeth(51),
     .largestSprocketMin = 45,
     .capacity = 41,
     .typical = true},
    {.key = "12s-mtb-1x-short-cap35",
     .speeds{12, 12},
     .use = Mtb,
     .frontRings = One,
     .cage = Short,
     .clutch = true,
     .largestSprocketMax = Teeth(45),
     .capacity = 35,
     .typical = true},
    // A double-only cage for 10-45, 10 T between the rings.
    {.key = "12s-mtb-2x-long-cap45",
     .speeds{12, 12},
     .use = Mtb,
     .frontRings = Two,
     .cage = Long,
     .clutch = true,
     .largestSprocketMax = Teeth(45),
     .capacity = 45,
     .frontDifferenceMax = 10,
     .typical = true},
    {.key = "12s-gravel-mtb-1x-long-cap40",
     .speeds{12, 12},
     .use = GravelMtbDerailleur,
     .frontRings = One,
     .cage = Long,
     .clutch = true,
     .largestSprocketMax = Teeth(50),
     .capacity = 40,
     .typical = true},
    // The 13-speed classes are 1× only, and their capacities are the spans
    // of the widest cassettes sold with them. Each takes its cassettes down
    // to a smallest largest sprocket.
    {.key = "13s-gravel-1x-medium-cap34",
     .speeds{13, 13},
     .use = Gravel,
     .frontRings = One,
     .cage = Medium,
     .clutch = true,
     .largestSprocketMax = Teeth(44),
     .largestSprocketMin = 36,
     .capacity = 34,
     .typical = true},
    {.key = "13s-gravel-1x-medium-cap38",
     .speeds{13, 13},
     .use = Gravel,
     .frontRings = One,
     .cage = Medium,
     .largestSprocketMax = Teeth(48),
     .largestSprocketMin = 36,
     .capacity = 38,
     .typical = true},
    // Matched to its one 10-46 cassette.
    {.key = "13s-gravel-road-1x-cap36",
     .speeds{13, 13},
     .use = GravelRoad,
     .frontRings = One,
     .cage = OnlyOne,
     .clutch = true,
     .frameMounted = true,
     .largestSprocketMax = Teeth(46),
     .largestSprocketMin = 46,
     .capacity = 36,
     .typical = true},
    // One derailleur for every use; its largest sprocket is the 10-52
    // cassette it shifts, not a rating.
    {.key = "13s-road-gravel-mtb-1x-cap42",
     .speeds{13, 13},
     .use = RoadGravelMtb,
     .frontRings = One,
     .cage = OnlyOne,
     .clutch = true,
     .largestSprocketMax = Teeth(52),
     .largestSprocketMin = 36,
     .capacity = 42,
     .typical = true},
};

// The list as the first builds had it, by place.
constexpr std::string_view kFirstListKeys[kFirstListClassCount] = {
    "7-8s-road-2x-short-cap28",
    "7-8s-road-touring-3x-long-cap38",
    "7-8s-mtb-3x-long-cap38",
    "8-9s-mtb-2x-3x-medium-earlier-cap28",
    "9s-mtb-3x-long-cap45",
    "9s-mtb-2x-3x-medium-cap33",
    "9s-mtb-1x-2x-short-cap30",
    "9s-mtb-2x-3x-medium-cap37",
    "9s-mtb-3x-long-cap43",
    "9-10s-road-2x-short-cap31",
    "10s-road-2x-short-cap29",
    "10s-road-3x-long-earlier-cap37",
    "10s-road-2x-3x-long-later-cap39",
    "10s-road-2x-short-cap27",
    "9-10s-road-2x-3x-medium-cap36",
    "9-10s-road-3x-long-cap39",
    "10s-road-2x-medium-cap35",
    "10s-mtb-2x-medium-cap35",
    "10s-mtb-downhill-1x-short-cap25",
    "10s-mtb-freeride-1x-short-cap25",
    "11s-road-2x-short-cap35",
    "11s-road-2x-medium-cap39",
    "11s-road-gravel-1x-long-cap37",
    "11s-gravel-1x-long-cap31",
    "11s-mtb-gravel-1x-long-cap32",
    "11s-mtb-1x-long-cap35",
    "12s-road-2x-max34",
    "12s-road-gravel-1x-2x-cap26",
    "12s-mtb-1x-long-earlier-cap40",
    "12s-mtb-1x-long-later-cap42",
    "12s-mtb-1x-long-cap41",
    "12s-gravel-mtb-1x-long-cap40",
};

// One row gave a 12-speed road derailleur's two road cages and its gravel
// cage as one class taking 1× and 2×.
constexpr std::string_view kSplitRoadClasses[] = {
    "12s-road-2x-standard-cap36", "12s-road-gravel-2x-wide-cap39", "12s-gravel-1x-wide-cap34"};
constexpr RetiredDerailleurClass kRetiredClasses[] = {
    {"12s-road-gravel-1x-2x-cap26", kSplitRoadClasses}};

}  // namespace

std::span<const DerailleurClass> DerailleurClasses() { return kDerailleurClasses; }

std::optional<int> DerailleurClassIndex(std::string_view key) {
    const std::span<const DerailleurClass> classes = kDerailleurClasses;
    const auto found = std::ranges::find(classes, key, &DerailleurClass::key);
    if (found == classes.end()) return std::nullopt;
    return static_cast<int>(found - classes.begin());
}

std::optional<std::string_view> FirstListClassKey(int place) {
    if (place < 0 || place >= kFirstListClassCount) return std::nullopt;
    return kFirstListKeys[place];
}

const RetiredDerailleurClass* RetiredClass(std::string_view key) {
    const std::span<const RetiredDerailleurClass> retired = kRetiredClasses;
    const auto found = std::ranges::find(retired, key, &RetiredDerailleurClass::key);
    return found == retired.end() ? nullptr : &*found;
}

bool TakesUse(DerailleurUse derailleur, Use use) {
    switch (derailleur) {
        case Road:
            return use == Use::Road;
        case RoadTouring:
            return use == Use::Road || use == Use::Other;
        case RoadGravel:
        case GravelRoad:
            return use == Use::Road || use == Use::Gravel;
        case Gravel:
            return use == Use::Gravel;
        case GravelMtbDerailleur:
        case MtbGravel:
            return use == Use::Gravel || use == Use::Mtb;
        case Mtb:
        case MtbDownhill:
        case MtbFreeride:
            return use == Use::Mtb;
        case RoadGravelMtb:
            return use != Use::Other;
    }
    return false;
}

bool TakesRingCount(FrontRings frontRings, int rings) {
    switch (frontRings) {
        case One:
            return rings == 1;
        case Two:
            return rings == 2;
        case Three:
            return rings == 3;
        case OneOrTwo:
            return rings == 1 || rings == 2;
        case TwoOrThree:
            return rings == 2 || rings == 3;
    }
    return false;
}

}  // namespace velra::gear
