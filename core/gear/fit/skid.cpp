#include "core/gear/fit/skid.h"

#include <numeric>

namespace velra::gear {

SkidPatches SkidPatchesOf(int ring, int sprocket) {
    // One crank turn turns the wheel ring ÷ sprocket = a ÷ b turns (a and b
    // the counts divided by their gcd, so coprime): with the same foot
    // forward the wheel stops at every 1/b of a turn, b places. The other foot
    // forward is half a crank turn on, a ÷ 2b of a wheel turn further: one of
    // the same places when a is even, halfway between two when a is odd.
    const int divisor = std::gcd(ring, sprocket);
    const int patches = sprocket / divisor;
    const bool oddRing = (ring / divisor) % 2 == 1;
    return {patches, oddRing ? 2 * patches : patches};
}

}  // namespace velra::gear
