#pragma once
// Chain length in half-inch links, three ways: wrapped round the largest
// ring and sprocket, by the published formula, and the snug chain of a
// single speed or hub gear with the axle move it needs. A chain always has
// an even number of links, because inner and outer links alternate.
#include "core/gear/fit/problem.h"
#include "core/gear/setup.h"

#include <optional>

namespace velra::gear {

// One link: half an inch, 12.7 mm.
inline constexpr int kChainPitchTenthMm = 127;
// Bottom-bracket centre to rear-axle centre: 300 to 600 mm.
inline constexpr IntRange kChainstayTenthMm{3000, 6000};

struct ChainDrive {
    int chainstayTenthMm = 4100;
    // The largest chainring and sprocket, or the only ones of a single speed
    // or hub gear. Either may be the larger wheel.
    int ring = 50;
    int sprocket = 34;

    friend bool operator==(const ChainDrive&, const ChainDrive&) = default;
};

// The first input out of range: chainstay, ring, sprocket.
std::optional<FitProblem> Validate(const ChainDrive& drive);

struct WrapChain {
    // The chain pulled snug round ring and sprocket at the chainstay length,
    // unrounded.
    double snugLinks;
    // The snug length plus two links (one inch), rounded up to even.
    int links;

    friend bool operator==(const WrapChain&, const WrapChain&) = default;
};

struct FormulaChain {
    // 2 × (2 × chainstay + (ring + sprocket) ÷ 4 + 1), all in inches:
    // twice the length in inches is the length in links.
    double exactLinks;
    // exactLinks rounded up to even, decided in integers.
    int links;

    friend bool operator==(const FormulaChain&, const FormulaChain&) = default;
};

struct SingleSpeedChain {
    // The snug length at the given chainstay, unrounded.
    double snugLinks;
    // The shortest chain that fits: the even count at or above snugLinks.
    int links;
    // How far the axle moves back from the given chainstay for that chain to
    // sit snug, in tenths of a millimetre, rounded half away from zero.
    int axleMoveTenthMm;

    friend bool operator==(const SingleSpeedChain&, const SingleSpeedChain&) = default;
};

// Each needs a drive that passes Validate.
WrapChain ChainByWrap(const ChainDrive& drive);
FormulaChain ChainByFormula(const ChainDrive& drive);
SingleSpeedChain ChainForSingleSpeed(const ChainDrive& drive);

}  // namespace velra::gear
