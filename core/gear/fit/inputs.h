#pragma once
// What a rider tells the fit checks about a set-up beyond its gears: the
// frame's chainstay and the rear derailleur, a class of the catalogue or the
// rider's own from its rating. One of these goes with set-up A and one with
// set-up B; the figures come from FitFiguresOf (figures.h).
#include "core/gear/fit/chain.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/fit/problem.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velra::gear {

// A class of the catalogue, by its place in DerailleurClasses().
struct CatalogueDerailleur {
    int index = 0;
    friend bool operator==(const CatalogueDerailleur&, const CatalogueDerailleur&) = default;
};

// A derailleur as the rider types its rating: the largest sprocket it takes
// and its total capacity, in teeth.
struct TypedDerailleur {
    int largestSprocketMax = 36;
    int capacity = 41;
    friend bool operator==(const TypedDerailleur&, const TypedDerailleur&) = default;
};

// No derailleur chosen (nothing is checked), a class, or typed limits.
using DerailleurChoice = std::variant<std::monostate, CatalogueDerailleur, TypedDerailleur>;

struct FitInputs {
    // Bottom-bracket centre to rear axle, in tenths of a millimetre
    // (kChainstayTenthMm).
    int chainstayTenthMm = 4150;
    DerailleurChoice derailleur{};
    friend bool operator==(const FitInputs&, const FitInputs&) = default;
};

// The first problem: the chainstay, then the class's place or the typed
// largest sprocket and capacity.
std::optional<FitProblem> Validate(const FitInputs& inputs);

// The limits that the choice sets; none without a derailleur. The choice
// must pass Validate.
std::optional<DerailleurLimits> LimitsOf(const DerailleurChoice& choice);

// The fields a rider types: the chainstay in millimetres with one decimal,
// the typed largest sprocket and capacity in whole teeth.
inline constexpr int kChainstayDecimals = 1;

struct FitFieldValue {
    int value = 0;  // in the field's unit: tenths of a millimetre, or teeth
    std::optional<FitProblem> problem{};
    friend bool operator==(const FitFieldValue&, const FitFieldValue&) = default;
};

// Reads the text of the chainstay, LargestSprocketMax or Capacity field with
// `separator` or "." as the decimal mark and checks it against the field's
// range alone. A number too large to read is out of range.
FitFieldValue ReadFitField(FitField field, std::string_view text, char separator);

// The range of a typed field, in its unit.
IntRange FitFieldRange(FitField field);

// A value of a typed field as the window writes it: "415", "415,5".
std::string FitValueText(FitField field, int value, char separator);

}  // namespace velra::gear
