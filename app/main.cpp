// Entry point: reads the command line (and runs a gear command there, without
// a window), makes sure there is a display, builds
// the main window, then runs the event loop until the main window closes; the
// About box is built the first time it is asked for. Once the window is up
// the exit code is always 0.
#include "app/command_line.h"
#include "app/console_texts.h"
#include "app/display_check.h"
#include "app/font_check.h"
#include "app/gear_module.h"
#include "app/menu_commands.h"
#include "app/program_icon.h"
#include "app/release_info.h"
#include "app/version_info.h"
#include "ui/common/application_setup.h"
#include "ui/common/event_guard.h"
#include "ui/common/message_boxes.h"
#include "ui/common/utf8_text.h"
#include "ui/main_window/form1.h"

#include <QScreen>
#include <QStyle>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <memory>

namespace {

void ShowCentred(QWidget& window) {
    // show() would size an unsized window itself, but only after placing it.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QRect desktop = window.screen()->availableGeometry();
    window.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), desktop).topLeft());
    window.show();
}

// A closed standard stream's number would be given to the next file opened
// (the display's connection, say), and what is meant for the terminal would
// be written there. Each is held on the null device, opened against its
// direction (standard output for reading), so that writing to a closed
// standard output still fails as it would.
void HoldClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The lowest free number is taken, and those below are open by now.
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
}

// A report on standard error: when that fails there is nowhere left to say so.
void Report(const QString& text) {
    static_cast<void>(velra::app::WriteWhole(STDERR_FILENO, text.toLocal8Bit()));
}

// The answer to --help or --version; the status to end with. A failure to
// write it, or to close the output (where a delayed failure of a file system
// over the network shows), is reported as the shell's tools do, with
// status 1.
int Answer(const QString& text, const velra::app::ConsoleTexts& texts) {
    int error = velra::app::WriteWhole(STDOUT_FILENO, text.toLocal8Bit());
    if (close(STDOUT_FILENO) != 0 && error == 0) error = errno;
    if (error == 0) return 0;
    Report(velra::app::WriteErrorLine(error, texts));
    return 1;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// A gear command runs in the gear module, with an application object that
// needs no display: it finds the module beside the program and holds the
// translation of the command's texts.
velra::app::CommandLineOutcome RunGearCommand(int argc, char* argv[],
                                              velra::app::GearCommand command,
                                              const velra::app::ConsoleTexts& texts) {
    int coreArgc = 1;
    const QCoreApplication core(coreArgc, argv);
    return velra::app::GearCommandFromModule(command, ArgumentsOf(argc, argv).mid(2), texts);
}

}  // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    // The locale is read from the environment; no application object is
    // needed for it, nor for the parser.
    const velra::app::ConsoleTexts& texts = velra::app::ConsoleTextsFor(QLocale::system());
    velra::app::CommandLineOutcome commandLine =
        velra::app::ReadCommandLine(ArgumentsOf(argc, argv), texts);
    if (commandLine.gearCommand)
        commandLine = RunGearCommand(argc, argv, *commandLine.gearCommand, texts);
    // Only an answer is printed on standard output, and the program ends with
    // it; a note on the answer goes to standard error first.
    if (!commandLine.standardOutput.isEmpty()) {
        if (!commandLine.standardError.isEmpty()) Report(commandLine.standardError);
        return Answer(commandLine.standardOutput, texts);
    }
    Report(commandLine.standardError);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    if (!velra::app::DisplayReachable()) {
        Report(velra::ui::ToQString(texts.noDisplay));
        return 1;
    }

    // The toolkit sees no argument: its own options (-reverse, -style, ...)
    // would otherwise change how the window looks.
    int qtArgc = 1;
    // The menu stays in the window with its access keys; exporting it to a
    // desktop's global menu would also cost a D-Bus round trip at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    velra::ui::Application application(qtArgc, argv);
    velra::ui::SetUpApplication();
    if (!velra::app::JapaneseFaceInstalled())
        Report(velra::ui::ToQString(texts.missingJapaneseFont));
    try {
        QApplication::setWindowIcon(velra::app::ProgramIcon());
        QGuiApplication::setDesktopFileName(velra::ui::ToQString(velra::app::kDesktopId));
        velra::ui::TForm1 form1;
        // Most runs never show it: it is built on first use and then kept,
        // so that it reopens where the user left it.
        std::unique_ptr<velra::app::TVersionInfo> versionInfo;
        velra::app::ConnectMenuCommands(
            form1,
            [&versionInfo]() -> velra::app::TVersionInfo& {
                if (!versionInfo) versionInfo = std::make_unique<velra::app::TVersionInfo>();
                return *versionInfo;
            },
            velra::app::GearWindowFromModule);
        ShowCentred(form1);
        QApplication::exec();
    } catch (const std::exception& failure) {
        velra::ui::ShowErrorBox(failure, velra::ui::SilentFailures::Show);
    }
    return 0;
}
