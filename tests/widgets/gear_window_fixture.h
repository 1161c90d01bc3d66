#pragma once
// A shown main window with its menu commands and a private settings folder,
// for the gear table window's tests.
#include "app/gear_module.h"
#include "app/menu_commands.h"
#include "app/version_info.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/gear_window.h"
#include "ui/main_window/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace velra::test {

class GearWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir_.isValid());
        // The gear window's settings file is where XDG_CONFIG_HOME says.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
        ShowMainWindow();
    }

    void ShowMainWindow() {
        form1 = std::make_unique<ui::TForm1>();
        versionInfo = std::make_unique<app::TVersionInfo>();
        app::ConnectMenuCommands(
            *form1, [box = versionInfo.get()]() -> app::TVersionInfo& { return *box; },
            [](ui::TForm1& mainWindow) {
                return app::LinkedGearWindow(
                    mainWindow, [](const ui::gear::MainWindowLink& link) -> QMainWindow* {
                        return new ui::gear::GearWindow(link);
                    });
            });
        form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    }

    // The gear window of the current main window; none until it was opened.
    ui::gear::GearWindow* Window() {
        return form1->findChild<ui::gear::GearWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    ui::gear::GearWindow* Open() {
        form1->GearTable1()->trigger();
        auto* window = Window();
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // Waits for the window's settings to be written: changes wait a second
    // for the next one before they are. A fault made for the whole test
    // program, such as a file size limit, is then met by the file the test
    // writes alone, not by the settings too.
    void WaitForSettingsWritten() {
        auto* timer = Window()->findChild<QTimer*>(QStringLiteral("settingsWriteTimer"));
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    }

    // Everything the rider has chosen in the window.
    const velra::gear::State& State() { return Window()->CurrentState(); }

    template <class T = QWidget>
    T* Child(const char* name) {
        auto* w = Window()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    // A field's message says nothing: hidden, or the empty line that a
    // message mended while the rider types in its field leaves until the
    // field is left.
    static bool SaysNothing(const QLabel& message) {
        return !message.isVisible() || message.text().isEmpty();
    }
    QTableView* Table() { return Child<QTableView>("gearTable"); }

    // Replaces a field's text as typing does.
    void Type(const char* field, const QString& text) {
        QLineEdit* edit = Edit(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // What the table shows, row by row in the view's order.
    QString Cell(int row, int column) {
        return Table()->model()->index(row, column).data().toString();
    }
    std::vector<QString> ColumnTexts(int column) {
        std::vector<QString> texts;
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            texts.push_back(Cell(row, column));
        return texts;
    }
    std::vector<double> ColumnValues(int column) {
        std::vector<double> values;
        for (const QString& text : ColumnTexts(column)) values.push_back(text.toDouble());
        return values;
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<ui::TForm1> form1;
    std::unique_ptr<app::TVersionInfo> versionInfo;
};

}  // namespace velra::test
