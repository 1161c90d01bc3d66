#pragma once
// The units the gear window shows and the exact factors between them, each
// written once. A speed is shown in km/h or mph; the unit chosen for it
// chooses the units of the climbing inputs too, while the climbing model
// always computes in SI.
#include "core/common/decimal.h"

#include <cstdint>

namespace velra::gear {

enum class SpeedUnit : std::uint8_t { Kmh, Mph };

// Counts between units of length and time.
inline constexpr std::int64_t kMmPerMetre = 1'000;
inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kMinutesPerHour = 60;
inline constexpr std::int64_t kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
// Speeds typed and searched for are kept in thousandths of their unit.
inline constexpr std::int64_t kMilliPerUnit = 1'000;

// Millimetres in one unit of distance: 1 km, and 1 mile = 1.609344 km exactly.
inline constexpr std::int64_t kMmPerKm = 1'000'000;
inline constexpr std::int64_t kMmPerMile = 1'609'344;
constexpr std::int64_t MmPerUnit(SpeedUnit unit) {
    return unit == SpeedUnit::Kmh ? kMmPerKm : kMmPerMile;
}
// The inch is 25.4 mm exactly.
inline constexpr double kMmPerInch = 25.4;

// An exact factor, numerator ÷ denominator.
struct Fraction {
    std::int64_t numerator;
    std::int64_t denominator;
};

// SI in one imperial unit, exactly: the pound is 0.45359237 kg, the foot
// 0.3048 m, and a mile per hour 1609.344 m in 3600 s.
inline constexpr Fraction kKgPerPound{45'359'237, 100'000'000};
inline constexpr Fraction kMetresPerFoot{3'048, 10'000};
inline constexpr Fraction kMsPerMph{kMmPerMile, kMmPerMetre * kSecondsPerHour};
// km/h in one m/s: 3600 s an hour over 1000 m a km.
inline constexpr double kKmhPerMs =
    static_cast<double>(kSecondsPerHour) / static_cast<double>(kMmPerKm / kMmPerMetre);
// Degrees Fahrenheit: 32 °F is 0 °C, and 9 °F span 5 °C.
inline constexpr int kFahrenheitAtZeroCelsius = 32;
inline constexpr Fraction kCelsiusPerFahrenheit{5, 9};

// Metric shows km/h, kg, m, °C and m/s; imperial mph, lb, ft and °F.
enum class UnitSystem : std::uint8_t { Metric, Imperial };
constexpr UnitSystem SystemOf(SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? UnitSystem::Imperial : UnitSystem::Metric;
}

// The largest speed, in thousandths, that ConvertSpeedMilli takes: a
// million km/h or mph, beyond every speed a rider gives, and small enough
// to convert in 64-bit integers.
inline constexpr std::int64_t kMaxConvertedSpeedMilli = 1'000'000'000;

// A speed in thousandths of `from` as a speed in `to`, rounded half away
// from zero to `decimals` places (0 to 3) on the exact quotient:
// 30000 thousandths of a km/h are 18.641 mph to three places, 18.6 to one.
// |milli| is at most kMaxConvertedSpeedMilli.
Decimal ConvertSpeedMilli(std::int64_t milli, SpeedUnit from, SpeedUnit to, int decimals);

}  // namespace velra::gear
