#include "app/program_icon.h"

#include <QPixmap>

// The XPM sources are C arrays: compiled in, they are read by Qt's built-in
// XPM reader, and no image plug-in is looked for at start-up.
#include "app/icons/velra16.xpm"
#include "app/icons/velra32.xpm"

namespace velra::app {

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(velra32_xpm));
    icon.addPixmap(QPixmap(velra16_xpm));
    return icon;
}

}  // namespace velra::app
