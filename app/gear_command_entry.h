#pragma once
// The gear module's entry point for the gear commands, as the program finds
// it by name and the module defines it: one declaration for both sides.
#include "app/command_line.h"

#include <QStringList>

namespace velra::app {

inline constexpr const char* kRunGearCommandSymbol = "velra_run_gear_command";

// Runs `command` on `arguments`, the words after its name, in Japanese or
// English, and leaves the answer in `outcome`.
using RunGearCommandEntry = void (*)(GearCommand command, const QStringList* arguments,
                                     bool japanese, CommandLineOutcome* outcome);

}  // namespace velra::app
