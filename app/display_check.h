#pragma once
// Whether the window can be shown at all, asked before the application
// object exists: when the toolkit cannot reach its display it aborts, and the
// user gets a core-dump status instead of a sentence.
#include <string_view>

namespace velra::app {

// True when the toolkit will only try X11 for this value of QT_QPA_PLATFORM
// (a ';'-separated list of platforms, each with optional ':' arguments; empty
// when unset, and X11 is the default platform of the Debian build).
bool PlatformIsOnlyX11(std::string_view platformVariable);

// False when the program would need an X server and none answers, nor could
// the toolkit turn to a Wayland compositor instead. Other platforms (the
// offscreen one of the tests, Wayland asked for by name) report their own
// failures. The two questions are asked only when their answer matters.
bool DisplayReachable(std::string_view platformVariable, bool (*xServerAnswers)(),
                      bool (*waylandUsable)());

// The same for this process: QT_QPA_PLATFORM, a connection to the X server
// that DISPLAY names and, failing that, to the compositor that
// WAYLAND_DISPLAY names, through the toolkit's Wayland platform if installed.
bool DisplayReachable();

}  // namespace velra::app
