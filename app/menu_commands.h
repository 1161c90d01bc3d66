#pragma once
// The main window's menu commands.
#include <functional>

class QMainWindow;

namespace velra::ui {
class TForm1;
}

namespace velra::app {

class TVersionInfo;

// Makes the gear table window of a main window.
using GearWindowMaker = std::function<QMainWindow*(ui::TForm1&)>;

// Opens the gear table window, made by `make` on first use; raises it when it
// is already open. The main window owns it and closes it when it closes.
void GearTable1Click(ui::TForm1& form1, const GearWindowMaker& make);

// Closes the main window, which ends the program; nothing is saved.
void Exit1Click(ui::TForm1& form1);

// Shows the About box modally; how it was closed does not matter.
void About1Click(TVersionInfo& versionInfo);

// Connects "ギア表(&G)...", "終了(&X)" and "バージョン情報(&A)" to the
// commands above, each run through the event guard. The About box is asked of
// `versionInfo` each time the command runs, so that it can be built on first
// use; it must then stay the same box and outlive the main window's
// connections. Likewise the gear table window is made by `gearWindow`.
void ConnectMenuCommands(ui::TForm1& form1, std::function<TVersionInfo&()> versionInfo,
                         GearWindowMaker gearWindow);

}  // namespace velra::app
