// File names as the gear window shows them: a right-to-left override and
// other hidden characters made visible, bytes that are not UTF-8 escaped,
// and a long name shortened in the middle, in every place a name is shown
// (the title, the recent files, the questions, the messages, the printed
// header); the recent files kept to their count whatever the settings file
// holds; a Latin-1 name opened and saved under its own bytes.
#include "tests/widgets/gear_files_fixture.h"
#include "ui/gear/export_menu.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSettings>

namespace velra::test {
namespace {

// The override that makes "…exe.velragear" read as "…raeglarev.exe", and
// how every place shows it.
const QString kOverride = QChar(0x202E);
const QString kHostileName = S("tour") + kOverride + S("raeglarev.exe.velragear");
const QString kShownName = S("tour\\u202Eraeglarev.exe.velragear");

class GearFileNamesTest : public GearFilesTest {
  protected:
    ui::gear::ExportMenu& Exports() { return Window()->Exports(); }

    QMenu* Recent() {
        auto* recent = Window()->findChild<QMenu*>(QStringLiteral("recentFiles"));
        EXPECT_NE(recent, nullptr);
        if (recent != nullptr) emit recent->aboutToShow();
        return recent;
    }

    // A message box's text, the box answered with `button`.
    QString BoxOf(const std::function<void()>& action,
                  QMessageBox::StandardButton button = QMessageBox::Ok) {
        QString text;
        AnswerBox(&text, button);
        action();
        return text;
    }
};

TEST_F(GearFileNamesTest, AnOverrideIsShownEscapedWhereverTheNameIs) {
    const QString path = PathOf("x").replace(S("/x"), S("/")) + kHostileName;
    ASSERT_TRUE(Files().SaveTo(path));
    EXPECT_EQ(Window()->windowTitle(), kShownName + S("[*] — ギア表 — velra"));

    QMenu* recent = Recent();
    ASSERT_NE(recent, nullptr);
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_EQ(recent->actions().front()->text(), S("&1 ") + kShownName);
    EXPECT_EQ(recent->actions().front()->toolTip(), files_.path() + S("/") + kShownName);

    // The question before the window's set-ups are replaced.
    Type("cadence", S("85"));
    EXPECT_EQ(BoxOf([this] { Window()->findChild<QAction*>(S("fileNew"))->trigger(); },
                    QMessageBox::Cancel),
              kShownName + S(" への変更を保存しますか?"));

    // A file that is not there, one that is refused, a folder that is not
    // there, an export and the printed page.
    const QString missing = files_.path() + S("/missing") + kOverride + S("txt.velragear");
    EXPECT_EQ(BoxOf([&] { EXPECT_FALSE(Files().OpenFile(missing)); }),
              files_.path() + S("/missing\\u202Etxt.velragear を開けません: ファイルがありません"));
    const QString bad = files_.path() + S("/bad") + kOverride + S(".velragear");
    Write(bad, "not json");
    EXPECT_EQ(BoxOf([&] { EXPECT_FALSE(Files().OpenFile(bad)); }),
              S("bad\\u202E.velragear は読み込めません。\nJSONとして読めません（2バイト目）"));
    const QString gone = files_.path() + S("/gone") + kOverride + S("/a.velragear");
    EXPECT_EQ(BoxOf([&] { EXPECT_FALSE(Files().SaveTo(gone)); }),
              files_.path() + S("/gone\\u202E/a.velragear に保存できません: フォルダーがありません"));
    const QString csv = files_.path() + S("/gone") + kOverride + S("/a.csv");
    EXPECT_EQ(BoxOf([&] { EXPECT_FALSE(Exports().WriteCsv(csv)); }),
              files_.path() + S("/gone\\u202E/a.csv に書き出せません: フォルダーがありません"));

    const QString pdf = PathOf("page.pdf");
    ASSERT_TRUE(Exports().WritePdf(pdf));
    QProcess text;
    text.start(S("pdftotext"), {pdf, S("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(kShownName + S(" — ギア表 — velra"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(kOverride));
}

// A path of some 3,000 bytes in folders of 200-byte names; its file's name
// is 200 bytes, the most that titles and menus would otherwise show whole.
TEST_F(GearFileNamesTest, ALongNameIsShortenedInTheMiddle) {
    QString folder = files_.path();
    for (int i = 0; i < 14; ++i) {
        folder += S("/") + QString(200, QLatin1Char('d'));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    const QString name = QString(190, QLatin1Char('n')) + S(".velragear");
    const QString path = folder + S("/") + name;
    ASSERT_GT(path.size(), 3000);
    ASSERT_TRUE(Files().SaveTo(path));
    // 80 wide: 40 at the start, "…", and the last 39, 29 n and the suffix.
    const QString shortName =
        QString(40, QLatin1Char('n')) + S("…") + QString(29, QLatin1Char('n')) + S(".velragear");
    EXPECT_EQ(Window()->windowTitle(), shortName + S("[*] — ギア表 — velra"));
    QMenu* recent = Recent();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->actions().front()->text(), S("&1 ") + shortName);
    const QString tip = recent->actions().front()->toolTip();
    EXPECT_EQ(tip, path.left(40) + S("…") + path.right(39));

    // A message names the whole path the same way.
    const QString gone = folder + S("/gone/") + name;
    QString message;
    AnswerBox(&message);
    EXPECT_FALSE(Files().SaveTo(gone));
    EXPECT_EQ(message, gone.left(40) + S("…") + gone.right(39) +
                           S(" に保存できません: フォルダーがありません"));
}

// A settings file may hold anything: ten thousand entries, a relative one,
// overrides, a name of 3,000 bytes. The menu offers six, each shown safely,
// and the note says that the list kept its valid entries.
TEST_F(GearFileNamesTest, TheRecentFilesKeepTheirCountWhateverTheSettingsHold) {
    Window()->close();
    QStringList planted;
    planted << S("/home/rider/") + kHostileName << S("relative.velragear")
            << S("/") + QString(2999, QLatin1Char('p'));
    for (int i = 0; i < 10000; ++i) planted << S("/home/rider/%1.velragear").arg(i);
    {
        QSettings settings(settingsDir_.path() + S("/velra/velra.conf"), QSettings::IniFormat);
        settings.setValue(S("files/recent"), planted);
    }
    form1.reset();
    ShowMainWindow();
    Open();
    QMenu* recent = Recent();
    ASSERT_NE(recent, nullptr);
    const QList<QAction*> actions = recent->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), S("&1 ") + kShownName);
    EXPECT_EQ(actions[1]->text(),
              S("&2 ") + QString(40, QLatin1Char('p')) + S("…") + QString(39, QLatin1Char('p')));
    EXPECT_EQ(actions[5]->text(), S("&6 3.velragear"));
    for (const QAction* action : actions) EXPECT_FALSE(action->toolTip().contains(kOverride));
    auto* note = Window()->findChild<QLabel*>(S("settingsNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), S("保存されていた一覧から、使えない項目と数を超えた項目を除き、"
                              "残りはそのまま使います: files/recent"));
}

// Latin-1 "café": the toolkit shows the name with U+FFFD for the byte
// 0xE9, which is not UTF-8; the file is found by its bytes all the same.
class GearLatin1NameTest : public GearFilesTest {
  protected:
    void SetUp() override {
        GearFilesTest::SetUp();
        bytes_ = QFile::encodeName(files_.path()) + "/caf\xE9.velragear";
        Type("cadence", S("85"));
        ASSERT_TRUE(Files().SaveTo(PathOf("source.velragear")));
        const QByteArray document = Read(PathOf("source.velragear"));
        const int file = ::open(bytes_.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, document.constData(), static_cast<std::size_t>(document.size())),
                  document.size());
        ::close(file);
        Files().New();
        ASSERT_EQ(Edit("cadence")->text(), S("90"));
    }

    QByteArray bytes_;
};

TEST_F(GearLatin1NameTest, OpensFromTheDialogAndSavesUnderItsOwnBytes) {
    const QString shown = QFile::decodeName(bytes_);
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    ExpectModal([shown](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        dialog->selectFile(shown);
        QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept,
                                  Qt::QueuedConnection);
    });
    Window()->findChild<QAction*>(S("fileOpen"))->trigger();
    EXPECT_EQ(Edit("cadence")->text(), S("85"));
    EXPECT_EQ(Window()->windowTitle(), S("caf\\xE9.velragear[*] — ギア表 — velra"));

    Type("cadence", S("80"));
    ASSERT_TRUE(Files().Save());
    // Written to the file it came from, not to a new "caf\uFFFD" of its own.
    QFile file(QFile::decodeName(bytes_));
    const int descriptor = ::open(bytes_.constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    ASSERT_TRUE(file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(file.readAll().contains("\"cadenceRpm\": 80"));
    EXPECT_NE(::access(QFile::encodeName(QFile::decodeName(bytes_)).constData(), F_OK), 0)
        << "no file of the name as the toolkit encodes it";
}

}  // namespace
}  // namespace velra::test
