#pragma once
// JSON read strictly, for files that the user chose and anyone may have
// written: a document that is too large, holds a zero byte, nests too deep
// or repeats a key in one object is refused rather than read in part or
// read as the last of the repeated values.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace velra::gear {

struct JsonLimits {
    // A set-up file is under a kilobyte; this leaves room and still keeps a
    // mistaken choice of a large file from being read into memory as JSON.
    std::size_t maxBytes = std::size_t{1} << 20;
    // Arrays and objects one inside another, the outermost counting 1. A
    // set-up file needs 3 (the document, a set-up, its list of teeth).
    // Whatever later walks the value (copying, comparing, writing it out)
    // recurses once per level, so this also bounds that.
    std::size_t maxDepth = 16;
};

enum class JsonProblemKind : std::uint8_t {
    TooLarge,      // more than maxBytes; nothing was read
    NulByte,       // a zero byte somewhere; nothing was read
    NotJson,       // a syntax error, invalid UTF-8 in a string, a number beyond double
    TooDeep,       // an array or object deeper than maxDepth
    DuplicateKey,  // a key repeated in one object
};

struct JsonProblem {
    JsonProblemKind kind;
    // Bytes from the start of the input to where the problem is:
    //   TooLarge      maxBytes, the first byte beyond the limit
    //   NulByte       the first zero byte
    //   NotJson       the byte at which reading stopped (the input's size
    //                 when it ended early; the last byte of a number too
    //                 large for a double)
    //   TooDeep       the '[' or '{' that opens the first container too deep
    //   DuplicateKey  the opening quote of the key's second occurrence
    std::size_t offset;
    std::string key;  // DuplicateKey: the key, escapes decoded; otherwise empty

    friend bool operator==(const JsonProblem&, const JsonProblem&) = default;
};

using StrictJsonResult = std::variant<nlohmann::json, JsonProblem>;

// The value of a JSON text, or its first problem. The limits are checked in
// the order of the kinds above: size and zero bytes before any parsing, depth
// and duplicate keys while parsing, so a refused text is read no further than
// its problem.
StrictJsonResult ReadStrictJson(std::string_view bytes, const JsonLimits& limits);

}  // namespace velra::gear
