/*
 * Ranges, checks and text reading for the fit inputs. FitFieldRange gives each field's inclusive
 * range, which Validate and ReadFitField both check against. LimitsOf turns a choice into
 * derailleur limits, indexing the catalogue by the class's place, which is why the choice must
 * pass Validate first.
 */
#include "core/gear/fit/inputs.h"

namespace velra::gear {

namespace {

// Only the chainstay has a decimal, so "415,5" reads as 4155 tenths while teeth fields read whole.
int DecimalsOf(FitField field) { return field == FitField::Chainstay ? kChainstayDecimals : 0; }

std::optional<FitProblem> OutOf(FitField field, int value) {
    const IntRange range = FitFieldRange(field);
    if (range.contains(value)) return std::nullopt;
    return FitProblem{.field = field, .index = 0, .valid = range};
}

// Valid places run from 0 to one less than the catalogue's size.
IntRange ClassPlaces() { return {0, static_cast<int>(DerailleurClasses().size()) - 1}; }

}  // namespace

IntRange FitFieldRange(FitField field) {
    switch (field) {
        case FitField::Chainstay:
            return kChainstayTenthMm;
        case FitField::Ring:
            return kChainringTeeth;
        case FitField::Sprocket:
        case FitField::LargestSprocketMax:
            return kSprocketTeeth;
        case FitField::RingCount:
            return kChainringCount;
        case FitField::SprocketCount:
            return kSprocketCount;
        case FitField::Capacity:
            return kCapacityTeeth;
        case FitField::FrontDifferenceMax:
            return kFrontDifferenceTeeth;
        case FitField::DerailleurClass:
            return ClassPlaces();
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::optional<FitProblem> Validate(const FitInputs& inputs) {
    if (auto problem = OutOf(FitField::Chainstay, inputs.chainstayTenthMm)) return problem;
    // A catalogue class is checked by its place alone.
    if (const auto* chosen = std::get_if<CatalogueDerailleur>(&inputs.derailleur))
        return OutOf(FitField::DerailleurClass, chosen->index);
    if (const auto* typed = std::get_if<TypedDerailleur>(&inputs.derailleur)) {
        if (auto problem = OutOf(FitField::LargestSprocketMax, typed->largestSprocketMax))
            return problem;
        return OutOf(FitField::Capacity, typed->capacity);
    }
    // No derailleur chosen leaves nothing more to check.
    return std::nullopt;
}

std::optional<DerailleurLimits> LimitsOf(const DerailleurChoice& choice) {
    if (const auto* chosen = std::get_if<CatalogueDerailleur>(&choice))
        return LimitsOf(DerailleurClasses()[static_cast<std::size_t>(chosen->index)]);
    if (const auto* typed = std::get_if<TypedDerailleur>(&choice))
        return DerailleurLimits{.capacity = typed->capacity,
                                .largestSprocketMax = typed->largestSprocketMax};
    return std::nullopt;
}

FitFieldValue ReadFitField(FitField field, std::string_view text, char separator) {
    const IntRange range = FitFieldRange(field);
    FitProblem problem{.field = field, .index = 0, .valid = range};
    const ParsedDecimal parsed = ParseDecimal(text, separator, DecimalsOf(field));
    // TooLarge falls through, so it is reported as out of range with no reading. Other parse
    // problems keep their reason in reading.
    if (parsed.problem && parsed.problem != NumberProblem::TooLarge) {
        problem.reading = parsed.problem;
        return {.problem = problem};
    }
    // Compared before narrowing: a fifteen-digit value is out of every range.
    const std::int64_t value = parsed.value.scaled;
    // For example, "415,5" with ',' reads as 4155 and is kept only if kChainstayTenthMm contains
    // it.
    if (parsed.problem || value < range.min || value > range.max) return {.problem = problem};
    return {.value = static_cast<int>(value)};
}

std::string FitValueText(FitField field, int value, char separator) {
    // Trailing zeros are dropped, so 4150 tenths is written "415" and 4155 is written "415,5".
    return DecimalText(WithoutTrailingZeros({value, DecimalsOf(field)}), separator);
}

}  // namespace velra::gear
