#pragma once
// A tab widget that places its tab bar and page, and repaints itself with
// the page in front, only when that placing may come out differently.
//
// A label in a page that takes a new text asks its layout for a pass, and
// each layout then asks its parent's. Qt's tab widget answers every such
// request by placing its tab bar and pages anew and repainting all of
// itself, even when nothing moved: on a keystroke in the gear window, a
// repaint of the whole side panel in front. Where the placing depends on
// nothing that changed (its own size and its tab bar's), this one only
// passes the request on to its parent, as Qt's does after placing.
#include <QSize>
#include <QTabWidget>

#include <optional>

namespace velra::ui {

// No Q_OBJECT: it stays a QTabWidget to screen readers and to findChild.
class SteadyTabWidget : public QTabWidget {
  public:
    explicit SteadyTabWidget(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;

  private:
    // What Qt's placing of the tab bar and pages reads.
    struct Placing {
        QSize size;
        QSize tabBarHint;
        int tabs = -1;
        int current = -1;
        bool operator==(const Placing&) const = default;
    };
    Placing Current() const;

    // Unset while hidden: Qt places a hidden tab widget when it is shown.
    std::optional<Placing> placed_;
};

}  // namespace velra::ui
