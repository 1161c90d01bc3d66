// The gear window's settings reader on any keys and texts, given as lines
// "key=value" (a value may hold any byte but a line break; a line without
// "=" is skipped; a key given twice keeps its last value). What it returns is
// always usable by the window, reading is a function of the texts alone, the
// texts it writes read back as what it read, and a key made garbage changes
// that key's value only, and those the rules across keys tie to it.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/settings/settings.h"
#include "fuzz/fail.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace {

using velra::fuzz::Fail;
using velra::fuzz::Shown;
using namespace velra::gear;

SettingsTexts Decoded(std::string_view input) {
    SettingsTexts texts;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        texts[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
    return texts;
}

SettingsTexts Written(const KeptSettings& settings) {
    SettingsTexts texts;
    for (const SettingsPart part :
         {SettingsPart::SetupA, SettingsPart::Climb, SettingsPart::Fit, SettingsPart::Find,
          SettingsPart::View, SettingsPart::RecentFiles})
        texts.merge(WriteSettings(settings, part));
    return texts;
}

void CheckUsable(const SettingsRead& read, const std::string& input) {
    const KeptSettings& s = read.settings;
    if (s.setupA) {
        if (Validate(s.setupA->setup)) Fail("an invalid set-up from " + Shown(input));
        if ((s.setupA->crankset && *s.setupA->crankset >= Cranksets().size()) ||
            (s.setupA->cassette && *s.setupA->cassette >= Cassettes().size()))
            Fail("a catalogue entry beyond its catalogue from " + Shown(input));
        if (const auto& tyre = s.setupA->setup.tyre;
            tyre && !std::holds_alternative<TyreSize>(ParseIsoSize(
                        std::to_string(tyre->widthMm) + '-' + std::to_string(tyre->bsdMm))))
            Fail("a tyre size the tyre box refuses from " + Shown(input));
        if (!s.setupA->setup.hubRatioMilli.empty() && !FindHub(s.setupA->setup.hubRatioMilli))
            Fail("a hub the catalogue has not from " + Shown(input));
    }
    if (Validate(s.climb)) Fail("climbing inputs the panel refuses from " + Shown(input));
    if (Validate(s.fitA) || Validate(s.fitB))
        Fail("fit inputs the panel refuses from " + Shown(input));
    FindInputs find;
    find.lowestCadenceRpm = s.find.lowestCadenceRpm;
    find.topSpeedMilli = s.find.topSpeedMilli;
    find.topCadenceRpm = s.find.topCadenceRpm;
    find.rings = s.find.rings;
    find.speeds = s.find.speeds;
    find.maxStepTenthPercent = s.find.maxStepTenthPercent;
    // A class in the list's range that rates drivetrains, as the panel asks.
    find.derailleurClass = s.find.derailleurClass;
    if (Validate(find)) Fail("find choices the panel refuses from " + Shown(input));
    if (!kSortColumns.contains(s.view.sortColumn) ||
        static_cast<int>(s.view.targetKind) > static_cast<int>(TargetKind::Development) ||
        static_cast<int>(s.view.chartAxis) > static_cast<int>(ChartAxis::Development))
        Fail("a view out of range from " + Shown(input));
    if (s.recentFiles.size() > static_cast<std::size_t>(kRecentFileCount))
        Fail("too many recent files from " + Shown(input));
    std::set<std::string> paths;
    for (const std::string& path : s.recentFiles)
        if (path.empty() || path.front() != '/' || path.size() > kMaxPathBytes ||
            path.find(kListSeparator) != std::string::npos || !paths.insert(path).second)
            Fail("a recent file that is no absolute path, or twice, from " + Shown(input));
}

void CheckReplaced(const SettingsRead& read, const SettingsTexts& texts, const std::string& input) {
    const std::vector<std::string> keys = SettingsKeys();
    auto place = keys.begin();
    for (const ReplacedSetting& replaced : read.replaced) {
        if (!texts.contains(replaced.key))
            Fail("a key not kept named as replaced: " + replaced.key + " from " + Shown(input));
        // In the order of the keys, each once.
        place = std::find(place, keys.end(), replaced.key);
        if (place == keys.end())
            Fail("replaced keys out of order or twice: " + replaced.key + " from " + Shown(input));
        ++place;
    }
}

// The keys whose value may change with `key`'s, by the rules across keys: a
// hub goes with more than one chainring or sprocket, a tyre size with a
// circumference not its own, and the cadence band's ends are a pair. A
// set-up's derailleur is one choice kept in three keys: a class leaves out
// the typed limits, and either typed limit kept makes a typed derailleur
// that writes both.
bool DerailleurKey(const std::string& key) {
    return key.ends_with("/derailleurClass") || key.ends_with("/derailleurLargestSprocket") ||
           key.ends_with("/derailleurCapacity");
}

bool Tied(const std::string& key, const std::string& other) {
    if (key == other) return true;
    if ((key.starts_with("fitA/") || key.starts_with("fitB/")) && DerailleurKey(key))
        return other.starts_with(key.substr(0, 5)) && DerailleurKey(other);
    if (key == "setup/chainrings" || key == "setup/sprockets") return other == "setup/hub";
    if (key == "setup/circumference") return other == "catalogue/tyre";
    const bool band = key == "climb/cadenceLowRpm" || key == "climb/cadenceHighRpm";
    return band && (other == "climb/cadenceLowRpm" || other == "climb/cadenceHighRpm");
}

// No key takes it: not a number, a name, an entry's text or an absolute path.
constexpr std::string_view kGarbage = "?";

// Keys the reader does not know change nothing.
void CheckOtherKeysIgnored(const SettingsRead& read, const SettingsTexts& texts,
                           const std::string& input) {
    SettingsTexts known;
    for (const std::string& key : SettingsKeys())
        if (const auto text = texts.find(key); text != texts.end()) known.insert(*text);
    const SettingsRead alone = ReadSettings(known);
    if (!(alone.settings == read.settings) || !(alone.replaced == read.replaced))
        Fail("a key the reader does not know changed what it read: " + Shown(input));
}

void CheckGarbageStaysInItsKey(const SettingsRead& read, const SettingsTexts& texts,
                               const std::string& input) {
    const SettingsTexts before = Written(read.settings);
    for (const std::string& key : SettingsKeys()) {
        const auto kept = texts.find(key);
        if (kept == texts.end() || kept->second == kGarbage) continue;
        SettingsTexts garbled = texts;
        garbled[key] = std::string(kGarbage);
        const SettingsRead after = ReadSettings(garbled);
        if (std::none_of(after.replaced.begin(), after.replaced.end(),
                         [&](const ReplacedSetting& r) { return r.key == key; }))
            Fail("garbage in " + key + " not named as replaced in " + Shown(input));
        for (const auto& [other, value] : Written(after.settings)) {
            if (Tied(key, other)) continue;
            const auto was = before.find(other);
            if (was == before.end() || was->second != value)
                Fail("garbage in " + key + " changed " + other + " in " + Shown(input));
        }
    }
}

// What the window starts with, written out, reads back as it.
void CheckDefaultsOnce() {
    static const bool checked = [] {
        KeptSettings defaults;
        defaults.setupA.emplace();
        const SettingsRead read = ReadSettings(Written(defaults));
        if (!(read.settings == defaults) || !read.replaced.empty())
            Fail("the defaults do not read back as the defaults");
        return true;
    }();
    (void)checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckDefaultsOnce();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const SettingsTexts texts = Decoded(input);
    const SettingsRead read = ReadSettings(texts);
    CheckUsable(read, input);
    CheckReplaced(read, texts, input);

    const SettingsRead again = ReadSettings(texts);
    if (!(again.settings == read.settings) || !(again.replaced == read.replaced))
        Fail("read twice, read differently: " + Shown(input));

    const SettingsRead back = ReadSettings(Written(read.settings));
    if (!(back.settings == read.settings) || !back.replaced.empty())
        Fail("what was written is not read back: " + Shown(input));

    CheckOtherKeysIgnored(read, texts, input);
    CheckGarbageStaysInItsKey(read, texts, input);
    return 0;
}
