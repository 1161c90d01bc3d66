#pragma once
// A drivetrain as the main window shows it, in its fields' texts: what the
// gear window takes from the main window. A plain value, so that neither
// wing reaches into the other's widgets; the taker decides which texts it
// accepts.
#include <string>

namespace velra {

struct Drivetrain {
    std::string chainrings;     // the fields the front mode shows, "52-42-30"
    std::string sprockets;      // the fields the rear mode shows, ascending when all are numbers
    std::string circumference;  // the circumference edit, in mm
    std::string speed;          // the speed edit, in whole km/h

    friend bool operator==(const Drivetrain&, const Drivetrain&) = default;
};

}  // namespace velra
