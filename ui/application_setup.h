#pragma once
// What the program sets for the whole application once, after the
// application object exists and before its first widget does.
namespace velra::ui {

// The window font becomes the application's font, so that no widget ever
// lays out its text in the desktop's font first; the windows that stand on
// their own (menus, hints, message boxes) keep the desktop's font as before.
// The style is the desktop's, and the menu bar gets its overflow arrow
// without Qt loading every image plug-in to find out what a PNG file is.
void SetUpApplication();

}  // namespace velra::ui
