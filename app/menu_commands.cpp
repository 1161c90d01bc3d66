/*
 * Wires the main window's three menu actions to their handlers, each run inside ui::Guarded. The
 * gear table command reuses the gear window already parented to the main window or makes one
 * through the given maker, then brings it forward; the About command asks its callable for the box
 * on every trigger.
 */
#include "app/menu_commands.h"

#include "app/version_info.h"
#include "ui/common/event_guard.h"
#include "ui/main_window/form1.h"

#include <QAction>
#include <QMainWindow>

namespace velra::app {

void GearTable1Click(ui::TForm1& form1, const GearWindowMaker& make) {
    // Found by object name among direct children only: a made window lacking the name "GearWindow"
    // would be made anew on each click.
    auto* window =
        form1.findChild<QMainWindow*>(QStringLiteral("GearWindow"), Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = make(form1);
    // Clearing only the minimized bit restores a minimized window and keeps any maximized or
    // full-screen state.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void Exit1Click(ui::TForm1& form1) { form1.close(); }

void About1Click(TVersionInfo& versionInfo) { versionInfo.exec(); }

void ConnectMenuCommands(ui::TForm1& form1, std::function<TVersionInfo&()> versionInfo,
                         GearWindowMaker gearWindow) {
    QObject::connect(form1.GearTable1(), &QAction::triggered, &form1,
                     [form = &form1, make = std::move(gearWindow)] {
                         ui::Guarded([form, &make] { GearTable1Click(*form, make); });
                     });
    QObject::connect(form1.Exit1(), &QAction::triggered, &form1,
                     [form = &form1] { ui::Guarded([form] { Exit1Click(*form); }); });
    QObject::connect(form1.About1(), &QAction::triggered, &form1, [box = std::move(versionInfo)] {
        ui::Guarded([&box] { About1Click(box()); });
    });
}

}  // namespace velra::app
