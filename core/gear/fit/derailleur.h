#pragma once
// Whether a rear derailleur takes a drivetrain: the total capacity it must
// wrap, the largest sprocket, and the chainring difference, each against the
// derailleur's limit.
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/fit/problem.h"
#include "core/gear/setup.h"

#include <optional>
#include <span>

namespace velra::gear {

// A derailleur's limits in teeth, from a catalogue class or as a rider types
// them from the derailleur's own rating. A limit nobody gives is not checked.
struct DerailleurLimits {
    std::optional<int> capacity{};
    std::optional<int> largestSprocketMax{};
    std::optional<int> frontDifferenceMax{};

    friend bool operator==(const DerailleurLimits&, const DerailleurLimits&) = default;
};

// Typed limits beyond what any drivetrain within the set-up ranges can need
// are typing slips.
inline constexpr IntRange kCapacityTeeth{
    0, (kChainringTeeth.max - kChainringTeeth.min) + (kSprocketTeeth.max - kSprocketTeeth.min)};
inline constexpr IntRange kFrontDifferenceTeeth{0, kChainringTeeth.max - kChainringTeeth.min};

// Where the class's largest sprocket is given as a range of ratings, its
// lower end: a drivetrain that passes must fit every derailleur of the class,
// and a rider whose derailleur is rated higher types that rating.
DerailleurLimits LimitsOf(const DerailleurClass& derailleur);

struct LimitCheck {
    int needed;
    int limit;
    bool fits;   // needed ≤ limit
    int overBy;  // needed − limit, 0 when it fits

    friend bool operator==(const LimitCheck&, const LimitCheck&) = default;
};

// One check per limit given.
struct DerailleurFit {
    // (largest − smallest ring) + (largest − smallest sprocket).
    std::optional<LimitCheck> capacity;
    std::optional<LimitCheck> largestSprocket;
    // Largest − smallest ring.
    std::optional<LimitCheck> frontDifference;

    friend bool operator==(const DerailleurFit&, const DerailleurFit&) = default;
};

// The rings, sprockets and limits must be within their ranges, as the fit's
// and the search's inputs check them; rings and sprockets in any order.
DerailleurFit CheckDerailleur(std::span<const int> rings, std::span<const int> sprockets,
                              const DerailleurLimits& limits);

}  // namespace velra::gear
