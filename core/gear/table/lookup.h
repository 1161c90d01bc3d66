#pragma once
// The reverse look-up: the gears nearest to a target figure.
#include "core/gear/table/figures.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velra::gear {

enum class TargetKind : std::uint8_t { Speed, GearInches, Development };

// A typed target has up to three decimals: a speed to the metre per hour, a
// development to the millimetre.
inline constexpr int kTargetDecimals = 3;

// Why a typed target gives none.
struct TargetProblem {
    enum class Kind : std::uint8_t {
        Unreadable,   // the text is no number: see `reading`
        NotPositive,  // a target is above zero
    };
    Kind kind = Kind::Unreadable;
    NumberProblem reading = NumberProblem::NotANumber;

    friend bool operator==(const TargetProblem&, const TargetProblem&) = default;
};

// The look-up's typed text: its target, or why it has none. An empty text
// (or only spaces) asks for no target and has no problem either.
struct TargetValue {
    std::optional<double> value{};
    std::optional<TargetProblem> problem{};

    friend bool operator==(const TargetValue&, const TargetValue&) = default;
};

// Reads the target with `separator` or "." as the decimal mark.
TargetValue ReadTarget(std::string_view text, char separator);

// The row's figure of `kind`, unrounded: speed at the set-up's cadence in its
// unit, gear inches or development in metres. All three are proportional to
// the distance the bicycle travels per crank turn.
double GearValue(const Setup& setup, const GearRow& row, TargetKind kind);

struct NearGear {
    int row = 0;                // index into GearTable::rows
    Decimal differencePercent;  // (gear − target) ÷ target, signed, 1 decimal

    friend bool operator==(const NearGear&, const NearGear&) = default;
};

// The `count` gears of `table`, computed from `setup`, nearest to `target`
// (closest first; equally close gears in row order). The target is a speed at
// the set-up's cadence in its unit, gear inches or development in metres; the
// gears' unrounded figures are compared. Nothing for a target that is not a
// positive number.
std::vector<NearGear> NearestGears(const Setup& setup, const GearTable& table, TargetKind kind,
                                   double target, int count = 3);

}  // namespace velra::gear
