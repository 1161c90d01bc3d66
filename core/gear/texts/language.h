#pragma once
// The languages the gear tool speaks: Japanese, in which its words are
// written first, and English.
#include <cstdint>

namespace velra::gear {

enum class Language : std::uint8_t { Japanese, English };

}  // namespace velra::gear
