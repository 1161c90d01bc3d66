// A set-up file changed underneath: another program rewrites, deletes or
// replaces with a folder the file the window opened or saved. Save asks
// first, in the window's language, whether to overwrite, save under
// another name or cancel; the other program's file stays as it is unless
// the rider chooses to overwrite it. The other program is a real second
// process writing the file.
#include "tests/widgets/gear_file_faults.h"
#include "tests/widgets/gear_files_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace velra::test {
namespace {

// Runs `script` in a shell of its own with the file's path as "$1".
void SecondWriter(const char* script, const QString& path) {
    QProcess shell;
    shell.start(S("/bin/sh"), {S("-c"), QString::fromLatin1(script), S("sh"), path});
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

// Answers the next box by the button of that text (none: Cancel) and keeps
// its text and its buttons' texts.
void AnswerChanged(QString* text, QStringList* buttons, const QString& answer) {
    ExpectModal([text, buttons, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        *text = box->text();
        buttons->clear();
        QAbstractButton* chosen = box->button(QMessageBox::Cancel);
        for (QAbstractButton* button : box->buttons()) {
            *buttons << button->text();
            if (button->text() == answer) chosen = button;
        }
        ASSERT_NE(chosen, nullptr);
        chosen->click();
    });
}

struct ChangedWords {
    WindowLanguage language;
    const char* changed;
    const char* deleted;
    const char* folder;
    const char* overwrite;
    const char* saveHere;
    const char* saveAs;
};
void PrintTo(const ChangedWords& words, std::ostream* os) { *os << words.language.name; }

const ChangedWords kJapaneseWords{
    kJapanese,
    "road.velragear は、開いた後（または保存した後）にほかのプログラムによって変更されています。"
    "上書きすると、その変更は失われます。",
    "road.velragear は、開いた後（または保存した後）に削除されたか、名前が変わっています。",
    "road.velragear のあった場所に、ファイルではないもの（フォルダーなど）があります。",
    "上書き保存(&O)",
    "この名前で保存(&S)",
    "名前を付けて保存(&A)...",
};
const ChangedWords kEnglishWords{
    kEnglish,
    "road.velragear was changed by another program after it was opened or saved here. "
    "Overwriting it loses that change.",
    "road.velragear was deleted or renamed after it was opened or saved here.",
    "Something that is not a file (a folder, for instance) is where road.velragear was.",
    "&Overwrite",
    "&Save Under This Name",
    "Save &As...",
};

class GearFileChangedTest : public GearFilesTest,
                            public ::testing::WithParamInterface<ChangedWords> {
  protected:
    QLocale WindowLocale() const override { return GetParam().language.locale; }
    QString Word(const char* text) { return S(text); }
};

TEST_P(GearFileChangedTest, ARewrittenFileIsOverwrittenOnlyWhenTheRiderSaysSo) {
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));
    // The other program writes as many bytes as the window did, so that
    // only what they hold tells the two apart.
    SecondWriter("sed -i 's/95/96/' \"$1\"", path);
    const QByteArray theirs = Read(path);
    ASSERT_TRUE(theirs.contains("\"cadenceRpm\": 96"));

    QString question;
    QStringList buttons;
    AnswerChanged(&question, &buttons, QString());
    EXPECT_FALSE(Files().Save());
    EXPECT_EQ(question, Word(GetParam().changed));
    EXPECT_TRUE(buttons.contains(Word(GetParam().overwrite)));
    EXPECT_TRUE(buttons.contains(Word(GetParam().saveAs)));
    EXPECT_EQ(Read(path), theirs) << "cancel keeps the other program's file";
    EXPECT_TRUE(Files().HasUnsavedChanges());

    AnswerChanged(&question, &buttons, Word(GetParam().overwrite));
    EXPECT_TRUE(Files().Save());
    EXPECT_TRUE(Read(path).contains("\"cadenceRpm\": 85"));
    EXPECT_FALSE(Files().HasUnsavedChanges());

    // Saved again over what the window itself wrote: no question.
    Type("cadence", S("80"));
    EXPECT_TRUE(Files().Save());
    EXPECT_TRUE(Read(path).contains("\"cadenceRpm\": 80"));
}

TEST_P(GearFileChangedTest, AFileOpenedAndThenRewrittenIsAskedAboutOnClose) {
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("chainrings", S("46-30"));
    ASSERT_TRUE(Files().SaveTo(path));
    ASSERT_TRUE(Files().OpenFile(path));
    Type("cadence", S("85"));
    SecondWriter("printf '%s\\n' '{\"theirs\": true}' > \"$1\"", path);
    // Closing asks to save the unsaved change, and the save asks about the
    // other program's: cancelled, the window stays open and nothing is lost.
    QString saveQuestion;
    AnswerBox(&saveQuestion, QMessageBox::Save);
    QString question;
    QStringList buttons;
    AnswerChanged(&question, &buttons, QString());
    EXPECT_FALSE(Window()->close());
    EXPECT_EQ(question, Word(GetParam().changed));
    EXPECT_EQ(Read(path), QByteArray("{\"theirs\": true}\n"));
    EXPECT_TRUE(Window()->isVisible());
}

TEST_P(GearFileChangedTest, ADeletedFileIsAskedAboutThenSavedAgain) {
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));
    SecondWriter("rm \"$1\"", path);
    QString question;
    QStringList buttons;
    AnswerChanged(&question, &buttons, Word(GetParam().saveHere));
    EXPECT_TRUE(Files().Save());
    EXPECT_EQ(question, Word(GetParam().deleted));
    EXPECT_TRUE(Read(path).contains("\"cadenceRpm\": 85"));
}

TEST_P(GearFileChangedTest, AFolderInTheFilesPlaceIsNotWrittenOver) {
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));
    SecondWriter("rm \"$1\" && mkdir \"$1\"", path);
    QString question;
    QStringList buttons;
    AnswerChanged(&question, &buttons, QString());
    EXPECT_FALSE(Files().Save());
    EXPECT_EQ(question, Word(GetParam().folder));
    // Only another name or nothing: no button overwrites a folder.
    EXPECT_FALSE(buttons.contains(Word(GetParam().overwrite)));
    EXPECT_FALSE(buttons.contains(Word(GetParam().saveHere)));
    EXPECT_TRUE(buttons.contains(Word(GetParam().saveAs)));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(Files().HasUnsavedChanges());
}

TEST_P(GearFileChangedTest, ATouchWithTheSameBytesIsAChangeToo) {
    // The modification time is kept with the size and the bytes' hash: a
    // file whose time moved was written by someone, even with the same
    // bytes, and the rider is asked.
    const QString path = PathOf("road.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Type("cadence", S("85"));
    SecondWriter("touch -d '2001-01-01 00:00' \"$1\"", path);
    QString question;
    QStringList buttons;
    AnswerChanged(&question, &buttons, QString());
    EXPECT_FALSE(Files().Save());
    EXPECT_EQ(question, Word(GetParam().changed));
}

INSTANTIATE_TEST_SUITE_P(Languages, GearFileChangedTest,
                         ::testing::Values(kJapaneseWords, kEnglishWords),
                         [](const auto& test) { return std::string(test.param.language.name); });

}  // namespace
}  // namespace velra::test
