#pragma once
// The one place where failures that escape an event handler are caught and
// shown in the error box, after which the program goes on with the next event.
// Qt is not made to be unwound through, so each handler is wrapped where it is
// connected; the application object only catches what escapes a widget's own
// event override.
#include "ui/common/message_boxes.h"

#include <QApplication>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace velra::ui {

// Runs one event handler; a failure that escapes it is shown in the error box
// (a silent one is dropped there). Every signal-to-handler connection of the
// windows goes through this.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        std::invoke(std::forward<Handler>(handler));
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
    } catch (...) {
        // Nothing in the program throws anything else, but a stray throw must
        // still not unwind into Qt.
        ShowErrorBox(std::runtime_error("不明なエラーです"));
    }
}

// The application object: whatever still escapes an event, such as a throw
// from a widget's own event override, is shown like a handler's failure.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace velra::ui
