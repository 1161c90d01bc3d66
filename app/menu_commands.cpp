#include "app/menu_commands.h"

#include "app/version_info.h"
#include "ui/event_guard.h"
#include "ui/form1.h"
#include "ui/gear/gear_window.h"

#include <QAction>

namespace velra::app {

void GearTable1Click(ui::TForm1& form1) {
    auto* window = form1.findChild<ui::gear::GearWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new ui::gear::GearWindow(form1);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void Exit1Click(ui::TForm1& form1) { form1.close(); }

void About1Click(TVersionInfo& versionInfo) { versionInfo.exec(); }

void ConnectMenuCommands(ui::TForm1& form1, TVersionInfo& versionInfo) {
    QObject::connect(form1.GearTable1(), &QAction::triggered, &form1,
                     [form = &form1] { ui::Guarded([form] { GearTable1Click(*form); }); });
    QObject::connect(form1.Exit1(), &QAction::triggered, &form1,
                     [form = &form1] { ui::Guarded([form] { Exit1Click(*form); }); });
    QObject::connect(form1.About1(), &QAction::triggered, &versionInfo,
                     [box = &versionInfo] { ui::Guarded([box] { About1Click(*box); }); });
}

}  // namespace velra::app
