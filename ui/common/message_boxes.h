#pragma once
// The program's two modal boxes: the warning box for input problems that a
// handler finds itself, and the error box for failures that escape a handler.
#include "core/common/warning_answer.h"

#include <exception>
#include <string>

namespace velra::ui {

// Shows `message` (UTF-8) under the caption "警告" with the warning icon and
// one OK button, centred on the screen; the other windows take no input until
// it is closed. Answers kWarningOk or kWarningClosed.
int ShowWarning(const std::string& message);

// Whether the error box drops a silent failure (velra::EAbort). Start-up
// shows whatever ended it, even a silent one.
enum class SilentFailures { Drop, Show };

// Shows the failure's message with the stop icon under the application title
// and gives the activation back to the window that had it.
void ShowErrorBox(const std::exception& failure, SilentFailures silent = SilentFailures::Drop);

}  // namespace velra::ui
