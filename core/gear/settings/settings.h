#pragma once
// What the gear window keeps between runs, read from and written to the
// texts its settings file holds. Each key is read and checked on its own: a
// key that is missing takes its default, and a key whose text is not a valid
// value takes its default too and is reported, while every other key keeps
// what it holds. The defaults are the values the window starts with.
//
// The settings file itself (where it is, reading and writing it) is the
// window's; it hands over the texts key by key, and the window's size and
// place, which only the toolkit reads, never come here.
#include "core/gear/chart/chart.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/find/inputs.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/lookup.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velra::gear {

// The files last opened or saved that the File menu offers.
inline constexpr int kRecentFileCount = 6;
// Longer than any path the system can open (PATH_MAX).
inline constexpr std::size_t kMaxPathBytes = 4096;

// The settings keep numbers with a point, whatever the locale, so that they
// read the same after the locale changes; the window shows them with its own
// separator.
inline constexpr char kKeptSeparator = '.';

// The set-up form: the set-up and the catalogue entries chosen beside it, by
// their place in Cranksets() and Cassettes(); none for no choice. A hub is
// chosen by the set-up's ratios, a tyre by the set-up's size.
struct KeptSetup {
    Setup setup;
    std::optional<std::size_t> crankset;
    std::optional<std::size_t> cassette;

    friend bool operator==(const KeptSetup&, const KeptSetup&) = default;
};

// How the window's table, look-up and chart were last shown.
struct KeptView {
    bool groupedByChainring = false;
    TargetKind targetKind = TargetKind::Speed;
    // The chart shows until the rider hides it.
    bool chartShown = true;
    ChartAxis chartAxis = ChartAxis::GearInches;
    ChartMode chartMode = ChartMode::Dots;
    int sortColumn = kLadderColumn;
    bool sortDescending = false;

    friend bool operator==(const KeptView&, const KeptView&) = default;
};

struct KeptSettings {
    // None while no key of the set-up form is kept: the window then takes the
    // main window's set-up.
    std::optional<KeptSetup> setupA;
    ClimbInputs climb;
    // Set-up A's and B's frame and derailleur. They are kept whether or not
    // a set-up is: the fit panel shows them with any set-up.
    FitInputs fitA;
    FitInputs fitB;
    FindChoices find;
    KeptView view;
    // Absolute paths, the latest first, at most kRecentFileCount, each once.
    std::vector<std::string> recentFiles;

    friend bool operator==(const KeptSettings&, const KeptSettings&) = default;
};

// The parts of the settings that the window writes at different moments.
// The fit inputs of A and B change together (a swap, a copy of A to B), and
// are a part of their own: the set-up form's part is there only while a
// set-up is kept, and B's fit inputs are not set-up A's.
enum class SettingsPart : std::uint8_t { SetupA, Climb, Fit, Find, View, RecentFiles };

// A key kept in the settings whose text was not used: its value is its
// default.
struct ReplacedSetting {
    enum class Kind : std::uint8_t {
        NotAValue,   // not a number, a name or a list of the key's kind
        OutOfRange,  // a number, or an entry of a list, outside its range
        OffStep,     // within its range, but not on its step or with more decimals
        // Valid on its own, but not with another key's value: a hub with
        // more than one chainring or sprocket, a tyre size whose
        // circumference is not the set-up's, a cadence band whose upper end
        // is not above its lower end (both ends take their defaults then,
        // and those kept are named), a derailleur's typed limit beside a
        // derailleur class.
        Conflict,
        // A list (the recent files) that kept its valid entries and dropped
        // the others: an entry that is no absolute path, too long, given
        // twice, or past the list's count.
        EntriesDropped,
    };
    std::string key;
    Kind kind;

    friend bool operator==(const ReplacedSetting&, const ReplacedSetting&) = default;
};

// The settings file's texts by key ("setup/cadence" → "90"). A list is its
// entries joined by kListSeparator, which no path holds.
using SettingsTexts = std::map<std::string, std::string, std::less<>>;
inline constexpr char kListSeparator = '\0';

struct SettingsRead {
    KeptSettings settings;
    // In the order of SettingsKeys(), each key once.
    std::vector<ReplacedSetting> replaced;
};

// Keys this reader does not know are ignored.
SettingsRead ReadSettings(const SettingsTexts& texts);

// The texts of one part's keys, as ReadSettings reads them back. Nothing for
// the set-up form while `settings` has none.
SettingsTexts WriteSettings(const KeptSettings& settings, SettingsPart part);

// Every key this reader reads, in its order.
std::vector<std::string> SettingsKeys();

// `files` with `path` first and once, cut to kRecentFileCount.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path);

}  // namespace velra::gear
