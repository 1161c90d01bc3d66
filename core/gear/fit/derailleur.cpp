#include "core/gear/fit/derailleur.h"

#include <algorithm>
#include <cstddef>

namespace velra::gear {

namespace {

std::optional<FitProblem> ValidateTeeth(std::span<const int> teeth, int maxCount,
                                        FitField countField, FitField toothField,
                                        IntRange toothRange) {
    const IntRange count{1, maxCount};
    if (!count.contains(static_cast<int>(teeth.size()))) return FitProblem{countField, 0, count};
    for (std::size_t i = 0; i < teeth.size(); ++i)
        if (!toothRange.contains(teeth[i]))
            return FitProblem{toothField, static_cast<int>(i), toothRange};
    return std::nullopt;
}

std::optional<FitProblem> ValidateLimit(std::optional<int> limit, FitField field, IntRange range) {
    if (limit && !range.contains(*limit)) return FitProblem{field, 0, range};
    return std::nullopt;
}

int Spread(std::span<const int> teeth) {
    const auto [smallest, largest] = std::minmax_element(teeth.begin(), teeth.end());
    return *largest - *smallest;
}

std::optional<LimitCheck> Check(int needed, std::optional<int> limit) {
    if (!limit) return std::nullopt;
    return LimitCheck{needed, *limit, needed <= *limit, std::max(0, needed - *limit)};
}

}  // namespace

DerailleurLimits LimitsOf(const DerailleurClass& derailleur) {
    std::optional<int> largestSprocketMax;
    if (derailleur.largestSprocketMax) largestSprocketMax = derailleur.largestSprocketMax->min;
    return {derailleur.capacity, largestSprocketMax, derailleur.frontDifferenceMax};
}

std::optional<FitProblem> ValidateDerailleurFit(std::span<const int> rings,
                                                std::span<const int> sprockets,
                                                const DerailleurLimits& limits) {
    if (auto problem = ValidateTeeth(rings, kMaxChainrings, FitField::RingCount, FitField::Ring,
                                     kChainringTeeth))
        return problem;
    if (auto problem = ValidateTeeth(sprockets, kMaxSprockets, FitField::SprocketCount,
                                     FitField::Sprocket, kSprocketTeeth))
        return problem;
    if (auto problem = ValidateLimit(limits.capacity, FitField::Capacity, kCapacityTeeth))
        return problem;
    if (auto problem =
            ValidateLimit(limits.largestSprocketMax, FitField::LargestSprocketMax, kSprocketTeeth))
        return problem;
    return ValidateLimit(limits.frontDifferenceMax, FitField::FrontDifferenceMax,
                         kFrontDifferenceTeeth);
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
