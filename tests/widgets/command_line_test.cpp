// The command line and the start-up checks that run before any window: pure
// functions of the arguments and the environment's values; and the answers'
// way out, written to devices that take them or refuse them.
#include "app/command_line.h"

#include "app/console_texts.h"
#include "app/display_check.h"
#include "app/release_info.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <thread>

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
        CommandLineCase{
            "ValueForAFlag",
            {QStringLiteral("--version=2")},
            2,
            "",
            "velra: option '--version' takes no value (velra --help lists the options)\n"},
        CommandLineCase{"EmptyValueForAShortFlag",
                        {QStringLiteral("-h=")},
                        2,
                        "",
                        "velra: option '-h' takes no value (velra --help lists the options)\n"},
        // The first one is named, as for unknown options (the toolkit's own
        // sentence would name the last).
        CommandLineCase{"TwoFlagsGivenValues",
                        {QStringLiteral("--help=x"), QStringLiteral("-v=y")},
                        2,
                        "",
                        "velra: option '--help' takes no value (velra --help lists the options)\n"},
        CommandLineCase{"TwoUnknown",
                        {kBogus, QStringLiteral("--other")},
                        2,
                        "",
                        "velra: unknown option '--bogus' (velra --help lists the options)\n"},
        // An unknown option is named before a misplaced value, wherever it is.
        CommandLineCase{"UnknownAfterAValue",
                        {QStringLiteral("--help=x"), kBogus},
                        2,
                        "",
                        "velra: unknown option '--bogus' (velra --help lists the options)\n"},
        // A value after "--" is a word like any other.
        CommandLineCase{"ValueAfterDoubleDash",
                        {QStringLiteral("--"), QStringLiteral("--help=x")},
                        std::nullopt,
                        "",
                        ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Every kind of refusal the parser can give for these options, in each
// language: an unknown option, and a value given to an option that takes none
// (neither option takes a value, so none can lack one).
struct UsageErrorCase {
    const char* name;
    const ConsoleTexts* texts;
    QStringList arguments;  // after the program's name
    const char* standardError;
};

class UsageError : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageError, IsWordedInTheTextsLanguage) {
    const UsageErrorCase& tested = GetParam();
    const CommandLineOutcome outcome =
        ReadCommandLine(QStringList{QStringLiteral("velra")} + tested.arguments, *tested.texts);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.standardOutput, QString());
    EXPECT_EQ(outcome.standardError, QString::fromUtf8(tested.standardError));
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, UsageError,
    ::testing::Values(
        UsageErrorCase{"UnknownEnglish",
                       &kEnglishTexts,
                       {QStringLiteral("-x")},
                       "velra: unknown option '-x' (velra --help lists the options)\n"},
        UsageErrorCase{"UnknownJapanese",
                       &kJapaneseTexts,
                       {QStringLiteral("-x")},
                       "velra: 不明なオプション '-x' です (velra --help で一覧を表示します)\n"},
        UsageErrorCase{"ValueEnglish",
                       &kEnglishTexts,
                       {QStringLiteral("--help=x")},
                       "velra: option '--help' takes no value (velra --help lists the options)\n"},
        UsageErrorCase{"ValueJapanese",
                       &kJapaneseTexts,
                       {QStringLiteral("--help=x")},
                       "velra: オプション '--help' には値を指定できません (velra --help "
                       "で一覧を表示します)\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct WriteErrorCase {
    const char* name;
    int error;
    const char* english;
    const char* japanese;
};

class WriteError : public ::testing::TestWithParam<WriteErrorCase> {};

TEST_P(WriteError, IsReportedInOneLineInEitherLanguage) {
    const WriteErrorCase& tested = GetParam();
    EXPECT_EQ(WriteErrorLine(tested.error, kEnglishTexts), QString::fromUtf8(tested.english));
    EXPECT_EQ(WriteErrorLine(tested.error, kJapaneseTexts), QString::fromUtf8(tested.japanese));
}

// Every reason worded, and two of those that are not, by their numbers on
// Linux (EACCES 13, EROFS 30).
INSTANTIATE_TEST_SUITE_P(
    Reasons, WriteError,
    ::testing::Values(
        WriteErrorCase{"NoSpace", ENOSPC, "velra: write error: No space left on device\n",
                       "velra: 書き込みエラー: デバイスに空き領域がありません\n"},
        WriteErrorCase{"Quota", EDQUOT, "velra: write error: Disk quota exceeded\n",
                       "velra: 書き込みエラー: ディスク使用量の上限を超えました\n"},
        WriteErrorCase{"BrokenPipe", EPIPE, "velra: write error: Broken pipe\n",
                       "velra: 書き込みエラー: パイプが切断されました\n"},
        WriteErrorCase{"NotOpen", EBADF,
                       "velra: write error: Standard output is not open for writing\n",
                       "velra: 書き込みエラー: 標準出力が書き込み用に開かれていません\n"},
        WriteErrorCase{"Device", EIO, "velra: write error: Input/output error\n",
                       "velra: 書き込みエラー: 入出力エラーです\n"},
        WriteErrorCase{"Permission", EACCES,
                       "velra: write error: Unexpected failure (error number 13)\n",
                       "velra: 書き込みエラー: 予期しないエラーです (エラー番号 13)\n"},
        WriteErrorCase{"ReadOnlyFileSystem", EROFS,
                       "velra: write error: Unexpected failure (error number 30)\n",
                       "velra: 書き込みエラー: 予期しないエラーです (エラー番号 30)\n"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct WriteCase {
    const char* name;
    const char* device;
    int openFlags;
    int error;  // 0: all written
};

class Write : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Write, GivesTheFailuresNumber) {
    const WriteCase& tested = GetParam();
    const int descriptor = open(tested.device, tested.openFlags);
    ASSERT_GE(descriptor, 0) << tested.device;
    EXPECT_EQ(WriteWhole(descriptor, "velra 1.0\n"), tested.error);
    close(descriptor);
}

INSTANTIATE_TEST_SUITE_P(Devices, Write,
                         ::testing::Values(WriteCase{"Null", "/dev/null", O_WRONLY, 0},
                                           WriteCase{"Full", "/dev/full", O_WRONLY, ENOSPC},
                                           WriteCase{"OpenForReading", "/dev/null", O_RDONLY,
                                                     EBADF}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// More than a pipe holds (64 KiB on Linux), read on the other side while it
// is written: every byte arrives, once and in order.
TEST(Write, PassesEveryByteThroughAPipe) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    QByteArray sent(300'000, '\0');
    for (qsizetype i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i % 251);
    QByteArray received;
    std::thread reader([&received, readEnd = ends[0]] {
        std::array<char, 4096> buffer{};
        for (ssize_t n; (n = read(readEnd, buffer.data(), buffer.size())) > 0;)
            received.append(buffer.data(), n);
    });
    EXPECT_EQ(WriteWhole(ends[1], sent), 0);
    close(ends[1]);
    reader.join();
    close(ends[0]);
    EXPECT_EQ(received, sent);
}

TEST(ConsoleTexts, JapaneseForAJapaneseLocaleEnglishOtherwise) {
    EXPECT_EQ(&ConsoleTextsFor(QLocale(QStringLiteral("ja_JP"))), &kJapaneseTexts);
    for (const char* name : {"C", "en_US", "de_DE", "zh_CN"})
        EXPECT_EQ(&ConsoleTextsFor(QLocale(QString::fromLatin1(name))), &kEnglishTexts) << name;
}

TEST(ConsoleTexts, EveryOneLineReportIsOneLine) {
    for (const ConsoleTexts* texts : {&kEnglishTexts, &kJapaneseTexts})
        for (const char* line : {texts->unknownOption, texts->valueForAFlag, texts->noDisplay,
                                 texts->missingJapaneseFont, texts->writeError}) {
            const QString text = QString::fromUtf8(line);
            EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << line;
            EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << line;
        }
    // A reason goes inside the write error's line.
    for (const ConsoleTexts* texts : {&kEnglishTexts, &kJapaneseTexts})
        for (const char* reason :
             {texts->noSpaceLeft, texts->quotaExceeded, texts->brokenPipe, texts->outputNotOpen,
              texts->deviceError, texts->otherWriteFailure})
            EXPECT_FALSE(QString::fromUtf8(reason).contains(QLatin1Char('\n'))) << reason;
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
