#pragma once
// The program's options, read before any window exists so that --help and
// --version work without a display. Arguments that are not options change
// nothing; the toolkit's own options are not handed on to it.
#include "app/console_texts.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velra::app {

struct CommandLineOutcome {
    // Set when the program ends here, without a window.
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
};

// arguments: as in main, the program's name first.
CommandLineOutcome ReadCommandLine(const QStringList& arguments, const ConsoleTexts& texts);

}  // namespace velra::app
