#include "app/font_check.h"

#include <QFontDatabase>
#include <QStringList>

namespace velra::app {

bool JapaneseFaceInstalled() {
    // Any face that covers the Japanese writing system serves: the toolkit
    // falls back to it when the layout's own face is missing.
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

}  // namespace velra::app
