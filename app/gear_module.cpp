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

// An entry point of the module, or what the loader said of each place
// looked in. The module stays loaded for the program's life, since the
// window and its code live until the main window closes.
struct EntryPoint {
    QFunctionPointer entry = nullptr;
    QStringList problems;
};

EntryPoint LoadEntryPoint(const char* symbol) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = ui::ToQString(kGearModuleFile);
    EntryPoint found;
    for (const QString& dir :
         {programDir.path(), programDir.filePath(ui::ToQString(kGearModuleDir))}) {
        QLibrary module(QDir(dir).filePath(file));
        found.entry = module.resolve(symbol);
        if (found.entry) return found;
        found.problems << module.errorString();
    }
    return found;
}

MakeGearWindow LoadWindowEntryPoint() {
    const EntryPoint found = LoadEntryPoint("velra_make_gear_window");
    if (found.entry == nullptr)
        throw std::runtime_error(ui::ToUtf8(QStringLiteral("ギア表のモジュールを読み込めません\n") +
                                            found.problems.join(QLatin1Char('\n'))));
    return reinterpret_cast<MakeGearWindow>(found.entry);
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
    static const MakeGearWindow make = LoadWindowEntryPoint();
    return LinkedGearWindow(mainWindow,
                            [](const ui::gear::MainWindowLink& link) { return make(&link); });
}

CommandLineOutcome GearCommandFromModule(GearCommand command, const QStringList& arguments,
                                         const ConsoleTexts& texts) {
    const EntryPoint found = LoadEntryPoint(kRunGearCommandSymbol);
    if (found.entry == nullptr)
        return {.exitStatus = 1,
                .standardError = ui::ToQString(texts.gearModuleMissing)
                                     .arg(found.problems.join(QStringLiteral("; ")))};
    CommandLineOutcome outcome;
    reinterpret_cast<RunGearCommandEntry>(found.entry)(command, &arguments, texts.japanese,
                                                       &outcome);
    return outcome;
}

}  // namespace velra::app
