#include "core/common/number_text.h"
#include "core/main_window/handlers.h"
#include "core/main_window/numbers.h"

#include <array>

namespace velra {

namespace {
// rse<j> for j = 1..9 sits at index j - 1.
constexpr int SprocketIndex(std::size_t i) { return static_cast<int>(i) + 1; }
constexpr int ColumnIndex(std::size_t i) { return static_cast<int>(i) + 1; }
}  // namespace

// Column `column` from the bottom row (rse1) up; every row is computed, hidden
// or not, so a later mode switch finds the cells already current.
void Form1Handlers::ChainringChange(int column) {
    const std::int32_t chainring = c_.value(Fse(column));
    std::array<std::int32_t, kSprocketCount> sprockets{};
    for (std::size_t i = 0; i < sprockets.size(); ++i)
        sprockets[i] = c_.value(Rse(SprocketIndex(i)));

    std::array<std::string, kSprocketCount> ratios;
    for (std::size_t i = 0; i < ratios.size(); ++i) ratios[i] = RatioText(chainring, sprockets[i]);

    for (std::size_t i = 0; i < ratios.size(); ++i)
        c_.setText(Cell(CellNumber(column, SprocketIndex(i))), ratios[i]);
    MatchChainringPreset();
}

// Row of sprocket field rse<sprocket>, in column order; the third column is
// computed in double mode too.
void Form1Handlers::SprocketChange(int sprocket) {
    const std::int32_t teeth = c_.value(Rse(sprocket));
    std::array<std::int32_t, kChainringCount> chainrings{};
    for (std::size_t i = 0; i < chainrings.size(); ++i)
        chainrings[i] = c_.value(Fse(ColumnIndex(i)));

    std::array<std::string, kChainringCount> ratios;
    for (std::size_t i = 0; i < ratios.size(); ++i) ratios[i] = RatioText(chainrings[i], teeth);

    for (std::size_t i = 0; i < ratios.size(); ++i)
        c_.setText(Cell(CellNumber(ColumnIndex(i), sprocket)), ratios[i]);
    MatchCassettePreset();
}

}  // namespace velra
