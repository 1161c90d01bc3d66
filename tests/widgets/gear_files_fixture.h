#pragma once
// The gear window with a set-up typed in and a folder of its own for files,
// in the language of a locale a test chooses: its message boxes are answered
// and their texts kept.
#include "tests/widgets/gear_window_fixture.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/gear/setup_file_menu.h"
#include "ui/gear/translation.h"

#include <QAbstractButton>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

namespace velra::test {

inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearFilesTest : public GearWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(files_.isValid());
        // The gear window takes the language of the locale it is built in.
        QLocale::setDefault(WindowLocale());
        GearWindowTest::SetUp();
        Open();
        Type("chainrings", S("50-34"));
        Type("sprockets", S("11-14-17"));
        Type("circumference", S("2096"));
        Type("cadence", S("95"));
    }

    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ui::gear::UseLanguageOfLocale();
    }

    // The C locale's window speaks Japanese.
    virtual QLocale WindowLocale() const { return QLocale::c(); }

    ui::gear::SetupFileMenu& Files() { return Window()->Files(); }
    QString PathOf(const char* name) { return files_.filePath(QString::fromLatin1(name)); }

    void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // Answers the next message box with `button` and keeps its text and, when
    // asked, how the box takes its text (plain or marked up).
    void AnswerBox(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok,
                   Qt::TextFormat* format = nullptr) {
        ExpectModal([text, button, format](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            *text = box->text();
            if (format != nullptr) *format = box->textFormat();
            if (QAbstractButton* b = box->button(button)) return b->click();
            box->close();
        });
    }

    QTemporaryDir files_;
};

}  // namespace velra::test
