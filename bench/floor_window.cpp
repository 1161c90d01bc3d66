// The floor for the main window's start: a window of the same kind and size
// with the same application font, style, icon and menus, whose client area
// holds one plain label for each control of the main window, at the
// control's place and with its text, but no control at all. What the program
// costs beyond this is the cost of its controls.
#include "app/program_icon.h"
#include "core/form1_layout.h"
#include "ui/application_setup.h"
#include "ui/japanese_font.h"
#include "ui/utf8_text.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// A control's place in the client area: group boxes hold the others.
QPoint ClientPlace(const velra::ControlLayout& control) {
    QPoint place(control.left, control.top);
    for (const velra::ControlLayout& parent : velra::kForm1Layout)
        if (!control.parent.empty() && parent.name == control.parent)
            place += QPoint(parent.left, parent.top);
    return place;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    velra::ui::SetUpApplication();
    QApplication::setWindowIcon(velra::app::ProgramIcon());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.menuBar()->addMenu(QStringLiteral("velra401(&V)"))->addAction(QStringLiteral("終了(&X)"));
    window.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"))->addAction(QStringLiteral("バージョン情報(&A)..."));
    auto* client = new QWidget(&window);
    client->setFixedSize(velra::kClientWidth, velra::kClientHeight);
    for (const velra::ControlLayout& control : velra::kForm1Layout) {
        auto* label = new QLabel(velra::ui::ToQString(control.text), client);
        label->setFont(velra::ui::JapaneseFont(control.fontPixels));
        label->setGeometry(QRect(ClientPlace(control), QSize(control.width, control.height)));
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
