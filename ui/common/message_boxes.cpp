#include "ui/common/message_boxes.h"

#include "core/common/error_text.h"
#include "core/common/failures.h"
#include "ui/common/utf8_text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace velra::ui {

namespace {

// Qt's standard OK button may carry a mnemonic or a translation; both boxes
// show exactly "OK".
QPushButton* AddOkButton(QMessageBox& box) {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    return ok;
}

}  // namespace

int ShowWarning(const std::string& message) {
    // Parentless, so that QDialog centres it on the screen and exec() makes it
    // application modal.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("警告"), ToQString(message));
    // As it reads: a file's name may hold "<i>", which Qt would take for markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = AddOkButton(box);
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) buttons->setCenterButtons(true);
    // QMessageBox treats its close box like the escape button, so only a real
    // click (mouse, Enter, Esc) tells OK apart from closing the window.
    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, &box, [&clicked] { clicked = true; });
    box.exec();
    return clicked ? kWarningOk : kWarningClosed;
}

void ShowErrorBox(const std::exception& failure, SilentFailures silent) {
    if (silent == SilentFailures::Drop && dynamic_cast<const EAbort*>(&failure) != nullptr) return;
    // velra::Exception::Message() is its what(), so every failure reads the same way.
    const std::string text = ErrorBoxText(failure.what());
    const std::string title = ApplicationTitle(ToUtf8(QCoreApplication::applicationFilePath()));
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text));
    box.setTextFormat(Qt::PlainText);
    AddOkButton(box);
    box.exec();
    if (previouslyActive != nullptr) previouslyActive->activateWindow();
}

}  // namespace velra::ui
