// The entry point of the gear table window's module: the program resolves it
// by name when the window is first opened.
#include "core/common/decimal_separator.h"
#include "ui/gear/gear_window.h"
#include "ui/main_window/form1.h"

#include <QtGlobal>

// The module holds its own copy of the core: it takes over the separator that
// the program read from the locale, so that ratio texts read alike in both
// windows.
extern "C" Q_DECL_EXPORT QMainWindow* velra_make_gear_window(velra::ui::TForm1* mainWindow,
                                                             char decimalSeparator) {
    velra::SetDecimalSeparator(decimalSeparator);
    return new velra::ui::gear::GearWindow(*mainWindow);
}
