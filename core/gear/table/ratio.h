#pragma once
// A gear's ratio: the wheel's turns per turn of the cranks. Written once
// here; every figure of a gear that depends on its teeth and hub takes its
// ratio from this.
#include <cstdint>

namespace velra::gear {

// Without a hub the drive is direct: a ratio of 1000 thousandths.
inline constexpr int kDirectDriveMilli = 1000;

// numerator ÷ denominator, exactly.
struct GearRatio {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    // One division of exact integers: without a hub the very double of
    // chainring ÷ sprocket that the main window cuts.
    double value() const;
};

// chainring ÷ sprocket times the hub gear's ratio (output turns per
// sprocket turn, in thousandths; direct drive without a hub).
GearRatio RatioOf(int chainring, int sprocket, int hubMilli = kDirectDriveMilli);

// a below b, exactly: the fractions compared by their cross products.
bool LowerRatio(const GearRatio& a, const GearRatio& b);

}  // namespace velra::gear
