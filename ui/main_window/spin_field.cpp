#include "ui/main_window/spin_field.h"

#include "core/common/decimal_separator.h"
#include "core/main_window/numbers.h"
#include "core/main_window/spin_rules.h"
#include "ui/common/beep.h"
#include "ui/common/utf8_text.h"
#include "ui/main_window/focus_visit.h"
#include "ui/main_window/repeat_button.h"
#include "ui/main_window/spin_arrows.h"
#include "ui/main_window/spin_field_accessible.h"
#include "ui/main_window/typed_char.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velra::ui {

namespace {

// Shift+Insert and Shift+Delete are named as well, for key schemes whose
// paste and cut bindings lack them.
bool IsPasteOrCut(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool shiftKey = modifiers == Qt::ShiftModifier &&
                          (event.key() == Qt::Key_Insert || event.key() == Qt::Key_Delete);
    return shiftKey || event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut);
}

}  // namespace

TSpinField::TSpinField(QWidget* parent) : QLineEdit(parent), button_(new TSpinArrows(this)) {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(&SpinFieldAccessible::Factory), true);
    button_->resize(15, 17);
    // The edit's I-beam would otherwise be inherited by the arrows.
    button_->setCursor(Qt::ArrowCursor);
    button_->SetFocusControl(this);
    button_->OnUpClick = [this] { UpClick(); };
    button_->OnDownClick = [this] { DownClick(); };
    for (QAbstractButton* arrow : {static_cast<QAbstractButton*>(button_->UpButton()),
                                   static_cast<QAbstractButton*>(button_->DownButton())})
        connect(arrow, &QAbstractButton::pressed, this, &TSpinField::SelectAllOnArrowPress);
    setText(QStringLiteral("0"));
    // The text is drawn from the top of its rectangle, not centred in it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::TabFocus);
    setAcceptDrops(false);
    setMinimumHeight(MinHeight());
}

std::int32_t TSpinField::Value() {
    if (const auto value = ParseSpinText(ToUtf8(text()))) return *value;
    ShowText(QString::number(minValue_));
    return minValue_;
}

void TSpinField::SetValue(std::int32_t v) { ShowText(QString::number(CheckValue(v))); }

std::int32_t TSpinField::CheckValue(std::int32_t v) const {
    return velra::CheckValue(v, minValue_, maxValue_);
}

void TSpinField::UpClick() { Step(true); }

void TSpinField::DownClick() { Step(false); }

void TSpinField::Step(bool up) {
    if (isReadOnly()) {
        Beep();
        return;
    }
    // 32-bit arithmetic that wraps around, so that a step past the largest
    // number of an unbounded field is defined.
    const auto value = static_cast<std::uint32_t>(Value());
    const auto increment = static_cast<std::uint32_t>(increment_);
    SetValue(static_cast<std::int32_t>(up ? value + increment : value - increment));
}

bool TSpinField::IsValidChar(char key) const {
    return IsValidSpinChar(key, DecimalSeparator(), editorEnabled_);
}

void TSpinField::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (key == Qt::Key_Up)
        UpClick();
    else if (key == Qt::Key_Down)
        DownClick();
    if (OnKeyDown) OnKeyDown(key, event->modifiers());

    // A key that types acts through what it types alone, whatever became of
    // its key-down: Backspace deletes if its character gets through.
    const auto keep = [this](char& c) {
        if (!IsValidChar(c)) {
            Beep();
            return false;
        }
        if (OnKeyPress) OnKeyPress(c);
        return true;
    };
    switch (FilterTypedKey(*this, *event, keep)) {
        case TypedKey::NoText:
            if (key != kDiscardedKey) {
                EditKey(event);
            } else {
                event->accept();
            }
            return;
        case TypedKey::PassOn:
            EditKey(event);
            return;
        case TypedKey::Done:
            event->accept();
            return;
    }
}

void TSpinField::EditKey(QKeyEvent* event) {
    if (IsPasteOrCut(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (IsVisitElsewhere(event->reason())) return;
    if (event->reason() == Qt::MouseFocusReason) {
        // Qt hands over the focus before it delivers the press, so whether
        // the press is a left one in the text, where the caret goes, is known
        // only when it arrives.
        awaitingPress_ = true;
        return;
    }
    selectAll();
}

void TSpinField::focusOutEvent(QFocusEvent* event) {
    awaitingPress_ = false;
    QFocusEvent seen(QEvent::FocusOut, EditFocusOutReason(event->reason()));
    QLineEdit::focusOutEvent(&seen);
    if (IsVisitElsewhere(event->reason())) return;
    const std::int32_t value = Value();
    if (CheckValue(value) != value) SetValue(value);
}

void TSpinField::mousePressEvent(QMouseEvent* event) {
    // The field takes the focus for a press in its text itself: Qt's click
    // focus would also hand it over for a press of any button on the arrows.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const bool selectAfter = awaitingPress_ && event->button() != Qt::LeftButton;
    awaitingPress_ = false;
    QLineEdit::mousePressEvent(event);
    if (selectAfter) selectAll();
}

void TSpinField::SelectAllOnArrowPress() {
    if (!awaitingPress_) return;
    awaitingPress_ = false;
    selectAll();
}

void TSpinField::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the selection clipboard on X11.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TSpinField::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's standard edit menu would offer Paste and Cut; the field has no
    // menu of its own.
    event->accept();
}

QVariant TSpinField::inputMethodQuery(Qt::InputMethodQuery property) const {
    // Text reaches the field only as key events, which its owner filters;
    // an input method would commit past them. QLineEdit answers this query
    // from its read-only state, not from WA_InputMethodEnabled.
    if (property == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(property);
}

void TSpinField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TSpinField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        setMinimumHeight(MinHeight());
        PlaceButton();
    }
}

void TSpinField::ShowText(const QString& text) {
    // setText of the same text raises no textChanged but would still drop
    // the selection and move the caret; showing the value already shown
    // must change nothing at all.
    if (text == this->text()) return;
    setText(text);
    // A written text leaves the caret at its start with nothing selected, as
    // the edit control does when its text is set; Qt would put it at the end.
    setCursorPosition(0);
}

void TSpinField::PlaceButton() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = option.lineWidth;
    const int buttonWidth = button_->width();
    // Placed in the client area inside the border, which is the field less
    // the border on each side: left at field width - button width - 5, as
    // high as the field less 5.
    if (frame > 0)
        button_->setGeometry(frame + width() - buttonWidth - 5, frame, buttonWidth, height() - 5);
    else
        button_->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
    // The text rectangle starts at the client area's top left corner and
    // ends two pixels before the arrows. Qt insets the text by its own
    // margins (kEditHorizontalMargin and kEditVerticalMargin inside the text
    // margins), which the text margins take back.
    setTextMargins(-kEditHorizontalMargin, -kEditVerticalMargin,
                   buttonWidth + 2 - kEditHorizontalMargin, 0);
}

int TSpinField::MinHeight() const {
    // The line of text starts at the top of the contents rectangle; it is
    // fully visible once that rectangle holds a line.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return fontMetrics().height() + height() - contents.height();
}

}  // namespace velra::ui
