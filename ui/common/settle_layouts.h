#pragma once
// Lays a window out now, innermost widgets first.
//
// A label deep in a tab page that takes a new text asks its own layout for a
// pass, which asks its parent's when it is done, and so on up: one round of
// the event loop per level. Meanwhile the window's own layout runs when its
// first request comes round, and again when the last level reaches it, and
// the repaint that the keystroke asked for first comes between the two. Here
// every waiting request is handled from the leaves up before control returns
// to the event loop, so the window is laid out once and painted once.
class QWidget;

namespace velra::ui {

void SettleLayouts(QWidget& window);

}  // namespace velra::ui
