#pragma once
// Published crankset, cassette and tyre facts, carried over as constexpr
// tables. Entries are labelled by what they are, never by maker or product.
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

struct Tyre {
    std::string_view iso;  // ETRTO width-BSD, e.g. "28-622"
    int bsdMm;
    int widthMm;
    std::string_view commonName;  // e.g. "700×28C"
    int measuredCircumferenceMm;  // 0 when no published roll-out exists
};

std::span<const Cassette> Cassettes();
std::span<const Crankset> Cranksets();
std::span<const Hub> Hubs();
// The catalogue's hub with exactly these ratios; none for other ratios or
// none at all.
const Hub* FindHub(std::span<const int> ratioMilli);
std::span<const Tyre> Tyres();

// "12s 10～51", "2× 50-34", "8s 0.527～1.615" (a hub), "28-622 (700×28C)".
std::string Label(const Cassette& c);
std::string Label(const Crankset& c);
std::string Label(const Hub& h);
std::string Label(const Tyre& t);
// The full sequence shown beside a label: "10-12-14-…-51",
// "0.527-0.644-…-1.615".
std::string SequenceText(const Cassette& c);
std::string SequenceText(const Crankset& c);
std::string SequenceText(const Hub& h);

// The measured roll-out where the table has one, else round(π × (BSD + 2 × width)).
int Circumference(const Tyre& t);

}  // namespace velra::gear
