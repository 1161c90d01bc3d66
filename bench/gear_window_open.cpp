// The gear table window's first opening, timed from the menu command to its
// first complete frame on a real X display: the main window is started and
// shown first, then "ギア表(&G)..." is triggered once. Prints one line,
//   open_ms=…
// and is run once per process by scripts/bench.sh, since only the first
// opening builds the window (and loads what it needs).
#include "app/gear_module.h"
#include "app/menu_commands.h"
#include "app/version_info.h"
#include "ui/gear/gear_window.h"
#include "ui/main_window/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Waits until `done` holds, handling events meanwhile; false after 10 s.
template <class Done>
bool RunUntil(Done done) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Notes when the gear table's rows are first painted into an exposed window:
// that paint ends the window's first complete frame.
class FirstFrame : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            auto* widget = qobject_cast<QWidget*>(watched);
            auto* view =
                widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
            QWindow* window = widget ? widget->window()->windowHandle() : nullptr;
            if (view && view->viewport() == widget &&
                qobject_cast<velra::ui::gear::GearWindow*>(widget->window()) && window &&
                window->isExposed())
                painted = true;
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    // No remembered state: the first opening takes the main window's set-up.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    velra::ui::TForm1 form1;
    velra::app::TVersionInfo versionInfo;
    velra::app::ConnectMenuCommands(
        form1, [&versionInfo]() -> velra::app::TVersionInfo& { return versionInfo; },
        [](velra::ui::TForm1& mainWindow) {
            return velra::app::LinkedGearWindow(
                mainWindow, [](const velra::ui::gear::MainWindowLink& link) -> QMainWindow* {
                    return new velra::ui::gear::GearWindow(link);
                });
        });
    form1.show();
    if (!RunUntil([&] { return form1.windowHandle() && form1.windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "the main window was never exposed\n");
        return 1;
    }
    // Let the main window settle before the measured command.
    QElapsedTimer settle;
    settle.start();
    RunUntil([&] { return settle.elapsed() > 300; });

    FirstFrame frame;
    application.installEventFilter(&frame);
    QElapsedTimer timer;
    timer.start();
    form1.GearTable1()->trigger();
    if (!RunUntil([&] { return frame.painted; })) {
        std::fprintf(stderr, "the gear window was never painted\n");
        return 1;
    }
    // The frame has reached the X server once it has handled every request.
    QGuiApplication::sync();
    std::printf("open_ms=%.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
