#pragma once
// The state kept between runs and in files: the window's settings and the
// set-up document are both read from and written from the one state value.
#include "core/common/drivetrain.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/settings/settings.h"
#include "core/gear/state/state.h"

#include <optional>

namespace velra::gear {

// The state a window opens with: what the settings kept (ReadSettings has
// checked it), set-up A the main window's `drivetrain` when no set-up was
// kept; every field written with `separator`.
State StateFromSettings(const KeptSettings& kept, const std::optional<Drivetrain>& drivetrain,
                        char separator);

// What the settings keep of the state. Set-up A only while its every field
// is valid, so that a refused text never replaces the set-up kept; the
// recent files are the file menu's and stay empty here.
KeptSettings SettingsOf(const State& state);

// The document a file keeps: set-up A, B while comparing, the climbing
// inputs and each set-up's fit inputs. None while a field of a set-up in it
// is refused: a file never holds a set-up the rider did not finish.
std::optional<SetupDocument> DocumentOf(const State& state);

}  // namespace velra::gear
