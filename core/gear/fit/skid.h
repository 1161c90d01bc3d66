#pragma once
// Skid patches of a fixed gear: the places on the tyre that touch the road
// when the rider locks the cranks.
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

// The ring and sprocket must be within their ranges, as the fit's inputs
// check them.
SkidPatches SkidPatchesOf(int ring, int sprocket);

}  // namespace velra::gear
