#pragma once
// The program's options, read before any window exists so that --help and
// --version work without a display, and their answers written to the
// terminal. Arguments that are not options change nothing; the toolkit's own
// options are not handed on to it.
#include "app/console_texts.h"

#include <QByteArrayView>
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

// Writes the whole of bytes to the descriptor, going on after a short write
// or an interrupting signal: 0 once all is written, else the errno value of
// the failure.
[[nodiscard]] int WriteWhole(int descriptor, QByteArrayView bytes);

// The line on standard error for an answer that could not be written to
// standard output; error: the errno value of the failure.
QString WriteErrorLine(int error, const ConsoleTexts& texts);

}  // namespace velra::app
