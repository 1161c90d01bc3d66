#include "ui/event_guard.h"

#include "ui/repeat_button.h"

namespace velra::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // A failed click of a held arrow has stopped its timer; it is shown like
    // any failure of a handler.
    TRepeatButton::SetErrorHandler([](std::exception_ptr failure) {
        Guarded([&failure] { std::rethrow_exception(failure); });
    });
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace velra::ui
