#pragma once
// The drivetrain the main window shows, read over its controls interface as
// the gear window takes it. Reading changes nothing in the main window: no
// spin field is asked for its value, which would repair a bad text.
#include "core/common/drivetrain.h"
#include "core/main_window/controls.h"

namespace velra {

// The chainring and sprocket fields that the checked modes show (the
// presets' tables list exactly those), joined by "-"; the sprockets
// ascending when every one of them reads as a number. The circumference and
// speed edits as they stand.
Drivetrain ReadDrivetrain(FormControls& controls);

}  // namespace velra
