#pragma once
// The options of the gear commands, each written once: its name, the word
// that stands for its value in the help, and which commands take it. What
// an option accepts is worded from the core's ranges (option_texts.h).
#include "app/command_line.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velra::app {

enum class Option : std::uint8_t {
    // The set-up, as the gear window's set-up form has it.
    Rings,
    Sprockets,
    Tyre,
    Circumference,
    Hub,
    Crank,
    Cadence,
    Speed,
    Unit,
    File,
    // Will it fit.
    Chainstay,
    DerailleurCapacity,
    DerailleurSprocket,
    // The climb, as the climbing panel has it, in ClimbField order.
    Gradient,
    Power,
    Rider,
    Bicycle,
    Cda,
    Crr,
    Altitude,
    Temperature,
    HeadWind,
    // What to fit.
    MinCadence,
    TopSpeed,
    TopCadence,
    RingCount,
    Speeds,
    Use,
    Drive,
    MaxStep,
    DerailleurClass,
    AnyCombination,
    Limit,
    // The table's shift pattern in place of its gears.
    Pattern,
    Format,
};
inline constexpr std::size_t kOptionCount = static_cast<std::size_t>(Option::Format) + 1;

struct OptionWords {
    Option option;
    std::string_view name;       // with its dashes
    std::string_view valueWord;  // what the help writes for its value; empty for a switch

    constexpr bool IsSwitch() const { return valueWord.empty(); }
};

// In Option order. Two options of different commands may share a name:
// `find --rings` counts rings, `table --rings` lists their teeth.
inline constexpr std::array<OptionWords, kOptionCount> kOptionWords{{
    {Option::Rings, "--rings", "LIST"},
    {Option::Sprockets, "--sprockets", "LIST"},
    {Option::Tyre, "--tyre", "SIZE"},
    {Option::Circumference, "--circumference", "MM"},
    {Option::Hub, "--hub", "HUB"},
    {Option::Crank, "--crank", "MM"},
    {Option::Cadence, "--cadence", "RPM"},
    {Option::Speed, "--speed", "SPEED"},
    {Option::Unit, "--unit", "UNIT"},
    {Option::File, "--file", "FILE"},
    {Option::Chainstay, "--chainstay", "MM"},
    {Option::DerailleurCapacity, "--derailleur-capacity", "T"},
    {Option::DerailleurSprocket, "--derailleur-sprocket", "T"},
    {Option::Gradient, "--gradient", "%"},
    {Option::Power, "--power", "W"},
    {Option::Rider, "--rider", "KG"},
    {Option::Bicycle, "--bicycle", "KG"},
    {Option::Cda, "--cda", "M2"},
    {Option::Crr, "--crr", "CRR"},
    {Option::Altitude, "--altitude", "M"},
    {Option::Temperature, "--temperature", "C"},
    {Option::HeadWind, "--head-wind", "M/S"},
    {Option::MinCadence, "--min-cadence", "RPM"},
    {Option::TopSpeed, "--top-speed", "SPEED"},
    {Option::TopCadence, "--top-cadence", "RPM"},
    {Option::RingCount, "--rings", "N|any"},
    {Option::Speeds, "--speeds", "N|any"},
    {Option::Use, "--use", "USE"},
    {Option::Drive, "--drive", "DRIVE"},
    {Option::MaxStep, "--max-step", "%"},
    {Option::DerailleurClass, "--derailleur", "CLASS"},
    {Option::AnyCombination, "--any-combination", ""},
    {Option::Limit, "--limit", "N"},
    {Option::Pattern, "--pattern", ""},
    {Option::Format, "--format", "FORMAT"},
}};

constexpr const OptionWords& WordsOf(Option option) {
    return kOptionWords.at(static_cast<std::size_t>(option));
}
constexpr std::string_view NameOf(Option option) { return WordsOf(option).name; }

// The options of each command, in the order its help lists them.
std::span<const Option> OptionsOf(GearCommand command);

// The option of `command` named `name` (with dashes).
const OptionWords* FindOption(GearCommand command, std::string_view name);

}  // namespace velra::app
