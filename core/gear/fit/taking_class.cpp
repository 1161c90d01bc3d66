#include "core/gear/fit/taking_class.h"

#include "core/gear/fit/derailleur.h"

#include <algorithm>
#include <array>

namespace velra::gear {

namespace {

constexpr std::array kChecks{ClassCheck::Speeds,   ClassCheck::Use,
                             ClassCheck::Rings,    ClassCheck::LargestSprocket,
                             ClassCheck::Capacity, ClassCheck::FrontDifference};

bool TakesUses(DerailleurUse use, const DrivetrainParts& parts) {
    return (!parts.cranksetUse || TakesUse(use, *parts.cranksetUse)) &&
           (!parts.cassetteUse || TakesUse(use, *parts.cassetteUse));
}

// What the drivetrain brings to each check, worked out once: a search holds
// thousands of drivetrains against every class.
struct Brought {
    explicit Brought(const DrivetrainParts& parts) {
        const auto [smallestRing, largestRing] = std::ranges::minmax(parts.rings);
        const auto [smallestSprocket, largestSprocket] = std::ranges::minmax(parts.sprockets);
        const int front = largestRing - smallestRing;
        figures = {static_cast<int>(parts.sprockets.size()),   0,
                   static_cast<int>(parts.rings.size()),       largestSprocket,
                   front + largestSprocket - smallestSprocket, front};
    }
    // In ClassCheck order; 0 for the use, which the parts' uses say.
    std::array<int, kChecks.size()> figures{};

    int operator[](ClassCheck check) const { return figures[static_cast<std::size_t>(check)]; }
};

bool Passes(const DerailleurClass& derailleur, const DrivetrainParts& parts, const Brought& brought,
            ClassCheck check) {
    const int figure = brought[check];
    switch (check) {
        case ClassCheck::Speeds:
            return derailleur.speeds.contains(figure);
        case ClassCheck::Use:
            return TakesUses(derailleur.use, parts);
        case ClassCheck::Rings:
            return TakesRingCount(derailleur.frontRings, figure);
        case ClassCheck::LargestSprocket:
            return figure <= *LimitsOf(derailleur).largestSprocketMax &&
                   figure >= derailleur.largestSprocketMin.value_or(0);
        case ClassCheck::Capacity:
            return figure <= *LimitsOf(derailleur).capacity;
        case ClassCheck::FrontDifference: {
            const std::optional<int> limit = LimitsOf(derailleur).frontDifferenceMax;
            return !limit || figure <= *limit;
        }
    }
    return false;
}

// The first check the class fails, as a place in kChecks; kChecks.size()
// when it takes the drivetrain.
std::size_t FirstMissAt(const DerailleurClass& derailleur, const DrivetrainParts& parts,
                        const Brought& brought) {
    std::size_t at = 0;
    while (at < kChecks.size() && Passes(derailleur, parts, brought, kChecks[at])) ++at;
    return at;
}

}  // namespace

std::optional<ClassCheck> FirstMiss(const DerailleurClass& derailleur,
                                    const DrivetrainParts& parts) {
    const std::size_t at = FirstMissAt(derailleur, parts, Brought(parts));
    if (at == kChecks.size()) return std::nullopt;
    return kChecks[at];
}

// Held against the classes one check after another, each check dropping
// the classes that fail it, a drivetrain loses its last class at the latest
// of the classes' first misses: every class stays until its first miss.
ClassTaking TakingClass(const DrivetrainParts& parts, std::optional<int> only) {
    const Brought brought(parts);
    const auto classes = DerailleurClasses();
    std::optional<int> typical;
    std::size_t latestMiss = 0;
    for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
        const DerailleurClass& derailleur = classes[static_cast<std::size_t>(i)];
        if (only ? i != *only : !derailleur.Rates()) continue;
        const std::size_t miss = FirstMissAt(derailleur, parts, brought);
        if (miss < kChecks.size()) {
            latestMiss = std::max(latestMiss, miss);
        } else if (!derailleur.typical) {
            return {.index = i};
        } else if (!typical) {
            typical = i;
        }
    }
    if (typical) return {.index = typical};
    const ClassCheck check = kChecks[latestMiss];
    return {.uncovered = Uncovered{.check = check,
                                   .figure = brought[check],
                                   .cranksetUse = parts.cranksetUse,
                                   .cassetteUse = parts.cassetteUse}};
}

}  // namespace velra::gear
