#include "app/gear_module.h"

#include "app/release_info.h"
#include "core/common/decimal_separator.h"
#include "core/main_window/drivetrain.h"
#include "core/main_window/layout.h"
#include "ui/common/japanese_font.h"
#include "ui/common/utf8_text.h"
#include "ui/main_window/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMainWindow>

#include <stdexcept>

namespace velra::app {

namespace {

using MakeGearWindow = QMainWindow* (*)(const ui::gear::MainWindowLink*);

// The module's entry point; the module stays loaded for the program's life,
// since the window and its code live until the main window closes.
MakeGearWindow LoadEntryPoint() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = ui::ToQString(kGearModuleFile);
    QString problems;
    for (const QString& dir :
         {programDir.path(), programDir.filePath(ui::ToQString(kGearModuleDir))}) {
        QLibrary module(QDir(dir).filePath(file));
        if (auto entry = reinterpret_cast<MakeGearWindow>(module.resolve("velra_make_gear_window")))
            return entry;
        problems += QStringLiteral("\n") + module.errorString();
    }
    throw std::runtime_error(
        ui::ToUtf8(QStringLiteral("ギア表のモジュールを読み込めません") + problems));
}

// Closes the gear window when the main window closes. The program ends with
// the main window; a rider who cancels saving the gear window's open set-up
// file keeps both windows.
class CloseWithMainWindow : public QObject {
  public:
    CloseWithMainWindow(QWidget& mainWindow, QMainWindow& gearWindow)
        : QObject(&gearWindow), mainWindow_(mainWindow), gearWindow_(gearWindow) {
        mainWindow.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &mainWindow_ && event->type() == QEvent::Close && !gearWindow_.close()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& mainWindow_;
    QMainWindow& gearWindow_;
};

}  // namespace

QMainWindow* LinkedGearWindow(ui::TForm1& mainWindow, const GearWindowFactory& make) {
    // The drivetrain is read when the gear window asks; the main window
    // outlives the gear window, which is its child.
    const ui::gear::MainWindowLink link{
        &mainWindow, [&mainWindow] { return ReadDrivetrain(mainWindow.Controls()); },
        DecimalSeparator(), ui::JapaneseFont(kWindowFontPixels)};
    QMainWindow* window = make(link);
    new CloseWithMainWindow(mainWindow, *window);
    return window;
}

QMainWindow* GearWindowFromModule(ui::TForm1& mainWindow) {
    static const MakeGearWindow make = LoadEntryPoint();
    return LinkedGearWindow(mainWindow,
                            [](const ui::gear::MainWindowLink& link) { return make(&link); });
}

}  // namespace velra::app
