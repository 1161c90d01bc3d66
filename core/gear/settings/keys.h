#pragma once
// The settings keys, one row each: where its value goes and how its text is
// read and written. A new key is a new row.
#include "core/gear/settings/settings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velra::gear {

struct SettingKey {
    std::string_view group;  // "setup"
    std::string_view name;   // "cadence"
    SettingsPart part = SettingsPart::SetupA;
    // Puts the value of `text` into its place in `settings`, which holds its
    // default (and for the set-up form's keys, a set-up); when the text is no
    // valid value, leaves the place as it is and says why.
    std::optional<ReplacedSetting::Kind> (*read)(std::string_view text,
                                                 KeptSettings& settings) = nullptr;
    std::string (*write)(const KeptSettings& settings) = nullptr;

    // "setup/cadence", as the settings file names it.
    std::string Key() const { return std::string(group) + '/' + std::string(name); }
};

// In the order in which the window shows them: the set-up form, the
// climbing inputs, the fit inputs of A and B, the find panel's choices,
// the view, the files.
std::span<const SettingKey> Keys();

}  // namespace velra::gear
