/*
 * Runs one gear command from its argument words to a CommandLineOutcome of status, answer text and
 * refusal line. RunGearCommand sets the language and splits the command's options into valued ones
 * and switches for ReadOptions. A reading problem becomes one line through ArgumentProblemLine.
 * Otherwise it builds OptionValues and dispatches through Answer, and any UsageError thrown from
 * there on ends with a usage-error status and that line.
 */
#include "app/commands/run_command.h"

#include "app/commands/arguments.h"
#include "app/commands/command_texts.h"
#include "app/commands/commands.h"
#include "app/commands/help.h"
#include "app/commands/option_values.h"
#include "core/common/preview.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/translation.h"

#include <QLocale>
#include <QStringDecoder>

#include <string>
#include <vector>

namespace velra::app {

namespace {

using ui::ToQString;

QString ArgumentProblemLine(GearCommand command, const ArgumentProblem& problem,
                            const CommandTexts& texts) {
    using Kind = ArgumentProblem::Kind;
    const QString name = ToQString(NameOf(command));
    const QString word = ToQString(problem.word);
    // What the option named accepts, where the line says it.
    const auto accepted = [&] {
        const OptionWords* named = FindOption(command, problem.word);
        return named ? AcceptedBy(named->option, texts, gear::SpeedUnit::Kmh) : QString();
    };
    switch (problem.kind) {
        case Kind::UnknownOption:
            return ToQString(texts.unknownOption).arg(name, word);
        case Kind::MissingValue:
            return ToQString(texts.missingValue).arg(name, word, accepted());
        case Kind::ValueForAFlag:
            return ToQString(texts.valueForHelp).arg(name, word);
        case Kind::GivenTwice:
            return ToQString(texts.givenTwice).arg(name, word, accepted());
        case Kind::StrayWord:
            return ToQString(texts.strayWord).arg(name, ToQString(Preview(problem.word)));
    }
    return {};
}

std::string Answer(GearCommand command, const OptionValues& values, char separator) {
    switch (command) {
        case GearCommand::Table:
            return RunTable(values, separator);
        case GearCommand::Fit:
            return RunFit(values, separator);
        case GearCommand::Find:
            return RunFind(values, separator);
    }
    return {};
}

// The answer as the program writes it. Kept whole: a CSV answer starts with
// the byte-order mark, as the window's CSV file does, which a plain UTF-8
// decoding would drop.
QString AnswerText(const std::string& answer) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(answer);
}

}  // namespace

CommandLineOutcome RunGearCommand(GearCommand command, const QStringList& arguments, bool japanese,
                                  char separator) {
    // Set before the texts are fetched and the command runs, so that the window's texts the answer
    // borrows speak the same language.
    ui::gear::UseLanguage(japanese ? gear::Language::Japanese : gear::Language::English);
    const CommandTexts& texts = CommandTextsFor(japanese);
    std::vector<std::string> words;
    for (const QString& argument : arguments) words.push_back(ui::ToUtf8(argument));
    std::vector<std::string_view> names;
    std::vector<std::string_view> switches;
    // Options with an empty value word are switches; ReadOptions expects a value after each of the
    // others.
    for (const Option option : OptionsOf(command))
        (WordsOf(option).IsSwitch() ? switches : names).push_back(NameOf(option));

    auto read = ReadOptions(words, names, switches);
    if (const auto* problem = std::get_if<ArgumentProblem>(&read))
        return {kUsageError, {}, ArgumentProblemLine(command, *problem, texts)};
    GivenOptions& given = std::get<GivenOptions>(read);
    // Help comes before any value is checked: status 0 with the help text and no refusal line.
    if (given.help) return {0, HelpText(command, texts), {}};
    try {
        const OptionValues values(command, std::move(given), texts);
        const std::string answer = Answer(command, values, separator);
        // Only table adds a note. TableNote runs inside the try, so a refusal it throws is caught
        // as well.
        const QString note =
            command == GearCommand::Table ? ToQString(TableNote(values)) : QString();
        return {0, AnswerText(answer), note};
    } catch (const UsageError& refused) {
        return {kUsageError, {}, refused.line};
    }
}

char LocaleSeparator() {
    const std::string separator = ui::ToUtf8(QLocale::system().decimalPoint());
    // A comma locale gives ','. A mark whose UTF-8 is more than one byte, such as the Arabic
    // decimal separator, falls back to '.'.
    return separator.size() == 1 ? separator.front() : '.';
}

}  // namespace velra::app
