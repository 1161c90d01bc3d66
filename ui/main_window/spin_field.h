#pragma once
// The numeric spin field of the tooth counts: a one-line edit whose text is
// a whole number within bounds, with up/down arrows inside its right edge.
// Its text changes only through SetValue (the arrows and the Up/Down keys
// included), the repair of a bad text when it is read, and keyboard editing
// that its owner's key events let through; paste and cut are refused by
// every route.
#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace velra::ui {

class TSpinArrows;

class TSpinField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TSpinField(QWidget* parent = nullptr);

    // The number in the text. A text that is no number is replaced by
    // MinValue first, which raises textChanged. Never clamps.
    std::int32_t Value();
    // Shows CheckValue(v); textChanged runs only if the text changes.
    void SetValue(std::int32_t v);
    // v within the bounds; equal bounds leave every v unchanged.
    std::int32_t CheckValue(std::int32_t v) const;

    std::int32_t MinValue() const { return minValue_; }
    void SetMinValue(std::int32_t value) { minValue_ = value; }
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(std::int32_t value) { maxValue_ = value; }
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t value) { increment_ = value; }
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled) { editorEnabled_ = enabled; }

    // One step up or down; a read-only field beeps instead.
    virtual void UpClick();
    virtual void DownClick();

    TSpinArrows* Button() const { return button_; }

    // Run after the field's own key handling. OnKeyDown sees every key (the
    // Up/Down step has been made); setting it to 0 keeps the edit from acting
    // on it. OnKeyPress sees each byte that a key types and IsValidChar
    // accepts; setting it to '\0' keeps it out of the text.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(char& key)> OnKeyPress;

  protected:
    // Whether a typed byte may reach OnKeyPress; a refused one beeps.
    virtual bool IsValidChar(char key) const;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery property) const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The insets by which QLineEdit draws its text inside the contents
    // rectangle less the text margins, on the left and right and at the top.
    static constexpr int kEditHorizontalMargin = 2;
    static constexpr int kEditVerticalMargin = 1;

    void Step(bool up);
    void ShowText(const QString& text);
    void EditKey(QKeyEvent* event);
    void SelectAllOnArrowPress();
    void PlaceButton();
    int MinHeight() const;

    TSpinArrows* button_ = nullptr;
    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 0;
    std::int32_t increment_ = 1;
    bool editorEnabled_ = true;
    // The focus came from a mouse press that has not been delivered yet.
    bool awaitingPress_ = false;
};

}  // namespace velra::ui
