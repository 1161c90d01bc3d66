#pragma once
// Tyres by their ISO 5775 size, width-BSD ("37-622"): the listed sizes, the
// circumference of any size, and the size a rider types. The size is the key;
// trade names are ambiguous (one chart's 700×35C is another's 37-622), so they
// are only ever captions.
#include "core/gear/setup.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velra::gear {

struct Tyre {
    int widthMm;
    int bsdMm;  // bead-seat diameter
    // As published, "; "-separated, e.g. "700×35C; 28×1.40"; empty for a
    // size that is not listed (every listed size has at least one).
    std::string_view tradeNames;
    std::string_view use;  // e.g. "touring / city / gravel"; empty when not listed
};

// Widths a typed size may have.
inline constexpr IntRange kTyreWidthMm{16, 130};

// The listed sizes: bead-seat diameter largest first, then width ascending.
std::span<const Tyre> Tyres();
// The bead-seat diameters of the listed sizes, largest first: the only ones
// a typed size may have.
std::span<const int> BeadSeatDiametersMm();

// The tyre model's circumference of its size (TyreCircumferenceMm).
int Circumference(const Tyre& t);

// "37-622".
std::string IsoSize(const Tyre& t);
// The ISO size first, then the trade names: "37-622 (700×35C, 28×1.40)";
// the bare size when there are none.
std::string Label(const Tyre& t);

// The listed entry of this size, or nothing.
const Tyre* FindTyre(int widthMm, int bsdMm);
// The listed entry of this size, else the size without trade names. Meant
// for a size ParseIsoSize accepted.
Tyre TyreOfSize(int widthMm, int bsdMm);

struct TyreSizeProblem {
    enum class Kind : std::uint8_t {
        NotASize,         // not width-BSD in ASCII digits around one '-'
        WidthOutOfRange,  // `widths` holds the valid range
        BsdNotStandard,   // `bsds` holds the valid diameters
        AmbiguousName,    // a trade name of several listed sizes: `candidates`
    };
    Kind kind;
    IntRange widths{};
    std::span<const int> bsds{};
    std::vector<TyreSize> candidates{};

    // The same problem: the same kind and the same valid values.
    friend bool operator==(const TyreSizeProblem& a, const TyreSizeProblem& b) {
        return a.kind == b.kind && a.widths == b.widths && std::ranges::equal(a.bsds, b.bsds) &&
               a.candidates == b.candidates;
    }
};

// "37-622", with spaces allowed before and after, into its width and BSD.
// Only width-BSD with an ASCII '-' is a size: "622-37", "37–622" (en dash),
// "37 - 622" and full-width digits are not. The width is checked before the
// BSD; a size on a standard BSD is accepted whether listed or not.
std::variant<TyreSize, TyreSizeProblem> ParseIsoSize(std::string_view text);

// The listed sizes whose trade names `text` writes as riders do: "700x28C",
// "700×35c", "29x2.4", "650Bx47", "28x1 5/8 x1 3/8". "×" or "x" between the
// parts, any case, spaces around the parts, and zeros after a decimal's
// first place do not matter; a decimal is not a fraction ("26x1.00" is not
// "26x1"). A name with a range ("29×1.90-2.00") is also written by either
// end. Sizes in the list's order; none for a text that names no size.
std::vector<TyreSize> SizesOfTradeName(std::string_view text);

// What a rider types into a tyre box: an ISO size, or a trade name of one
// listed size. A trade name of several is refused with them all, so that
// no size is picked silently; a text that is neither is refused as
// ParseIsoSize refuses it.
std::variant<TyreSize, TyreSizeProblem> ReadTyreText(std::string_view text);

}  // namespace velra::gear
