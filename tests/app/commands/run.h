#pragma once
// A gear command run as the program runs it, its answer as UTF-8.
#include "app/command_line.h"
#include "app/commands/run_command.h"
#include "ui/common/utf8_text.h"

#include <QStringList>

#include <string>
#include <vector>

namespace velra::app::command_testing {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

inline Ran RunCommand(GearCommand command, const std::vector<const char*>& words,
                      bool japanese = false, char separator = '.') {
    QStringList arguments;
    for (const char* word : words) arguments << QString::fromUtf8(word);
    const CommandLineOutcome outcome = RunGearCommand(command, arguments, japanese, separator);
    return {outcome.exitStatus.value_or(-1), ui::ToUtf8(outcome.standardOutput),
            ui::ToUtf8(outcome.standardError)};
}

}  // namespace velra::app::command_testing
