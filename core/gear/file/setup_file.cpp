#include "core/gear/file/setup_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>

namespace velra::gear {

namespace {

// Keys in the order written, which is also the order they are checked in.
using Json = nlohmann::ordered_json;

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

constexpr std::string_view kKmhText = "km/h";
constexpr std::string_view kMphText = "mph";

// A refused value is quoted up to this many bytes: a problem names the
// value, it does not reproduce the file.
constexpr std::size_t kShownValueBytes = 40;

// The first problem found; reading stops there.
struct Refusal {
    std::string message;
};

// The value as JSON text, ASCII only so that the cut never splits a
// character.
std::string Shown(const Json& value) {
    std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    if (text.size() > kShownValueBytes) text = text.substr(0, kShownValueBytes) + "…";
    return text;
}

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
            Refuse(path + key, value, "知らない項目です");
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
        const auto& text = value.get_ref<const std::string&>();
        if (text == kKmhText) return SpeedUnit::Kmh;
        if (text == kMphText) return SpeedUnit::Mph;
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

SetupDocument ReadDocument(std::string_view bytes) {
    Json root;
    try {
        root = Json::parse(bytes);
    } catch (const Json::exception& e) {
        // parse_error knows where; a number too large for a double does not.
        const auto* parse = dynamic_cast<const Json::parse_error*>(&e);
        throw Refusal{parse ? "JSONとして読めません（" + std::to_string(parse->byte) + "バイト目）"
                            : std::string("JSONとして読めません")};
    }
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

Json SetupJson(const Setup& setup) {
    Json object;
    object[kChainringsKey] = setup.chainrings;
    object[kSprocketsKey] = setup.sprockets;
    object[kCircumferenceKey] = setup.circumferenceMm;
    object[kCrankKey] = setup.crankTenthMm;
    object[kCadenceKey] = setup.cadenceRpm;
    object[kSpeedKey] = setup.speedMilli;
    object[kUnitKey] = setup.unit == SpeedUnit::Kmh ? kKmhText : kMphText;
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
    Json root;
    root[kFormatKey] = kSetupFileFormat;
    root[kVersionKey] = kSetupFileVersion;
    root[kSetupAKey] = SetupJson(document.a);
    if (document.b) root[kSetupBKey] = SetupJson(*document.b);
    return root.dump(2) + '\n';
}

}  // namespace velra::gear
