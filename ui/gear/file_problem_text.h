#pragma once
// Why a file could not be saved, exported or opened, in the gear window's
// language. The reason is worded from what went wrong, never taken from Qt's
// or the C library's error texts, which are English whatever the window
// speaks.
#include "ui/common/safe_file.h"

#include <QString>

namespace velra::ui::gear {

// The reason as the end of a sentence such as "%1 に保存できません: %2".
QString FileProblemText(const velra::ui::FileProblem& problem);

}  // namespace velra::ui::gear
