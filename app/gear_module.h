#pragma once
// The gear table window comes from a module of its own, loaded when the
// window is first opened. The program is what knows both windows: it gives
// the gear window what it takes of the main window, as values, and closes it
// with the main window.
#include "app/command_line.h"
#include "app/console_texts.h"
#include "app/gear_command_entry.h"
#include "app/menu_commands.h"
#include "ui/gear/main_window_link.h"

#include <functional>

namespace velra::app {

// Makes a gear window from what it takes of the main window: the module's
// entry point, or in the tests the window's own constructor.
using GearWindowFactory = std::function<QMainWindow*(const ui::gear::MainWindowLink&)>;

// The gear window of `mainWindow`, made by `make`. It belongs to the main
// window, which closes it as it closes; when the gear window refuses to
// close (the rider cancels saving its file), the main window stays too.
QMainWindow* LinkedGearWindow(ui::TForm1& mainWindow, const GearWindowFactory& make);

// Makes the window through the module beside the program (a build) or in the
// program's library folder (an installation); throws when neither loads.
QMainWindow* GearWindowFromModule(ui::TForm1& mainWindow);

// Runs a gear command through the gear module's second entry point, on
// `arguments` (the words after the command's name) in the language of
// `texts`, without a window, for the program to print. Needs an application
// object, which finds the module beside the program. When the module does
// not load, one line says so, with status 1.
CommandLineOutcome GearCommandFromModule(GearCommand command, const QStringList& arguments,
                                         const ConsoleTexts& texts);

}  // namespace velra::app
