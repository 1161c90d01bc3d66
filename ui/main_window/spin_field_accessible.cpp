/*
 * Gives assistive technology a read-only text view of a spin field. The factory serves only
 * TSpinField objects, and text(Value) reports the field's text. interface_cast answers only the
 * plain text interface itself, whose queries read the selection, caret and characters straight
 * from the field. Every other interface type is left to QAccessibleWidget. Adding, removing or
 * setting a selection does nothing, and character geometry is left empty.
 */
#include "ui/main_window/spin_field_accessible.h"

#include "ui/main_window/spin_field.h"

namespace velra::ui {

SpinFieldAccessible::SpinFieldAccessible(TSpinField* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QAccessibleInterface* SpinFieldAccessible::Factory(const QString& className, QObject* object) {
    // Qt passes the class name from the object's meta-object, namespace included. Any other class
    // gets nullptr here, so Qt's own interface serves it.
    if (className != QLatin1String("velra::ui::TSpinField")) return nullptr;
    auto* field = qobject_cast<TSpinField*>(object);
    return field != nullptr ? new SpinFieldAccessible(field) : nullptr;
}

TSpinField* SpinFieldAccessible::field() const { return static_cast<TSpinField*>(widget()); }

QString SpinFieldAccessible::text(QAccessible::Text t) const {
    // The Value text is the field's number as a screen reader reads it; Name and the other kinds
    // come from QAccessibleWidget.
    if (t == QAccessible::Value) return field()->text();
    return QAccessibleWidget::text(t);
}

void* SpinFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void SpinFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The field has at most one selection, so any other index, or no selected text, reports the
    // empty range 0 to 0.
    if (selectionIndex != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int SpinFieldAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

int SpinFieldAccessible::cursorPosition() const { return field()->cursorPosition(); }

void SpinFieldAccessible::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString SpinFieldAccessible::text(int startOffset, int endOffset) const {
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int SpinFieldAccessible::characterCount() const { return static_cast<int>(field()->text().size()); }

// No run of text carries attributes: whatever the offset, the single run spans the whole text and
// its attribute string is empty.
QString SpinFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
}

}  // namespace velra::ui
