#pragma once
// The default arrow glyphs of the spin buttons: 9 × 6 pixels, a black
// triangle on olive. Olive is the background colour; the button draws it
// transparent because it is the colour of the bottom-left pixel.
#include <QRgb>

#include <array>
#include <string_view>

namespace velra::ui {

inline constexpr int kGlyphWidth = 9;
inline constexpr int kGlyphHeight = 6;
inline constexpr QRgb kGlyphInk = qRgb(0, 0, 0);
inline constexpr QRgb kGlyphBackground = qRgb(128, 128, 0);

// One string per pixel row, top row first: '#' is ink, '.' is background.
using GlyphRows = std::array<std::string_view, kGlyphHeight>;

// clang-format off
inline constexpr GlyphRows kSpinUpGlyph = {
    ".........",
    "....#....",
    "...###...",
    "..#####..",
    ".#######.",
    ".........",
};

inline constexpr GlyphRows kSpinDownGlyph = {
    ".........",
    ".#######.",
    "..#####..",
    "...###...",
    "....#....",
    ".........",
};
// clang-format on

constexpr bool RowsAreGlyphWide(const GlyphRows& rows) {
    for (std::string_view row : rows)
        if (row.size() != kGlyphWidth) return false;
    return true;
}
static_assert(RowsAreGlyphWide(kSpinUpGlyph) && RowsAreGlyphWide(kSpinDownGlyph));

}  // namespace velra::ui
