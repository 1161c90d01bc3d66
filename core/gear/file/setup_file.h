#pragma once
// The set-up file: a JSON document holding set-up A, for a comparison set-up
// B, each with its fit inputs, and the climbing panel's inputs.
//
//   {
//     "format": "velra-gear-setups",
//     "version": 4,
//     "A": {"chainrings": [50, 34], "sprockets": [11, 12, 13], "tyre": "37-622",
//           "circumferenceMm": 2187, "crankTenthMm": 1700, "cadenceRpm": 90,
//           "speedMilli": 30000, "unit": "km/h", "hubRatioMilli": [527, 644],
//           "fit": {"chainstayTenthMm": 4150, "derailleurClass": "10s-road-2x-short-cap27"}},
//     "B": {...},
//     "climb": {"gradientPercent": 6.0, "powerW": 200.0, ...}
//   }
//
// Every number of a set-up is an integer in the unit its key names, the very
// values of Setup, so that a set-up survives the file exactly. "tyre" is
// written only for a tyre size (without it the circumference is a typed
// roll-out), "hubRatioMilli" only for a hub and "B" only when there is one.
// The climbing inputs are decimal numbers in SI with no more decimals than
// their values may have (KeptDecimals in climb/field_units.h), whichever
// units the window shows. A set-up's "fit" holds the chainstay and either no
// derailleur, "derailleurClass" (the class's key) or
// "derailleurLargestSprocket" with "derailleurCapacity" as typed. Version 1
// had neither "tyre" nor "climb", version 2 no "fit", and version 3 kept a
// class by its place in the list as it then stood; their files are read as
// they always were, except for a class the list no longer has.
#include "core/gear/catalogue/tyres.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velra::gear {

inline constexpr std::string_view kSetupFileFormat = "velra-gear-setups";
inline constexpr int kSetupFileVersion = 4;
// A set-up file is under a kilobyte; a file of more than this is not one, and
// is refused before it is read into memory, let alone parsed.
inline constexpr std::size_t kSetupFileMaxBytes = std::size_t{1} << 20;

// A new document is the default set-ups and climbing inputs.
struct SetupDocument {
    Setup a;
    std::optional<Setup> b;
    // The climbing panel's inputs, which belong to the document rather than
    // to set-up A or B. None when read from a file of version 1, which does
    // not hold them: the window then keeps its own.
    std::optional<ClimbInputs> climb = ClimbInputs{};
    // The fit inputs of A and, with B, of B. None when read from a file
    // that does not hold them (before version 3, or a set-up without
    // "fit"): the window then keeps its own.
    std::optional<FitInputs> fitA = FitInputs{};
    std::optional<FitInputs> fitB{};
    friend bool operator==(const SetupDocument&, const SetupDocument&) = default;
};

// Why a file was refused: the first problem found, where it is and the
// value refused. The window words it. Keys and values are shown short and
// escaped (Preview), so that a message box can show them whatever the file
// holds.
struct SetupFileProblem {
    enum class Kind : std::uint8_t {
        TooLarge,          // larger than `limit` bytes
        NulByte,           // a zero byte at `byte`
        NotJson,           // it stops being JSON at `byte`
        TooDeep,           // nested deeper than `limit` levels at `byte`
        DuplicateKey,      // the key `path` is given twice in one object, again at `byte`
        NotAnObject,       // the document, or the set-up at `path`, is no JSON object
        OtherFormat,       // "format" names no file of this program
        NewerVersion,      // "version" is above kSetupFileVersion
        NotAVersion,       // "version" is below 1
        // "version" is a whole number beyond 64 bits, far out of 1 to
        // kSetupFileVersion either way
        VersionOutOfRange,
        MissingKey,        // `path` is missing
        UnknownKey,        // `path` is no key of the format
        NotAnInteger,      // `path` holds no integer
        NotAnIntegerList,  // `path` holds no list of integers
        UnknownUnit,       // `path` names neither unit (UnitName)
        InvalidSetup,      // the set-up's value at `path` is refused by Validate: `setup`
        NotATyreSize,      // `path` holds no tyre size: `tyre` says why (ParseIsoSize)
        NotANumber,        // `path` holds no number
        InvalidClimb,      // the climbing input at `path` is refused by Validate: `climb`
        TooPrecise,        // `path` has more than `limit` decimals
        InvalidFit,        // the fit input at `path` is refused by Validate: `fit`
        UnknownDerailleurClass,  // `path` names no class of DerailleurClasses() by its key
        // `path`, a typed derailleur figure, is given beside a derailleur
        // class: the two exclude each other
        ClassAndTypedDerailleur,
        UnknownHub,  // `path` holds hub ratios of no hub of Hubs()
        // `path` names, by its key or its place in a version 3 file, the
        // class `retiredClass` (RetiredClass), which the list no longer has.
        RetiredDerailleurClass,
    };
    Kind kind = Kind::NotJson;
    std::string path{};                 // "B.sprockets[2]"; empty for the whole document
    std::string shownValue{};           // the refused value, shown; empty when none is named
    std::optional<std::size_t> byte{};  // counted from 1, as an editor's status line does
    std::size_t limit = 0;
    std::optional<SetupProblem> setup{};
    std::optional<TyreSizeProblem> tyre{};
    std::optional<ClimbProblem> climb{};
    std::optional<FitProblem> fit{};
    std::string retiredClass{};

    friend bool operator==(const SetupFileProblem&, const SetupFileProblem&) = default;
};

struct SetupFileResult {
    std::optional<SetupDocument> document;    // none when refused
    std::optional<SetupFileProblem> problem;  // why it was refused
};

// Refuses a text that is not JSON, is larger than kSetupFileMaxBytes, holds a
// zero byte, nests deeper than a set-up needs by far, repeats a key in one
// object, has another format name or a newer version, lacks a field, has one
// it does not know (in its version), or holds a value of the wrong type,
// outside Validate's ranges or more precise than its field, or hub ratios
// that no hub of the catalogue has (the window offers only those).
SetupFileResult ReadSetupFile(std::string_view bytes);

// Where a set-up's problem stands in the file, within the set-up:
// "chainrings[1]", "circumferenceMm".
std::string FieldPath(const SetupProblem& problem);

// A set-up (with its fit inputs, when given) and the climbing inputs as the
// file holds them, for the documents that carry them beside other data: the
// command line's JSON echoes its set-up in the very form a set-up file
// takes. All must be valid.
nlohmann::ordered_json SetupJson(const Setup& setup,
                                 const std::optional<FitInputs>& fit = std::nullopt);
nlohmann::ordered_json ClimbJson(const ClimbInputs& inputs);

// The document as UTF-8 JSON of the current version, indented, ending in a
// newline. The set-ups and climbing inputs must be valid.
std::string WriteSetupFile(const SetupDocument& document);

}  // namespace velra::gear
