#pragma once
// The words after a command's name, read as options: "--name value" or
// "--name=value", a switch alone ("--any-combination"), and -h or --help anywhere. The word after
// an option that takes a value is its value even when it starts with a dash, so that a negative
// gradient reads as typed ("--gradient -5"). What the values mean is the command's own business.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velra::app {

struct GivenOptions {
    bool help = false;
    // The value of each option given, by its name with dashes; an empty
    // one for a switch.
    std::map<std::string, std::string, std::less<>> values;

    const std::string* ValueOf(std::string_view name) const;
    bool Has(std::string_view name) const { return ValueOf(name) != nullptr; }
};

struct ArgumentProblem {
    enum class Kind {
        UnknownOption,  // `word` is no option of the command
        MissingValue,   // the option `word` is the last word, without its value
        ValueForAFlag,  // --help (-h) or a switch, as typed in `word`, was given a value with "="
        GivenTwice,     // the option `word` is given a second time
        StrayWord,      // `word` is neither an option nor an option's value
    };
    Kind kind;
    // The option as typed up to any "=", or the stray word.
    std::string word;

    friend bool operator==(const ArgumentProblem&, const ArgumentProblem&) = default;
};

// The first problem in the order of the words, or the options given. An
// option given twice is refused rather than the last one winning: a script
// that says two things has a mistake in it.
std::variant<GivenOptions, ArgumentProblem> ReadOptions(
    std::span<const std::string> words, std::span<const std::string_view> options,
    std::span<const std::string_view> switches = {});

}  // namespace velra::app
