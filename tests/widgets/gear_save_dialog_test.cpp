// The gear window's save and export dialogs add the file's suffix to a name
// typed without one, and ask before replacing the file of that full name:
// "victim" typed for a set-up must not silently replace victim.velragear.
#include "tests/widgets/gear_files_fixture.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace velra::test {
namespace {

struct SaveDialogCase {
    const char* action;    // the menu command's object name
    const char* typed;     // the name typed, without a suffix
    const char* existing;  // the file the name stands for
    QByteArray start;      // how that file starts once written
};
void PrintTo(const SaveDialogCase& c, std::ostream* os) { *os << c.action; }

const SaveDialogCase kSaveDialogCases[] = {
    {"fileSaveAs", "victim", "victim.velragear", "{\n  \"format\": \"velra-gear-setups\""},
    // UTF-8's byte order mark, for spreadsheets.
    {"exportCsv", "report", "report.csv", "\xEF\xBB\xBF"},
    {"exportPng", "chart", "chart.png", "\x89PNG"},
    {"exportSvg", "chart", "chart.svg", "<?xml"},
    {"exportPdf", "page", "page.pdf", "%PDF-"},
};

// Types `path` into the next file dialog's name field and accepts it as its
// Save button does. The dialog accepts from its own event loop: a question
// it asks then opens a loop of its own, which the answer here must not hold
// up.
void TypeIntoDialog(const QString& path) {
    ExpectModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (name == nullptr) {
            ADD_FAILURE() << "no file dialog: " << modal->metaObject()->className();
            modal->close();
            return;
        }
        name->setText(path);
        QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept,
                                  Qt::QueuedConnection);
    });
}

void CancelDialog() {
    ExpectModal([](QWidget* modal) {
        EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
        modal->close();
    });
}

class GearSaveDialogTest : public GearFilesTest,
                           public ::testing::WithParamInterface<SaveDialogCase> {};

TEST_P(GearSaveDialogTest, AsksAboutTheNameWithItsSuffix) {
    const SaveDialogCase& c = GetParam();
    const QString existing = PathOf(c.existing);
    const QString typed = PathOf(c.typed);
    Write(existing, "old");
    QAction* command = Window()->findChild<QAction*>(QString::fromLatin1(c.action));
    ASSERT_NE(command, nullptr);

    // Not replaced: the file stays, and the dialog stays open to be cancelled.
    QString question;
    TypeIntoDialog(typed);
    AnswerBox(&question, QMessageBox::No);
    CancelDialog();
    command->trigger();
    EXPECT_TRUE(question.contains(QString::fromLatin1(c.existing))) << question.toStdString();
    EXPECT_EQ(Read(existing), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(typed));

    // Replaced: the file of the full name is written, none without the suffix.
    question.clear();
    TypeIntoDialog(typed);
    AnswerBox(&question, QMessageBox::Yes);
    command->trigger();
    EXPECT_TRUE(question.contains(QString::fromLatin1(c.existing))) << question.toStdString();
    EXPECT_TRUE(Read(existing).startsWith(c.start)) << Read(existing).left(40).toStdString();
    EXPECT_FALSE(QFileInfo::exists(typed));
}

TEST_P(GearSaveDialogTest, AddsTheSuffixToANewNameWithoutAsking) {
    const SaveDialogCase& c = GetParam();
    QAction* command = Window()->findChild<QAction*>(QString::fromLatin1(c.action));
    ASSERT_NE(command, nullptr);
    TypeIntoDialog(PathOf(c.typed));
    command->trigger();
    EXPECT_TRUE(Read(PathOf(c.existing)).startsWith(c.start));
    EXPECT_FALSE(QFileInfo::exists(PathOf(c.typed)));
}

INSTANTIATE_TEST_SUITE_P(GearFiles, GearSaveDialogTest, ::testing::ValuesIn(kSaveDialogCases),
                         [](const auto& test) { return std::string(test.param.action); });

// Saved under the name with its suffix, the window's file is that file.
TEST_F(GearFilesTest, SaveAsMakesTheFileWithItsSuffixTheWindowsFile) {
    TypeIntoDialog(PathOf("road"));
    Window()->findChild<QAction*>(QStringLiteral("fileSaveAs"))->trigger();
    EXPECT_EQ(Files().CurrentPath(), PathOf("road.velragear"));
    EXPECT_FALSE(Files().HasUnsavedChanges());
}

}  // namespace
}  // namespace velra::test
