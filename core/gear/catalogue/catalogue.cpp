#include "core/gear/catalogue/catalogue.h"

#include "core/common/decimal.h"
#include "core/gear/teeth_list.h"

#include <algorithm>

namespace velra::gear {

namespace {

// "a-b-c" of the first `count` teeth, in table order.
template <std::size_t N>
std::string Joined(const std::array<std::uint8_t, N>& teeth, int count) {
    return TeethText({teeth.begin(), teeth.begin() + count});
}

// "0.527" for 527 thousandths: hub ratios are published with three decimals.
std::string RatioMilliText(int milli, char separator) { return DecimalText({milli, 3}, separator); }

}  // namespace

std::vector<int> Hub::Ratios() const { return {ratioMilli.begin(), ratioMilli.begin() + gears}; }

std::string Label(const Cassette& c, std::string_view rangeDash) {
    return std::to_string(c.speeds) + "s " + std::to_string(c.teeth.front()) +
           std::string(rangeDash) + std::to_string(c.teeth[static_cast<std::size_t>(c.speeds - 1)]);
}

std::string Label(const Crankset& c) { return std::to_string(c.rings) + "× " + SequenceText(c); }

std::string Label(const Hub& h, char separator, std::string_view rangeDash) {
    return std::to_string(h.gears) + "s " + RatioMilliText(h.ratioMilli.front(), separator) +
           std::string(rangeDash) +
           RatioMilliText(h.ratioMilli[static_cast<std::size_t>(h.gears - 1)], separator);
}

std::string SequenceText(const Cassette& c) { return Joined(c.teeth, c.speeds); }

std::string SequenceText(const Crankset& c) { return Joined(c.teeth, c.rings); }

std::string SequenceText(const Hub& h, char separator) {
    std::string out;
    for (int i = 0; i < h.gears; ++i) {
        if (i > 0) out += '-';
        out += RatioMilliText(h.ratioMilli[static_cast<std::size_t>(i)], separator);
    }
    return out;
}

std::string EntryText(const Cassette& c, std::string_view rangeDash) {
    const std::string label = Label(c, rangeDash);
    // Two cassettes of one range differ in their steps, which tell them
    // apart. A label is its speeds and its end sprockets: compared as
    // numbers, the whole list is not written out for each entry.
    const auto last = [](const Cassette& cassette) {
        return cassette.teeth[static_cast<std::size_t>(cassette.speeds - 1)];
    };
    const auto cassettes = Cassettes();
    const auto sharing = std::count_if(cassettes.begin(), cassettes.end(), [&](const Cassette& other) {
        return other.speeds == c.speeds && other.teeth.front() == c.teeth.front() &&
               last(other) == last(c);
    });
    return sharing > 1 ? label + " (" + SequenceText(c) + ")" : label;
}

// A crankset's label is its sequence.
std::string EntryText(const Crankset& c) { return Label(c); }

// No two hubs share a label.
std::string EntryText(const Hub& h, char separator, std::string_view rangeDash) {
    return Label(h, separator, rangeDash);
}

}  // namespace velra::gear
