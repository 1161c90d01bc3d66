#pragma once
// A gear command's --help, in the terminal's language.
#include "app/command_line.h"
#include "app/commands/command_texts.h"

#include <QString>

namespace velra::app {

QString HelpText(GearCommand command, const CommandTexts& texts);

}  // namespace velra::app
