// Entry point: builds the main window and the hidden About box, then runs the
// event loop until the main window closes. The exit code is always 0.
#include "app/menu_commands.h"
#include "app/program_icon.h"
#include "app/version_info.h"
#include "ui/event_guard.h"
#include "ui/form1.h"
#include "ui/message_boxes.h"

#include <QScreen>
#include <QStyle>

#include <exception>

namespace {

void ShowCentred(QWidget& window) {
    // show() would size an unsized window itself, but only after placing it.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QRect desktop = window.screen()->availableGeometry();
    window.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), desktop).topLeft());
    window.show();
}

}  // namespace

int main(int /*argc*/, char* argv[]) {
    // The program takes no arguments; Qt's own options (-reverse, -style, ...)
    // would otherwise change how it looks.
    int qtArgc = 1;
    // The menu stays in the window with its access keys; exporting it to a
    // desktop's global menu would also cost a D-Bus round trip at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    velra::ui::Application application(qtArgc, argv);
    try {
        QApplication::setWindowIcon(velra::app::ProgramIcon());
        QGuiApplication::setDesktopFileName(QStringLiteral("velra"));
        velra::ui::TForm1 form1;
        velra::app::TVersionInfo versionInfo;
        velra::app::ConnectMenuCommands(form1, versionInfo);
        ShowCentred(form1);
        QApplication::exec();
    } catch (const std::exception& failure) {
        velra::ui::ShowErrorBox(failure, velra::ui::SilentFailures::Show);
    }
    return 0;
}
