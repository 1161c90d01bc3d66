#include "core/gear/settings/keys.h"

#include "core/common/number_text.h"
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/speed_text.h"
#include "core/gear/teeth_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace velra::gear {

namespace {

using Kind = ReplacedSetting::Kind;
using Problem = std::optional<Kind>;

// The set-up form's keys are read and written only while it is kept.
Setup& SetupOf(KeptSettings& settings) { return settings.setupA->setup; }
const Setup& SetupOf(const KeptSettings& settings) { return settings.setupA->setup; }

Problem ReadWhole(std::string_view text, IntRange range, int& value) {
    const auto read = IntegerFromText(text);
    if (!read) return Kind::NotAValue;
    if (!range.contains(*read)) return Kind::OutOfRange;
    value = *read;
    return std::nullopt;
}

Problem ReadCrank(std::string_view text, int& tenthMm) {
    int read = 0;
    if (const auto problem = ReadWhole(text, kCrankTenthMm, read)) return problem;
    if ((read - kCrankTenthMm.min) % kCrankStepTenthMm != 0) return Kind::OffStep;
    tenthMm = read;
    return std::nullopt;
}

Problem ReadTeeth(std::string_view text, int maxCount, IntRange teeth, std::vector<int>& value) {
    auto read = ParseTeethList(text, maxCount, teeth);
    if (!read) return Kind::NotAValue;
    value = std::move(*read);
    return std::nullopt;
}

Problem ReadSpeed(std::string_view text, int& speedMilli) {
    const auto read = ParseSpeedMilli(text);
    if (!read) return Kind::NotAValue;
    if (!kSpeedMilli.contains(*read)) return Kind::OutOfRange;
    speedMilli = *read;
    return std::nullopt;
}

// "-20", "6.5", "0.004", as the settings write a climbing input: a decimal
// with "." and no exponent, with no more decimals than the input takes
// (zeros at the end do not count).
Problem ReadDecimal(std::string_view text, const ClimbFieldRange& range, double& value) {
    double read = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(read)) return Kind::NotAValue;
    if (!(read >= range.min && read <= range.max)) return Kind::OutOfRange;
    if (const auto point = text.find('.'); point != std::string_view::npos) {
        std::string_view decimals = text.substr(point + 1);
        while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
        if (decimals.size() > static_cast<std::size_t>(range.decimals)) return Kind::OffStep;
    }
    value = read;
    return std::nullopt;
}

Problem ReadFlag(std::string_view text, bool& value) {
    if (text != "true" && text != "false") return Kind::NotAValue;
    value = text == "true";
    return std::nullopt;
}
std::string FlagText(bool value) { return value ? "true" : "false"; }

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

// The texts of a catalogue's entries, in its order: made once, as the
// catalogues are constant.
template <auto Catalogue>
const std::vector<std::string>& EntryTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (const auto& entry : Catalogue()) made.push_back(EntryText(entry));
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
    return hub ? EntryText(*hub) : std::string();
}

// Each entry an absolute path, once; entries that are not are dropped, and
// those past the count.
Problem ReadRecentFiles(std::string_view text, std::vector<std::string>& files) {
    files.clear();
    if (text.empty()) return std::nullopt;
    Problem problem;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(kListSeparator, start), text.size());
        const std::string_view path = text.substr(start, end - start);
        start = end + 1;
        if (path.empty() || path.front() != '/' || path.size() > kMaxPathBytes ||
            std::find(files.begin(), files.end(), path) != files.end()) {
            problem = Kind::NotAValue;
        } else if (files.size() == static_cast<std::size_t>(kRecentFileCount)) {
            problem = problem.value_or(Kind::OutOfRange);
        } else {
            files.emplace_back(path);
        }
    }
    return problem;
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
    return {
        "climb", kClimbFieldRanges[I].key, SettingsPart::Climb,
        [](std::string_view text, KeptSettings& s) {
            const ClimbFieldRange& range = kClimbFieldRanges[I];
            return ReadDecimal(text, range, s.climb.*range.member);
        },
        [](const KeptSettings& s) { return ShortestText(s.climb.*kClimbFieldRanges[I].member); }};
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
         return ReadWhole(text, kCircumferenceMm, SetupOf(s).circumferenceMm);
     },
     [](const KeptSettings& s) { return std::to_string(SetupOf(s).circumferenceMm); }},
    {"setup", "crankTenthMm", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadCrank(text, SetupOf(s).crankTenthMm);
     },
     [](const KeptSettings& s) { return std::to_string(SetupOf(s).crankTenthMm); }},
    {"setup", "cadence", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) {
         return ReadWhole(text, kCadenceRpm, SetupOf(s).cadenceRpm);
     },
     [](const KeptSettings& s) { return std::to_string(SetupOf(s).cadenceRpm); }},
    {"setup", "speed", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) { return ReadSpeed(text, SetupOf(s).speedMilli); },
     [](const KeptSettings& s) { return SpeedText(SetupOf(s).speedMilli); }},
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
    {"catalogue", "tyre", SettingsPart::SetupA,
     [](std::string_view text, KeptSettings& s) { return ReadEntry<Tyres>(text, s.setupA->tyre); },
     [](const KeptSettings& s) { return EntryTextOf<Tyres>(s.setupA->tyre); }},
};

// The look-up's kinds and the chart's axes in their lists' order.
constexpr int kTargetKinds = 3;
constexpr int kChartAxes = 2;
static_assert(static_cast<int>(TargetKind::Development) == kTargetKinds - 1);
static_assert(static_cast<int>(ChartAxis::Development) == kChartAxes - 1);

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

constexpr auto kKeys =
    Joined(Joined(std::to_array(kSetupKeys),
                  ClimbKeys(std::make_index_sequence<kClimbFieldRanges.size()>{})),
           std::to_array(kViewAndFileKeys));

}  // namespace

std::span<const SettingKey> Keys() { return kKeys; }

}  // namespace velra::gear
