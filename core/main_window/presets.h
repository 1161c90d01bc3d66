#pragma once
// The crankset and cassette presets. A row's position in its table is its
// key; the list text is a label only and is never parsed.
#include "core/main_window/controls.h"
#include "core/main_window/numbers.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velra {

struct Preset {
    std::string_view text;
    // Tooth counts in the order of the table's fields; unused slots stay 0.
    std::array<std::int32_t, kSprocketCount> teeth;
};

struct PresetTable {
    // The fields a preset writes, in writing order; matching compares exactly these.
    std::span<const Control> fields;
    std::span<const Preset> rows;
};

namespace presets {

using enum Control;

inline constexpr std::array kChainring3Fields{fse1, fse2, fse3};
inline constexpr std::array kChainring2Fields{fse1, fse2};
inline constexpr std::array kCassette9Fields{rse9, rse8, rse7, rse6, rse5, rse4, rse3, rse2, rse1};
inline constexpr std::array kCassette8Fields{rse8, rse7, rse6, rse5, rse4, rse3, rse2, rse1};
inline constexpr std::array kCassette7Fields{rse7, rse6, rse5, rse4, rse3, rse2, rse1};

inline constexpr std::array<Preset, 6> kTripleRows{{
    {"52-42-30", {52, 42, 30}},
    {"48-36-26", {48, 36, 26}},
    {"46-36-26", {46, 36, 26}},
    {"46-34-24", {46, 34, 24}},
    {"44-32-22", {44, 32, 22}},
    {"42-32-22", {42, 32, 22}},
}};

inline constexpr std::array<Preset, 6> kDoubleRows{{
    {"53-42", {53, 42}},
    {"53-39", {53, 39}},
    {"52-42", {52, 42}},
    {"52-39", {52, 39}},
    {"50-39", {50, 39}},
    {"46-36", {46, 36}},
}};

// Smallest sprocket first, as the top field rse9 holds it.
inline constexpr std::array<Preset, 12> kCassette9Rows{{
    {"11～21", {11, 12, 13, 14, 15, 16, 17, 19, 21}},
    {"11～23", {11, 12, 13, 14, 15, 17, 19, 21, 23}},
    {"11～32", {11, 12, 14, 16, 18, 21, 24, 28, 32}},
    {"11～34", {11, 13, 15, 17, 20, 23, 26, 30, 34}},
    {"12～21", {12, 13, 14, 15, 16, 17, 18, 19, 21}},
    {"12～23", {12, 13, 14, 15, 16, 17, 19, 21, 23}},
    {"12～25", {12, 13, 14, 15, 17, 19, 21, 23, 25}},
    {"12～27", {12, 13, 14, 15, 17, 19, 21, 24, 27}},
    {"12～34", {12, 14, 16, 18, 20, 23, 26, 30, 34}},
    {"13～23", {13, 14, 15, 16, 17, 18, 19, 21, 23}},
    {"13～25", {13, 14, 15, 16, 17, 19, 21, 23, 25}},
    {"14～25", {14, 15, 16, 17, 18, 19, 21, 23, 25}},
}};

inline constexpr std::array<Preset, 7> kCassette8Rows{{
    {"11～28", {11, 12, 14, 16, 18, 21, 24, 28}},
    {"11～30", {11, 13, 15, 17, 20, 23, 26, 30}},
    {"12～21", {12, 13, 14, 15, 16, 17, 19, 21}},
    {"12～23", {12, 13, 14, 15, 17, 19, 21, 23}},
    {"12～25", {12, 13, 15, 17, 19, 21, 23, 25}},
    {"13～23", {13, 14, 15, 16, 17, 19, 21, 23}},
    {"13～26", {13, 14, 15, 17, 19, 21, 23, 26}},
}};

// "13～26" here has no 19-tooth sprocket, unlike its 8-speed namesake.
inline constexpr std::array<Preset, 8> kCassette7Rows{{
    {"11～28", {11, 13, 15, 18, 21, 24, 28}},
    {"11～30", {11, 13, 15, 18, 21, 24, 30}},
    {"12～21", {12, 13, 14, 15, 17, 19, 21}},
    {"12～28", {12, 14, 16, 18, 21, 24, 28}},
    {"13～21", {13, 14, 15, 16, 17, 19, 21}},
    {"13～23", {13, 14, 15, 17, 19, 21, 23}},
    {"13～26", {13, 14, 15, 17, 21, 23, 26}},
    {"13～28", {13, 15, 17, 19, 21, 24, 28}},
}};

}  // namespace presets

inline constexpr PresetTable kTriplePresets{presets::kChainring3Fields, presets::kTripleRows};
inline constexpr PresetTable kDoublePresets{presets::kChainring2Fields, presets::kDoubleRows};
inline constexpr PresetTable kCassette9Presets{presets::kCassette9Fields, presets::kCassette9Rows};
inline constexpr PresetTable kCassette8Presets{presets::kCassette8Fields, presets::kCassette8Rows};
inline constexpr PresetTable kCassette7Presets{presets::kCassette7Fields, presets::kCassette7Rows};

// Writes row `index` of `table` field by field; an index outside the table
// (-1 included) writes nothing. Each changing write runs its field's handler.
void ApplyPreset(FormControls& controls, const PresetTable& table, int index);

// The first row equal to the table's fields, or -1.
int MatchPreset(FormControls& controls, const PresetTable& table);

}  // namespace velra
