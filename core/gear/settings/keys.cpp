#include "core/gear/settings/keys.h"

#include "core/common/decimal.h"
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/find/inputs.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup_text.h"
#include "core/gear/teeth_list.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

namespace velra::gear {

namespace {

using Kind = ReplacedSetting::Kind;
using Problem = std::optional<Kind>;

// The set-up form's keys are read and written only while it is kept.
Setup& SetupOf(KeptSettings& settings) { return settings.setupA->setup; }
const Setup& SetupOf(const KeptSettings& settings) { return settings.setupA->setup; }

// What the core's number parser finds wrong with a kept text. A number
// too large to read is out of every range, as a field takes it.
Kind KindOf(NumberProblem problem) {
    switch (problem) {
        case NumberProblem::Empty:
        case NumberProblem::NotANumber:
            return Kind::NotAValue;
        case NumberProblem::TooManyDecimals:
            return Kind::OffStep;
        case NumberProblem::TooLarge:
            return Kind::OutOfRange;
    }
    return Kind::NotAValue;
}

// Every number is read by the core's parser with the point, the one mark
// the settings write, so that a text means the same under every locale.
Problem ReadWhole(std::string_view text, IntRange range, int& value) {
    const ParsedDecimal read = ParseDecimal(text, kKeptSeparator, 0);
    if (read.problem) return KindOf(*read.problem);
    if (read.value.scaled < range.min || read.value.scaled > range.max) return Kind::OutOfRange;
    value = static_cast<int>(read.value.scaled);
    return std::nullopt;
}

Problem ReadCrank(std::string_view text, int& tenthMm) {
    int read = 0;
    if (const auto problem = ReadWhole(text, kCrankTenthMm, read)) return problem;
    if (!OnCrankStep(read)) return Kind::OffStep;
    tenthMm = read;
    return std::nullopt;
}

Problem ReadTeeth(std::string_view text, int maxCount, IntRange teeth, std::vector<int>& value) {
    auto read = ParseTeethList(text, maxCount, teeth);
    if (!read) return Kind::NotAValue;
    value = std::move(*read);
    return std::nullopt;
}

// A number of the set-up form in its field's unit, "2096" or "27.5", read
// as the field reads what a rider types.
Problem ReadSetupNumber(SetupField field, std::string_view text, Setup& setup, int& value) {
    const SetupFieldValue read = ReadSetupField(field, text, kKeptSeparator, setup.unit);
    if (read.problem) {
        if (read.problem->kind == SetupProblem::Kind::Unreadable)
            return KindOf(read.problem->reading);
        return Kind::OutOfRange;
    }
    value = read.value;
    return std::nullopt;
}
std::string SetupNumberText(SetupField field, int value) {
    return SetupValueText(field, value, kKeptSeparator);
}

// A climbing input in SI, "-20", "6.5", "74.84", "0.004". It is kept to the
// decimals that a value typed in either unit system has (165 lb are kept as
// 74.84 kg), so that the field shows again what the rider typed rather than
// the value rounded to the kilogram field's decimals.
Problem ReadClimbInput(ClimbField field, std::string_view text, double& value) {
    const ParsedDecimal read = ParseDecimal(text, kKeptSeparator, KeptDecimals(field));
    if (read.problem) return KindOf(*read.problem);
    const ClimbFieldRange& range = RangeOf(field);
    const double kept = read.value.value();
    if (kept < range.min || kept > range.max) return Kind::OutOfRange;
    value = kept;
    return std::nullopt;
}
std::string ClimbInputText(ClimbField field, double value) {
    return DecimalText(WithoutTrailingZeros(RoundedDecimal(value, KeptDecimals(field))),
                       kKeptSeparator);
}

// The tyre the circumference comes from by its ISO size, "37-622"; the
// empty text for a circumference the rider typed.
Problem ReadTyre(std::string_view text, std::optional<TyreSize>& tyre) {
    if (text.empty()) {
        tyre.reset();
        return std::nullopt;
    }
    const auto read = ParseIsoSize(text);
    if (const auto* problem = std::get_if<TyreSizeProblem>(&read))
        return problem->kind == TyreSizeProblem::Kind::NotASize ? Kind::NotAValue
                                                                : Kind::OutOfRange;
    tyre = std::get<TyreSize>(read);
    return std::nullopt;
}
std::string TyreText(const std::optional<TyreSize>& tyre) {
    return tyre ? IsoSize(TyreOfSize(tyre->widthMm, tyre->bsdMm)) : std::string();
}

Problem ReadFlag(std::string_view text, bool& value) {
    if (text != "true" && text != "false") return Kind::NotAValue;
    value = text == "true";
    return std::nullopt;
}
std::string FlagText(bool value) { return value ? "true" : "false"; }

// A typed fit input or a derailleur class's place, read by the fit panel's
// own reader with the point.
Problem ReadFitNumber(FitField field, std::string_view text, int& value) {
    const FitFieldValue read = ReadFitField(field, text, kKeptSeparator);
    if (read.problem)
        return read.problem->reading ? KindOf(*read.problem->reading) : Kind::OutOfRange;
    value = read.value;
    return std::nullopt;
}

// A derailleur class is kept by its key, so that it still names the same
// derailleur after the list has grown or been corrected. The first builds
// with the fit panel kept its place in the list as it then stood instead,
// which is still read. A class the list no longer has, by its key or its
// place, is no class of the key's kind now.
Problem ReadClassKey(std::string_view text, int& index) {
    std::string_view key = text;
    if (!DerailleurClassIndex(text) && !RetiredClass(text)) {
        int place = 0;
        if (const auto problem = ReadWhole(text, {0, kFirstListClassCount - 1}, place))
            return problem;
        key = *FirstListClassKey(place);
    }
    const auto found = DerailleurClassIndex(key);
    if (!found) return Kind::NotAValue;
    index = *found;
    return std::nullopt;
}
std::string ClassKeyText(int index) {
    return std::string(DerailleurClasses()[static_cast<std::size_t>(index)].key);
}

// The derailleur is kept in three keys, of which those that do not apply to
// the choice are empty: a class by its key, or the two typed limits. None
// of them kept is no derailleur.
Problem ReadDerailleurClass(std::string_view text, DerailleurChoice& choice) {
    if (text.empty()) return std::nullopt;
    int index = 0;
    if (const auto problem = ReadClassKey(text, index)) return problem;
    choice = CatalogueDerailleur{index};
    return std::nullopt;
}
std::string DerailleurClassText(const DerailleurChoice& choice) {
    const auto* chosen = std::get_if<CatalogueDerailleur>(&choice);
    return chosen ? ClassKeyText(chosen->index) : std::string();
}

// One typed limit; the other keeps its default when it is not kept or not
// valid. Beside a class the limit says another derailleur, and the class,
// read first, stays.
Problem ReadTypedLimit(FitField field, int TypedDerailleur::*limit, std::string_view text,
                       DerailleurChoice& choice) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    if (const auto problem = ReadFitNumber(field, text, value)) return problem;
    if (std::holds_alternative<CatalogueDerailleur>(choice)) return Kind::Conflict;
    if (!std::holds_alternative<TypedDerailleur>(choice)) choice = TypedDerailleur{};
    std::get<TypedDerailleur>(choice).*limit = value;
    return std::nullopt;
}
std::string TypedLimitText(FitField field, int TypedDerailleur::*limit,
                           const DerailleurChoice& choice) {
    const auto* typed = std::get_if<TypedDerailleur>(&choice);
    return typed ? FitValueText(field, typed->*limit, kKeptSeparator) : std::string();
}

// An enumeration kept by its value, which is the entry's place in its list.
template <class Enum>
Problem ReadEnum(std::string_view text, int count, Enum& value) {
    int read = 0;
    if (const auto problem = ReadWhole(text, {0, count - 1}, read)) return problem;
    value = static_cast<Enum>(read);
    return std::nullopt;
}
template <class Enum>
std::string EnumText(Enum value) {
    return std::to_string(static_cast<int>(value));
}

// An entry as the settings have always named it: its label, three spaces and
// its sequence, a range with "～" and a hub's ratios with a point. The lists
// show shorter texts now; the settings keep these, so that what a rider
// chose before is still found.
constexpr std::string_view kKeptEntryGap = "   ";
std::string KeptText(const Crankset& c) {
    return Label(c) + std::string(kKeptEntryGap) + SequenceText(c);
}
std::string KeptText(const Cassette& c) {
    return Label(c) + std::string(kKeptEntryGap) + SequenceText(c);
}
std::string KeptText(const Hub& h) {
    return Label(h, kKeptSeparator) + std::string(kKeptEntryGap) + SequenceText(h, kKeptSeparator);
}

// The texts of a catalogue's entries, in its order: made once, as the
// catalogues are constant.
template <auto Catalogue>
const std::vector<std::string>& EntryTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (const auto& entry : Catalogue()) made.push_back(KeptText(entry));
        return made;
    }();
    return texts;
}

// A catalogue entry by the text its list shows; the empty text for none.
template <auto Catalogue>
Problem ReadEntry(std::string_view text, std::optional<std::size_t>& value) {
    if (text.empty()) {
        value.reset();
        return std::nullopt;
    }
    const auto& texts = EntryTexts<Catalogue>();
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found == texts.end()) return Kind::NotAValue;
    value = static_cast<std::size_t>(found - texts.begin());
    return std::nullopt;
}
template <auto Catalogue>
std::string EntryTextOf(std::optional<std::size_t> entry) {
    const auto& texts = EntryTexts<Catalogue>();
    return entry && *entry < texts.size() ? texts[*entry] : std::string();
}

Problem ReadHub(std::string_view text, std::vector<int>& ratioMilli) {
    std::optional<std::size_t> hub;
    if (const auto problem = ReadEntry<Hubs>(text, hub)) return problem;
    ratioMilli = hub ? Hubs()[*hub].Ratios() : std::vector<int>{};
    return std::nullopt;
}
std::string HubText(const std::vector<int>& ratioMilli) {
    const Hub* hub = FindHub(ratioMilli);
    return hub ? KeptText(*hub) : std::string();
}

// Each entry an absolute path, once; entries that are not are dropped, and
// those past the count. While some are kept, the list was not reset to its
// default, and is not reported as if it were.
Problem ReadRecentFiles(std::string_view text, std::vector<std::string>& files) {
    files.clear();
    if (text.empty()) return std::nullopt;
    bool dropped = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(kListSeparator, start), text.size());
        const std::string_view path = text.substr(start, end - start);
        start = end + 1;
        if (path.empty() || path.front() != '/' || path.size() > kMaxPathBytes ||
            std::find(files.begin(), files.end(), path) != files.end() ||
            files.size() == static_cast<std::size_t>(kRecentFileCount)) {
            dropped = true;
        } else {
            files.emplace_back(path);
        }
    }
    if (!dropped) return std::nullopt;
    return files.empty() ? Kind::NotAValue : Kind::EntriesDropped;
}
std::string RecentFilesText(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& path : files) {
        if (!text.empty()) text += kListSeparator;
        text += path;
    }
    return text;
}

template <std::size_t I>
constexpr SettingKey ClimbKey() {
    return {"climb", kClimbFieldRanges[I].key, SettingsPart::Climb,
            [](std::string_view text, KeptSettings& s) {
                const ClimbFieldRange& range = kClimbFieldRanges[I];
                return ReadClimbInput(range.field, text, s.climb.*range.member);
            },
            [](const KeptSettings& s) {
                const ClimbFieldRange& range = kClimbFieldRanges[I];
                return ClimbInputText(range.field, s.climb.*range.member);
            }};
}

template <std::size_t... I>
constexpr std::array<SettingKey, sizeof...(I)> ClimbKeys(std::index_sequence<I...>) {
    return {ClimbKey<I>()...};
}

constexpr SettingKey kSetupKeys[] = {
    {"setup", "chainrings", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadTeeth(text, kMaxChainrings, kChainringTeeth, SetupOf(s).chainrings);
     },
     [](const KeptSettings& s) { return TeethText(SetupOf(s).chainrings); }},
    {"setup", "sprockets", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadTeeth(text, kMaxSprockets, kSprocketTeeth, SetupOf(s).sprockets);
     },
     [](const KeptSettings& s) { return TeethText(SetupOf(s).sprockets); }},
    {"setup", "circumference", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadSetupNumber(SetupField::Circumference, text, SetupOf(s),
                                SetupOf(s).circumferenceMm);
     },
     [](const KeptSettings& s) {
         return SetupNumberText(SetupField::Circumference, SetupOf(s).circumferenceMm);
     }},
    {"setup", "crankTenthMm", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadCrank(text, SetupOf(s).crankTenthMm);
     },
     [](const KeptSettings& s) { return std::to_string(SetupOf(s).crankTenthMm); }},
    {"setup", "cadence", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadSetupNumber(SetupField::Cadence, text, SetupOf(s), SetupOf(s).cadenceRpm);
     },
     [](const KeptSettings& s) {
         return SetupNumberText(SetupField::Cadence, SetupOf(s).cadenceRpm);
     }},
    {"setup", "speed", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadSetupNumber(SetupField::Speed, text, SetupOf(s), SetupOf(s).speedMilli);
     },
     [](const KeptSettings& s) {
         return SetupNumberText(SetupField::Speed, SetupOf(s).speedMilli);
     }},
    {"setup", "unit", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) -> Problem {
         const auto unit = UnitNamed(text);
         if (!unit) return Kind::NotAValue;
         SetupOf(s).unit = *unit;
         return std::nullopt;
     },
     [](const KeptSettings& s) { return std::string(UnitName(SetupOf(s).unit)); }},
    {"setup", "hub", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) { return ReadHub(text, SetupOf(s).hubRatioMilli); },
     [](const KeptSettings& s) { return HubText(SetupOf(s).hubRatioMilli); }},
    {"catalogue", "crankset", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadEntry<Cranksets>(text, s.setupA->crankset);
     },
     [](const KeptSettings& s) { return EntryTextOf<Cranksets>(s.setupA->crankset); }},
    {"catalogue", "cassette", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadEntry<Cassettes>(text, s.setupA->cassette);
     },
     [](const KeptSettings& s) { return EntryTextOf<Cassettes>(s.setupA->cassette); }},
    // The set-up's tyre, where the list of tyres stood.
    {"catalogue", "tyre", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) { return ReadTyre(text, SetupOf(s).tyre); },
     [](const KeptSettings& s) { return TyreText(SetupOf(s).tyre); }},
};

// Set-up A's or B's fit inputs, under "fitA/" or "fitB/". The chainstay is
// kept in tenths of a millimetre, as the crank is.
template <FitInputs KeptSettings::*Fit>
constexpr std::array<SettingKey, 4> FitKeys(std::string_view group) {
    return {{
        {group, "chainstayTenthMm", SettingsPart::Fit,
         [](std::string_view text, KeptSettings& s) {
             return ReadWhole(text, FitFieldRange(FitField::Chainstay), (s.*Fit).chainstayTenthMm);
         },
         [](const KeptSettings& s) { return std::to_string((s.*Fit).chainstayTenthMm); }},
        {group, "derailleurClass", SettingsPart::Fit,
         [](std::string_view text, KeptSettings& s) {
             return ReadDerailleurClass(text, (s.*Fit).derailleur);
         },
         [](const KeptSettings& s) { return DerailleurClassText((s.*Fit).derailleur); }},
        {group, "derailleurLargestSprocket", SettingsPart::Fit,
         [](std::string_view text, KeptSettings& s) {
             return ReadTypedLimit(FitField::LargestSprocketMax,
                                   &TypedDerailleur::largestSprocketMax, text, (s.*Fit).derailleur);
         },
         [](const KeptSettings& s) {
             return TypedLimitText(FitField::LargestSprocketMax,
                                   &TypedDerailleur::largestSprocketMax, (s.*Fit).derailleur);
         }},
        {group, "derailleurCapacity", SettingsPart::Fit,
         [](std::string_view text, KeptSettings& s) {
             return ReadTypedLimit(FitField::Capacity, &TypedDerailleur::capacity, text,
                                   (s.*Fit).derailleur);
         },
         [](const KeptSettings& s) {
             return TypedLimitText(FitField::Capacity, &TypedDerailleur::capacity,
                                   (s.*Fit).derailleur);
         }},
    }};
}

// A filter of the find panel: the empty text for any.
Problem ReadOptionalWhole(std::string_view text, IntRange range, std::optional<int>& value) {
    if (text.empty()) {
        value.reset();
        return std::nullopt;
    }
    int read = 0;
    if (const auto problem = ReadWhole(text, range, read)) return problem;
    value = read;
    return std::nullopt;
}
std::string OptionalWholeText(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

// The uses and drive kinds by name, so that a reordered enumeration reads
// them back.
template <class Enum>
struct Named {
    Enum value;
    std::string_view name;
};
constexpr Named<Use> kUseNames[] = {
    {Use::Road, "road"}, {Use::Gravel, "gravel"}, {Use::Mtb, "mtb"}};
constexpr Named<DriveKind> kDriveNames[] = {
    {DriveKind::Derailleur, "derailleur"}, {DriveKind::Hub, "hub"}, {DriveKind::Any, "any"}};

template <class Enum, std::size_t N>
Problem ReadNamed(const Named<Enum> (&names)[N], std::string_view text, Enum& value) {
    for (const auto& [each, name] : names) {
        if (name != text) continue;
        value = each;
        return std::nullopt;
    }
    return Kind::NotAValue;
}
template <class Enum, std::size_t N>
std::string NameOf(const Named<Enum> (&names)[N], Enum value) {
    for (const auto& [each, name] : names)
        if (each == value) return std::string(name);
    return {};
}

// The numbers in the core's units, whole; an empty filter is any.
constexpr SettingKey kFindKeys[] = {
    {"find", "lowestCadenceRpm", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadWhole(text, kCadenceRpm, s.find.lowestCadenceRpm);
     },
     [](const KeptSettings& s) { return std::to_string(s.find.lowestCadenceRpm); }},
    {"find", "topSpeedMilli", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadWhole(text, kSpeedMilli, s.find.topSpeedMilli);
     },
     [](const KeptSettings& s) { return std::to_string(s.find.topSpeedMilli); }},
    {"find", "topCadenceRpm", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadWhole(text, kCadenceRpm, s.find.topCadenceRpm);
     },
     [](const KeptSettings& s) { return std::to_string(s.find.topCadenceRpm); }},
    {"find", "rings", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadOptionalWhole(text, kFindRingCount, s.find.rings);
     },
     [](const KeptSettings& s) { return OptionalWholeText(s.find.rings); }},
    {"find", "speeds", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadOptionalWhole(text, kFindSpeeds, s.find.speeds);
     },
     [](const KeptSettings& s) { return OptionalWholeText(s.find.speeds); }},
    {"find", "use", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) -> Problem {
         if (text.empty()) {
             s.find.use.reset();
             return std::nullopt;
         }
         Use use = Use::Road;
         if (const auto problem = ReadNamed(kUseNames, text, use)) return problem;
         s.find.use = use;
         return std::nullopt;
     },
     [](const KeptSettings& s) {
         return s.find.use ? NameOf(kUseNames, *s.find.use) : std::string();
     }},
    {"find", "drive", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadNamed(kDriveNames, text, s.find.drive);
     },
     [](const KeptSettings& s) { return NameOf(kDriveNames, s.find.drive); }},
    {"find", "maxStepTenthPercent", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         return ReadOptionalWhole(text, kMaxStepTenthPercent, s.find.maxStepTenthPercent);
     },
     [](const KeptSettings& s) { return OptionalWholeText(s.find.maxStepTenthPercent); }},
    {"find", "derailleurClass", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) {
         if (text.empty()) {
             s.find.derailleurClass.reset();
             return Problem{};
         }
         int index = 0;
         if (const auto problem = ReadClassKey(text, index)) return problem;
         // The find panel offers only the classes that rate a drivetrain.
         if (!DerailleurClasses()[static_cast<std::size_t>(index)].Rates())
             return Problem{Kind::OutOfRange};
         s.find.derailleurClass = index;
         return Problem{};
     },
     [](const KeptSettings& s) {
         return s.find.derailleurClass ? ClassKeyText(*s.find.derailleurClass) : std::string();
     }},
    {"find", "anyCombination", SettingsPart::Find,
     [](std::string_view text, KeptSettings& s) { return ReadFlag(text, s.find.anyCombination); },
     [](const KeptSettings& s) { return FlagText(s.find.anyCombination); }},
};

// The look-up's kinds and the chart's axes and modes in their lists' order.
constexpr int kTargetKinds = 3;
constexpr int kChartAxes = 2;
constexpr int kChartModes = 2;
static_assert(static_cast<int>(TargetKind::Development) == kTargetKinds - 1);
static_assert(static_cast<int>(ChartAxis::Development) == kChartAxes - 1);
static_assert(static_cast<int>(ChartMode::CadenceBands) == kChartModes - 1);

constexpr SettingKey kViewAndFileKeys[] = {
    {"view", "sortColumn", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) {
         return ReadWhole(text, kSortColumns, s.view.sortColumn);
     },
     [](const KeptSettings& s) { return std::to_string(s.view.sortColumn); }},
    // 0 ascending, 1 descending, as the toolkit numbers the orders.
    {"view", "sortOrder", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) -> Problem {
         int order = 0;
         if (const auto problem = ReadWhole(text, {0, 1}, order)) return problem;
         s.view.sortDescending = order == 1;
         return std::nullopt;
     },
     [](const KeptSettings& s) { return std::string(s.view.sortDescending ? "1" : "0"); }},
    {"view", "groupedByChainring", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) {
         return ReadFlag(text, s.view.groupedByChainring);
     },
     [](const KeptSettings& s) { return FlagText(s.view.groupedByChainring); }},
    {"view", "targetKind", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) {
         return ReadEnum(text, kTargetKinds, s.view.targetKind);
     },
     [](const KeptSettings& s) { return EnumText(s.view.targetKind); }},
    {"view", "chartShown", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) { return ReadFlag(text, s.view.chartShown); },
     [](const KeptSettings& s) { return FlagText(s.view.chartShown); }},
    {"view", "chartAxis", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) {
         return ReadEnum(text, kChartAxes, s.view.chartAxis);
     },
     [](const KeptSettings& s) { return EnumText(s.view.chartAxis); }},
    {"view", "chartMode", SettingsPart::View,
     [](std::string_view text, KeptSettings& s) {
         return ReadEnum(text, kChartModes, s.view.chartMode);
     },
     [](const KeptSettings& s) { return EnumText(s.view.chartMode); }},
    {"files", "recent", SettingsPart::RecentFiles,
     [](std::string_view text, KeptSettings& s) { return ReadRecentFiles(text, s.recentFiles); },
     [](const KeptSettings& s) { return RecentFilesText(s.recentFiles); }},
};

template <std::size_t N, std::size_t M>
constexpr std::array<SettingKey, N + M> Joined(const std::array<SettingKey, N>& a,
                                               const std::array<SettingKey, M>& b) {
    std::array<SettingKey, N + M> out{};
    std::copy(a.begin(), a.end(), out.begin());
    std::copy(b.begin(), b.end(), out.begin() + N);
    return out;
}

constexpr auto kKeys = Joined(
    Joined(
        Joined(std::to_array(kSetupKeys),
               ClimbKeys(std::make_index_sequence<kClimbFieldRanges.size()>{})),
        Joined(Joined(FitKeys<&KeptSettings::fitA>("fitA"), FitKeys<&KeptSettings::fitB>("fitB")),
               std::to_array(kFindKeys))),
    std::to_array(kViewAndFileKeys));

}  // namespace

std::span<const SettingKey> Keys() { return kKeys; }

}  // namespace velra::gear
