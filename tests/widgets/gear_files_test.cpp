// The gear table window's set-up files: saved and opened again, a bad file
// refused with its first problem and nothing changed, a failed save
// reported, and unsaved changes asked about on close (also by the Close command).
#include "tests/widgets/gear_files_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace velra::test {
namespace {

TEST_F(GearFilesTest, SavedAndOpenedAgain) {
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    // The file is the core's document of the window's set-up, with the
    // climbing panel's inputs (its defaults) and A's fit inputs (the
    // default 415 mm chainstay, no derailleur); the typed circumference is a
    // roll-out, so no tyre size is written.
    EXPECT_EQ(Read(path), QByteArray(R"({
  "format": "velra-gear-setups",
  "version": 4,
  "A": {
    "chainrings": [
      50,
      34
    ],
    "sprockets": [
      11,
      14,
      17
    ],
    "circumferenceMm": 2096,
    "crankTenthMm": 1700,
    "cadenceRpm": 95,
    "speedMilli": 30000,
    "unit": "km/h",
    "fit": {
      "chainstayTenthMm": 4150
    }
  },
  "climb": {
    "gradientPercent": 6.0,
    "powerW": 200.0,
    "riderMassKg": 70.0,
    "bikeMassKg": 9.0,
    "cdaM2": 0.32,
    "crr": 0.004,
    "altitudeM": 0.0,
    "temperatureC": 15.0,
    "headWindMs": 0.0,
    "cadenceLowRpm": 70.0,
    "cadenceHighRpm": 100.0
  }
}
)"));
    EXPECT_FALSE(Files().HasUnsavedChanges());

    Type("chainrings", S("46-30"));
    Type("cadence", S("80"));
    EXPECT_TRUE(Files().HasUnsavedChanges());
    ASSERT_TRUE(Files().OpenFile(path));
    EXPECT_EQ(Edit("chainrings")->text(), S("50-34"));
    EXPECT_EQ(Edit("cadence")->text(), S("95"));
    EXPECT_EQ(Cell(0, ui::gear::GearTableModel::Chainring), S("34"));
    EXPECT_FALSE(Files().HasUnsavedChanges());
    EXPECT_EQ(Files().CurrentPath(), path);

    // The recent files offer it.
    auto* recent = Window()->findChild<QMenu*>(QStringLiteral("recentFiles"));
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_EQ(recent->actions().front()->text(), S("&1 road.velragear"));
}

TEST_F(GearFilesTest, BadFileIsRefusedWithItsFirstProblemAndNothingChanges) {
    const QString good = PathOf("good.velragear");
    ASSERT_TRUE(Files().SaveTo(good));
    QByteArray bytes = Read(good);
    bytes.replace("\"sprockets\": [\n      11", "\"sprockets\": [\n      8");
    const QString bad = PathOf("bad.velragear");
    Write(bad, bytes);
    const std::vector<QString> before = ColumnTexts(ui::gear::GearTableModel::Cadence);
    Type("cadence", S("96"));  // an unsaved change that must survive

    QString message;
    AnswerBox(&message);
    EXPECT_FALSE(Files().OpenFile(bad));
    EXPECT_EQ(message, S("bad.velragear は読み込めません。\n"
                         "A.sprockets[0] = 8: スプロケットの歯数は9～60の範囲で入力してください"));
    EXPECT_EQ(Edit("cadence")->text(), S("96"));
    EXPECT_EQ(Edit("sprockets")->text(), S("11-14-17"));
    EXPECT_EQ(Files().CurrentPath(), good);
    EXPECT_TRUE(Files().HasUnsavedChanges());

    // "n" may begin null; the "o" after it is the first byte that cannot.
    Write(bad, "not json");
    AnswerBox(&message);
    EXPECT_FALSE(Files().OpenFile(bad));
    EXPECT_EQ(message, S("bad.velragear は読み込めません。\nJSONとして読めません（2バイト目）"));
    EXPECT_EQ(Edit("cadence")->text(), S("96"));
    EXPECT_EQ(ColumnTexts(ui::gear::GearTableModel::Cadence), before);
}

TEST_F(GearFilesTest, HubChosenShownAndKeptInAFile) {
    auto* hub = Child<QComboBox>("hub");
    hub->setCurrentIndex(hub->findText(S("8s 0.527～1.615"), Qt::MatchStartsWith));
    // Two rings and three sprockets do not fit a hub: said beside it, and the
    // table keeps its figures.
    EXPECT_TRUE(Child<QLabel>("hubMessage")->isVisible());
    EXPECT_EQ(Table()->model()->rowCount(), 6);
    Type("chainrings", S("40"));
    Type("sprockets", S("18"));
    EXPECT_FALSE(Child<QLabel>("hubMessage")->isVisible());
    // 40 ÷ 18 × 0.527 = 1.1711 → "1.17", the hub's first gear, then up to
    // 40 ÷ 18 × 1.615 = 3.5889 → "3.59".
    ASSERT_EQ(Table()->model()->rowCount(), 8);
    EXPECT_EQ(Table()->model()->headerData(0, Qt::Vertical).toString(), S("40×18 1速"));
    EXPECT_EQ(Cell(0, ui::gear::GearTableModel::Ratio), S("1.17"));
    EXPECT_EQ(Cell(7, ui::gear::GearTableModel::Ratio), S("3.59"));

    const QString path = PathOf("hub.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    EXPECT_NE(Read(path).indexOf("\"hubRatioMilli\": [\n      527,"), -1);
    hub->setCurrentIndex(0);
    Type("sprockets", S("11-14"));
    ASSERT_TRUE(Files().OpenFile(path));
    EXPECT_TRUE(hub->currentText().startsWith(S("8s 0.527～1.615")));
    EXPECT_EQ(Edit("sprockets")->text(), S("18"));
    EXPECT_EQ(Table()->model()->rowCount(), 8);

    // A hub of ratios the catalogue does not have is refused.
    QByteArray bytes = Read(path);
    bytes.replace("527,", "528,");
    Write(path, bytes);
    QString message;
    AnswerBox(&message);
    EXPECT_FALSE(Files().OpenFile(path));
    EXPECT_EQ(message,
              S("hub.velragear は読み込めません。\n内装変速ハブのギア比がカタログにありません"));
}

TEST_F(GearFilesTest, NewAsksAboutUnsavedChangesThenStartsFromTheDefaults) {
    ASSERT_TRUE(Files().SaveTo(PathOf("road.velragear")));
    Type("cadence", S("85"));
    QString question;
    AnswerBox(&question, QMessageBox::Cancel);
    Window()->findChild<QAction*>(QStringLiteral("fileNew"))->trigger();
    EXPECT_EQ(Edit("cadence")->text(), S("85"));

    AnswerBox(&question, QMessageBox::Discard);
    Window()->findChild<QAction*>(QStringLiteral("fileNew"))->trigger();
    // A set-up's defaults: 50-34 on 11～28, 2096 mm, 90 rpm.
    EXPECT_EQ(Edit("chainrings")->text(), S("50-34"));
    EXPECT_EQ(Edit("sprockets")->text(), S("11-12-13-14-15-17-19-21-24-28"));
    EXPECT_EQ(Edit("cadence")->text(), S("90"));
    EXPECT_TRUE(Files().CurrentPath().isEmpty());
    EXPECT_FALSE(Files().HasUnsavedChanges());
    // The discarded change stayed out of the file.
    EXPECT_NE(Read(PathOf("road.velragear")).indexOf("\"cadenceRpm\": 95"), -1);
}

// A file's name is shown as it reads wherever the window names it: "<i>" is
// not taken for markup in the boxes, nor "&" for an access key in the list of
// recent files.
TEST_F(GearFilesTest, AFilesNameIsShownAsItReads) {
    const QString path = PathOf("<i>tour&race.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    auto* recent = Window()->findChild<QMenu*>(QStringLiteral("recentFiles"));
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_EQ(recent->actions().front()->text(), S("&1 <i>tour&&race.velragear"));

    Type("cadence", S("85"));
    QString question;
    Qt::TextFormat format = Qt::AutoText;
    AnswerBox(&question, QMessageBox::Cancel, &format);
    Window()->findChild<QAction*>(QStringLiteral("fileNew"))->trigger();
    EXPECT_EQ(question, S("<i>tour&race.velragear への変更を保存しますか?"));
    EXPECT_EQ(format, Qt::PlainText);

    Write(path, "not json");
    QString message;
    format = Qt::AutoText;
    AnswerBox(&message, QMessageBox::Ok, &format);
    EXPECT_FALSE(Files().OpenFile(path));
    EXPECT_TRUE(message.startsWith(S("<i>tour&race.velragear は読み込めません。\n")))
        << message.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
}

// With no file open, set-ups typed but never saved are asked about before New
// replaces them; a new document's own set-up is not.
TEST_F(GearFilesTest, NewAsksAboutSetUpsThatWereNeverSaved) {
    QAction* fileNew = Window()->findChild<QAction*>(QStringLiteral("fileNew"));
    QString question;
    AnswerBox(&question, QMessageBox::Cancel);
    fileNew->trigger();
    EXPECT_EQ(question, S("保存していない設定を保存しますか?"));
    EXPECT_EQ(Edit("cadence")->text(), S("95"));

    AnswerBox(&question, QMessageBox::Discard);
    fileNew->trigger();
    EXPECT_EQ(Edit("cadence")->text(), S("90"));

    // Nothing to lose now: no question.
    question.clear();
    fileNew->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();
    EXPECT_EQ(Edit("cadence")->text(), S("90"));
}

// A window as it opened, with the set-ups it keeps or takes from the main
// window, has nothing of the rider's to lose: New asks nothing, as closing
// asks nothing; once a field is changed, New asks.
class GearFilesUntouchedTest : public GearFilesTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(files_.isValid());
        QLocale::setDefault(WindowLocale());
        GearWindowTest::SetUp();
        Open();
    }
};

TEST_F(GearFilesUntouchedTest, OnlyAChangedWindowIsAskedAboutBeforeNew) {
    QAction* fileNew = Window()->findChild<QAction*>(QStringLiteral("fileNew"));
    ASSERT_NE(Edit("cadence")->text(), S("95"));
    // Not a new document's set-ups: the main window's.
    ASSERT_NE(Edit("chainrings")->text(), S("50-34"));
    ASSERT_FALSE(Window()->isWindowModified());
    // An unannounced box would fail the test.
    fileNew->trigger();
    QApplication::processEvents();
    EXPECT_EQ(PendingModals(), 0);
    // New did replace the set-ups: a new document's are 50-34 at 90 rpm.
    EXPECT_EQ(Edit("chainrings")->text(), S("50-34"));
    QString question;

    Type("cadence", S("95"));
    AnswerBox(&question, QMessageBox::Cancel);
    fileNew->trigger();
    EXPECT_EQ(question, S("保存していない設定を保存しますか?"));
    EXPECT_EQ(Edit("cadence")->text(), S("95"));
}

TEST_F(GearFilesTest, FailedSaveIsReported) {
    QString message;
    AnswerBox(&message);
    EXPECT_FALSE(Files().SaveTo(PathOf("missing-folder/road.velragear")));
    EXPECT_TRUE(
        message.startsWith(PathOf("missing-folder/road.velragear") + S(" に保存できません: ")))
        << message.toStdString();
    EXPECT_TRUE(Files().CurrentPath().isEmpty());
}

TEST_F(GearFilesTest, UnsavedChangesAreAskedAboutOnClose) {
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));

    QString question;
    AnswerBox(&question, QMessageBox::Cancel);
    Window()->close();
    EXPECT_EQ(question, S("road.velragear への変更を保存しますか?"));
    EXPECT_TRUE(Window()->isVisible());

    AnswerBox(&question, QMessageBox::Save);
    Window()->close();
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_NE(Read(path).indexOf("\"cadenceRpm\": 85"), -1);
}

TEST_F(GearFilesTest, CloseCommandClosesAsTheWindowsOwnCloseDoes) {
    auto* close = Window()->findChild<QAction*>(QStringLiteral("fileClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));

    QString question;
    AnswerBox(&question, QMessageBox::Cancel);
    close->trigger();
    EXPECT_EQ(question, S("road.velragear への変更を保存しますか?"));
    EXPECT_TRUE(Window()->isVisible());

    AnswerBox(&question, QMessageBox::Discard);
    close->trigger();
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(Read(path).indexOf("\"cadenceRpm\": 85"), -1);
}

TEST_F(GearFilesTest, EscapeClosesAsTheCloseCommandDoes) {
    QApplication::setActiveWindow(Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));

    // Pressed in a field, as a rider does.
    QString question;
    AnswerBox(&question, QMessageBox::Cancel);
    QTest::keyClick(Edit("cadence"), Qt::Key_Escape);
    EXPECT_EQ(question, S("road.velragear への変更を保存しますか?"));
    EXPECT_TRUE(Window()->isVisible());

    // The question gave the activation back to the window, as a window
    // manager does.
    QApplication::setActiveWindow(Window());
    AnswerBox(&question, QMessageBox::Discard);
    QTest::keyClick(Edit("cadence"), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(Read(path).indexOf("\"cadenceRpm\": 85"), -1);
}

}  // namespace
}  // namespace velra::test
