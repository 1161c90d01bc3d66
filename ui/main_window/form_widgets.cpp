/*
 * Implements the main window's plain widgets, each a Qt widget with its own `Click` signal or key
 * filter added. TListBox sends every mouse and key event through RunAsUser, which compares the
 * selection before and after Qt handles the event, so `Click` follows user input only;
 * SetItemIndex changes the selection from code with signals blocked. TRadioButton marks a turn-on
 * by the user in nextCheckState, and its later `clicked` signal emits `Click` from that mark.
 * TStaticText pairs a left press with a release inside to make a click, and TRatioCell installs
 * the accessibility factory once for every cell.
 */
#include "ui/main_window/form_widgets.h"

#include "ui/main_window/focus_visit.h"
#include "ui/main_window/ratio_cell_accessible.h"
#include "ui/main_window/typed_char.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>

namespace velra::ui {

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AddItem gives every entry the same size hint, so Qt may size all rows from one.
    setUniformItemSizes(true);
}

int TListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // Single selection leaves at most one entry selected, so the front is the selection.
    return selected.isEmpty() ? -1 : row(selected.front());
}

void TListBox::SetItemIndex(int index) {
    // Qt's own selection signals stay quiet while code sets the index.
    const QSignalBlocker quiet(this);
    if (index < 0 || index >= count()) {
        clearSelection();
        // Dropping the current row too leaves no entry current for the arrow keys to move from.
        setCurrentRow(-1);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    viewport()->update();
}

void TListBox::AddItem(const QString& text) {
    auto* item = new QListWidgetItem(text, this);
    // With uniform sizes, this 12-pixel height sets the height of every row.
    item->setSizeHint(QSize(0, 12));
}

// The user's action selects through Qt; `Click` follows when the selection
// changed, or for a mouse press on an entry even if it was already selected.
void TListBox::RunAsUser(const std::function<void()>& action, bool clickEvenIfUnchanged) {
    // Example: entry 2 selected and pressed again gives before 2, after 2, and `Click` only
    // because a press on an entry asks for it; an arrow key moving to 3 clicks; a result of -1
    // never clicks.
    const int before = ItemIndex();
    action();
    const int after = ItemIndex();
    if (after != -1 && (after != before || clickEvenIfUnchanged)) emit Click();
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // Qt's Toggle contains the Deselect bit, so a Ctrl+click on the selected entry becomes
    // NoUpdate and the entry stays selected.
    return flags & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : flags;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // Only a left press landing on an entry clicks when the selection stays the same.
    const bool onItem =
        event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr;
    RunAsUser([&] { QListWidget::mousePressEvent(event); }, onItem);
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the button held moves the single selection, and each new entry clicks.
    RunAsUser([&] { QListWidget::mouseMoveEvent(event); }, false);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    RunAsUser([&] { QListWidget::keyPressEvent(event); }, false);
}

TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    // Only the button that is on is a tab stop: Tab and Shift+Tab pass
    // through the group once. A click still focuses any button, and Qt moves
    // among exclusive sisters with the arrow keys whatever their policy.
    setFocusPolicy(Qt::ClickFocus);
    // `toggled` also runs for setChecked, so the tab stop follows whichever button is on, however
    // it got there.
    connect(this, &QAbstractButton::toggled, this,
            [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // `clicked` also fires for a click on a button already on; the mark set in nextCheckState
        // filters that case out.
        if (!turnedOnByUser_) return;
        turnedOnByUser_ = false;
        emit Click();
    });
}

void TRadioButton::nextCheckState() {
    const bool wasOn = isChecked();
    QRadioButton::nextCheckState();
    // Example: off before and on after gives true; a radio button already on stays on and gives
    // false.
    turnedOnByUser_ = !wasOn && isChecked();
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (OnKeyPress) {
        // The owner may rewrite the byte or zero it to discard it; FilterTypedKey acts on what is
        // left.
        const auto keep = [this](char& c) {
            OnKeyPress(c);
            return true;
        };
        // Done means the filter handled the key; otherwise QLineEdit handles it as usual.
        if (FilterTypedKey(*this, *event, keep) == TypedKey::Done) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    // QLineEdit decides from the focus reason whether to drop its selection, so the event is
    // remade with the reason EditFocusOutReason maps to.
    QFocusEvent seen(QEvent::FocusOut, EditFocusOutReason(event->reason()));
    QLineEdit::focusOutEvent(&seen);
}

// QLineEdit answers whether it takes input-method text from its read-only
// state alone, so the attribute is not enough.
QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery property) const {
    // Qt asks ImEnabled to decide whether to switch the input method on for this widget.
    if (property == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(property);
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void TStaticText::mousePressEvent(QMouseEvent* event) {
    // A release counts only when the left press began on this label.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    // Example: a press inside, a drag out and a release outside give no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted after the base handler, so the label has finished its own release handling first.
    if (click) emit Click();
}

TRatioCell::TRatioCell(QWidget* parent) : TStaticText(parent) {
    // A function-local static makes the factory install run once, at the first cell's
    // construction; the comma expression turns that call into an initializer.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(&RatioCellAccessible::Factory), true);
}

}  // namespace velra::ui
