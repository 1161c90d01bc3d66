#pragma once
// A gear command run as the program runs it, its answer as UTF-8.
#include "app/command_line.h"
#include "app/commands/run_command.h"
#include "ui/common/utf8_text.h"

#include <QStringList>

#include <sstream>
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

// The cells of each line of aligned text: columns stand two or more spaces
// apart, while a cell holds single spaces at most; an empty cell vanishes.
inline std::vector<std::vector<std::string>> Cells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            const std::size_t gap = line.find("  ", at);
            cells.push_back(line.substr(at, gap - at));
            at = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace velra::app::command_testing
