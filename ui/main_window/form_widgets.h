#pragma once
// The plain controls of the main window, each a thin Qt widget that raises
// its event only under the window's event rules: a list and a radio button
// report the user's choice alone, never a state set from code.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <functional>

namespace velra::ui {

// Single-selection list; `Click` runs when the user selects an entry with the
// mouse or the keyboard, also on the entry already selected.
class TListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit TListBox(QWidget* parent = nullptr);

    // The selected position, or -1.
    int ItemIndex() const;
    // Selects `index` (-1 or out of range clears the selection); raises nothing.
    void SetItemIndex(int index);
    // Appends an entry 12 pixels high.
    void AddItem(const QString& text);

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The user selects but never deselects: Ctrl+click or Ctrl+Space on the
    // selected entry would clear it behind the handlers' back.
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

  private:
    void RunAsUser(const std::function<void()>& action, bool clickEvenIfUnchanged);
};

// `Click` runs only when the user turns the button on, after its sisters read
// as off; a button already on, or a state set from code, raises nothing.
class TRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit TRadioButton(const QString& caption, QWidget* parent = nullptr);

  signals:
    void Click();

  protected:
    // Runs for the user's click and arrow keys only, never for setChecked.
    void nextCheckState() override;

  private:
    bool turnedOnByUser_ = false;
};

// Single-line edit whose owner filters typed characters: `OnKeyPress` sees
// each typed byte first and discards it by setting it to 0; a kept backspace
// deletes one character. Keys that type nothing (Delete, arrows, Home, End,
// Shift+Insert) are not filtered.
class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(QWidget* parent = nullptr);

    std::function<void(char& key)> OnKeyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The menu bar's visit keeps the selection, as a popup's does.
    void focusOutEvent(QFocusEvent* event) override;
    using QLineEdit::inputMethodQuery;
    // The input method stays off: what it commits would pass by OnKeyPress.
    QVariant inputMethodQuery(Qt::InputMethodQuery property) const override;
};

// A static text with a sunken border; `Click` runs on a left click inside.
class TStaticText : public QLabel {
    Q_OBJECT
  public:
    explicit TStaticText(QWidget* parent = nullptr);

  signals:
    void Click();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// A ratio cell: a static text whose click the window acts on. Assistive
// technology sees a button whose press action is that click; like every
// static text it takes no focus, so it stays out of the tab order.
class TRatioCell : public TStaticText {
    Q_OBJECT
  public:
    explicit TRatioCell(QWidget* parent = nullptr);
};

}  // namespace velra::ui
