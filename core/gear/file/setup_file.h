#pragma once
// The set-up file: a JSON document holding set-up A and, for a comparison,
// set-up B.
//
//   {
//     "format": "velra-gear-setups",
//     "version": 1,
//     "A": {"chainrings": [50, 34], "sprockets": [11, 12, 13],
//           "circumferenceMm": 2096, "crankTenthMm": 1700, "cadenceRpm": 90,
//           "speedMilli": 30000, "unit": "km/h", "hubRatioMilli": [527, 644]},
//     "B": {...}
//   }
//
// Every number is an integer in the unit its key names, the very values of
// Setup, so that a set-up survives the file exactly; "hubRatioMilli" is
// written only for a hub and "B" only when there is one.
#include "core/gear/setup.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velra::gear {

inline constexpr std::string_view kSetupFileFormat = "velra-gear-setups";
inline constexpr int kSetupFileVersion = 1;
// A set-up file is under a kilobyte; a file of more than this is not one, and
// is refused before it is read into memory, let alone parsed.
inline constexpr std::size_t kSetupFileMaxBytes = std::size_t{1} << 20;

struct SetupDocument {
    Setup a;
    std::optional<Setup> b;
    friend bool operator==(const SetupDocument&, const SetupDocument&) = default;
};

struct SetupFileResult {
    std::optional<SetupDocument> document;  // none when refused
    // Why it was refused, naming the first problem: its field and value,
    // e.g. "B.sprockets[2] = 61: スプロケットの歯数は9～60の範囲で入力してください".
    std::string problem;
};

// Refuses a text that is not JSON, is larger than kSetupFileMaxBytes, holds a
// zero byte, nests deeper than a set-up needs by far, repeats a key in one
// object, has another format name or a newer version, lacks a field, has one
// it does not know, or holds a value of the wrong type or outside Validate's
// ranges. Keys and values named in `problem` are shortened and escaped
// (Preview), so that a message box can show them whatever the file holds.
SetupFileResult ReadSetupFile(std::string_view bytes);

// The document as UTF-8 JSON, indented, ending in a newline. The set-ups
// must be valid.
std::string WriteSetupFile(const SetupDocument& document);

}  // namespace velra::gear
