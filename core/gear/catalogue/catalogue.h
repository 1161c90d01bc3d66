#pragma once
// Published crankset, cassette and tyre facts, carried over as constexpr
// tables. Entries are labelled by what they are, never by maker or product.
#include "core/gear/catalogue/tyres.h"
#include "core/gear/setup.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velra::gear {

enum class Use : std::uint8_t { Road, Gravel, Mtb, Other };

struct Cassette {
    int speeds;
    // Smallest sprocket first; slots from `speeds` on are 0.
    std::array<std::uint8_t, kMaxSprockets> teeth;
    Use use;
};

struct Crankset {
    int rings;
    // Largest ring first; slots from `rings` on are 0.
    std::array<std::uint8_t, kMaxChainrings> teeth;
    Use use;
};

struct Hub {
    int gears;
    // Ratios in thousandths, lowest gear first; slots from `gears` on are 0.
    std::array<std::uint16_t, kMaxHubGears> ratioMilli;

    std::vector<int> Ratios() const;
};

std::span<const Cassette> Cassettes();
std::span<const Crankset> Cranksets();
std::span<const Hub> Hubs();
// The catalogue's hub with exactly these ratios; none for other ratios or
// none at all.
const Hub* FindHub(std::span<const int> ratioMilli);

// The dash between a range's ends in the Japanese texts, and in the
// settings, which keep the entries' texts as they were first written.
inline constexpr std::string_view kFullWidthRangeDash = "～";

// "12s 10～51", "2× 50-34", a range's ends joined by `rangeDash`; a tyre's is
// in tyres.h.
std::string Label(const Cassette& c, std::string_view rangeDash = kFullWidthRangeDash);
std::string Label(const Crankset& c);
// The full sequence shown beside a label: "10-12-14-…-51".
std::string SequenceText(const Cassette& c);
std::string SequenceText(const Crankset& c);
// A hub's label and sequence, its ratios with `separator` before their three
// decimals: "8s 0.527～1.615" and "0.527-0.644-…-1.615", or with a comma.
std::string Label(const Hub& h, char separator, std::string_view rangeDash = kFullWidthRangeDash);
std::string SequenceText(const Hub& h, char separator);

// An entry as its list beside the set-up fields shows it, each fact once: a
// crankset "2× 50-34", a cassette "12s 10–51" and a hub "8s 0.527–1.615"
// with `rangeDash` ("～" in Japanese, "–" in English). A cassette whose
// label another cassette shares is told apart by its sequence:
// "11s 11～42 (11-13-15-18-21-24-28-32-36-42)". A hub's ratios are written
// with `separator`.
std::string EntryText(const Cassette& c, std::string_view rangeDash);
std::string EntryText(const Crankset& c);
std::string EntryText(const Hub& h, char separator, std::string_view rangeDash);

}  // namespace velra::gear
