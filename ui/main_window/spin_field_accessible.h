#pragma once
// What assistive technology sees of a spin field: its text, read-only. Qt's
// own interface for line edits also offers editable text, through which a
// screen reader's paste or cut would change the field past every refusal of
// its own.
#include <QAccessibleWidget>

namespace velra::ui {

class TSpinField;

class SpinFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SpinFieldAccessible(TSpinField* field);

    // Serves every spin field; installed once with QAccessible::installFactory.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    TSpinField* field() const;
};

}  // namespace velra::ui
