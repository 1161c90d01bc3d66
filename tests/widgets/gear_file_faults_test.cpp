// The gear window's set-up files when the file system or the file is
// against it: a save that fails keeps the old file and the window unsaved,
// and says why in the window's language; a file that is not a set-up file
// (a pipe, a device, far too large, nested without end, with hostile keys) is
// refused at once with a short message that shows what a message box would
// otherwise hide.
#include "tests/widgets/gear_file_faults.h"
#include "tests/ui/common/file_fixture.h"
#include "tests/widgets/gear_files_fixture.h"
#include "ui/gear/texts.h"

#include <QElapsedTimer>

#include <optional>
#include <tuple>

namespace velra::test {
namespace {

// Closes the next message box, keeping its text and how long after
// `clock` started it opened.
void AnswerTimedBox(QString* text, qint64* shownAfterMs, const QElapsedTimer& clock) {
    ExpectModal([text, shownAfterMs, &clock](QWidget* modal) {
        *shownAfterMs = clock.elapsed();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box != nullptr) *text = box->text();
        EXPECT_NE(box, nullptr) << modal->metaObject()->className();
        modal->close();
    });
}

// ---------------------------------------------------------------------------
// Failed saves.

struct SaveFault {
    const char* name;
    // Makes the obstacle in the test's folder and gives the path to save to.
    QString (*target)(const QString& folder);
    Reason reason;
    // Files may grow to 64 bytes during the save: the kernel refuses the
    // rest with EFBIG, as a full disk does with ENOSPC. A set-up is ~400.
    bool limitFileSize = false;
};
void PrintTo(const SaveFault& fault, std::ostream* os) { *os << fault.name; }

const SaveFault kSaveFaults[] = {
    {"OverTheOldFileWhenTheDiskFills",
     [](const QString& folder) { return folder + S("/good.velragear"); }, kDiskFull, true},
    {"NewFileWhenTheDiskFills", [](const QString& folder) { return folder + S("/new.velragear"); },
     kDiskFull, true},
    {"FolderInItsPlace",
     [](const QString& folder) {
         EXPECT_TRUE(QDir(folder).mkdir(S("road.velragear")));
         return folder + S("/road.velragear");
     },
     kNotRegular},
    // A device node in a folder the user may write to (root may write /dev).
    {"DeviceNode", [](const QString&) { return S("/dev/null"); }, kNotRegular},
    {"Pipe",
     [](const QString& folder) {
         const QString path = folder + S("/pipe.velragear");
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     kNotRegular},
    {"FolderGone", [](const QString& folder) { return folder + S("/gone/road.velragear"); },
     kFolderMissing},
};

class GearSaveFaultTest
    : public GearFilesTest,
      public ::testing::WithParamInterface<std::tuple<WindowLanguage, SaveFault>> {
  protected:
    QLocale WindowLocale() const override { return std::get<0>(GetParam()).locale; }
};

TEST_P(GearSaveFaultTest, KeepsTheOldFileAndTheWindowUnsavedAndSaysWhy) {
    const auto& [language, fault] = GetParam();
    const QString good = PathOf("good.velragear");
    ASSERT_TRUE(Files().SaveTo(good));
    const QByteArray before = Read(good);
    Type("cadence", S("85"));
    const QString target = fault.target(files_.path());
    const mode_t typeBefore = TypeAt(target);
    const QStringList namesBefore = Names(files_.path());

    QString message;
    AnswerBox(&message);
    {
        std::optional<FileSizeLimit> limit;
        if (fault.limitFileSize) {
            WaitForSettingsWritten();
            limit.emplace(64);
        }
        EXPECT_FALSE(Files().SaveTo(target));
    }
    EXPECT_EQ(message, Message(language.saveFailed, target, language, fault.reason));
    EXPECT_EQ(Read(good), before);
    EXPECT_EQ(TypeAt(target), typeBefore);
    EXPECT_EQ(Names(files_.path()), namesBefore) << "a temporary file was left";
    EXPECT_EQ(Files().CurrentPath(), good);
    EXPECT_TRUE(Files().HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(GearFiles, GearSaveFaultTest,
                         ::testing::Combine(::testing::Values(kJapanese, kEnglish),
                                            ::testing::ValuesIn(kSaveFaults)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name;
                         });

// ---------------------------------------------------------------------------
// Files refused before they are read.

struct UnreadableFile {
    const char* name;
    QString (*path)(const QString& folder);
    Reason reason;
};
void PrintTo(const UnreadableFile& file, std::ostream* os) { *os << file.name; }

const UnreadableFile kUnreadableFiles[] = {
    // Opened without O_NONBLOCK, a pipe with no writer holds the window.
    {"Pipe",
     [](const QString& folder) {
         const QString path = folder + S("/pipe.velragear");
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     kNotRegular},
    // Never ends.
    {"DevZero", [](const QString&) { return S("/dev/zero"); }, kNotRegular},
    {"Folder", [](const QString& folder) { return folder; }, kNotRegular},
    // 50 MB, sparse: refused by its size, not by how long it takes to read.
    {"FiftyMegabytes",
     [](const QString& folder) {
         const QString path = folder + S("/big.velragear");
         QFile file(path);
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         EXPECT_TRUE(file.resize(50'000'000));
         return path;
     },
     kTooLarge},
    {"Missing", [](const QString& folder) { return folder + S("/none.velragear"); }, kFileMissing},
};

class GearUnreadableFileTest
    : public GearFilesTest,
      public ::testing::WithParamInterface<std::tuple<WindowLanguage, UnreadableFile>> {
  protected:
    QLocale WindowLocale() const override { return std::get<0>(GetParam()).locale; }
};

TEST_P(GearUnreadableFileTest, IsRefusedWithinASecondAndNothingChanges) {
    const auto& [language, file] = GetParam();
    const QString path = file.path(files_.path());
    QString message;
    qint64 shownAfterMs = -1;
    QElapsedTimer clock;
    AnswerTimedBox(&message, &shownAfterMs, clock);
    {
        // A read that blocks ends the test program instead of the run.
        HangGuard guard;
        clock.start();
        EXPECT_FALSE(Files().OpenFile(path));
    }
    RecordProperty("shownAfterMs", std::to_string(shownAfterMs));
    EXPECT_GE(shownAfterMs, 0);
    EXPECT_LT(shownAfterMs, 1000);
    EXPECT_EQ(message, Message(language.openFailed, path, language, file.reason));
    EXPECT_EQ(Edit("cadence")->text(), S("95"));
    EXPECT_TRUE(Files().CurrentPath().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(GearFiles, GearUnreadableFileTest,
                         ::testing::Combine(::testing::Values(kJapanese, kEnglish),
                                            ::testing::ValuesIn(kUnreadableFiles)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name;
                         });

// ---------------------------------------------------------------------------
// Files read and refused by the set-up reader: what it says is its own (see
// tests/core/gear/setup_file_test.cpp); here, that the window shows it at
// once, whole and short.

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct HostileFile {
    const char* name;
    std::string bytes;
    const char* problem;  // after "NAME は読み込めません。\n"
};
void PrintTo(const HostileFile& file, std::ostream* os) { *os << file.name; }

// The document's start without spaces: '{' 1, "format" 8, ':' 1, the
// format's name 19, ',' 1, "version" 9, ':' 1, '1' 1, ',' 1, "A" 3, ':' 1
// make 46 bytes.
constexpr const char* kStart = R"({"format":"velra-gear-setups","version":1,"A":)";

const HostileFile kHostileFiles[] = {
    // The document is the first level and the first '[' the 47th byte: the
    // 16th '[', the 62nd byte, would be the 17th level.
    {"DeepNesting", kStart + std::string(70000, '[') + std::string(70000, ']') + "}",
     "入れ子が16段より深くなっています（62バイト目）"},
    // '{' 1, "format" 8, ": " 2, the name 19, ", " 2 make 32 bytes before
    // the second "format".
    {"DuplicateKey", R"({"format": "velra-gear-setups", "format": "x"})",
     R"("format": 同じ項目が2つあります（33バイト目）)"},
    {"NulByte", std::string("{}\0{}", 5), "NULバイトがあります（3バイト目）"},
    // Of a key of a million letters, 59 and "…" are shown.
    {"MegabyteKey", kStart + std::string(R"({}, ")") + std::string(1'000'000, 'k') + R"(": 1})",
     "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk… = 1: 知らない項目です"},
    // 2,000 line breaks, as JSON escapes: 29 of them shown as "\n", and "…".
    {"KeyOfTwoThousandLines",
     kStart + std::string(R"({}, ")") + Repeated(R"(\n)", 2000) + R"(": 1})",
     R"(\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n… = 1: 知らない項目です)"},
    // A right-to-left override would show the rest of the line reversed.
    {"KeyWithOverride", kStart + std::string("{}, \"\u202Eevil\": 1}"),
     R"(\u202Eevil = 1: 知らない項目です)"},
};

class GearHostileFileTest : public GearFilesTest,
                            public ::testing::WithParamInterface<HostileFile> {};

TEST_P(GearHostileFileTest, IsRefusedWithinASecondWithTheKeyShortAndEscaped) {
    const HostileFile& file = GetParam();
    const QString path = PathOf("hostile.velragear");
    Write(path, QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
    QString message;
    qint64 shownAfterMs = -1;
    QElapsedTimer clock;
    AnswerTimedBox(&message, &shownAfterMs, clock);
    {
        HangGuard guard;
        clock.start();
        EXPECT_FALSE(Files().OpenFile(path));
    }
    RecordProperty("shownAfterMs", std::to_string(shownAfterMs));
    EXPECT_GE(shownAfterMs, 0);
    EXPECT_LT(shownAfterMs, 1000);
    EXPECT_EQ(message, S("hostile.velragear は読み込めません。\n") + S(file.problem));
    EXPECT_FALSE(message.contains(QChar(0x202E)));
    EXPECT_EQ(Edit("cadence")->text(), S("95"));
    EXPECT_TRUE(Files().CurrentPath().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(GearFiles, GearHostileFileTest, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------
// Every kind of file problem worded in both languages, those that the tests
// above cannot bring about as root included.

struct KindWording {
    const char* name;
    ui::FileProblem problem;
    Reason reason;
};
void PrintTo(const KindWording& wording, std::ostream* os) { *os << wording.name; }

const KindWording kKindWordings[] = {
    {"DiskFull", {ui::FileProblemKind::DiskFull, ENOSPC, 0}, kDiskFull},
    {"NoPermission",
     {ui::FileProblemKind::NoPermission, EACCES, 0},
     {"アクセスが許可されていません", "access is not permitted"}},
    {"ReadOnly",
     {ui::FileProblemKind::ReadOnlyFileSystem, EROFS, 0},
     {"読み取り専用のディスクです", "the disk is read-only"}},
    {"FolderMissing", {ui::FileProblemKind::FolderMissing, ENOENT, 0}, kFolderMissing},
    {"FileMissing", {ui::FileProblemKind::FileMissing, ENOENT, 0}, kFileMissing},
    {"NotRegular", {ui::FileProblemKind::NotRegularFile, 0, 0}, kNotRegular},
    {"TooLarge", {ui::FileProblemKind::TooLarge, 0, 1048576}, kTooLarge},
    // EIO is 5 on Linux.
    {"Other",
     {ui::FileProblemKind::Other, EIO, 0},
     {"システムのエラーです（エラー番号 5）", "a system error occurred (error number 5)"}},
};

class GearFileProblemTextTest
    : public GearFilesTest,
      public ::testing::WithParamInterface<std::tuple<WindowLanguage, KindWording>> {
  protected:
    QLocale WindowLocale() const override { return std::get<0>(GetParam()).locale; }
};

TEST_P(GearFileProblemTextTest, WordsTheKindInTheWindowsLanguage) {
    const auto& [language, wording] = GetParam();
    EXPECT_EQ(ui::gear::FileProblemText(wording.problem), Worded(language, wording.reason));
}

INSTANTIATE_TEST_SUITE_P(GearFiles, GearFileProblemTextTest,
                         ::testing::Combine(::testing::Values(kJapanese, kEnglish),
                                            ::testing::ValuesIn(kKindWordings)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace velra::test
