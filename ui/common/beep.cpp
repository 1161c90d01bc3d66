/*
 * Beep plays the sound stored by SetBeepSound, or the system beep when that function is empty; the
 * sound is kept in one function-local static.
 */
#include "ui/common/beep.h"

#include <QApplication>

#include <utility>

namespace velra::ui {

namespace {

std::function<void()>& Sound() {
    static std::function<void()> sound;
    return sound;
}

}  // namespace

void Beep() {
    if (Sound())
        Sound()();
    else
        QApplication::beep();
}

void SetBeepSound(std::function<void()> sound) { Sound() = std::move(sound); }

}  // namespace velra::ui
