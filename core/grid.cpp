#include "core/form1_handlers.h"
#include "core/number_text.h"

#include <array>

namespace velra {

// Column `column` from the bottom row (rse1) up; every row is computed, hidden
// or not, so a later mode switch finds the cells already current.
void Form1Handlers::ChainringChange(int column) {
    const std::int32_t chainring = c_.value(Fse(column));
    std::array<std::int32_t, 9> sprockets{};
    for (int j = 1; j <= 9; ++j) sprockets[j - 1] = c_.value(Rse(j));

    std::array<std::string, 9> ratios;
    for (int j = 1; j <= 9; ++j) ratios[j - 1] = RatioText(chainring, sprockets[j - 1]);

    for (int j = 1; j <= 9; ++j) c_.setText(Cell(CellNumber(column, j)), ratios[j - 1]);
    MatchChainringPreset();
}

// Row of sprocket field rse<sprocket>, in column order; the third column is
// computed in double mode too.
void Form1Handlers::SprocketChange(int sprocket) {
    const std::int32_t teeth = c_.value(Rse(sprocket));
    std::array<std::int32_t, 3> chainrings{};
    for (int column = 1; column <= 3; ++column) chainrings[column - 1] = c_.value(Fse(column));

    std::array<std::string, 3> ratios;
    for (int column = 1; column <= 3; ++column) ratios[column - 1] = RatioText(chainrings[column - 1], teeth);

    for (int column = 1; column <= 3; ++column) c_.setText(Cell(CellNumber(column, sprocket)), ratios[column - 1]);
    MatchCassettePreset();
}

}  // namespace velra
