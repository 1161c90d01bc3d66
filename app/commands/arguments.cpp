/*
 * Reads a command's words into options and their values, or into the first problem met.
 * ReadOptions walks the words once, left to right, and stops at the first problem. GivenOptions
 * collects each value by its dashed name, and its Has (through ValueOf) is how a repeat is caught.
 * Help is recognised apart from the listed options.
 */
#include "app/commands/arguments.h"

#include <algorithm>

namespace velra::app {

namespace {

// Both spellings count as help whether or not the command lists them.
bool IsHelp(std::string_view word) { return word == "-h" || word == "--help"; }

}  // namespace

const std::string* GivenOptions::ValueOf(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

std::variant<GivenOptions, ArgumentProblem> ReadOptions(
    std::span<const std::string> words, std::span<const std::string_view> options,
    std::span<const std::string_view> switches) {
    using Kind = ArgumentProblem::Kind;
    GivenOptions given;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is a word, as for the shell's tools; so is all after "--".
        if (word.size() < 2 || word.front() != '-') return ArgumentProblem{Kind::StrayWord, word};
        if (word == "--") {
            // Any word after "--" is stray, and the first one is reported; a trailing "--" is
            // passed over.
            if (i + 1 < words.size()) return ArgumentProblem{Kind::StrayWord, words[i + 1]};
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (IsHelp(name)) {
            if (equals != std::string::npos) return ArgumentProblem{Kind::ValueForAFlag, name};
            given.help = true;
            continue;
        }
        const bool isSwitch = std::find(switches.begin(), switches.end(), name) != switches.end();
        if (!isSwitch && std::find(options.begin(), options.end(), name) == options.end())
            return ArgumentProblem{Kind::UnknownOption, name};
        // Checked before any value is read, so "--x=1 --x=1" is refused as GivenTwice.
        if (given.Has(name)) return ArgumentProblem{Kind::GivenTwice, name};
        if (isSwitch) {
            if (equals != std::string::npos) return ArgumentProblem{Kind::ValueForAFlag, name};
            given.values.emplace(name, std::string());
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // Taken even when it starts with a dash: "--gradient -5" gives "-5", and i moves past
            // it.
            value = words[++i];
        } else {
            return ArgumentProblem{Kind::MissingValue, name};
        }
        given.values.emplace(name, std::move(value));
    }
    return given;
}

}  // namespace velra::app
