#pragma once
// What the gear window is given of the main window, as values: the gear
// wing includes no file of the main window, and only the program knows the
// main window's class.
#include "core/common/drivetrain.h"

#include <QFont>

#include <functional>

class QWidget;

namespace velra::ui::gear {

struct MainWindowLink {
    // The window the gear window belongs to and closes with.
    QWidget* owner = nullptr;
    // The drivetrain the main window shows at the moment of asking.
    std::function<Drivetrain()> drivetrain;
    // The main window's decimal separator when the window is made, the
    // locale's: the gear window shows every number with it, so that ratio
    // texts read alike in both windows, and reads typed numbers with it (and
    // with a point).
    char decimalSeparator = '.';
    // The main window's face and size: the same look, and a font the program
    // has already loaded, which keeps the first opening quick.
    QFont font;
};

}  // namespace velra::ui::gear
