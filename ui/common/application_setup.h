#pragma once
// What the program sets for the whole application once, after the
// application object exists and before its first widget does.
class QStyle;

namespace velra::ui {

// `base` (the desktop's style when null), except that Qt's own images of the
// style are read without asking the image plug-ins: the menu bar's overflow
// arrow, and the frame of a group box when `base` is Fusion.
QStyle* NewApplicationStyle(QStyle* base = nullptr);

// The window font becomes the application's font, so that no widget ever
// lays out its text in the desktop's font first; the windows that stand on
// their own (menus, hints, message boxes) keep the desktop's font as before.
// The style is the desktop's, and the menu bar gets its overflow arrow
// without Qt loading every image plug-in to find out what a PNG file is.
// The style's pictures of controls are cached up to a size that holds what
// the windows show, not up to Qt's far larger default.
void SetUpApplication();

}  // namespace velra::ui
