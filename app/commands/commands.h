#pragma once
// The gear commands: each reads its options, computes with the core's own
// functions and writes its answer in the format asked for. A refusal is
// thrown as a UsageError.
#include "app/commands/option_values.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup.h"

#include <optional>
#include <string>

namespace velra::app {

// The set-up that `table` and `fit` take: set-up A of --file, or the new
// set-up with --rings and --sprockets, and every set-up option given put in.
// With --file, also set-up A's fit inputs where the file holds them.
struct SetupAndFit {
    gear::Setup setup;
    std::optional<gear::FitInputs> fileFit;
};
SetupAndFit ReadSetupAndFit(const OptionValues& values);
inline gear::Setup ReadSetup(const OptionValues& values) { return ReadSetupAndFit(values).setup; }

// `separator`: the locale's decimal mark, which text output shows as the
// window does; the other formats are for programs and keep ".".
std::string RunTable(const OptionValues& values, char separator);
// What the rider should know of a table's set-up beside its answer (two
// sprockets far apart, most likely meant as a cassette's range), as a line
// for standard error; empty when there is nothing to say.
std::string TableNote(const OptionValues& values);
std::string RunFit(const OptionValues& values, char separator);
std::string RunFind(const OptionValues& values, char separator);

}  // namespace velra::app
