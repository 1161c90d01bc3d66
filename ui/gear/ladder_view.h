#pragma once
// The shift pattern beside the chart: each gear a rung, easiest at the top,
// with its ratio and its step from the rung before; a rung reached by a
// front shift is set in bold and names the shift with its compensating rear
// shifts. A set-up without a pattern shows why instead. Every text comes
// worded from the core; the rungs are a list a keyboard and a screen reader
// walk like any other.
#include "core/gear/pattern/pattern.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;

namespace velra::ui::gear {

class LadderView : public QWidget {
    Q_OBJECT
  public:
    // The figures are written with `separator`, the window's decimal
    // separator.
    explicit LadderView(char separator, QWidget* parent = nullptr);

    // `title` names the ladder and its list for a screen reader.
    void ShowPattern(const QString& title, const velra::gear::PatternOrRefusal& pattern);

  private:
    void ShowRungs(const velra::gear::ShiftPattern& pattern);

    char separator_;
    // The pattern shown, so that a change elsewhere in the window (a title)
    // leaves the rungs, and what a screen reader holds of them, as they are.
    std::optional<velra::gear::PatternOrRefusal> shown_;
    QLabel* title_ = nullptr;
    QTableWidget* rungs_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace velra::ui::gear
