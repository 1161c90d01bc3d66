#pragma once
// The unit each climbing input is shown and typed in. The model always
// takes SI (ClimbInputs); with imperial units the masses are shown in
// pounds, the wind in miles per hour, the altitude in feet and the
// temperature in degrees Fahrenheit, and every other input as it is.
#include "core/common/decimal.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/units.h"

#include <array>
#include <string_view>

namespace velra::gear {

// An input's imperial unit: SI = (shown − offset) × siPerUnit, exactly.
struct ImperialUnit {
    ClimbField field;
    std::string_view unit;
    Fraction siPerUnit;
    int offset;  // in the shown unit: 32 °F is 0 °C
    // The decimals a value is shown and typed with: what riders give.
    int shownDecimals;
    // The decimals of the SI value a typed one becomes, more than the
    // metric field takes: enough for it to show again as typed, as half
    // their last place is less than half the shown last place.
    int keptDecimals;
};

inline constexpr std::array<ImperialUnit, 5> kImperialUnits{{
    {ClimbField::RiderMass, "lb", kKgPerPound, 0, 1, 2},
    {ClimbField::BikeMass, "lb", kKgPerPound, 0, 1, 2},
    {ClimbField::Altitude, "ft", kMetresPerFoot, 0, 0, 1},
    {ClimbField::Temperature, "°F", kCelsiusPerFahrenheit, kFahrenheitAtZeroCelsius, 0, 1},
    {ClimbField::HeadWind, "mph", kMsPerMph, 0, 1, 2},
}};

// "kg" or "lb": the unit an input is shown in; empty for a coefficient.
std::string_view ShownUnit(ClimbField field, UnitSystem units);
// The decimals an input is shown and typed with.
int ShownDecimals(ClimbField field, UnitSystem units);
// The most decimals the SI value of an input has, whichever unit it was
// typed in: what a set-up file must take.
int KeptDecimals(ClimbField field);

// An input's valid range in the unit it is shown in, to its shown decimals.
struct ShownRange {
    Decimal min;
    Decimal max;

    friend bool operator==(const ShownRange&, const ShownRange&) = default;
};
// Converted from the SI range and rounded inwards, so that exactly the
// values that can be typed in it are in the SI range: 20–200 kg are
// 44.0925–440.9245 lb, shown as 44.1–440.9.
ShownRange RangeShown(ClimbField field, UnitSystem units);

// An SI value within its input's range as the input shows it, rounded half
// away from zero to the shown decimals. A value with more decimals than
// KeptDecimals is rounded to them first.
Decimal ShownValue(ClimbField field, double si, UnitSystem units);
// A shown value within RangeShown in SI, rounded half away from zero to
// KeptDecimals: 165 lb are 74.84274105 kg, kept as 74.84.
double SiValue(ClimbField field, Decimal shown, UnitSystem units);

}  // namespace velra::gear
