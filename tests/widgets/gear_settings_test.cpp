// The gear window's settings file as it is found on disk: cut short, holding
// bad values, or in a place the window cannot read or write. What the core
// makes of each key is tested with it (tests/core/gear/settings_test.cpp);
// here, that the window shows it, keeps working, and says a file it cannot
// use once, in its language, naming the file.
#include "tests/ui/common/file_fixture.h"
#include "tests/widgets/gear_file_faults.h"
#include "tests/widgets/gear_window_fixture.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/gear/climb_panel.h"
#include "ui/gear/translation.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <array>
#include <chrono>
#include <thread>
#include <tuple>

namespace velra::test {
namespace {

inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// File permissions as every user meets them. Root passes every permission
// check, and the tests run as root in CI: while this lives, the test's
// thread, which runs the window, works without the two capabilities that let
// root read, write and search what the permission bits forbid
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH); they come back afterwards. For
// any other user it changes nothing. A read-only folder of root's own then
// refuses root too, without a second user, a mount or a file attribute.
class PermissionsHold {
  public:
    PermissionsHold() {
        if (::syscall(SYS_capget, &header_, saved_.data()) != 0) return;
        auto without = saved_;
        for (const unsigned capability :
             {unsigned{CAP_DAC_OVERRIDE}, unsigned{CAP_DAC_READ_SEARCH}})
            without.at(CAP_TO_INDEX(capability)).effective &= ~CAP_TO_MASK(capability);
        held_ = ::syscall(SYS_capset, &header_, without.data()) == 0;
    }
    ~PermissionsHold() {
        if (held_) ::syscall(SYS_capset, &header_, saved_.data());
    }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

    bool held() const { return held_; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
    bool held_ = false;
};

// The window's sentences about its settings file, as each language words
// them; "%1" is the file, "%2" the reason.
struct SettingsSentences {
    const char* unreadable;
    const char* unwritable;
    const char* replacedOne;   // "%1" the key
    const char* replacedMany;  // "%1" the count, "%2" the keys
};

const SettingsSentences& SentencesOf(const WindowLanguage& language) {
    static const SettingsSentences japanese{
        "設定ファイル %1 を読めません: %2\n"
        "ウィンドウは最初の設定で開き、今回の設定は保存されません。"
        "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。",
        "設定ファイル %1 に書き込めません: %2\n"
        "今回の設定は、次にウィンドウを開いたときには戻りません。"
        "セットアップは [ファイル] > [名前を付けて保存] でファイルに保存できます。",
        "保存されていた設定のうち 1 項目は使える値でなかったため、初期値に戻しました: %1",
        "保存されていた設定のうち %1 項目は使える値でなかったため、初期値に戻しました: %2"};
    static const SettingsSentences english{
        "Cannot read the settings file %1: %2\n"
        "The window opens with its first settings and keeps none of this session's. "
        "The set-up can be saved to a file with File > Save As.",
        "Cannot save the settings file %1: %2\n"
        "This session's settings will not be there the next time the window opens. "
        "The set-up can be saved to a file with File > Save As.",
        "1 kept setting held no valid value and is back to its default: %1",
        "%1 kept settings held no valid values and are back to their defaults: %2"};
    return language.locale.language() == QLocale::English ? english : japanese;
}

inline constexpr Reason kNoPermission{"アクセスが許可されていません", "access is not permitted"};

// The settings file in `folder`, as the toolkit's INI text.
void WriteIni(const QString& folder, const char* ini) {
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + S("/velra.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
}

void Chmod(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

class GearSettingsFileTest : public GearWindowTest {
  protected:
    void TearDown() override {
        // A folder left read-only would stay behind for a user other than root.
        ::chmod(QFile::encodeName(Folder()).constData(), 0700);
        QLocale::setDefault(QLocale::c());
        ui::gear::UseLanguageOfLocale();
    }

    // The gear window takes the language of the locale it is built in.
    void SpeakIn(const WindowLanguage& language) { QLocale::setDefault(language.locale); }

    QString Folder() const { return settingsDir_.path() + S("/velra"); }
    QString File() const { return Folder() + S("/velra.conf"); }

    void WriteSettings(const char* ini) { WriteIni(Folder(), ini); }

    // The file's bytes; none for a pipe or a folder in its place.
    QByteArray ReadSettings() {
        if (TypeAt(File()) != S_IFREG) return {};
        QFile file(File());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    // Closes the next message box and keeps its text.
    void AnswerBox(QString* text) {
        ExpectModal([text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            *text = box->text();
            box->close();
        });
    }

    // The line at the foot of the window that names replaced settings.
    QLabel* Note() { return Window()->findChild<QLabel*>(S("settingsNote")); }

    ui::gear::ClimbPanel* Climb() { return Window()->findChild<ui::gear::ClimbPanel*>(); }
};

TEST_F(GearSettingsFileTest, APartialFileRestoresWhatItHoldsAndTheRestIsAsAtFirst) {
    WriteSettings("[setup]\nchainrings=48-32\ncadence=85\n");
    Open();
    EXPECT_EQ(Edit("chainrings")->text(), S("48-32"));
    EXPECT_EQ(Edit("cadence")->text(), S("85"));
    EXPECT_EQ(Edit("sprockets")->text(), S("11-12-13-14-15-17-19-21-24-28"));
    EXPECT_EQ(Edit("circumference")->text(), S("2096"));
    EXPECT_EQ(Edit("speed")->text(), S("30"));
    EXPECT_EQ(Child<QComboBox>("crank")->currentText(), S("170.0"));
    EXPECT_EQ(Child<QComboBox>("unit")->currentText(), S("km/h"));
    // 2 chainrings × 10 sprockets.
    EXPECT_EQ(Table()->model()->rowCount(), 20);
    EXPECT_EQ(Note(), nullptr) << "a missing key is no bad value";
}

struct BadSettings {
    const char* name;
    const char* ini;
    int replaced;
    const char* keys;
};
void PrintTo(const BadSettings& bad, std::ostream* os) { *os << bad.name; }

constexpr const char* kKeptSetup =
    "[setup]\nchainrings=46-30\nsprockets=11-12-13-14-15-16-17-19-21-23-25-28\n"
    "circumference=2111\ncadence=85\nspeed=27.5\nunit=mph\n";

const BadSettings kBadSettings[] = {
    {"Crank", "crankTenthMm=99999\n[climb]\ngradientPercent=8.5\npowerW=250\n", 1,
     "setup/crankTenthMm"},
    {"CrankAndPower", "crankTenthMm=99999\n[climb]\ngradientPercent=8.5\npowerW=lots\n", 2,
     "setup/crankTenthMm, climb/powerW"},
};

class GearBadSettingsTest
    : public GearSettingsFileTest,
      public ::testing::WithParamInterface<std::tuple<WindowLanguage, BadSettings>> {};

TEST_P(GearBadSettingsTest, TakeTheirDefaultsAloneAndAreNamedAtTheFoot) {
    const auto& [language, bad] = GetParam();
    SpeakIn(language);
    WriteSettings((std::string(kKeptSetup) + bad.ini).c_str());
    Open();
    EXPECT_EQ(Edit("chainrings")->text(), S("46-30"));
    EXPECT_EQ(Edit("sprockets")->text(), S("11-12-13-14-15-16-17-19-21-23-25-28"));
    EXPECT_EQ(Edit("circumference")->text(), S("2111"));
    EXPECT_EQ(Edit("cadence")->text(), S("85"));
    EXPECT_EQ(Edit("speed")->text(), S("27.5"));
    EXPECT_EQ(Child<QComboBox>("unit")->currentText(), S("mph"));
    EXPECT_EQ(Child<QComboBox>("crank")->currentText(), S("170.0"));
    // 2 chainrings × 12 sprockets.
    EXPECT_EQ(Table()->model()->rowCount(), 24);
    EXPECT_EQ(State().climb.valid.gradientPercent, 8.5);
    EXPECT_EQ(State().climb.valid.powerW, bad.replaced == 2 ? 200 : 250);

    const SettingsSentences& sentences = SentencesOf(language);
    const QString expected =
        bad.replaced == 1
            ? S(sentences.replacedOne).arg(S(bad.keys))
            : S(sentences.replacedMany).arg(QString::number(bad.replaced), S(bad.keys));
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->text(), expected);
    EXPECT_TRUE(Note()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(GearSettings, GearBadSettingsTest,
                         ::testing::Combine(::testing::Values(kJapanese, kEnglish),
                                            ::testing::ValuesIn(kBadSettings)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name;
                         });

// A settings file the window cannot use, and when it finds that out: at
// once as it opens (it cannot read the file), or at the first write.
struct SettingsFault {
    const char* name;
    // Makes the obstacle in the settings folder.
    void (*make)(const QString& folder);
    Reason reason;
    bool unreadable;
    // Files may grow to this many bytes while the window works (0: no
    // limit): the kernel refuses the rest with EFBIG, as a full disk does
    // with ENOSPC.
    rlim_t fileSizeLimit = 0;
};
void PrintTo(const SettingsFault& fault, std::ostream* os) { *os << fault.name; }

constexpr const char* kSmallSetup = "[setup]\nchainrings=50-34\nsprockets=11-12-13\n";

const SettingsFault kSettingsFaults[] = {
    {"FolderInTheFilesPlace",
     [](const QString& folder) { ASSERT_TRUE(QDir().mkpath(folder + S("/velra.conf"))); },
     kNotRegular, true},
    // Opened as a file, it would hold the window until a writer came.
    {"PipeInTheFilesPlace",
     [](const QString& folder) {
         ASSERT_TRUE(QDir().mkpath(folder));
         ASSERT_EQ(::mkfifo(QFile::encodeName(folder + S("/velra.conf")).constData(), 0600), 0);
     },
     kNotRegular, true},
    {"FileNotReadable",
     [](const QString& folder) {
         WriteIni(folder, kSmallSetup);
         Chmod(folder + S("/velra.conf"), 0200);
     },
     kNoPermission, true},
    {"ReadOnlyFile",
     [](const QString& folder) {
         WriteIni(folder, kSmallSetup);
         Chmod(folder + S("/velra.conf"), 0444);
     },
     kNoPermission, false},
    {"ReadOnlyFolder",
     [](const QString& folder) {
         WriteIni(folder, kSmallSetup);
         Chmod(folder, 0555);
     },
     kNoPermission, false},
    // The settings take some 400 bytes. Cut at 100, the toolkit's writer
    // says it wrote them; the window finds the text cut short before it
    // replaces the file with it.
    {"DiskFull", [](const QString& folder) { WriteIni(folder, kSmallSetup); }, kDiskFull, false,
     100},
};

class GearSettingsFaultTest
    : public GearSettingsFileTest,
      public ::testing::WithParamInterface<std::tuple<WindowLanguage, SettingsFault>> {};

TEST_P(GearSettingsFaultTest, IsSaidOnceAndTheWindowKeepsWorking) {
    const auto& [language, fault] = GetParam();
    SpeakIn(language);
    fault.make(Folder());
    const QByteArray before = ReadSettings();
    const QStringList namesBefore = Names(Folder());
    const SettingsSentences& sentences = SentencesOf(language);
    const QString expected = S(fault.unreadable ? sentences.unreadable : sentences.unwritable)
                                 .arg(File(), Worded(language, fault.reason));

    QString message;
    // One box; a second would fail the test as unexpected.
    AnswerBox(&message);
    {
        const PermissionsHold permissions;
        ASSERT_TRUE(permissions.held());
        // A pipe opened the wrong way ends the test program, not the run.
        HangGuard guard;
        std::optional<FileSizeLimit> limit;
        if (fault.fileSizeLimit != 0) limit.emplace(fault.fileSizeLimit);
        ui::gear::GearWindow* window = Open();
        ASSERT_NE(window, nullptr);
        if (fault.unreadable) {
            EXPECT_TRUE(QTest::qWaitFor([] { return PendingModals() == 0; }));
            EXPECT_EQ(message, expected) << "said as the window opens";
        }
        Type("chainrings", S("48-32"));
        Type("sprockets", S("11-12-13"));
        Type("cadence", S("85"));
        // Said as the changes are written, a second after the last one.
        EXPECT_TRUE(QTest::qWaitFor([&message] { return !message.isEmpty(); }));
        EXPECT_EQ(message, expected);
        // 2 chainrings × 3 sprockets: the window works on.
        EXPECT_EQ(Table()->model()->rowCount(), 6);
        EXPECT_EQ(Edit("cadence")->text(), S("85"));
        // Said before: the window closes.
        window->close();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(ReadSettings(), before);
    EXPECT_EQ(Names(Folder()), namesBefore) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(GearSettings, GearSettingsFaultTest,
                         ::testing::Combine(::testing::Values(kJapanese, kEnglish),
                                            ::testing::ValuesIn(kSettingsFaults)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name;
                         });

// Nothing set since the window opened, so the first write is its close: the
// rider reads why with the set-up still in the window, which may then be
// saved to a file; the next close closes it.
TEST_F(GearSettingsFileTest, FoundUnwritableOnlyAsTheWindowClosesItStaysOpenOnce) {
    WriteSettings(kSmallSetup);
    Chmod(File(), 0444);
    QString message;
    AnswerBox(&message);
    const PermissionsHold permissions;
    ASSERT_TRUE(permissions.held());
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PendingModals(), 1) << "opening writes nothing";
    window->close();
    EXPECT_EQ(message,
              S(SentencesOf(kJapanese).unwritable).arg(File(), Worded(kJapanese, kNoPermission)));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Edit("sprockets")->text(), S("11-12-13"));
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GearSettingsFileTest, AWritableFileKeepsWhatWasSetAndKeysOfOthers) {
    WriteSettings("[other]\nkey=kept\n");
    ui::gear::GearWindow* window = Open();
    Type("chainrings", S("48-32"));
    window->close();
    const QByteArray written = ReadSettings();
    EXPECT_TRUE(written.contains("[other]\nkey=kept\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("chainrings=48-32\n")) << written.toStdString();
    EXPECT_EQ(Names(Folder()), QStringList{S("velra.conf")}) << "a temporary file was left";
}

// Typing a number is a change per keystroke ("2", "27", "27.", "27.5"): the
// file is written once they stop, a second after the last, not once each.
TEST_F(GearSettingsFileTest, ChangesInARowAreWrittenOnceASecondAfterTheLast) {
    WriteSettings(kSmallSetup);
    ui::gear::GearWindow* window = Open();
    auto* writeTimer = window->findChild<QTimer*>(S("settingsWriteTimer"));
    ASSERT_NE(writeTimer, nullptr);
    const QByteArray before = ReadSettings();

    Type("speed", S("27.5"));
    EXPECT_EQ(ReadSettings(), before) << "written as it was typed";
    EXPECT_TRUE(writeTimer->isActive());
    // No events run while the test thread sleeps, so nothing is written
    // meanwhile; the next change starts the second again: without it, at
    // most 1000 - 400 = 600 ms would be left.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Type("cadence", S("85"));
    QElapsedTimer sinceLastChange;
    sinceLastChange.start();
    EXPECT_GT(writeTimer->remainingTime(), 600);
    EXPECT_EQ(ReadSettings(), before);

    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadSettings() != before; }));
    // A coarse timer may fire up to 5 % early: 950 ms.
    EXPECT_GE(sinceLastChange.elapsed(), 950);
    const QByteArray written = ReadSettings();
    EXPECT_TRUE(written.contains("speed=27.5\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("cadence=85\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("chainrings=50-34\n")) << written.toStdString();
    EXPECT_FALSE(writeTimer->isActive());
    EXPECT_EQ(Names(Folder()), QStringList{S("velra.conf")}) << "a temporary file was left";
}

// Closing the window, or quitting the program with it open, right after a
// change writes it without waiting: it is there the next time.
TEST_F(GearSettingsFileTest, ClosingOrQuittingRightAfterAChangeKeepsIt) {
    WriteSettings(kSmallSetup);
    ui::gear::GearWindow* window = Open();
    Type("speed", S("27.5"));
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ReadSettings().contains("speed=27.5\n")) << ReadSettings().toStdString();

    window->show();
    Type("cadence", S("85"));
    // The signal the application sends as its event loop ends.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    EXPECT_TRUE(ReadSettings().contains("cadence=85\n")) << ReadSettings().toStdString();

    form1.reset();
    ShowMainWindow();
    Open();
    EXPECT_EQ(Edit("speed")->text(), S("27.5"));
    EXPECT_EQ(Edit("cadence")->text(), S("85"));
    EXPECT_EQ(Edit("chainrings")->text(), S("50-34"));
}

}  // namespace
}  // namespace velra::test
