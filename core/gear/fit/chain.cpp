// The wrap lengths are worked in pitches, so that a chainstay of a whole
// number of half inches gives a whole number of links without rounding
// error.
#include "core/gear/fit/chain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velra::gear {

namespace {

// Roller centres lie on a circle through the polygon of the teeth: radius
// pitch ÷ (2 sin(180° ÷ N)), here in pitches.
double PitchRadius(int teeth) { return 1.0 / (2.0 * std::sin(std::numbers::pi / teeth)); }

struct Wrap {
    double links;
    double beta;  // radians the straight spans tilt from the line of centres
};

// The chain snug round both wheels at a centre distance in pitches: the two
// straight spans are tangent to both pitch circles; the larger wheel is
// wrapped by 180° + 2β, the smaller by 180° − 2β, and each carries one link
// per tooth of the angle it wraps.
Wrap SnugWrap(int ring, int sprocket, double centre) {
    const int larger = std::max(ring, sprocket);
    const int smaller = std::min(ring, sprocket);
    const double offset = PitchRadius(larger) - PitchRadius(smaller);
    const double beta = std::asin(offset / centre);
    const double span = std::sqrt(centre * centre - offset * offset);
    constexpr double pi = std::numbers::pi;
    const double onWheels = (larger * (pi + 2 * beta) + smaller * (pi - 2 * beta)) / (2 * pi);
    return {onWheels + 2 * span, beta};
}

int EvenAtLeast(double links) { return 2 * static_cast<int>(std::ceil(links / 2)); }

double CentreInPitches(const ChainDrive& drive) {
    return static_cast<double>(drive.chainstayTenthMm) / kChainPitchTenthMm;
}

}  // namespace

std::optional<FitProblem> Validate(const ChainDrive& drive) {
    if (!kChainstayTenthMm.contains(drive.chainstayTenthMm))
        return FitProblem{FitField::Chainstay, 0, kChainstayTenthMm};
    if (!kChainringTeeth.contains(drive.ring))
        return FitProblem{FitField::Ring, 0, kChainringTeeth};
    if (!kSprocketTeeth.contains(drive.sprocket))
        return FitProblem{FitField::Sprocket, 0, kSprocketTeeth};
    return std::nullopt;
}

WrapChain ChainByWrap(const ChainDrive& drive) {
    const double snug = SnugWrap(drive.ring, drive.sprocket, CentreInPitches(drive)).links;
    return {snug, EvenAtLeast(snug + 2)};
}

FormulaChain ChainByFormula(const ChainDrive& drive) {
    // Links = 2L = 4 × chainstay + (ring + sprocket) ÷ 2 + 2, with the
    // chainstay T tenths of a millimetre = T ÷ 254 inches. Over the common
    // denominator 254 the numerator is a whole number, and the smallest even
    // count at or above numerator ÷ 254 is 2 × ⌈numerator ÷ 508⌉.
    constexpr int tenthMmPerInch = 254;
    const int numerator = 4 * drive.chainstayTenthMm +
                          (tenthMmPerInch / 2) * (drive.ring + drive.sprocket) + 2 * tenthMmPerInch;
    const int pairs = (numerator + 2 * tenthMmPerInch - 1) / (2 * tenthMmPerInch);
    return {static_cast<double>(numerator) / tenthMmPerInch, 2 * pairs};
}

SingleSpeedChain ChainForSingleSpeed(const ChainDrive& drive) {
    const double centre = CentreInPitches(drive);
    const Wrap snug = SnugWrap(drive.ring, drive.sprocket, centre);
    const int links = EvenAtLeast(snug.links);

    // The wrap grows with the centre distance, so bisection finds where it
    // equals the chain. Moving the axle back by Δ pitches lengthens the two
    // straight spans by at least 2Δ and takes less than (larger − smaller) ×
    // β ÷ π links off the larger wheel's wrap; at the Δ below, the wrap has
    // grown by at least the two links the chain can exceed it by, so the
    // bracket holds the answer. 64 halvings take it below a double's
    // resolution.
    const int difference = std::abs(drive.ring - drive.sprocket);
    double low = centre;
    double high = centre + 1 + difference * snug.beta / (2 * std::numbers::pi);
    for (int i = 0; i < 64; ++i) {
        const double middle = (low + high) / 2;
        if (SnugWrap(drive.ring, drive.sprocket, middle).links < links)
            low = middle;
        else
            high = middle;
    }
    const double moveTenthMm = (high - centre) * kChainPitchTenthMm;
    return {snug.links, links, static_cast<int>(std::lround(moveTenthMm))};
}

}  // namespace velra::gear
