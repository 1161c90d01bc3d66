// The entry point of the gear table window's module: the program resolves it
// by name when the window is first opened.
#include "ui/gear/gear_window.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QMainWindow* velra_make_gear_window(
    const velra::ui::gear::MainWindowLink* mainWindow) {
    return new velra::ui::gear::GearWindow(*mainWindow);
}
