#include "core/gear/file/setup_file.h"

#include "core/common/preview.h"
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/file/strict_json.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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
constexpr std::string_view kClimbKey = "climb";
constexpr std::string_view kChainringsKey = "chainrings";
constexpr std::string_view kSprocketsKey = "sprockets";
constexpr std::string_view kTyreKey = "tyre";
constexpr std::string_view kCircumferenceKey = "circumferenceMm";
constexpr std::string_view kCrankKey = "crankTenthMm";
constexpr std::string_view kCadenceKey = "cadenceRpm";
constexpr std::string_view kSpeedKey = "speedMilli";
constexpr std::string_view kUnitKey = "unit";
constexpr std::string_view kHubKey = "hubRatioMilli";
constexpr std::string_view kFitKey = "fit";
constexpr std::string_view kChainstayKey = "chainstayTenthMm";
constexpr std::string_view kDerailleurClassKey = "derailleurClass";
constexpr std::string_view kDerailleurSprocketKey = "derailleurLargestSprocket";
constexpr std::string_view kDerailleurCapacityKey = "derailleurCapacity";

constexpr std::array<std::string_view, 5> kDocumentKeys{kFormatKey, kVersionKey, kSetupAKey,
                                                        kSetupBKey, kClimbKey};
constexpr std::array<std::string_view, 10> kSetupKeys{
    kChainringsKey, kSprocketsKey, kTyreKey, kCircumferenceKey, kCrankKey,
    kCadenceKey,    kSpeedKey,     kUnitKey, kHubKey,           kFitKey};
constexpr std::array<std::string_view, 4> kFitKeys{kChainstayKey, kDerailleurClassKey,
                                                   kDerailleurSprocketKey, kDerailleurCapacityKey};
// The climbing inputs by the keys of their ranges, in the panel's order.
constexpr auto kClimbKeys = [] {
    std::array<std::string_view, kClimbFieldRanges.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kClimbFieldRanges[i].key;
    return keys;
}();
// The versions that brought the tyre size and the climbing inputs, and the
// fit inputs; a file of an earlier version that names them is refused as it
// always was.
constexpr int kTyreAndClimbVersion = 2;
constexpr int kFitVersion = 3;
// From this version on a derailleur class is kept by its key; version 3
// kept its place in the list as it then stood (FirstListClassKey).
constexpr int kDerailleurKeyVersion = 4;

// A refused value is quoted up to 40 characters and the "…" of a cut: a
// problem names the value, it does not reproduce the file.
constexpr std::size_t kShownValueCharacters = 41;

// The first problem found; reading stops there.
struct Refusal {
    SetupFileProblem problem;
};

using Kind = SetupFileProblem::Kind;

// The set-up's keys of its fields, in the order of SetupField.
constexpr std::array<std::string_view, 7> kFieldKeys{
    kChainringsKey, kSprocketsKey, kCircumferenceKey, kCrankKey, kCadenceKey, kSpeedKey, kHubKey};
static_assert(kFieldKeys.size() == static_cast<std::size_t>(SetupField::HubRatios) + 1);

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

[[noreturn]] void Refuse(Kind kind, const std::string& path, const Json& value) {
    throw Refusal{{.kind = kind, .path = path, .shownValue = Shown(value)}};
}

[[noreturn]] void RefuseMissing(const std::string& path) {
    throw Refusal{{.kind = Kind::MissingKey, .path = path}};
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
            Refuse(Kind::UnknownKey, path + ShownKey(key), value);
    }
}

// A JSON number too large for 64 bits is read as a floating-point number;
// one that is whole is still a whole number, out of every range, rather
// than not a whole number.
bool IsWholeBeyond64Bits(const Json& value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!value.is_number_float()) return false;
    const double number = value.get<double>();
    return std::isfinite(number) && std::trunc(number) == number && std::fabs(number) >= kTwoTo63;
}

// An integer of the file as an int; values beyond int are out of every
// range, so they are clamped for Validate to name the range.
int Integer(const Json& value, const std::string& field) {
    if (IsWholeBeyond64Bits(value)) return value.get<double>() > 0 ? INT_MAX : INT_MIN;
    if (!value.is_number_integer()) Refuse(Kind::NotAnInteger, field, value);
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u > INT_MAX ? INT_MAX : static_cast<int>(u);
    }
    const auto i = value.get<std::int64_t>();
    return static_cast<int>(std::clamp<std::int64_t>(i, INT_MIN, INT_MAX));
}

std::vector<int> Integers(const Json& value, const std::string& field) {
    if (!value.is_array()) Refuse(Kind::NotAnIntegerList, field, value);
    std::vector<int> out;
    for (std::size_t i = 0; i < value.size(); ++i)
        out.push_back(Integer(value[i], field + '[' + std::to_string(i) + ']'));
    return out;
}

// A key that a file of a version before `since` cannot have.
void RefuseNewerKey(const Json& object, const std::string& path, std::string_view key, int version,
                    int since) {
    if (version >= since) return;
    if (const auto it = object.find(key); it != object.end())
        Refuse(Kind::UnknownKey, path + std::string(key), *it);
}

SpeedUnit Unit(const Json& value, const std::string& field) {
    if (value.is_string()) {
        if (const auto unit = UnitNamed(value.get_ref<const std::string&>())) return *unit;
    }
    Refuse(Kind::UnknownUnit, field, value);
}

// The value that a problem of Validate is about, within a set-up.
const Json& ValueOf(const Json& object, const SetupProblem& problem) {
    const Json& member = object.at(kFieldKeys[static_cast<std::size_t>(problem.field)]);
    if (!problem.index) return member;
    return member.at(static_cast<std::size_t>(*problem.index));
}

TyreSize Tyre(const Json& value, const std::string& field) {
    const auto size = value.is_string() ? ParseIsoSize(value.get_ref<const std::string&>())
                                        : TyreSizeProblem{TyreSizeProblem::Kind::NotASize};
    if (const auto* problem = std::get_if<TyreSizeProblem>(&size))
        throw Refusal{{.kind = Kind::NotATyreSize,
                       .path = field,
                       .shownValue = Shown(value),
                       .tyre = *problem}};
    return std::get<TyreSize>(size);
}

// The key of a fit input in the file, by the field Validate names.
std::string_view FitKeyOf(FitField field) {
    switch (field) {
        case FitField::DerailleurClass:
            return kDerailleurClassKey;
        case FitField::LargestSprocketMax:
            return kDerailleurSprocketKey;
        case FitField::Capacity:
            return kDerailleurCapacityKey;
        default:
            return kChainstayKey;
    }
}

[[noreturn]] void RefuseRetired(const RetiredDerailleurClass& retired, const std::string& field,
                                const Json& value) {
    throw Refusal{{.kind = Kind::RetiredDerailleurClass,
                   .path = field,
                   .shownValue = Shown(value),
                   .retiredClass = std::string(retired.key)}};
}

// A derailleur class by its key, or, in a file of version 3, by its place in
// the list as it then stood.
CatalogueDerailleur ChosenClass(const Json& value, const std::string& field, int version) {
    if (version < kDerailleurKeyVersion) {
        const int place = Integer(value, field);
        const auto key = FirstListClassKey(place);
        if (!key)
            throw Refusal{{.kind = Kind::InvalidFit,
                           .path = field,
                           .shownValue = Shown(value),
                           .fit = FitProblem{.field = FitField::DerailleurClass,
                                             .index = 0,
                                             .valid = {0, kFirstListClassCount - 1}}}};
        if (const auto index = DerailleurClassIndex(*key)) return CatalogueDerailleur{*index};
        RefuseRetired(*RetiredClass(*key), field, value);
    }
    if (value.is_string()) {
        const std::string& key = value.get_ref<const std::string&>();
        if (const auto index = DerailleurClassIndex(key)) return CatalogueDerailleur{*index};
        if (const RetiredDerailleurClass* retired = RetiredClass(key))
            RefuseRetired(*retired, field, value);
    }
    Refuse(Kind::UnknownDerailleurClass, field, value);
}

FitInputs ReadFit(const Json& object, const std::string& name, int version) {
    const std::string path = name + '.';
    if (!object.is_object()) Refuse(Kind::NotAnObject, name, object);
    RefuseUnknownKeys(object, path, kFitKeys);
    const auto integer = [&](std::string_view key) {
        return Integer(Member(object, path, key), path + std::string(key));
    };
    FitInputs fit;
    fit.chainstayTenthMm = integer(kChainstayKey);
    const bool typed =
        object.contains(kDerailleurSprocketKey) || object.contains(kDerailleurCapacityKey);
    if (object.contains(kDerailleurClassKey)) {
        // A class and typed limits at once: one of them would be dropped.
        if (typed) {
            const std::string_view extra = object.contains(kDerailleurSprocketKey)
                                               ? kDerailleurSprocketKey
                                               : kDerailleurCapacityKey;
            Refuse(Kind::ClassAndTypedDerailleur, path + std::string(extra), object.at(extra));
        }
        fit.derailleur = ChosenClass(object.at(kDerailleurClassKey),
                                     path + std::string(kDerailleurClassKey), version);
    } else if (typed) {
        fit.derailleur =
            TypedDerailleur{integer(kDerailleurSprocketKey), integer(kDerailleurCapacityKey)};
    }
    if (const auto problem = Validate(fit)) {
        const std::string_view key = FitKeyOf(problem->field);
        throw Refusal{{.kind = Kind::InvalidFit,
                       .path = path + std::string(key),
                       .shownValue = Shown(object.at(key)),
                       .fit = problem}};
    }
    return fit;
}

struct SetupAndFit {
    Setup setup;
    std::optional<FitInputs> fit;
};

SetupAndFit ReadSetup(const Json& object, const std::string& name, int version) {
    const std::string path = name + '.';
    if (!object.is_object()) Refuse(Kind::NotAnObject, name, object);
    RefuseUnknownKeys(object, path, kSetupKeys);
    RefuseNewerKey(object, path, kTyreKey, version, kTyreAndClimbVersion);
    RefuseNewerKey(object, path, kFitKey, version, kFitVersion);
    Setup setup;
    setup.chainrings = Integers(Member(object, path, kChainringsKey), path + "chainrings");
    setup.sprockets = Integers(Member(object, path, kSprocketsKey), path + "sprockets");
    if (const auto tyre = object.find(kTyreKey); tyre != object.end())
        setup.tyre = Tyre(*tyre, path + std::string(kTyreKey));
    setup.circumferenceMm =
        Integer(Member(object, path, kCircumferenceKey), path + std::string(kCircumferenceKey));
    setup.crankTenthMm = Integer(Member(object, path, kCrankKey), path + std::string(kCrankKey));
    setup.cadenceRpm = Integer(Member(object, path, kCadenceKey), path + std::string(kCadenceKey));
    setup.speedMilli = Integer(Member(object, path, kSpeedKey), path + std::string(kSpeedKey));
    setup.unit = Unit(Member(object, path, kUnitKey), path + std::string(kUnitKey));
    if (const auto hub = object.find(kHubKey); hub != object.end())
        setup.hubRatioMilli = Integers(*hub, path + std::string(kHubKey));
    if (const auto problem = Validate(setup)) {
        throw Refusal{{.kind = Kind::InvalidSetup,
                       .path = path + FieldPath(*problem),
                       .shownValue = Shown(ValueOf(object, *problem)),
                       .setup = problem}};
    }
    // The set-up form offers the catalogue's hubs only; a hub of other
    // ratios could be neither shown nor kept, so the file is refused whole.
    if (!setup.hubRatioMilli.empty() && FindHub(setup.hubRatioMilli) == nullptr)
        Refuse(Kind::UnknownHub, path + std::string(kHubKey), object.at(kHubKey));
    std::optional<FitInputs> fit;
    if (const auto found = object.find(kFitKey); found != object.end())
        fit = ReadFit(*found, path + std::string(kFitKey), version);
    return {setup, fit};
}

double Number(const Json& value, const std::string& field) {
    if (!value.is_number()) Refuse(Kind::NotANumber, field, value);
    return value.get<double>();
}

// Whether `value` is a number of at most `decimals` decimals, as the field's
// text would be: rounded to them, as the decimal the field reads, it is the
// same double. (The double nearest 0.0045 is 45 / 10000 rounded, and so equal
// to it.)
bool HasAtMostDecimals(double value, int decimals) {
    return RoundedDecimal(value, decimals).value() == value;
}

// Every input first, so that one out of range is named with its range
// rather than for its decimals. An input takes the decimals its SI value
// may have, more than its metric field where one typed in an imperial unit
// needs them (KeptDecimals).
ClimbInputs ReadClimb(const Json& object) {
    const std::string name(kClimbKey);
    const std::string path = name + '.';
    if (!object.is_object()) Refuse(Kind::NotAnObject, name, object);
    RefuseUnknownKeys(object, path, kClimbKeys);
    ClimbInputs inputs;
    for (const ClimbFieldRange& range : kClimbFieldRanges)
        inputs.*range.member =
            Number(Member(object, path, range.key), path + std::string(range.key));
    if (const auto problem = Validate(inputs)) {
        const std::string_view key = RangeOf(problem->field).key;
        throw Refusal{{.kind = Kind::InvalidClimb,
                       .path = path + std::string(key),
                       .shownValue = Shown(object.at(key)),
                       .climb = problem}};
    }
    for (const ClimbFieldRange& range : kClimbFieldRanges) {
        const int decimals = KeptDecimals(range.field);
        if (!HasAtMostDecimals(inputs.*range.member, decimals))
            throw Refusal{{.kind = Kind::TooPrecise,
                           .path = path + std::string(range.key),
                           .shownValue = Shown(object.at(range.key)),
                           .limit = static_cast<std::size_t>(decimals)}};
    }
    return inputs;
}

[[noreturn]] void RefuseJson(const JsonProblem& problem, const JsonLimits& limits) {
    // Bytes are counted from 1 in a problem, as an editor's status line does.
    SetupFileProblem refused{.kind = Kind::NotJson, .byte = problem.offset + 1};
    switch (problem.kind) {
        case JsonProblemKind::TooLarge:
            refused = {.kind = Kind::TooLarge, .limit = limits.maxBytes};
            break;
        case JsonProblemKind::NulByte:
            refused.kind = Kind::NulByte;
            break;
        case JsonProblemKind::NotJson:
            break;
        case JsonProblemKind::TooDeep:
            refused.kind = Kind::TooDeep;
            refused.limit = limits.maxDepth;
            break;
        case JsonProblemKind::DuplicateKey:
            refused.kind = Kind::DuplicateKey;
            refused.path = ShownKey(problem.key);
            break;
    }
    throw Refusal{refused};
}

SetupDocument ReadDocument(std::string_view bytes) {
    const JsonLimits limits{kSetupFileMaxBytes};
    StrictJsonResult read = ReadStrictJson(bytes, limits);
    if (const auto* problem = std::get_if<JsonProblem>(&read)) RefuseJson(*problem, limits);
    const Json& root = std::get<Json>(read);
    if (!root.is_object()) throw Refusal{{.kind = Kind::NotAnObject}};
    RefuseUnknownKeys(root, "", kDocumentKeys);
    const Json& format = Member(root, "", kFormatKey);
    if (!format.is_string() || format.get_ref<const std::string&>() != kSetupFileFormat)
        Refuse(Kind::OtherFormat, std::string(kFormatKey), format);
    const Json& version = Member(root, "", kVersionKey);
    if (IsWholeBeyond64Bits(version))
        Refuse(Kind::VersionOutOfRange, std::string(kVersionKey), version);
    const int number = Integer(version, std::string(kVersionKey));
    if (number > kSetupFileVersion) Refuse(Kind::NewerVersion, std::string(kVersionKey), version);
    if (number < 1) Refuse(Kind::NotAVersion, std::string(kVersionKey), version);
    RefuseNewerKey(root, "", kClimbKey, number, kTyreAndClimbVersion);
    SetupDocument document;
    auto a = ReadSetup(Member(root, "", kSetupAKey), std::string(kSetupAKey), number);
    document.a = a.setup;
    document.fitA = a.fit;
    if (const auto found = root.find(kSetupBKey); found != root.end()) {
        auto b = ReadSetup(*found, std::string(kSetupBKey), number);
        document.b = b.setup;
        document.fitB = b.fit;
    }
    if (const auto climb = root.find(kClimbKey); climb != root.end())
        document.climb = ReadClimb(*climb);
    else
        document.climb.reset();
    return document;
}

WrittenJson FitJson(const FitInputs& fit) {
    WrittenJson object;
    object[kChainstayKey] = fit.chainstayTenthMm;
    if (const auto* chosen = std::get_if<CatalogueDerailleur>(&fit.derailleur))
        object[kDerailleurClassKey] =
            DerailleurClasses()[static_cast<std::size_t>(chosen->index)].key;
    if (const auto* typed = std::get_if<TypedDerailleur>(&fit.derailleur)) {
        object[kDerailleurSprocketKey] = typed->largestSprocketMax;
        object[kDerailleurCapacityKey] = typed->capacity;
    }
    return object;
}

}  // namespace

SetupFileResult ReadSetupFile(std::string_view bytes) {
    try {
        return {ReadDocument(bytes), std::nullopt};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.problem};
    }
}

nlohmann::ordered_json SetupJson(const Setup& setup, const std::optional<FitInputs>& fit) {
    WrittenJson object;
    object[kChainringsKey] = setup.chainrings;
    object[kSprocketsKey] = setup.sprockets;
    if (setup.tyre) object[kTyreKey] = IsoSize(TyreOfSize(setup.tyre->widthMm, setup.tyre->bsdMm));
    object[kCircumferenceKey] = setup.circumferenceMm;
    object[kCrankKey] = setup.crankTenthMm;
    object[kCadenceKey] = setup.cadenceRpm;
    object[kSpeedKey] = setup.speedMilli;
    object[kUnitKey] = UnitName(setup.unit);
    if (!setup.hubRatioMilli.empty()) object[kHubKey] = setup.hubRatioMilli;
    if (fit) object[kFitKey] = FitJson(*fit);
    return object;
}

nlohmann::ordered_json ClimbJson(const ClimbInputs& inputs) {
    WrittenJson object;
    for (const ClimbFieldRange& range : kClimbFieldRanges) object[range.key] = inputs.*range.member;
    return object;
}

std::string FieldPath(const SetupProblem& problem) {
    std::string path(kFieldKeys[static_cast<std::size_t>(problem.field)]);
    if (problem.index) path += '[' + std::to_string(*problem.index) + ']';
    return path;
}

std::string WriteSetupFile(const SetupDocument& document) {
    WrittenJson root;
    root[kFormatKey] = kSetupFileFormat;
    root[kVersionKey] = kSetupFileVersion;
    root[kSetupAKey] = SetupJson(document.a, document.fitA);
    if (document.b) root[kSetupBKey] = SetupJson(*document.b, document.fitB);
    if (document.climb) root[kClimbKey] = ClimbJson(*document.climb);
    return root.dump(2) + '\n';
}

}  // namespace velra::gear
