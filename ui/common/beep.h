#pragma once
// The system's default beep, with which the spin field answers a refused key
// or a step of a read-only field.
#include <functional>

namespace velra::ui {

void Beep();

// Puts `sound` in place of the system beep; an empty function brings the
// system beep back. The offscreen platform beeps silently, so tests count
// beeps through this.
void SetBeepSound(std::function<void()> sound);

}  // namespace velra::ui
