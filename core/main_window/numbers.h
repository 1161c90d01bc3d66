#pragma once
// The numbers that the main window's logic is built on, each written once.
#include "core/common/warning_answer.h"

#include <cstdint>

namespace velra {

// The ratio grid has a column per chainring field and a row per sprocket field.
inline constexpr int kChainringCount = 3;
inline constexpr int kSprocketCount = 9;
inline constexpr int kCellCount = kChainringCount * kSprocketCount;
inline constexpr int kToothFieldCount = kChainringCount + kSprocketCount;

// A tooth count: the bounds of every spin field of the window.
inline constexpr std::int32_t kMinTeeth = 1;
inline constexpr std::int32_t kMaxTeeth = 60;

// The cadence turns a speed in km/h into millimetres per minute.
inline constexpr std::int32_t kMinutesPerHour = 60;
inline constexpr std::int32_t kMillimetresPerKilometre = 1'000'000;

// A key handler discards a key or a typed byte by setting it to this code.
inline constexpr int kDiscardedKey = 0;

}  // namespace velra
