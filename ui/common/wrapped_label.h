#pragma once
// A word-wrapped label that remembers the heights it has worked out.
//
// Whenever anything in a window changes size, its layouts ask every
// word-wrapped label for its height at a width, over and over: the scroll
// area tries each width its scroll bar may leave, and a tab widget asks every
// page, shown or not. A plain QLabel lays its whole text out anew for each
// question, and a selectable one does so in a text document that its next
// paint then lays out again at its own width. This one answers from what it
// measured until its text, font or style changes, so that a keystroke
// elsewhere in the window costs it nothing.
#include <QHash>
#include <QLabel>
#include <QString>

namespace velra::ui {

// No Q_OBJECT: the label stays a QLabel to screen readers and to findChild.
class WrappedLabel : public QLabel {
  public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

  protected:
    bool event(QEvent* event) override;

  private:
    // A window resized by hand asks about ever new widths.
    static constexpr qsizetype kMaxKept = 64;

    mutable QString measuredText_;
    mutable QHash<int, int> heights_;
};

}  // namespace velra::ui
