// The strict JSON reader: which texts it refuses, with which kind and at
// which byte, and the values of those it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <variant>

#include "core/gear/file/strict_json.h"

namespace velra::gear {

// Failures show the problem rather than bytes.
void PrintTo(const JsonProblem& problem, std::ostream* os) {
    *os << "kind " << static_cast<int>(problem.kind) << " at " << problem.offset << " key \""
        << problem.key << '"';
}

namespace {

using Json = nlohmann::json;

constexpr JsonLimits kDefault{};
constexpr std::size_t kMebibyte = std::size_t{1} << 20;

JsonLimits DepthLimit(std::size_t maxDepth) { return JsonLimits{kMebibyte, maxDepth}; }
JsonLimits SizeLimit(std::size_t maxBytes) { return JsonLimits{maxBytes, 16}; }

// `depth` arrays one inside another: "[[...]]".
std::string NestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// `depth` objects one inside another, each with the key "a": {"a":{"a":1}}.
// Each level opens with the 5 bytes {"a": so the k-th '{' is at 5 (k - 1).
std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

// The values that NestedArrays and NestedObjects stand for, built without
// parsing.
Json NestedArraysValue(std::size_t depth) {
    Json value = Json::array();
    for (std::size_t i = 1; i < depth; ++i) value = Json::array({std::move(value)});
    return value;
}
Json NestedObjectsValue(std::size_t depth) {
    Json value = 1;
    for (std::size_t i = 0; i < depth; ++i) value = Json::object({{"a", std::move(value)}});
    return value;
}

// The set-up file's opening, 46 bytes counted by hand:
//   {                    1
//   "format"             8   (9)
//   :                    1   (10)
//   "velra-gear-setups" 19   (29)
//   ,                    1   (30)
//   "version"            9   (39)
//   :1,                  3   (42)
//   "A":                 4   (46)
constexpr const char* kFileOpening = R"({"format":"velra-gear-setups","version":1,"A":)";

struct RefusedCase {
    const char* name;
    std::string text;
    JsonLimits limits;
    JsonProblem problem;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class StrictJsonRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StrictJsonRefuses, NamesTheFirstProblem) {
    const RefusedCase& c = GetParam();
    const StrictJsonResult result = ReadStrictJson(c.text, c.limits);
    ASSERT_TRUE(std::holds_alternative<JsonProblem>(result)) << "read as a value";
    EXPECT_EQ(std::get<JsonProblem>(result), c.problem);
}

using Kind = JsonProblemKind;

INSTANTIATE_TEST_SUITE_P(
    Depth, StrictJsonRefuses,
    ::testing::Values(
        // The crash this reader exists for: 70,000 arrays as set-up A. The
        // document is depth 1 and the k-th '[' (at 46 + k - 1) opens depth
        // k + 1, so depth 17 is the 16th '[', at 46 + 15 = 61.
        RefusedCase{"SeventyThousandArrays",
                    kFileOpening + NestedArrays(70'000) + "}",
                    kDefault,
                    {Kind::TooDeep, 61, ""}},
        // The k-th '[' is at k - 1 and opens depth k: depth 17 at 16.
        RefusedCase{"SeventeenArrays", NestedArrays(17), kDefault, {Kind::TooDeep, 16, ""}},
        // The 17th '{' at 5 * 16 = 80.
        RefusedCase{"SeventeenObjects", NestedObjects(17), kDefault, {Kind::TooDeep, 80, ""}},
        // 420,001 bytes, under the size limit, refused at the same place.
        RefusedCase{
            "SeventyThousandObjects", NestedObjects(70'000), kDefault, {Kind::TooDeep, 80, ""}},
        // Limit 3 is a set-up file's own depth; a list inside the list of
        // teeth is one too many. {"A":{"chainrings":[ is 1+3+1+1+12+1+1 =
        // 20 bytes, so the inner '[' is at 20.
        RefusedCase{"ListInTeeth",
                    R"({"A":{"chainrings":[[50]]}})",
                    DepthLimit(3),
                    {Kind::TooDeep, 20, ""}},
        RefusedCase{"NoContainerAllowed", "[]", DepthLimit(0), {Kind::TooDeep, 0, ""}},
        // "[ [ [": the third '[' at 4.
        RefusedCase{"WhiteSpaceBetween", "[ [ [ ] ] ]", DepthLimit(2), {Kind::TooDeep, 4, ""}},
        // Three bytes of byte order mark and a line feed: '[' at 4 and 5.
        RefusedCase{
            "AfterByteOrderMark", "\xEF\xBB\xBF\n[[1]]", DepthLimit(1), {Kind::TooDeep, 5, ""}},
        // The lexer reads one byte past a number before it knows it has
        // ended; the offsets still count from the start:
        // [1, 2.5, [3], [[4]]]: '[' at 0, 9, 14, 15.
        RefusedCase{"AfterNumbers", "[1, 2.5, [3], [[4]]]", DepthLimit(2), {Kind::TooDeep, 15, ""}},
        // {"k":-1e2,"m":[[]]}: '[' at 14 and 15.
        RefusedCase{
            "AfterExponent", R"({"k":-1e2,"m":[[]]})", DepthLimit(2), {Kind::TooDeep, 15, ""}},
        // [true,[]]: the second '[' at 6.
        RefusedCase{"AfterLiteral", "[true,[]]", DepthLimit(1), {Kind::TooDeep, 6, ""}}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    DuplicateKeys, StrictJsonRefuses,
    ::testing::Values(
        // {"a":1, is 7 bytes.
        RefusedCase{"TopLevel", R"({"a":1,"a":2})", kDefault, {Kind::DuplicateKey, 7, "a"}},
        // {"A":{"x":1, is 1+3+1+1+3+1+1+1 = 12 bytes.
        RefusedCase{"Nested", R"({"A":{"x":1,"x":2}})", kDefault, {Kind::DuplicateKey, 12, "x"}},
        // Neither the first nor the last value wins, whichever is valid. The
        // opening and "version":1, are 42 bytes (see kFileOpening).
        RefusedCase{"ValidVersionFirst",
                    R"({"format":"velra-gear-setups","version":1,"version":2})",
                    kDefault,
                    {Kind::DuplicateKey, 42, "version"}},
        // 40 bytes to the first value, then "one", (6): 46.
        RefusedCase{"ValidVersionLast",
                    R"({"format":"velra-gear-setups","version":"one","version":1})",
                    kDefault,
                    {Kind::DuplicateKey, 46, "version"}},
        // {"A":{"chainrings":[50], is 1+3+1+1+12+1+4+1 = 24 bytes; 99 teeth
        // is out of range, 50 is not.
        RefusedCase{"ValidTeethFirst",
                    R"({"A":{"chainrings":[50],"chainrings":[99]}})",
                    kDefault,
                    {Kind::DuplicateKey, 24, "chainrings"}},
        RefusedCase{"ValidTeethLast",
                    R"({"A":{"chainrings":[99],"chainrings":[50]}})",
                    kDefault,
                    {Kind::DuplicateKey, 24, "chainrings"}},
        // Keys compare as decoded: \u0061 is "a".
        RefusedCase{
            "SameKeyEscaped", R"({"a":1,"\u0061":2})", kDefault, {Kind::DuplicateKey, 7, "a"}},
        // "日本" is 8 bytes: {"日本":1, is 12.
        RefusedCase{
            "NonAsciiKey", R"({"日本":1,"日本":2})", kDefault, {Kind::DuplicateKey, 12, "日本"}},
        RefusedCase{"EmptyKey", R"({"":1,"":2})", kDefault, {Kind::DuplicateKey, 6, ""}},
        // The offset is the opening quote however the key is escaped.
        // "a\"b" is 6 bytes: {"a\"b":1, is 10.
        RefusedCase{
            "KeyWithQuote", R"({"a\"b":1,"a\"b":2})", kDefault, {Kind::DuplicateKey, 10, "a\"b"}},
        // "x\\" is 5 bytes: {"x\\":1, is 9.
        RefusedCase{"KeyEndingInBackslash",
                    R"({"x\\":1,"x\\":2})",
                    kDefault,
                    {Kind::DuplicateKey, 9, "x\\"}},
        // "\\\"" is 6 bytes: {"\\\"":1, is 10.
        RefusedCase{"KeyOfBackslashAndQuote",
                    R"({"\\\"":1,"\\\"":2})",
                    kDefault,
                    {Kind::DuplicateKey, 10, "\\\""}},
        // {"a":"}\"{", is 1+3+1+6+1 = 12: braces and quotes inside a value.
        RefusedCase{
            "AfterTrickyString", R"({"a":"}\"{","a":1})", kDefault, {Kind::DuplicateKey, 12, "a"}},
        // {"a":{"b":1}, is 13.
        RefusedCase{
            "AfterNestedObject", R"({"a":{"b":1},"a":2})", kDefault, {Kind::DuplicateKey, 13, "a"}},
        RefusedCase{
            "FirstOfTwo", R"({"a":1,"a":2,"b":3,"b":4})", kDefault, {Kind::DuplicateKey, 7, "a"}}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ZeroBytes, StrictJsonRefuses,
    ::testing::Values(
        RefusedCase{"AtStart", std::string("\0{}", 3), kDefault, {Kind::NulByte, 0, ""}},
        RefusedCase{"BetweenMembers",
                    std::string("{\"a\":1,\0\"b\":2}", 14),
                    kDefault,
                    {Kind::NulByte, 7, ""}},
        // Before this reader, everything from a zero byte on was ignored.
        RefusedCase{"AtEnd", std::string("{\"a\":1}\0", 8), kDefault, {Kind::NulByte, 7, ""}},
        RefusedCase{
            "InString", std::string("{\"a\":\"x\0y\"}", 11), kDefault, {Kind::NulByte, 7, ""}},
        // Found before parsing: the text is also too deep, from byte 16.
        RefusedCase{"AfterTooDeep",
                    NestedArrays(17) + std::string(1, '\0'),
                    kDefault,
                    {Kind::NulByte, 34, ""}}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Size, StrictJsonRefuses,
    ::testing::Values(
        // Refused before parsing: as JSON it would be too deep at 16.
        RefusedCase{"MebibytePlusOne",
                    std::string(kMebibyte + 1, '['),
                    kDefault,
                    {Kind::TooLarge, kMebibyte, ""}},
        RefusedCase{"OverSmallLimit", "[1,2]", SizeLimit(4), {Kind::TooLarge, 4, ""}},
        // Before the zero bytes are looked for.
        RefusedCase{
            "ZeroBytesOverLimit", std::string(3, '\0'), SizeLimit(2), {Kind::TooLarge, 2, ""}}),
    [](const auto& test) { return std::string(test.param.name); });

// NotJson is placed at the byte at which reading stopped, or at the end when
// the text ended early.
INSTANTIATE_TEST_SUITE_P(
    Syntax, StrictJsonRefuses,
    ::testing::Values(
        RefusedCase{"Empty", "", kDefault, {Kind::NotJson, 0, ""}},
        RefusedCase{"TrailingComma", "[1,]", kDefault, {Kind::NotJson, 3, ""}},
        // {"a":1, is 7 bytes: a '}' where a key should be.
        RefusedCase{"TrailingCommaInObject", R"({"a":1,})", kDefault, {Kind::NotJson, 7, ""}},
        RefusedCase{"NoColon", R"({"a" 1})", kDefault, {Kind::NotJson, 5, ""}},
        RefusedCase{"SingleQuotes", "{'a':1}", kDefault, {Kind::NotJson, 1, ""}},
        RefusedCase{"Comment", "// c\n1", kDefault, {Kind::NotJson, 0, ""}},
        RefusedCase{"TextAfter", "[1] x", kDefault, {Kind::NotJson, 4, ""}},
        RefusedCase{"ExtraBracket", "[1]]", kDefault, {Kind::NotJson, 3, ""}},
        RefusedCase{"CutShort", "tru", kDefault, {Kind::NotJson, 3, ""}},
        RefusedCase{"UnclosedArray", "[1,2", kDefault, {Kind::NotJson, 4, ""}},
        RefusedCase{"InvalidUtf8", "\"\xFF\"", kDefault, {Kind::NotJson, 1, ""}},
        RefusedCase{"RawTabInString", "\"a\tb\"", kDefault, {Kind::NotJson, 2, ""}},
        // "\ud800" then the closing quote at 7 where "\u" of the low half
        // should be.
        RefusedCase{"LoneSurrogate", R"("\ud800")", kDefault, {Kind::NotJson, 7, ""}},
        // [1e400]: the number's last byte is at 5.
        RefusedCase{"NumberBeyondDouble", "[1e400]", kDefault, {Kind::NotJson, 5, ""}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ReadCase {
    const char* name;
    std::string text;
    JsonLimits limits;
    Json value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class StrictJsonReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrictJsonReads, GivesTheValue) {
    const ReadCase& c = GetParam();
    const StrictJsonResult result = ReadStrictJson(c.text, c.limits);
    if (const auto* problem = std::get_if<JsonProblem>(&result))
        FAIL() << ::testing::PrintToString(*problem);
    EXPECT_EQ(std::get<Json>(result), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, StrictJsonReads,
    ::testing::Values(
        ReadCase{
            "SetupFile",
            R"({"format":"velra-gear-setups","version":1,
                     "A":{"chainrings":[50,34],"sprockets":[11,12,13],"unit":"km/h"},
                     "B":{"chainrings":[40],"sprockets":[18],"hubRatioMilli":[527,1000]}})",
            kDefault,
            Json::object({{"format", "velra-gear-setups"},
                          {"version", 1},
                          {"A", Json::object({{"chainrings", Json::array({50, 34})},
                                              {"sprockets", Json::array({11, 12, 13})},
                                              {"unit", "km/h"}})},
                          {"B", Json::object({{"chainrings", Json::array({40})},
                                              {"sprockets", Json::array({18})},
                                              {"hubRatioMilli", Json::array({527, 1000})}})}})},
        // A set-up file's own depth under the tightest limit that takes it.
        ReadCase{"SetupShapeAtLimit3", R"({"A":{"chainrings":[50]}})", DepthLimit(3),
                 Json::object({{"A", Json::object({{"chainrings", Json::array({50})}})}})},
        // One key in different objects, and keys differing only in case.
        ReadCase{"SameKeyInOtherObjects", R"({"a":{"a":1},"b":{"a":2}})", kDefault,
                 Json::object({{"a", Json::object({{"a", 1}})}, {"b", Json::object({{"a", 2}})}})},
        ReadCase{"KeysDifferingInCase", R"({"a":1,"A":2})", kDefault,
                 Json::object({{"a", 1}, {"A", 2}})},
        ReadCase{"WhiteSpaceAndByteOrderMark", "\xEF\xBB\xBF { \"a\" : [ 1 , 2 ] }\n", kDefault,
                 Json::object({{"a", Json::array({1, 2})}})},
        ReadCase{"EscapesDecoded", R"(["\u65e5\u672c","\ud83d\ude00","a\"\\\/\n"])", kDefault,
                 Json::array({"日本", "😀", "a\"\\/\n"})},
        ReadCase{"Integer", "-7", kDefault, Json(-7)},
        ReadCase{"Fraction", "2.5", kDefault, Json(2.5)},
        ReadCase{"LargestUnsigned", "18446744073709551615", kDefault,
                 Json(std::numeric_limits<std::uint64_t>::max())},
        ReadCase{"SmallestSigned", "-9223372036854775808", kDefault,
                 Json(std::numeric_limits<std::int64_t>::min())},
        ReadCase{"String", R"("x")", kDefault, Json("x")},
        ReadCase{"True", "true", kDefault, Json(true)},
        ReadCase{"False", "false", kDefault, Json(false)},
        ReadCase{"Null", "null", kDefault, Json(nullptr)},
        ReadCase{"EmptyArray", "[]", kDefault, Json::array()},
        ReadCase{"EmptyObject", "{}", kDefault, Json::object()},
        ReadCase{"ScalarWithNoContainerAllowed", "7", DepthLimit(0), Json(7)},
        // Exactly at the depth limit.
        ReadCase{"SixteenArrays", NestedArrays(16), kDefault, NestedArraysValue(16)},
        ReadCase{"SixteenObjects", NestedObjects(16), kDefault, NestedObjectsValue(16)},
        // Exactly at the size limit: two quotes around 1,048,574 bytes.
        ReadCase{"Mebibyte", '"' + std::string(kMebibyte - 2, 'x') + '"', kDefault,
                 Json(std::string(kMebibyte - 2, 'x'))},
        ReadCase{"AtSmallLimit", "[12]", SizeLimit(4), Json::array({12})}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velra::gear
