/*
 * Lists which options each gear command takes, and finds one by its name among them. The table and
 * fit lists are joined at compile time from the shared set-up options and each command's own; the
 * find list is written out in full. OptionsOf hands back a span over one of these arrays, and
 * FindOption searches that span, so a name resolves only among the options of the command given.
 */
#include "app/commands/options.h"

#include <algorithm>

namespace velra::app {

namespace {

// Concatenates two option arrays at compile time: the first's entries go at the front and the
// second's from index N on, so every slot of the value-initialised array is overwritten.
template <std::size_t N, std::size_t M>
constexpr std::array<Option, N + M> Joined(const std::array<Option, N>& first,
                                           const std::array<Option, M>& second) {
    std::array<Option, N + M> joined{};
    std::copy(first.begin(), first.end(), joined.begin());
    std::copy(second.begin(), second.end(), joined.begin() + N);
    return joined;
}

// The set-up's options, shared by the table and the fit checks so that a
// script passes one set-up to both.
constexpr std::array kSetupOptions{
    Option::Rings, Option::Sprockets, Option::Tyre,  Option::Circumference, Option::Hub,
    Option::Crank, Option::Cadence,   Option::Speed, Option::Unit,          Option::File};

// The set-up first, then the command's own options; this order is the order the help lists them
// in.
constexpr auto kTableOptions = Joined(kSetupOptions, std::array{Option::Pattern, Option::Format});
constexpr auto kFitOptions =
    Joined(kSetupOptions, std::array{Option::Chainstay, Option::DerailleurCapacity,
                                     Option::DerailleurSprocket, Option::Format});
constexpr std::array kFindOptions{Option::Gradient,
                                  Option::Power,
                                  Option::Rider,
                                  Option::Bicycle,
                                  Option::Cda,
                                  Option::Crr,
                                  Option::Altitude,
                                  Option::Temperature,
                                  Option::HeadWind,
                                  Option::MinCadence,
                                  Option::TopSpeed,
                                  Option::TopCadence,
                                  Option::Unit,
                                  Option::RingCount,
                                  Option::Speeds,
                                  Option::Use,
                                  Option::Drive,
                                  Option::MaxStep,
                                  Option::DerailleurClass,
                                  Option::AnyCombination,
                                  Option::DerailleurCapacity,
                                  Option::DerailleurSprocket,
                                  Option::Tyre,
                                  Option::Circumference,
                                  Option::Crank,
                                  Option::Chainstay,
                                  Option::Limit,
                                  Option::Format};

}  // namespace

std::span<const Option> OptionsOf(GearCommand command) {
    switch (command) {
        case GearCommand::Table:
            return kTableOptions;
        case GearCommand::Fit:
            return kFitOptions;
        case GearCommand::Find:
            return kFindOptions;
    }
    // Reached only for a value outside the three commands; the empty span gives it no options, so
    // FindOption returns null for every name.
    return {};
}

// A linear search of the command's own list, so `--rings` gives Rings for table and fit but
// RingCount for find, whose list holds no Rings. The pointer is into kOptionWords, a static array,
// and is null for a name the command does not take.
const OptionWords* FindOption(GearCommand command, std::string_view name) {
    const auto options = OptionsOf(command);
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](Option option) { return NameOf(option) == name; });
    return found == options.end() ? nullptr : &WordsOf(*found);
}

}  // namespace velra::app
