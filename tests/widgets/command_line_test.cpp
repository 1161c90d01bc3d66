// The command line and the start-up checks that run before any window: pure
// functions of the arguments and the environment's values.
#include "app/command_line.h"

#include "app/console_texts.h"
#include "app/display_check.h"
#include "app/release_info.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cctype>
#include <optional>
#include <string>

namespace velra::app {
namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;  // after the program's name
    std::optional<int> exitStatus;
    const char* standardOutput;  // {version} stands for the build's version
    const char* standardError;
};

QString Expected(const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("{version}"),
                                           QString::fromUtf8(kVersion));
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, PrintsAndEndsOrLetsTheWindowStart) {
    const CommandLineCase& tested = GetParam();
    const CommandLineOutcome outcome =
        ReadCommandLine(QStringList{QStringLiteral("velra")} + tested.arguments, kEnglishTexts);
    EXPECT_EQ(outcome.exitStatus, tested.exitStatus);
    EXPECT_EQ(outcome.standardOutput, Expected(tested.standardOutput));
    EXPECT_EQ(outcome.standardError, Expected(tested.standardError));
}

const QString kBogus = QStringLiteral("--bogus");

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{"None", {}, std::nullopt, "", ""},
        // Words that are not options change nothing, as before.
        CommandLineCase{
            "WordsOnly", {QStringLiteral("a"), QStringLiteral("b")}, std::nullopt, "", ""},
        CommandLineCase{"LongHelp", {QStringLiteral("--help")}, 0, kEnglishTexts.usage, ""},
        CommandLineCase{"ShortHelp", {QStringLiteral("-h")}, 0, kEnglishTexts.usage, ""},
        CommandLineCase{"LongVersion", {QStringLiteral("--version")}, 0, "velra {version}\n", ""},
        CommandLineCase{"ShortVersion", {QStringLiteral("-v")}, 0, "velra {version}\n", ""},
        CommandLineCase{"HelpAfterAWord",
                        {QStringLiteral("x"), QStringLiteral("--help")},
                        0,
                        kEnglishTexts.usage,
                        ""},
        // Help wins over version, whatever the order.
        CommandLineCase{"HelpAndVersion",
                        {QStringLiteral("--help"), QStringLiteral("--version")},
                        0,
                        kEnglishTexts.usage,
                        ""},
        CommandLineCase{"VersionAndHelp",
                        {QStringLiteral("-v"), QStringLiteral("-h")},
                        0,
                        kEnglishTexts.usage,
                        ""},
        CommandLineCase{"UnknownLong",
                        {kBogus},
                        2,
                        "",
                        "velra: unknown option '--bogus' (velra --help lists the options)\n"},
        // One of the toolkit's own options is not handed on, and is not read
        // as the short options r, e, v, ... (which would ask for the version).
        CommandLineCase{"ToolkitOption",
                        {QStringLiteral("-reverse")},
                        2,
                        "",
                        "velra: unknown option '-reverse' (velra --help lists the options)\n"},
        // An unknown option stops the program even beside a known one.
        CommandLineCase{"UnknownBesideHelp",
                        {QStringLiteral("--help"), kBogus},
                        2,
                        "",
                        "velra: unknown option '--bogus' (velra --help lists the options)\n"},
        // After "--" everything is a word.
        CommandLineCase{"AfterDoubleDash", {QStringLiteral("--"), kBogus}, std::nullopt, "", ""},
        // An option with no name is named by its dashes; a lone "-" before
        // it is a word, not that option.
        CommandLineCase{"NamelessAfterLoneDash",
                        {QStringLiteral("-"), QStringLiteral("--=-h")},
                        2,
                        "",
                        "velra: unknown option '--' (velra --help lists the options)\n"},
        CommandLineCase{"ValueForAFlag",
                        {QStringLiteral("--version=2")},
                        2,
                        "",
                        "velra: Unexpected value after '--version'.\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(CommandLine, UnknownOptionLineFollowsTheTextsGiven) {
    const CommandLineOutcome outcome =
        ReadCommandLine({QStringLiteral("velra"), kBogus}, kJapaneseTexts);
    EXPECT_EQ(outcome.standardError,
              QString::fromUtf8(kJapaneseTexts.unknownOption).arg(QStringLiteral("--bogus")));
    EXPECT_EQ(outcome.standardError.count(QLatin1Char('\n')), 1);
}

TEST(ConsoleTexts, JapaneseForAJapaneseLocaleEnglishOtherwise) {
    EXPECT_EQ(&ConsoleTextsFor(QLocale(QStringLiteral("ja_JP"))), &kJapaneseTexts);
    for (const char* name : {"C", "en_US", "de_DE", "zh_CN"})
        EXPECT_EQ(&ConsoleTextsFor(QLocale(QString::fromLatin1(name))), &kEnglishTexts) << name;
}

TEST(ConsoleTexts, EveryOneLineReportIsOneLine) {
    for (const ConsoleTexts* texts : {&kEnglishTexts, &kJapaneseTexts})
        for (const char* line :
             {texts->unknownOption, texts->noDisplay, texts->missingJapaneseFont}) {
            const QString text = QString::fromUtf8(line);
            EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << line;
            EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << line;
        }
    EXPECT_TRUE(QString::fromUtf8(kEnglishTexts.missingJapaneseFont)
                    .contains(QStringLiteral("fonts-ipafont-gothic")));
    EXPECT_TRUE(QString::fromUtf8(kJapaneseTexts.missingJapaneseFont)
                    .contains(QStringLiteral("fonts-ipafont-gothic")));
}

struct PlatformCase {
    const char* variable;
    bool onlyX11;
};

class PlatformVariable : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformVariable, SaysWhetherOnlyX11WillBeTried) {
    EXPECT_EQ(PlatformIsOnlyX11(GetParam().variable), GetParam().onlyX11) << GetParam().variable;
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlatformVariable,
    ::testing::Values(PlatformCase{"", true},  // unset: the default platform, X11
                      PlatformCase{"xcb", true}, PlatformCase{"xcb:nograb", true},
                      PlatformCase{"xcb;xcb", true}, PlatformCase{"offscreen", false},
                      PlatformCase{"wayland", false}, PlatformCase{"wayland;xcb", false},
                      PlatformCase{"xcb;wayland", false}, PlatformCase{"xcbx", false},
                      PlatformCase{"minimal", false}),
    [](const auto& tested) {
        std::string name = *tested.param.variable ? tested.param.variable : "unset";
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name + "_" + std::to_string(tested.index);
    });

struct ReachCase {
    const char* name;
    const char* platformVariable;
    bool (*xServerAnswers)();
    bool (*waylandUsable)();
    bool reachable;
};

bool Answers() { return true; }
bool Silent() { return false; }
// Platforms other than X11 must start without any connection being tried,
// and an answering X server makes the compositor irrelevant.
bool NotToBeAsked() {
    ADD_FAILURE() << "a display was asked that does not matter";
    return false;
}

class Display : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Display, IsReachableUnlessOnlyASilentXServerIsLeft) {
    const ReachCase& tested = GetParam();
    EXPECT_EQ(
        DisplayReachable(tested.platformVariable, tested.xServerAnswers, tested.waylandUsable),
        tested.reachable);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Display,
    ::testing::Values(ReachCase{"DefaultWithX", "", Answers, NotToBeAsked, true},
                      ReachCase{"DefaultNoX", "", Silent, Silent, false},
                      ReachCase{"DefaultNoXInAWaylandSession", "", Silent, Answers, true},
                      ReachCase{"XcbWithX", "xcb", Answers, NotToBeAsked, true},
                      // Asked for X11 by name, a Wayland session does not help.
                      ReachCase{"XcbNoXInAWaylandSession", "xcb", Silent, NotToBeAsked, false},
                      ReachCase{"Offscreen", "offscreen", NotToBeAsked, NotToBeAsked, true},
                      ReachCase{"WaylandByName", "wayland", NotToBeAsked, NotToBeAsked, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace velra::app
