#include "app/command_line.h"

#include "app/release_info.h"
#include "ui/common/utf8_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace velra::app {

namespace {

// The words that the parser reads as options, as typed: those before any
// "--" that start with a dash. A lone "-" is a word (by custom, standard
// input), never an option.
QStringList OptionWords(const QStringList& arguments) {
    QStringList options;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) break;
        if (argument.startsWith(u'-') && argument != QStringLiteral("-")) options.append(argument);
    }
    return options;
}

// An option word's dashes and name: up to any "=".
QString WithoutValue(const QString& option) { return option.section(u'=', 0, 0); }

// The option as the user typed it ("--bogus", "-reverse"), dashes and all,
// found by the name that the parser read from it ("bogus", "reverse"): what
// follows one or two dashes, up to any "=".
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (const QString& option : OptionWords(arguments)) {
        const qsizetype dashes = option.startsWith(QStringLiteral("--")) ? 2 : 1;
        if (WithoutValue(option).mid(dashes) == name) return option.left(dashes + name.size());
    }
    return name;
}

// The first option given a value ("--help=x" gives "--help"), as typed.
QString OptionGivenAValue(const QStringList& arguments) {
    const QStringList options = OptionWords(arguments);
    const auto valued = std::find_if(options.begin(), options.end(),
                                     [](const QString& option) { return option.contains(u'='); });
    return valued == options.end() ? QString() : WithoutValue(*valued);
}

// Why a write fails, as the C library numbers it, worded in the program's
// own two languages; any other number is reported as a number.
struct WriteFailure {
    int error;
    const char* ConsoleTexts::*reason;
};

constexpr std::array kWriteFailures{
    WriteFailure{ENOSPC, &ConsoleTexts::noSpaceLeft},
    WriteFailure{EDQUOT, &ConsoleTexts::quotaExceeded},
    WriteFailure{EPIPE, &ConsoleTexts::brokenPipe},
    WriteFailure{EBADF, &ConsoleTexts::outputNotOpen},
    WriteFailure{EIO, &ConsoleTexts::deviceError},
};

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& arguments, const ConsoleTexts& texts) {
    if (arguments.size() > 1) {
        for (std::size_t i = 0; i < kGearCommandNames.size(); ++i)
            if (arguments[1] == velra::ui::ToQString(kGearCommandNames[i]))
                return {.gearCommand = static_cast<GearCommand>(i)};
    }
    QCommandLineParser parser;
    // "-reverse" is then one unknown option, not the short options r, e, v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    // The parser's own sentences are English whatever the locale, so only
    // what it found is taken from it. It refuses a line for an unknown
    // option, for a value given to an option that takes none ("--help=x"),
    // or for a missing value of one that needs it, and no option here does.
    // An unknown option is named first, as the first one typed.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return {kUsageError,
                {},
                unknown.isEmpty()
                    ? velra::ui::ToQString(texts.valueForAFlag).arg(OptionGivenAValue(arguments))
                    : velra::ui::ToQString(texts.unknownOption)
                          .arg(TypedOption(arguments, unknown.first()))};
    }
    if (parser.isSet(help)) return {0, velra::ui::ToQString(texts.usage), {}};
    if (parser.isSet(version)) {
        return {0, QStringLiteral("velra %1\n").arg(velra::ui::ToQString(kVersion)), {}};
    }
    return {};
}

int WriteWhole(int descriptor, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written =
            write(descriptor, bytes.data(), static_cast<std::size_t>(bytes.size()));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes = bytes.sliced(written);
    }
    return 0;
}

QString WriteErrorLine(int error, const ConsoleTexts& texts) {
    const auto known = std::find_if(kWriteFailures.begin(), kWriteFailures.end(),
                                    [error](const WriteFailure& f) { return f.error == error; });
    const QString reason = known == kWriteFailures.end()
                               ? velra::ui::ToQString(texts.otherWriteFailure).arg(error)
                               : velra::ui::ToQString(texts.*(known->reason));
    return velra::ui::ToQString(texts.writeError).arg(reason);
}

}  // namespace velra::app
