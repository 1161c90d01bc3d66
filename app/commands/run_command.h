#pragma once
// A gear command from its words to its answer: options read, figures
// computed, the answer or one line of refusal, and the status to end with.
#include "app/command_line.h"

#include <QStringList>

namespace velra::app {

// `arguments`: the words after the command's name. `japanese`: the
// terminal's language, which the command's texts and the window's texts it
// borrows both speak; needs an application object for the window's
// translation. `separator`: the locale's decimal mark, for text output.
CommandLineOutcome RunGearCommand(GearCommand command, const QStringList& arguments, bool japanese,
                                  char separator);

// The locale's decimal mark as one byte, "." where it is not one ASCII
// character, as the main window takes it.
char LocaleSeparator();

}  // namespace velra::app
