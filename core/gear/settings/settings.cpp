#include "core/gear/settings/settings.h"

#include "core/gear/settings/keys.h"

#include <algorithm>

namespace velra::gear {

namespace {

using Kind = ReplacedSetting::Kind;

// Each key's problem, by its place in Keys().
using Problems = std::vector<std::optional<Kind>>;

std::size_t PlaceOf(const std::string& key) {
    const auto keys = Keys();
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [&](const SettingKey& each) { return each.Key() == key; });
    return static_cast<std::size_t>(found - keys.begin());
}

// A key that is fine on its own but not beside another: the key keeps the
// problem it had, if any. A key that is not kept took its default anyway,
// and is not named.
void Conflicts(Problems& problems, const SettingsTexts& texts, const std::string& key) {
    auto& problem = problems.at(PlaceOf(key));
    if (!problem && texts.contains(key)) problem = Kind::Conflict;
}

// A hub takes one chainring and one sprocket: with more, the hub goes, so
// that the set-up is valid and the window shows its table.
void KeepHubWithOneGear(KeptSettings& settings, const SettingsTexts& texts, Problems& problems) {
    if (!settings.setupA) return;
    Setup& setup = settings.setupA->setup;
    if (setup.hubRatioMilli.empty() ||
        (setup.chainrings.size() == 1 && setup.sprockets.size() == 1))
        return;
    setup.hubRatioMilli.clear();
    Conflicts(problems, texts, "setup/hub");
}

// The circumference is the tyre size's while a size is chosen: when it is
// not, it is a roll-out the rider typed, and the size goes, as it goes in
// the form when a circumference is typed over a tyre's.
void KeepTyreWithItsCircumference(KeptSettings& settings, const SettingsTexts& texts,
                                  Problems& problems) {
    if (!settings.setupA) return;
    Setup& setup = settings.setupA->setup;
    if (!setup.tyre || TyreCircumferenceMm(*setup.tyre) == setup.circumferenceMm) return;
    setup.tyre.reset();
    Conflicts(problems, texts, "catalogue/tyre");
}

// The cadence band's ends are a pair: when the upper end is not above the
// lower one, neither end says which is wrong, and the band takes its
// default.
void KeepCadenceBand(KeptSettings& settings, const SettingsTexts& texts, Problems& problems) {
    ClimbInputs& climb = settings.climb;
    if (climb.cadenceLowRpm < climb.cadenceHighRpm) return;
    const ClimbInputs defaults;
    climb.cadenceLowRpm = defaults.cadenceLowRpm;
    climb.cadenceHighRpm = defaults.cadenceHighRpm;
    for (const ClimbField field : {ClimbField::CadenceLow, ClimbField::CadenceHigh})
        Conflicts(problems, texts, "climb/" + std::string(RangeOf(field).key));
}

}  // namespace

SettingsRead ReadSettings(const SettingsTexts& texts) {
    const auto keys = Keys();
    SettingsRead read;
    KeptSettings& settings = read.settings;
    const bool setupKept = std::any_of(keys.begin(), keys.end(), [&](const SettingKey& key) {
        return key.part == SettingsPart::SetupA && texts.contains(key.Key());
    });
    if (setupKept) settings.setupA.emplace();

    Problems problems(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto text = texts.find(keys[i].Key());
        if (text != texts.end()) problems[i] = keys[i].read(text->second, settings);
    }
    KeepHubWithOneGear(settings, texts, problems);
    KeepTyreWithItsCircumference(settings, texts, problems);
    KeepCadenceBand(settings, texts, problems);

    for (std::size_t i = 0; i < keys.size(); ++i)
        if (problems[i]) read.replaced.push_back({keys[i].Key(), *problems[i]});
    return read;
}

SettingsTexts WriteSettings(const KeptSettings& settings, SettingsPart part) {
    SettingsTexts texts;
    if (part == SettingsPart::SetupA && !settings.setupA) return texts;
    for (const SettingKey& key : Keys())
        if (key.part == part) texts.emplace(key.Key(), key.write(settings));
    return texts;
}

std::vector<std::string> SettingsKeys() {
    std::vector<std::string> names;
    for (const SettingKey& key : Keys()) names.push_back(key.Key());
    return names;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path) {
    std::erase(files, path);
    files.insert(files.begin(), path);
    if (files.size() > static_cast<std::size_t>(kRecentFileCount))
        files.resize(static_cast<std::size_t>(kRecentFileCount));
    return files;
}

}  // namespace velra::gear
