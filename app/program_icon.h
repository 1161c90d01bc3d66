#pragma once
// The program icon: a bicycle, drawn at 32 x 32 and 16 x 16.
#include <QIcon>

namespace velra::app {

// Both windows' title-bar icon, the taskbar icon and the About box's picture.
QIcon ProgramIcon();

}  // namespace velra::app
