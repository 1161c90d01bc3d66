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

// The first problem found: reading stops there and hands it up as a value,
// so that the reader needs no exceptions (the web page's build has none).
using Refusal = std::optional<SetupFileProblem>;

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

SetupFileProblem Refused(Kind kind, const std::string& path, const Json& value) {
    return {.kind = kind, .path = path, .shownValue = Shown(value)};
}

// The member `key`, or the refusal naming it missing.
Refusal Member(const Json& object, const std::string& path, std::string_view key,
               const Json*& member) {
    const auto it = object.find(key);
    if (it == object.end())
        return SetupFileProblem{.kind = Kind::MissingKey, .path = path + std::string(key)};
    member = &*it;
    return std::nullopt;
}

// A member the reading has already found. nlohmann's at() would throw, and
// abort in a build without exceptions, were it ever missing; a null value
// instead keeps every input from reaching an abort.
const Json& At(const Json& object, std::string_view key) {
    static const Json none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

Refusal RefuseUnknownKeys(const Json& object, const std::string& path,
                          std::span<const std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            return Refused(Kind::UnknownKey, path + ShownKey(key), value);
    }
    return std::nullopt;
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
Refusal Integer(const Json& value, const std::string& field, int& out) {
    if (IsWholeBeyond64Bits(value)) {
        out = value.get<double>() > 0 ? INT_MAX : INT_MIN;
    } else if (!value.is_number_integer()) {
        return Refused(Kind::NotAnInteger, field, value);
    } else if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        out = u > INT_MAX ? INT_MAX : static_cast<int>(u);
    } else {
        const auto i = value.get<std::int64_t>();
        out = static_cast<int>(std::clamp<std::int64_t>(i, INT_MIN, INT_MAX));
    }
    return std::nullopt;
}

Refusal Integers(const Json& value, const std::string& field, std::vector<int>& out) {
    if (!value.is_array()) return Refused(Kind::NotAnIntegerList, field, value);
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (const Refusal refused =
                Integer(value[i], field + '[' + std::to_string(i) + ']', out.emplace_back()))
            return refused;
    }
    return std::nullopt;
}

// The member `key` as an integer, or why not.
Refusal IntegerMember(const Json& object, const std::string& path, std::string_view key, int& out) {
    const Json* member = nullptr;
    if (Refusal refused = Member(object, path, key, member)) return refused;
    return Integer(*member, path + std::string(key), out);
}

// A key that a file of a version before `since` cannot have.
Refusal RefuseNewerKey(const Json& object, const std::string& path, std::string_view key,
                       int version, int since) {
    if (version >= since) return std::nullopt;
    if (const auto it = object.find(key); it != object.end())
        return Refused(Kind::UnknownKey, path + std::string(key), *it);
    return std::nullopt;
}

Refusal Unit(const Json& value, const std::string& field, SpeedUnit& out) {
    if (value.is_string()) {
        if (const auto unit = UnitNamed(value.get_ref<const std::string&>())) {
            out = *unit;
            return std::nullopt;
        }
    }
    return Refused(Kind::UnknownUnit, field, value);
}

// The value that a problem of Validate is about, within a set-up.
const Json& ValueOf(const Json& object, const SetupProblem& problem) {
    const Json& member = At(object, kFieldKeys[static_cast<std::size_t>(problem.field)]);
    if (!problem.index) return member;
    const auto index = static_cast<std::size_t>(*problem.index);
    return member.is_array() && index < member.size() ? member[index] : member;
}

Refusal Tyre(const Json& value, const std::string& field, std::optional<TyreSize>& out) {
    const auto size = value.is_string() ? ParseIsoSize(value.get_ref<const std::string&>())
                                        : TyreSizeProblem{TyreSizeProblem::Kind::NotASize};
    if (const auto* problem = std::get_if<TyreSizeProblem>(&size))
        return SetupFileProblem{.kind = Kind::NotATyreSize,
                                .path = field,
                                .shownValue = Shown(value),
                                .tyre = *problem};
    out = std::get<TyreSize>(size);
    return std::nullopt;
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

SetupFileProblem RefusedRetired(const RetiredDerailleurClass& retired, const std::string& field,
                                const Json& value) {
    return {.kind = Kind::RetiredDerailleurClass,
            .path = field,
            .shownValue = Shown(value),
            .retiredClass = std::string(retired.key)};
}

// A derailleur class by its key, or, in a file of version 3, by its place in
// the list as it then stood.
Refusal ChosenClass(const Json& value, const std::string& field, int version,
                    CatalogueDerailleur& out) {
    if (version < kDerailleurKeyVersion) {
        int place = 0;
        if (Refusal refused = Integer(value, field, place)) return refused;
        const auto key = FirstListClassKey(place);
        if (!key)
            return SetupFileProblem{.kind = Kind::InvalidFit,
                                    .path = field,
                                    .shownValue = Shown(value),
                                    .fit = FitProblem{.field = FitField::DerailleurClass,
                                                      .index = 0,
                                                      .valid = {0, kFirstListClassCount - 1}}};
        const auto index = DerailleurClassIndex(*key);
        if (!index) return RefusedRetired(*RetiredClass(*key), field, value);
        out = CatalogueDerailleur{*index};
        return std::nullopt;
    }
    if (value.is_string()) {
        const std::string& key = value.get_ref<const std::string&>();
        if (const auto index = DerailleurClassIndex(key)) {
            out = CatalogueDerailleur{*index};
            return std::nullopt;
        }
        if (const RetiredDerailleurClass* retired = RetiredClass(key))
            return RefusedRetired(*retired, field, value);
    }
    return Refused(Kind::UnknownDerailleurClass, field, value);
}

Refusal ReadFit(const Json& object, const std::string& name, int version, FitInputs& fit) {
    const std::string path = name + '.';
    if (!object.is_object()) return Refused(Kind::NotAnObject, name, object);
    if (Refusal refused = RefuseUnknownKeys(object, path, kFitKeys)) return refused;
    if (Refusal refused = IntegerMember(object, path, kChainstayKey, fit.chainstayTenthMm))
        return refused;
    const bool typed =
        object.contains(kDerailleurSprocketKey) || object.contains(kDerailleurCapacityKey);
    if (object.contains(kDerailleurClassKey)) {
        // A class and typed limits at once: one of them would be dropped.
        if (typed) {
            const std::string_view extra = object.contains(kDerailleurSprocketKey)
                                               ? kDerailleurSprocketKey
                                               : kDerailleurCapacityKey;
            return Refused(Kind::ClassAndTypedDerailleur, path + std::string(extra),
                           At(object, extra));
        }
        CatalogueDerailleur chosen;
        if (Refusal refused = ChosenClass(At(object, kDerailleurClassKey),
                                          path + std::string(kDerailleurClassKey), version, chosen))
            return refused;
        fit.derailleur = chosen;
    } else if (typed) {
        TypedDerailleur derailleur;
        if (Refusal refused =
                IntegerMember(object, path, kDerailleurSprocketKey, derailleur.largestSprocketMax))
            return refused;
        if (Refusal refused =
                IntegerMember(object, path, kDerailleurCapacityKey, derailleur.capacity))
            return refused;
        fit.derailleur = derailleur;
    }
    if (const auto problem = Validate(fit)) {
        const std::string_view key = FitKeyOf(problem->field);
        return SetupFileProblem{.kind = Kind::InvalidFit,
                                .path = path + std::string(key),
                                .shownValue = Shown(At(object, key)),
                                .fit = problem};
    }
    return std::nullopt;
}

struct SetupAndFit {
    Setup setup;
    std::optional<FitInputs> fit;
};

// The set-up's fields in the order they are checked, the first refusal
// ending the reading.
Refusal ReadSetupFields(const Json& object, const std::string& path, Setup& setup) {
    const Json* member = nullptr;
    if (Refusal refused = Member(object, path, kChainringsKey, member)) return refused;
    if (Refusal refused = Integers(*member, path + "chainrings", setup.chainrings)) return refused;
    if (Refusal refused = Member(object, path, kSprocketsKey, member)) return refused;
    if (Refusal refused = Integers(*member, path + "sprockets", setup.sprockets)) return refused;
    if (const auto tyre = object.find(kTyreKey); tyre != object.end()) {
        if (Refusal refused = Tyre(*tyre, path + std::string(kTyreKey), setup.tyre)) return refused;
    }
    if (Refusal refused = IntegerMember(object, path, kCircumferenceKey, setup.circumferenceMm))
        return refused;
    if (Refusal refused = IntegerMember(object, path, kCrankKey, setup.crankTenthMm))
        return refused;
    if (Refusal refused = IntegerMember(object, path, kCadenceKey, setup.cadenceRpm))
        return refused;
    if (Refusal refused = IntegerMember(object, path, kSpeedKey, setup.speedMilli)) return refused;
    if (Refusal refused = Member(object, path, kUnitKey, member)) return refused;
    if (Refusal refused = Unit(*member, path + std::string(kUnitKey), setup.unit)) return refused;
    if (const auto hub = object.find(kHubKey); hub != object.end())
        return Integers(*hub, path + std::string(kHubKey), setup.hubRatioMilli);
    return std::nullopt;
}

Refusal ReadSetup(const Json& object, const std::string& name, int version, SetupAndFit& read) {
    const std::string path = name + '.';
    if (!object.is_object()) return Refused(Kind::NotAnObject, name, object);
    if (Refusal refused = RefuseUnknownKeys(object, path, kSetupKeys)) return refused;
    if (Refusal refused = RefuseNewerKey(object, path, kTyreKey, version, kTyreAndClimbVersion))
        return refused;
    if (Refusal refused = RefuseNewerKey(object, path, kFitKey, version, kFitVersion))
        return refused;
    Setup& setup = read.setup;
    if (Refusal refused = ReadSetupFields(object, path, setup)) return refused;
    if (const auto problem = Validate(setup)) {
        return SetupFileProblem{.kind = Kind::InvalidSetup,
                                .path = path + FieldPath(*problem),
                                .shownValue = Shown(ValueOf(object, *problem)),
                                .setup = problem};
    }
    // The set-up form offers the catalogue's hubs only; a hub of other
    // ratios could be neither shown nor kept, so the file is refused whole.
    if (!setup.hubRatioMilli.empty() && FindHub(setup.hubRatioMilli) == nullptr)
        return Refused(Kind::UnknownHub, path + std::string(kHubKey), At(object, kHubKey));
    if (const auto found = object.find(kFitKey); found != object.end())
        return ReadFit(*found, path + std::string(kFitKey), version, read.fit.emplace());
    return std::nullopt;
}

Refusal Number(const Json& value, const std::string& field, double& out) {
    if (!value.is_number()) return Refused(Kind::NotANumber, field, value);
    out = value.get<double>();
    return std::nullopt;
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
Refusal ReadClimb(const Json& object, ClimbInputs& inputs) {
    const std::string name(kClimbKey);
    const std::string path = name + '.';
    if (!object.is_object()) return Refused(Kind::NotAnObject, name, object);
    if (Refusal refused = RefuseUnknownKeys(object, path, kClimbKeys)) return refused;
    for (const ClimbFieldRange& range : kClimbFieldRanges) {
        const Json* member = nullptr;
        if (Refusal refused = Member(object, path, range.key, member)) return refused;
        if (Refusal refused = Number(*member, path + std::string(range.key), inputs.*range.member))
            return refused;
    }
    if (const auto problem = Validate(inputs)) {
        const std::string_view key = RangeOf(problem->field).key;
        return SetupFileProblem{.kind = Kind::InvalidClimb,
                                .path = path + std::string(key),
                                .shownValue = Shown(At(object, key)),
                                .climb = problem};
    }
    for (const ClimbFieldRange& range : kClimbFieldRanges) {
        const int decimals = KeptDecimals(range.field);
        if (!HasAtMostDecimals(inputs.*range.member, decimals))
            return SetupFileProblem{.kind = Kind::TooPrecise,
                                    .path = path + std::string(range.key),
                                    .shownValue = Shown(At(object, range.key)),
                                    .limit = static_cast<std::size_t>(decimals)};
    }
    return std::nullopt;
}

SetupFileProblem RefusedJson(const JsonProblem& problem, const JsonLimits& limits) {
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
    return refused;
}

Refusal ReadDocument(std::string_view bytes, SetupDocument& document) {
    const JsonLimits limits{kSetupFileMaxBytes};
    StrictJsonResult read = ReadStrictJson(bytes, limits);
    if (const auto* problem = std::get_if<JsonProblem>(&read)) return RefusedJson(*problem, limits);
    const Json& root = std::get<Json>(read);
    if (!root.is_object()) return SetupFileProblem{.kind = Kind::NotAnObject};
    if (Refusal refused = RefuseUnknownKeys(root, "", kDocumentKeys)) return refused;
    const Json* format = nullptr;
    if (Refusal refused = Member(root, "", kFormatKey, format)) return refused;
    if (!format->is_string() || format->get_ref<const std::string&>() != kSetupFileFormat)
        return Refused(Kind::OtherFormat, std::string(kFormatKey), *format);
    const Json* version = nullptr;
    if (Refusal refused = Member(root, "", kVersionKey, version)) return refused;
    if (IsWholeBeyond64Bits(*version))
        return Refused(Kind::VersionOutOfRange, std::string(kVersionKey), *version);
    int number = 0;
    if (Refusal refused = Integer(*version, std::string(kVersionKey), number)) return refused;
    if (number > kSetupFileVersion)
        return Refused(Kind::NewerVersion, std::string(kVersionKey), *version);
    if (number < 1) return Refused(Kind::NotAVersion, std::string(kVersionKey), *version);
    if (Refusal refused = RefuseNewerKey(root, "", kClimbKey, number, kTyreAndClimbVersion))
        return refused;
    const Json* setupA = nullptr;
    if (Refusal refused = Member(root, "", kSetupAKey, setupA)) return refused;
    SetupAndFit a;
    if (Refusal refused = ReadSetup(*setupA, std::string(kSetupAKey), number, a)) return refused;
    document.a = a.setup;
    document.fitA = a.fit;
    if (const auto found = root.find(kSetupBKey); found != root.end()) {
        SetupAndFit b;
        if (Refusal refused = ReadSetup(*found, std::string(kSetupBKey), number, b)) return refused;
        document.b = b.setup;
        document.fitB = b.fit;
    }
    if (const auto climb = root.find(kClimbKey); climb != root.end())
        return ReadClimb(*climb, document.climb.emplace());
    document.climb.reset();
    return std::nullopt;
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
    SetupDocument document;
    if (Refusal refused = ReadDocument(bytes, document)) return {std::nullopt, std::move(refused)};
    return {std::move(document), std::nullopt};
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
