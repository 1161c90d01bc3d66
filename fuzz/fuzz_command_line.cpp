// The command line read from any words: the outcome is the one that a plain
// walk over the words predicts. An option is a word that starts with "-" and
// is not "-" itself, up to a word "--", after which every word is plain; its
// name is what follows the one or two dashes, up to any "=", and a message
// names it as typed, with its dashes. Any name other
// than h, help, v, version, or a value given to one of them, is a usage error
// (status 2, a message on the standard error only, in the texts' language):
// the first unknown option is named, else the first option given a value, up
// to its "=". Otherwise help wins over version, and without either the
// program goes on with nothing printed. A first word that names a gear
// command (table, fit, find) hands every word after it to that command, and
// nothing is read or printed here.
//
// Input: the first byte chooses the English or Japanese texts, the rest are
// the words after the program's name, separated by zero bytes (no argument
// can hold one), as UTF-8 the way main reads them under a UTF-8 locale.
#include "app/command_line.h"
#include "app/console_texts.h"
#include "app/release_info.h"
#include "fuzz/fail.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using velra::fuzz::Fail;

struct Expected {
    bool usageError = false;
    QString firstUnknown;
    bool unknownFound = false;
    QString firstGivenAValue;  // as typed, up to its "="
    bool valueFound = false;
    bool help = false;
    bool version = false;
};

Expected Predict(const QStringList& words) {
    Expected e;
    bool plainFromHere = false;
    for (const QString& word : words) {
        if (plainFromHere || !word.startsWith(u'-') || word == u"-") continue;
        if (word == u"--") {
            plainFromHere = true;
            continue;
        }
        const QString body = word.mid(word.startsWith(u"--") ? 2 : 1);
        const qsizetype assign = body.indexOf(u'=');
        const QString name = assign < 0 ? body : body.left(assign);
        // The message names the option as typed, dashes and all.
        const QString typed = word.left(word.size() - body.size() + name.size());
        const bool help = name == u"h" || name == u"help";
        const bool version = name == u"v" || name == u"version";
        if (!help && !version) {
            if (!e.unknownFound) e.firstUnknown = typed;
            e.unknownFound = true;
            e.usageError = true;
            continue;
        }
        if (assign >= 0) {
            if (!e.valueFound) e.firstGivenAValue = typed;
            e.valueFound = true;
            e.usageError = true;
        }
        e.help = e.help || help;
        e.version = e.version || version;
    }
    return e;
}

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const velra::app::ConsoleTexts& texts =
        data[0] & 1 ? velra::app::kJapaneseTexts : velra::app::kEnglishTexts;
    QStringList words;
    const auto* begin = reinterpret_cast<const char*>(data + 1);
    const auto* end = reinterpret_cast<const char*>(data + size);
    for (const char* word = begin;;) {
        const char* stop = std::find(word, end, '\0');
        if (stop != begin || stop != end)
            words.append(QString::fromUtf8(word, static_cast<qsizetype>(stop - word)));
        if (stop == end) break;
        word = stop + 1;
    }

    const velra::app::CommandLineOutcome outcome =
        velra::app::ReadCommandLine(QStringList{QStringLiteral("velra")} + words, texts);
    const std::string shown = velra::fuzz::Shown(Utf8(words.join(u' ')));
    std::optional<velra::app::GearCommand> command;
    for (std::size_t i = 0; i < velra::app::kGearCommandNames.size(); ++i)
        if (!words.isEmpty() && Utf8(words.front()) == velra::app::kGearCommandNames[i])
            command = static_cast<velra::app::GearCommand>(i);
    if (outcome.gearCommand != command)
        Fail("the gear command for " + shown + " is not the first word's");
    if (command) {
        if (outcome.exitStatus || !outcome.standardOutput.isEmpty() ||
            !outcome.standardError.isEmpty())
            Fail("a gear command's words were read here: " + shown);
        return 0;
    }
    const Expected expected = Predict(words);

    if (expected.usageError) {
        if (outcome.exitStatus != 2 || !outcome.standardOutput.isEmpty())
            Fail("no usage error for " + shown + ": " + Utf8(outcome.standardError));
        const QString named =
            expected.unknownFound
                ? QString::fromUtf8(texts.unknownOption).arg(expected.firstUnknown)
                : QString::fromUtf8(texts.valueForAFlag).arg(expected.firstGivenAValue);
        if (outcome.standardError != named)
            Fail("the usage error for " + shown + " reads " + Utf8(outcome.standardError));
        return 0;
    }
    const QString printed =
        expected.help ? QString::fromUtf8(texts.usage)
        : expected.version
            ? QStringLiteral("velra %1\n").arg(QString::fromUtf8(velra::app::kVersion))
            : QString();
    const bool ends = expected.help || expected.version;
    if (outcome.exitStatus != (ends ? std::optional<int>(0) : std::nullopt) ||
        outcome.standardOutput != printed || !outcome.standardError.isEmpty())
        Fail("outcome for " + shown + ": status " +
             (outcome.exitStatus ? std::to_string(*outcome.exitStatus) : std::string("none")) +
             ", output " + Utf8(outcome.standardOutput) + Utf8(outcome.standardError));
    return 0;
}
