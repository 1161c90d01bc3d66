#include "app/command_line.h"

#include "app/release_info.h"
#include "ui/common/utf8_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace velra::app {

namespace {

// The exit status of a usage error, as the shell's own tools use it.
constexpr int kUsageError = 2;

// The option as the user typed it ("--bogus", "-reverse"), dashes and all,
// found by the name that the parser read from it ("bogus", "reverse"): what
// follows one or two dashes, up to any "=".
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) break;
        // A lone "-" is a word (by custom, standard input), never an option.
        if (!argument.startsWith(u'-') || argument == QStringLiteral("-")) continue;
        const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
        if (argument.mid(dashes).section(u'=', 0, 0) == name)
            return argument.left(dashes + name.size());
    }
    return name;
}

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& arguments, const ConsoleTexts& texts) {
    QCommandLineParser parser;
    // "-reverse" is then one unknown option, not the short options r, e, v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Otherwise a value was given to an option that takes none
        // ("--help=x"); the parser's own sentence says which.
        return {kUsageError,
                {},
                unknown.isEmpty() ? QStringLiteral("velra: %1\n").arg(parser.errorText())
                                  : velra::ui::ToQString(texts.unknownOption)
                                        .arg(TypedOption(arguments, unknown.first()))};
    }
    if (parser.isSet(help)) return {0, velra::ui::ToQString(texts.usage), {}};
    if (parser.isSet(version)) {
        return {0, QStringLiteral("velra %1\n").arg(velra::ui::ToQString(kVersion)), {}};
    }
    return {};
}

}  // namespace velra::app
