#pragma once
// The drivetrain the main window shows, read from its controls' texts as
// the gear table's set-up controls take them. Reading changes nothing in
// the main window: no spin field is asked for its value, which would repair
// a bad text.
#include <QString>

#include <optional>

namespace velra::ui {
class TForm1;
}

namespace velra::ui::gear {

struct MainWindowSetup {
    QString chainrings;  // the fields the front mode shows, "52-42-30"
    QString sprockets;   // the fields the rear mode shows, ascending when all are numbers
    // Only when the edit holds a number the gear table accepts.
    std::optional<QString> circumference;
    std::optional<QString> speed;
};

MainWindowSetup ReadMainWindowSetup(const TForm1& form1);

}  // namespace velra::ui::gear
