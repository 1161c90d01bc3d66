#include "app/gear_module.h"

#include "app/release_info.h"
#include "core/common/decimal_separator.h"
#include "ui/common/utf8_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace velra::app {

namespace {

using MakeGearWindow = QMainWindow* (*)(ui::TForm1*, char);

// The module's entry point; the module stays loaded for the program's life,
// since the window and its code live until the main window closes.
MakeGearWindow LoadEntryPoint() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = ui::ToQString(kGearModuleFile);
    QString problems;
    for (const QString& dir :
         {programDir.path(), programDir.filePath(ui::ToQString(kGearModuleDir))}) {
        QLibrary module(QDir(dir).filePath(file));
        if (auto entry = reinterpret_cast<MakeGearWindow>(module.resolve("velra_make_gear_window")))
            return entry;
        problems += QStringLiteral("\n") + module.errorString();
    }
    throw std::runtime_error(
        ui::ToUtf8(QStringLiteral("ギア表のモジュールを読み込めません") + problems));
}

}  // namespace

QMainWindow* GearWindowFromModule(ui::TForm1& mainWindow) {
    static const MakeGearWindow make = LoadEntryPoint();
    return make(&mainWindow, DecimalSeparator());
}

}  // namespace velra::app
