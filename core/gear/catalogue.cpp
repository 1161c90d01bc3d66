/*
 * Builds the display texts of catalogue entries: a cassette as its speeds and end sprockets, a
 * crankset as its ring count and joined teeth, a tyre as its ISO and common names, plus
 * dash-joined tooth sequences. It also works out a tyre's circumference in millimetres.
 */
#include "core/gear/catalogue.h"

#include <cmath>
#include <numbers>

namespace velra::gear {

namespace {

// "a-b-c" of the first `count` teeth, in table order.
template <std::size_t N>
std::string Joined(const std::array<std::uint8_t, N>& teeth, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += '-';
        out += std::to_string(teeth[static_cast<std::size_t>(i)]);
    }
    return out;
}

}  // namespace

std::string Label(const Cassette& c) {
    // The main window's presets write a range with a fullwidth tilde.
    return std::to_string(c.speeds) + "s " + std::to_string(c.teeth.front()) + "～" +
           std::to_string(c.teeth[static_cast<std::size_t>(c.speeds - 1)]);
}

std::string Label(const Crankset& c) { return std::to_string(c.rings) + "× " + SequenceText(c); }

std::string Label(const Tyre& t) {
    return std::string(t.iso) + " (" + std::string(t.commonName) + ")";
}

std::string SequenceText(const Cassette& c) { return Joined(c.teeth, c.speeds); }

std::string SequenceText(const Crankset& c) { return Joined(c.teeth, c.rings); }

int Circumference(const Tyre& t) {
    if (t.measuredCircumferenceMm > 0) return t.measuredCircumferenceMm;
    // With no measurement, π × (bsdMm + 2 × widthMm) is rounded: 622 and 25 give π × 672 ≈
    // 2111.15, so 2111.
    return static_cast<int>(std::lround(std::numbers::pi * (t.bsdMm + 2 * t.widthMm)));
}

}  // namespace velra::gear
