#pragma once
// The main window's menu commands.
namespace velra::ui {
class TForm1;
}

namespace velra::app {

class TVersionInfo;

// Opens the gear table window, building it on first use; raises it when it
// is already open. The main window owns it and closes it when it closes.
void GearTable1Click(ui::TForm1& form1);

// Closes the main window, which ends the program; nothing is saved.
void Exit1Click(ui::TForm1& form1);

// Shows the About box modally; how it was closed does not matter.
void About1Click(TVersionInfo& versionInfo);

// Connects "ギア表(&G)...", "終了(&X)" and "バージョン情報(&A)" to the
// commands above, each run
// through the event guard. Both windows must outlive the connections.
void ConnectMenuCommands(ui::TForm1& form1, TVersionInfo& versionInfo);

}  // namespace velra::app
