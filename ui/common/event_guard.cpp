/*
 * Every event delivery runs inside Guarded, so a throw escaping QApplication::notify shows the
 * error box and notify returns false.
 */
#include "ui/common/event_guard.h"

namespace velra::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace velra::ui
