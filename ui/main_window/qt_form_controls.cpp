/*
 * Serves the handlers' FormControls interface from the main window's widgets. The constructor
 * looks up every Control by its ControlName among the window's children and stores the pointer at
 * the enum's value, so it must run after the window's controls are built and named. Each accessor
 * casts the stored widget to the kind it needs through `as`, which throws logic_error when the
 * kind differs. Writing text to a cell or a readout also refreshes its accessible name through
 * Announce.
 */
#include "ui/main_window/qt_form_controls.h"

#include "core/main_window/layout.h"
#include "ui/common/message_boxes.h"
#include "ui/common/utf8_text.h"
#include "ui/main_window/form_widgets.h"
#include "ui/main_window/spin_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>

namespace velra::ui {

QtFormControls::QtFormControls(QWidget& window) {
    // Control values 0 to kControlCount - 1 index the array directly.
    for (int i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        const QString name = ToQString(ControlName(c));
        // findChild searches all descendants by object name and returns the first match.
        widgets_[static_cast<std::size_t>(i)] = window.findChild<QWidget*>(name);
        if (widgets_[static_cast<std::size_t>(i)] == nullptr)
            throw std::logic_error("the window has no control " + ToUtf8(name));
    }
    // Cells, numbered from 1 to kCellCount, and the readouts get a name before any handler writes
    // their text.
    for (int n = 1; n <= kCellCount; ++n) Announce(Cell(n));
    for (Control c : {Control::rpm, Control::Label5, Control::Label6}) Announce(c);
}

template <class T>
T* QtFormControls::as(Control c) const {
    // qobject_cast yields null for another kind, such as a spin field's value asked of a label.
    auto* w = qobject_cast<T*>(widget(c));
    if (w == nullptr)
        throw std::logic_error("control " + std::string(ControlName(c)) + " has another kind");
    return w;
}

std::int32_t QtFormControls::value(Control spin) { return as<TSpinField>(spin)->Value(); }

void QtFormControls::setValue(Control spin, std::int32_t v) { as<TSpinField>(spin)->SetValue(v); }

std::string QtFormControls::text(Control c) {
    // A line edit is read directly; any other control must be a label, or `as` throws.
    if (auto* edit = qobject_cast<QLineEdit*>(widget(c))) return ToUtf8(edit->text());
    return ToUtf8(as<QLabel>(c)->text());
}

void QtFormControls::setText(Control c, const std::string& t) {
    const QString text = ToQString(t);
    if (auto* edit = qobject_cast<QLineEdit*>(widget(c))) {
        edit->setText(text);  // emits textChanged only when the text differs
        return;
    }
    auto* label = as<QLabel>(c);
    label->setText(text);
    // The readout labels size themselves to their text, growing to the right
    // from their stored size.
    if (c == Control::Label5 || c == Control::Label6) {
        const ControlLayout& stored = LayoutOf(c);
        // expandedTo keeps the larger size in each dimension: a stored 40×14 and a hint of 55×12
        // give 55×14.
        label->resize(label->sizeHint().expandedTo(QSize(stored.width, stored.height)));
    }
    // Only cells and readouts change their name here; for other labels Announce returns at once.
    Announce(c);
}

// A cell's text is always written after a change of its tooth counts, so
// its name, "52×11 4.72", is made from the fields' texts as they stand.
// A readout reads as its meaning and its text: "ケイデンス 50.6".
void QtFormControls::Announce(Control c) {
    auto* label = as<QLabel>(c);
    const QString blank = QStringLiteral(" ");
    QString name;
    if (IsCell(c)) {
        const int n = CellNumberOf(c);
        // The name joins the texts of the two edits that Fse and Rse give for the cell's column
        // and sprocket, the combination sign, and the cell's own text.
        name = as<QLineEdit>(Fse(CellColumn(n)))->text() + ToQString(kCombinationSign) +
               as<QLineEdit>(Rse(CellSprocket(n)))->text() + blank + label->text();
    } else if (c == Control::rpm || c == Control::Label5 || c == Control::Label6) {
        name = ToQString(AccessibleNameOf(ControlName(c)));
        // An empty readout reads as its meaning alone, with no trailing blank.
        if (!label->text().isEmpty()) name += blank + label->text();
    } else {
        // Any other label keeps the name it already has.
        return;
    }
    // Setting the name tells assistive technology that it changed.
    if (label->accessibleName() != name) label->setAccessibleName(name);
}

std::string QtFormControls::hint(Control c) { return ToUtf8(widget(c)->toolTip()); }

void QtFormControls::setHint(Control c, const std::string& hint) {
    widget(c)->setToolTip(ToQString(hint));
}

void QtFormControls::setVisible(Control c, bool visible) { widget(c)->setVisible(visible); }

bool QtFormControls::checked(Control radio) { return as<QRadioButton>(radio)->isChecked(); }

int QtFormControls::itemIndex(Control list) { return as<TListBox>(list)->ItemIndex(); }

void QtFormControls::setItemIndex(Control list, int index) {
    as<TListBox>(list)->SetItemIndex(index);
}

void QtFormControls::clearItems(Control list) { as<TListBox>(list)->clear(); }

void QtFormControls::addItem(Control list, const std::string& t) {
    as<TListBox>(list)->AddItem(ToQString(t));
}

void QtFormControls::setFocus(Control c) { widget(c)->setFocus(Qt::OtherFocusReason); }

// Returns the result that ShowWarning returns.
int QtFormControls::showWarning(const std::string& message) { return ShowWarning(message); }

}  // namespace velra::ui
