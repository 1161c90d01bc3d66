#pragma once
// The gear table window comes from a module of its own, loaded when the
// window is first opened.
#include "app/menu_commands.h"

namespace velra::app {

// Makes the window through the module beside the program (a build) or in the
// program's library folder (an installation); throws when neither loads.
QMainWindow* GearWindowFromModule(ui::TForm1& mainWindow);

}  // namespace velra::app
