#pragma once
// The program's options, read before any window exists so that --help and
// --version work without a display, and their answers written to the
// terminal. Arguments that are not options change nothing; the toolkit's own
// options are not handed on to it.
#include "app/console_texts.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velra::app {

// The gear tool's commands, which print and end without a window: a first
// word that names one runs it.
enum class GearCommand : std::uint8_t { Table, Fit, Find };
inline constexpr std::array<std::string_view, 3> kGearCommandNames{"table", "fit", "find"};

constexpr std::string_view NameOf(GearCommand command) {
    return kGearCommandNames.at(static_cast<std::size_t>(command));
}

struct CommandLineOutcome {
    // Set when the program ends here, without a window.
    std::optional<int> exitStatus{};
    QString standardOutput{};
    QString standardError{};
    // A gear command to run with the words after it: the gear module reads
    // them (RunGearCommand), and its outcome stands for this one.
    std::optional<GearCommand> gearCommand{};
};

// The exit status of a usage error, as the shell's own tools use it.
inline constexpr int kUsageError = 2;

// arguments: as in main, the program's name first. Only the first word after
// it can name a command; later words that are not options change nothing.
CommandLineOutcome ReadCommandLine(const QStringList& arguments, const ConsoleTexts& texts);

// Writes the whole of bytes to the descriptor, going on after a short write
// or an interrupting signal: 0 once all is written, else the errno value of
// the failure.
[[nodiscard]] int WriteWhole(int descriptor, QByteArrayView bytes);

// The line on standard error for an answer that could not be written to
// standard output; error: the errno value of the failure.
QString WriteErrorLine(int error, const ConsoleTexts& texts);

}  // namespace velra::app
