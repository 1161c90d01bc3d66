#pragma once
// Skid patches of a fixed gear: the places on the tyre that touch the road
// when the rider locks the cranks.
#include "core/gear/fit/problem.h"

#include <optional>

namespace velra::gear {

struct SkidPatches {
    // With the same foot forward every time.
    int single;
    // Skidding with either foot forward: the other foot's patches are half a
    // crank turn on, which adds new ones only when ring ÷ gcd(ring, sprocket)
    // is odd.
    int ambidextrous;

    friend bool operator==(const SkidPatches&, const SkidPatches&) = default;
};

std::optional<FitProblem> ValidateSkid(int ring, int sprocket);

// The ring and sprocket must pass ValidateSkid.
SkidPatches SkidPatchesOf(int ring, int sprocket);

}  // namespace velra::gear
