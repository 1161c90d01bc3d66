#include "core/gear/file/setup_file.h"

#include "core/common/preview.h"
#include "core/gear/file/strict_json.h"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>

namespace velra::gear {

namespace {

// A file is read into nlohmann's plain value, whose objects hold their keys
// in byte order: so the first unknown key named is the first in that order,
// wherever it stands in the file. The keys are written in the order below,
// which is also the order the known ones are checked in.
using Json = nlohmann::json;
using WrittenJson = nlohmann::ordered_json;

constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kSetupAKey = "A";
constexpr std::string_view kSetupBKey = "B";
constexpr std::string_view kChainringsKey = "chainrings";
constexpr std::string_view kSprocketsKey = "sprockets";
constexpr std::string_view kCircumferenceKey = "circumferenceMm";
constexpr std::string_view kCrankKey = "crankTenthMm";
constexpr std::string_view kCadenceKey = "cadenceRpm";
constexpr std::string_view kSpeedKey = "speedMilli";
constexpr std::string_view kUnitKey = "unit";
constexpr std::string_view kHubKey = "hubRatioMilli";

constexpr std::array<std::string_view, 4> kDocumentKeys{kFormatKey, kVersionKey, kSetupAKey,
                                                        kSetupBKey};
constexpr std::array<std::string_view, 8> kSetupKeys{
    kChainringsKey, kSprocketsKey, kCircumferenceKey, kCrankKey,
    kCadenceKey,    kSpeedKey,     kUnitKey,          kHubKey};

// A refused value is quoted up to 40 characters and the "…" of a cut: a
// problem names the value, it does not reproduce the file.
constexpr std::size_t kShownValueCharacters = 41;

// The first problem found; reading stops there.
struct Refusal {
    std::string message;
};

// The value on one line and cut short, with what a message box would hide or
// reorder (line breaks, bidirectional overrides) escaped: a string between
// quotes as its characters are, anything else as compact JSON. The strict
// reader bounds the nesting, so dump() recurses only a few levels.
std::string Shown(const Json& value) {
    const std::string text = value.is_string()
                                 ? '"' + value.get_ref<const std::string&>() + '"'
                                 : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return Preview(text, kShownValueCharacters);
}

// A key of the file as a problem names it; a key may be a megabyte long.
std::string ShownKey(std::string_view key) { return Preview(key); }

// Bytes are counted from 1 in a problem, as an editor's status line does.
std::string AtByte(std::size_t offset) { return "（" + std::to_string(offset + 1) + "バイト目）"; }

[[noreturn]] void Refuse(const std::string& field, const Json& value, std::string_view reason) {
    throw Refusal{field + " = " + Shown(value) + ": " + std::string(reason)};
}

[[noreturn]] void RefuseMissing(const std::string& field) {
    throw Refusal{field + ": 項目がありません"};
}

const Json& Member(const Json& object, const std::string& path, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end()) RefuseMissing(path + std::string(key));
    return *it;
}

void RefuseUnknownKeys(const Json& object, const std::string& path,
                       std::span<const std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Refuse(path + ShownKey(key), value, "知らない項目です");
    }
}

// An integer of the file as an int; values beyond int are out of every
// range, so they are clamped for Validate to name the range.
int Integer(const Json& value, const std::string& field) {
    if (!value.is_number_integer()) Refuse(field, value, "整数ではありません");
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u > INT_MAX ? INT_MAX : static_cast<int>(u);
    }
    const auto i = value.get<std::int64_t>();
    return static_cast<int>(std::clamp<std::int64_t>(i, INT_MIN, INT_MAX));
}

std::vector<int> Integers(const Json& value, const std::string& field) {
    if (!value.is_array()) Refuse(field, value, "整数の配列ではありません");
    std::vector<int> out;
    for (std::size_t i = 0; i < value.size(); ++i)
        out.push_back(Integer(value[i], field + '[' + std::to_string(i) + ']'));
    return out;
}

SpeedUnit Unit(const Json& value, const std::string& field) {
    if (value.is_string()) {
        if (const auto unit = UnitNamed(value.get_ref<const std::string&>())) return *unit;
    }
    Refuse(field, value, "\"km/h\" か \"mph\" のどちらかにしてください");
}

// The value Validate's field names, e.g. "sprockets[2]", within a set-up.
const Json& ValueOfField(const Json& object, const std::string& field) {
    const auto bracket = field.find('[');
    const Json& member = object.at(field.substr(0, bracket));
    if (bracket == std::string::npos) return member;
    return member.at(std::stoul(field.substr(bracket + 1)));
}

Setup ReadSetup(const Json& object, const std::string& name) {
    const std::string path = name + '.';
    if (!object.is_object()) Refuse(name, object, "JSONのオブジェクトではありません");
    RefuseUnknownKeys(object, path, kSetupKeys);
    Setup setup;
    setup.chainrings = Integers(Member(object, path, kChainringsKey), path + "chainrings");
    setup.sprockets = Integers(Member(object, path, kSprocketsKey), path + "sprockets");
    setup.circumferenceMm =
        Integer(Member(object, path, kCircumferenceKey), path + std::string(kCircumferenceKey));
    setup.crankTenthMm = Integer(Member(object, path, kCrankKey), path + std::string(kCrankKey));
    setup.cadenceRpm = Integer(Member(object, path, kCadenceKey), path + std::string(kCadenceKey));
    setup.speedMilli = Integer(Member(object, path, kSpeedKey), path + std::string(kSpeedKey));
    setup.unit = Unit(Member(object, path, kUnitKey), path + std::string(kUnitKey));
    if (const auto hub = object.find(kHubKey); hub != object.end())
        setup.hubRatioMilli = Integers(*hub, path + std::string(kHubKey));
    if (const auto problem = Validate(setup))
        Refuse(path + problem->field, ValueOfField(object, problem->field), problem->message);
    return setup;
}

[[noreturn]] void RefuseJson(const JsonProblem& problem, const JsonLimits& limits) {
    switch (problem.kind) {
        case JsonProblemKind::TooLarge:
            throw Refusal{"ファイルが大きすぎます（" + std::to_string(limits.maxBytes) +
                          "バイトまで）"};
        case JsonProblemKind::NulByte:
            throw Refusal{"NULバイトがあります" + AtByte(problem.offset)};
        case JsonProblemKind::NotJson:
            throw Refusal{"JSONとして読めません" + AtByte(problem.offset)};
        case JsonProblemKind::TooDeep:
            throw Refusal{"入れ子が" + std::to_string(limits.maxDepth) + "段より深くなっています" +
                          AtByte(problem.offset)};
        case JsonProblemKind::DuplicateKey:
            throw Refusal{'"' + ShownKey(problem.key) + "\": 同じ項目が2つあります" +
                          AtByte(problem.offset)};
    }
    throw Refusal{"JSONとして読めません" + AtByte(problem.offset)};
}

SetupDocument ReadDocument(std::string_view bytes) {
    const JsonLimits limits{kSetupFileMaxBytes};
    StrictJsonResult read = ReadStrictJson(bytes, limits);
    if (const auto* problem = std::get_if<JsonProblem>(&read)) RefuseJson(*problem, limits);
    const Json& root = std::get<Json>(read);
    if (!root.is_object()) throw Refusal{"JSONのオブジェクトではありません"};
    RefuseUnknownKeys(root, "", kDocumentKeys);
    const Json& format = Member(root, "", kFormatKey);
    if (!format.is_string() || format.get_ref<const std::string&>() != kSetupFileFormat)
        Refuse(std::string(kFormatKey), format, "このプログラムの設定ファイルではありません");
    const Json& version = Member(root, "", kVersionKey);
    const int number = Integer(version, std::string(kVersionKey));
    if (number > kSetupFileVersion)
        Refuse(
            std::string(kVersionKey), version,
            "新しい版のファイルです（読めるのは版" + std::to_string(kSetupFileVersion) + "まで）");
    if (number < 1) Refuse(std::string(kVersionKey), version, "版の番号ではありません");
    SetupDocument document;
    document.a = ReadSetup(Member(root, "", kSetupAKey), std::string(kSetupAKey));
    if (const auto b = root.find(kSetupBKey); b != root.end())
        document.b = ReadSetup(*b, std::string(kSetupBKey));
    return document;
}

WrittenJson SetupJson(const Setup& setup) {
    WrittenJson object;
    object[kChainringsKey] = setup.chainrings;
    object[kSprocketsKey] = setup.sprockets;
    object[kCircumferenceKey] = setup.circumferenceMm;
    object[kCrankKey] = setup.crankTenthMm;
    object[kCadenceKey] = setup.cadenceRpm;
    object[kSpeedKey] = setup.speedMilli;
    object[kUnitKey] = UnitName(setup.unit);
    if (!setup.hubRatioMilli.empty()) object[kHubKey] = setup.hubRatioMilli;
    return object;
}

}  // namespace

SetupFileResult ReadSetupFile(std::string_view bytes) {
    try {
        return {ReadDocument(bytes), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    }
}

std::string WriteSetupFile(const SetupDocument& document) {
    WrittenJson root;
    root[kFormatKey] = kSetupFileFormat;
    root[kVersionKey] = kSetupFileVersion;
    root[kSetupAKey] = SetupJson(document.a);
    if (document.b) root[kSetupBKey] = SetupJson(*document.b);
    return root.dump(2) + '\n';
}

}  // namespace velra::gear
