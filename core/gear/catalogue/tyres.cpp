// The listed tyre sizes, carried over from a published table of ISO 5775
// sizes with the trade names each is sold under and what it is ridden for.
// A rider looks for the big wheels first, so the bead-seat diameter goes from
// the largest down (the 700C/29-inch sizes near the top, children's wheels at
// the end); within one diameter the width ascends, and with it the
// circumference. Listed roll-outs are deliberately absent: every size is
// computed one way (tyre_size.cpp).
#include "core/gear/catalogue/tyres.h"

#include <array>
#include <cstddef>

namespace velra::gear {

namespace {

// Each row is the width and bead-seat diameter in millimetres, the trade names joined by "; "
// (Label and SizesOfTradeName split on exactly that), and what the size is ridden for.
// SizesOfTradeName drops a name's text from "(" on before matching, and one name may sit on
// several rows. Typing "700x35c" matches both 35-622 ("700×35C (one maker)") and 37-622, so
// ReadTyreText answers AmbiguousName with both sizes. FindTyre returns the first row of a given
// width and diameter.
constexpr Tyre kTyres[] = {
    {40, 635, "28×1 1/2; 700B", "city (older roadster)"},
    {25, 630, "27×1", "road (older)"},
    {28, 630, "27×1 1/8", "road (older)"},
    {32, 630, "27×1 1/4", "road / touring (older)"},
    {35, 630, "27×1 3/8", "touring (older)"},
    {18, 622, "700×18C", "road"},
    {19, 622, "700×19C", "road"},
    {20, 622, "700×20C; 28×7/8", "road"},
    {22, 622, "700×22C", "road"},
    {23, 622, "700×23C; 28×1", "road"},
    {24, 622, "700×24C", "road"},
    {25, 622, "700×25C; 28×1.00", "road"},
    {26, 622, "700×26C", "road"},
    {28, 622, "700×28C; 28×1.10", "road"},
    {30, 622, "700×30C", "road / gravel"},
    {32, 622, "700×32C; 28×1.25; 28×1 5/8×1 1/4", "road / gravel / city"},
    {33, 622, "700×33C", "gravel (cyclocross)"},
    {35, 622, "700×35C (one maker); 28×1.35", "gravel / city"},
    {37, 622, "700×35C; 28×1.40; 28×1 5/8×1 3/8", "touring / city / gravel"},
    {38, 622, "700×38C", "gravel"},
    {40, 622, "700×38C; 700×40C (one maker); 28×1.50", "gravel / touring / city"},
    {42, 622, "700×40C; 28×1.60", "gravel / touring"},
    {44, 622, "700×42C; 28×1.70", "gravel / touring"},
    {45, 622, "700×45C; 28×1.75", "gravel / touring"},
    {47, 622, "700×45C; 28×1.75; 28×1 5/8×1 3/4", "touring / city / gravel"},
    {48, 622, "700×48C", "gravel"},
    {50, 622, "28×2.00; 29×1.90-2.00", "gravel / mtb / city"},
    {52, 622, "29×2.00", "mtb"},
    {54, 622, "29×2.10", "mtb"},
    {55, 622, "29×2.15; 28×2.15", "mtb / city"},
    {56, 622, "29×2.20", "mtb"},
    {57, 622, "29×2.25", "mtb"},
    {58, 622, "29×2.30", "mtb"},
    {60, 622, "29×2.35", "mtb"},
    {61, 622, "29×2.40 (some makers)", "mtb"},
    {62, 622, "29×2.40 (other makers)", "mtb"},
    {64, 622, "29×2.50", "mtb"},
    {65, 622, "29×2.60 (some makers)", "mtb"},
    {66, 622, "29×2.60 (other makers)", "mtb"},
    {71, 622, "29×2.80", "mtb (plus)"},
    {76, 622, "29×3.00", "mtb (plus)"},
    {32, 597, "26×1 1/4 (older British)", "city (older)"},
    {37, 597, "26×1 3/8 (older US straight-side rim); 26×1 3/8×1 1/4", "city (older)"},
    {35, 590, "650×35A; 26×1 3/8", "city / touring (older utility)"},
    {37, 590, "26×1 3/8 (common British utility size); 650×35A", "city / touring (older utility)"},
    {42, 590, "26×1 3/8 (wide)", "city (older utility)"},
    {32, 584, "650B×32; 650×32B", "road / touring"},
    {35, 584, "650B×35", "road / gravel"},
    {37, 584, "650B×37", "touring"},
    {38, 584, "650B×38", "road / gravel"},
    {40, 584, "650×38B; 26×1 1/2; 27.5×1.50", "touring / city / gravel"},
    {42, 584, "650B×42; 27.5×1.60", "gravel / touring"},
    {44, 584, "650B×44", "gravel"},
    {45, 584, "650B×45", "gravel"},
    {47, 584, "650B×47; 27.5×1.75", "gravel / touring"},
    {48, 584, "650B×48; 27.5×1.85-1.90", "gravel"},
    {50, 584, "27.5×1.95-2.00", "mtb / gravel"},
    {52, 584, "27.5×2.00", "mtb"},
    {54, 584, "27.5×2.10", "mtb"},
    {55, 584, "27.5×2.15", "mtb"},
    {57, 584, "27.5×2.25", "mtb"},
    {58, 584, "27.5×2.30", "mtb"},
    {60, 584, "27.5×2.35", "mtb"},
    {61, 584, "27.5×2.40 (some makers)", "mtb"},
    {62, 584, "27.5×2.40 (other makers)", "mtb"},
    {64, 584, "27.5×2.50", "mtb"},
    {65, 584, "27.5×2.60 (some makers)", "mtb"},
    {66, 584, "27.5×2.60 (other makers)", "mtb"},
    {71, 584, "27.5×2.80", "mtb (plus)"},
    {76, 584, "27.5×3.00", "mtb (plus)"},
    {97, 584, "27.5×3.80", "mtb (fat)"},
    {100, 584, "27.5×4.00", "mtb (fat)"},
    {20, 571, "650×20C", "road (small frames / triathlon)"},
    {23, 571, "650×23C; 26×1 (road)", "road (small frames / triathlon)"},
    {25, 571, "650×25C", "road (small frames)"},
    {28, 571, "650×28C", "road (small frames)"},
    {23, 559, "26×1.00 (narrow slick)", "city / mtb (slick)"},
    {25, 559, "26×1.00", "city / mtb (slick)"},
    {28, 559, "26×1.10", "city"},
    {32, 559, "26×1.25", "city"},
    {35, 559, "26×1.35; 26×1.40", "city / touring"},
    {37, 559, "26×1.40", "city / touring"},
    {38, 559, "26×1.50 (one source)", "city / mtb"},
    {40, 559, "26×1.50", "city / mtb"},
    {42, 559, "26×1.60", "city / touring"},
    {44, 559, "26×1.75 (one maker)", "mtb / city"},
    {47, 559, "26×1.75; 26×1.85 (one maker)", "mtb / city / touring"},
    {50, 559, "26×1.95; 26×1.90; 26×2.00", "mtb"},
    {52, 559, "26×2.00", "mtb"},
    {54, 559, "26×2.10; 26×2.125", "mtb"},
    {55, 559, "26×2.15", "mtb"},
    {56, 559, "26×2.20", "mtb"},
    {57, 559, "26×2.25; 26×2.125", "mtb"},
    {58, 559, "26×2.30", "mtb"},
    {60, 559, "26×2.35", "mtb"},
    {61, 559, "26×2.40 (some makers)", "mtb"},
    {62, 559, "26×2.40", "mtb"},
    {64, 559, "26×2.50", "mtb"},
    {66, 559, "26×2.60", "mtb"},
    {71, 559, "26×2.80", "mtb (plus)"},
    {76, 559, "26×3.00", "mtb (plus)"},
    {97, 559, "26×3.80", "mtb (fat)"},
    {100, 559, "26×4.00", "mtb (fat)"},
    {120, 559, "26×4.80", "mtb (fat)"},
    {127, 559, "26×5.00", "mtb (fat)"},
    {32, 540, "24×1 1/4", "kids / city"},
    {37, 540, "24×1 3/8; 600A", "kids / city"},
    {40, 507, "24×1.50", "kids / mtb"},
    {44, 507, "24×1.75 (one maker)", "kids / mtb"},
    {47, 507, "24×1.75", "kids / mtb / city"},
    {50, 507, "24×1.95", "kids / mtb"},
    {54, 507, "24×2.00; 24×2.10", "kids / mtb"},
    {57, 507, "24×2.125; 24×2.25", "kids / mtb"},
    {60, 507, "24×2.35", "kids / mtb"},
    {65, 507, "24×2.60", "kids / mtb"},
    {37, 490, "22×1 3/8; 550A (489 also listed)", "kids"},
    {47, 457, "22×1.75", "kids"},
    {54, 457, "22×2.125", "kids"},
    {28, 451, "20×1 1/8", "bmx (race) / folding / kids"},
    {32, 451, "20×1 1/4", "folding"},
    {35, 451, "20×1 3/8 (narrow)", "folding / bmx"},
    {37, 451, "20×1 3/8", "folding / kids"},
    {28, 406, "20×1.10", "bmx (race) / folding"},
    {32, 406, "20×1.25", "folding"},
    {35, 406, "20×1.35", "folding"},
    {37, 406, "20×1.40", "folding / kids"},
    {40, 406, "20×1.50", "folding / kids / bmx"},
    {44, 406, "20×1.75 (one maker)", "bmx / kids"},
    {47, 406, "20×1.75", "bmx / kids / folding"},
    {50, 406, "20×1.95; 20×2.00", "bmx / kids"},
    {54, 406, "20×2.10; 20×2.125 (one maker)", "bmx / kids"},
    {57, 406, "20×2.25", "bmx / kids"},
    {60, 406, "20×2.35", "bmx"},
    {62, 406, "20×2.40", "bmx"},
    {100, 406, "20×4.00", "kids (fat)"},
    {40, 355, "18×1.50", "folding"},
    {47, 355, "18×1.75", "folding / kids"},
    {54, 355, "18×2.125", "kids"},
    {32, 349, "16×1 1/4", "folding"},
    {35, 349, "16×1 3/8", "folding"},
    {37, 349, "16×1 3/8", "folding"},
    {35, 305, "16×1.35", "folding / kids"},
    {40, 305, "16×1.50", "folding / kids"},
    {47, 305, "16×1.75", "kids / folding"},
    {50, 305, "16×1.95", "kids"},
    {54, 305, "16×2.10", "kids"},
    {57, 305, "16×2.125", "kids"},
    {47, 203, "12 1/2×1.75×2 1/4", "kids"},
    {54, 203, "12×1.95", "kids"},
    {57, 203, "12 1/2×2 1/4", "kids"},
    {62, 203, "12 1/2×2 1/4 (wide)", "kids"},
};

// The table is grouped by bead-seat diameter, so each diameter starts a run.
constexpr std::size_t CountBeadSeats() {
    // Counts runs of equal diameters, so each diameter is counted once only while its rows stay
    // together; splitting a diameter's rows apart would count it twice.
    std::size_t count = 0;
    // No listed diameter is 0, so the first row always starts a run.
    int previous = 0;
    for (const Tyre& t : kTyres) {
        // A change from the row before starts a run: 635 followed by 630 makes two.
        if (t.bsdMm != previous) ++count;
        previous = t.bsdMm;
    }
    // For this table that is 18: 635, 630, 622, 597, 590, 584, 571, 559, 540, 507, 490, 457, 451,
    // 406, 355, 349, 305 and 203.
    return count;
}

// Built at compile time by an immediately invoked lambda, sized by CountBeadSeats so there is no
// unused slot. ParseIsoSize accepts a typed diameter only if it is in this array. "37-622" passes,
// while a diameter with no row, such as 620, gives BsdNotStandard.
constexpr auto kBeadSeatsMm = [] {
    // The value-initialisation (`{}`) zero-fills the array, which a constexpr variable needs
    // because every element must be set before the lambda returns.
    std::array<int, CountBeadSeats()> out{};
    // Next free slot; it ends equal to the array size, since it advances under the same condition
    // that CountBeadSeats counts.
    std::size_t n = 0;
    int previous = 0;
    for (const Tyre& t : kTyres) {
        // Takes the first row of each run, so the diameters come out in table order, largest
        // first, without repeats.
        if (t.bsdMm != previous) out[n++] = t.bsdMm;
        previous = t.bsdMm;
    }
    return out;
}();

}  // namespace

// The span views the static table, so it and any Tyre pointer taken from it, such as the one
// FindTyre returns, stay valid for the whole run of the program.
std::span<const Tyre> Tyres() { return kTyres; }

// Gives the diameters largest first, each once, in the order ParseIsoSize lists them as `bsds`
// when it rejects a diameter.
std::span<const int> BeadSeatDiametersMm() { return kBeadSeatsMm; }

}  // namespace velra::gear
