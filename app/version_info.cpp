#include "app/version_info.h"

#include "ui/common/japanese_font.h"

#include "app/program_icon.h"
#include "app/release_info.h"
#include "ui/common/event_guard.h"
#include "ui/common/utf8_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace velra::app {

namespace {

// The stand-in face runs a few pixels larger than the face that the layout's
// sizes were made for, so a label grows to its text rather than clip it.
void PlaceLabel(QLabel& label, const QRect& rect) {
    label.setGeometry(rect);
    label.resize(label.size().expandedTo(label.sizeHint()));
}

}  // namespace

TVersionInfo::TVersionInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("VersionInfo"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowIcon(ProgramIcon());
    setFont(ui::JapaneseFont(12, false));
    setFixedSize(203, 83);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(ProgramIcon().pixmap(32, 32));
    image1->setGeometry(8, 8, 32, 32);

    auto* label1 = new QLabel(QStringLiteral("velra4.01"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(ui::JapaneseFont(17, true));
    PlaceLabel(*label1, QRect(48, 4, 70, 17));

    // The title above is the program's fixed caption; this line carries the
    // version the build was made from.
    auto* label2 = new QLabel(
        QStringLiteral("自転車ギア比計算機 %1").arg(velra::ui::ToQString(kVersion)), this);
    label2->setObjectName(QStringLiteral("Label2"));
    PlaceLabel(*label2, QRect(48, 26, 144, 12));

    auto* button1 = new QPushButton(QStringLiteral("OK"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(48, 48, 105, 25);
    // Neither default nor cancel: Enter clicks it only because a focused
    // auto-default button takes Enter, and as the only focusable control it
    // always has the focus. Qt's default for this depends on the parent, so
    // it is stated here.
    button1->setAutoDefault(true);
    connect(button1, &QPushButton::clicked, this,
            [this] { ui::Guarded([this] { Button1Click(); }); });
}

void TVersionInfo::Button1Click() { close(); }

void TVersionInfo::keyPressEvent(QKeyEvent* event) {
    // QDialog rejects on Esc; this box has no cancel button, so Esc does nothing.
    if (event->matches(QKeySequence::Cancel)) return;
    QDialog::keyPressEvent(event);
}

void TVersionInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // QDialog centres every show unless the position was set from code; the
    // box should centre only the first time and reopen wherever the user
    // left it.
    setAttribute(Qt::WA_Moved);
}

}  // namespace velra::app
