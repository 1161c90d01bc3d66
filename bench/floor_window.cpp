// The floor for the main window's start: a window of the same kind and size
// with the same application font, style, icon and menus, whose client area
// holds one plain label for each control that the main window shows at
// start, at the control's place and with its text, but no control at all.
// What the program costs beyond this is the cost of its controls.
#include "app/program_icon.h"
#include "core/main_window/layout.h"
#include "tests/support/fake_controls.h"
#include "ui/common/application_setup.h"
#include "ui/common/japanese_font.h"
#include "ui/common/utf8_text.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// A control's place in the client area: group boxes hold the others, and
// some group boxes sit in another.
QPoint ClientPlace(const velra::ControlLayout& control) {
    QPoint place(control.left, control.top);
    for (std::string_view parent = control.parent; !parent.empty();) {
        const auto* row = std::find_if(velra::kForm1Layout.begin(), velra::kForm1Layout.end(),
                                       [parent](const auto& r) { return r.name == parent; });
        place += QPoint(row->left, row->top);
        parent = row->parent;
    }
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
    // The start state's modes hide some fields and cells, and its texts are
    // those that the start writes.
    velra::test::FakeForm start;
    for (const velra::ControlLayout& control : velra::kForm1Layout) {
        std::string text(control.text);
        const auto named = std::find(velra::kControlNames.begin(), velra::kControlNames.end(), control.name);
        if (named != velra::kControlNames.end()) {
            const auto c = static_cast<velra::Control>(named - velra::kControlNames.begin());
            if (!start.visible(c)) continue;
            text = start.text(c);
        }
        auto* label = new QLabel(velra::ui::ToQString(text), client);
        label->setFont(velra::ui::JapaneseFont(control.fontPixels));
        // A group box's caption stands at its top.
        if (control.kind == velra::Kind::GroupBox) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(QRect(ClientPlace(control), QSize(control.width, control.height)));
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
