/*
 * Measures what a drivetrain asks of a rear derailleur and sets each need against its limit.
 * Capacity is the ring spread plus the sprocket spread, and the front difference is the ring
 * spread alone. A limit that is not given yields no check.
 */
#include "core/gear/fit/derailleur.h"

#include <algorithm>
#include <cstddef>

namespace velra::gear {

namespace {

int Spread(std::span<const int> teeth) {
    const auto [smallest, largest] = std::minmax_element(teeth.begin(), teeth.end());
    return *largest - *smallest;
}

std::optional<LimitCheck> Check(int needed, std::optional<int> limit) {
    if (!limit) return std::nullopt;
    // A need that fits has overBy zero; a need of 40 against a limit of 37 gives 3.
    return LimitCheck{needed, *limit, needed <= *limit, std::max(0, needed - *limit)};
}

}  // namespace

DerailleurLimits LimitsOf(const DerailleurClass& derailleur) {
    std::optional<int> largestSprocketMax;
    // Only the lower end of the class's rating range is used for the largest sprocket.
    if (derailleur.largestSprocketMax) largestSprocketMax = derailleur.largestSprocketMax->min;
    return {derailleur.capacity, largestSprocketMax, derailleur.frontDifferenceMax};
}

DerailleurFit CheckDerailleur(std::span<const int> rings, std::span<const int> sprockets,
                              const DerailleurLimits& limits) {
    const int front = Spread(rings);
    const int largestSprocket = *std::max_element(sprockets.begin(), sprockets.end());
    return {Check(front + Spread(sprockets), limits.capacity),
            Check(largestSprocket, limits.largestSprocketMax),
            Check(front, limits.frontDifferenceMax)};
}

}  // namespace velra::gear
