#include "core/gear/catalogue/catalogue.h"

#include "core/common/decimal.h"
#include "core/gear/teeth_list.h"

namespace velra::gear {

namespace {

// "a-b-c" of the first `count` teeth, in table order.
template <std::size_t N>
std::string Joined(const std::array<std::uint8_t, N>& teeth, int count) {
    return TeethText({teeth.begin(), teeth.begin() + count});
}

// "0.527" for 527 thousandths: hub ratios are published with three decimals.
std::string RatioMilliText(int milli, char separator) { return DecimalText({milli, 3}, separator); }

// Wide enough apart that the sequence reads as a column of its own.
constexpr std::string_view kEntryGap = "   ";

}  // namespace

std::vector<int> Hub::Ratios() const { return {ratioMilli.begin(), ratioMilli.begin() + gears}; }

std::string Label(const Cassette& c) {
    // The main window's presets write a range with a fullwidth tilde.
    return std::to_string(c.speeds) + "s " + std::to_string(c.teeth.front()) + "～" +
           std::to_string(c.teeth[static_cast<std::size_t>(c.speeds - 1)]);
}

std::string Label(const Crankset& c) { return std::to_string(c.rings) + "× " + SequenceText(c); }

std::string Label(const Hub& h, char separator) {
    return std::to_string(h.gears) + "s " + RatioMilliText(h.ratioMilli.front(), separator) + "～" +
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

std::string EntryText(const Cassette& c) {
    return Label(c) + std::string(kEntryGap) + SequenceText(c);
}

std::string EntryText(const Crankset& c) {
    return Label(c) + std::string(kEntryGap) + SequenceText(c);
}

std::string EntryText(const Hub& h, char separator) {
    return Label(h, separator) + std::string(kEntryGap) + SequenceText(h, separator);
}

}  // namespace velra::gear
