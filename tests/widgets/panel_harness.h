#pragma once
// A side panel on its own, driven as the window drives it: what the rider
// does to it is applied to a state, and the panel is shown what the state
// and its view then hold. Inputs given "from outside" (a file, the
// settings, set-up A's unit) reach the state as the window's own actions do.
#include "core/gear/state/actions.h"
#include "core/gear/state/entries.h"
#include "core/gear/view/view.h"
#include "ui/gear/climb_panel.h"
#include "ui/gear/find_panel.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>

namespace velra::ui::gear {

template <class Panel>
class PanelHarness {
  public:
    explicit PanelHarness(Panel& panel, char separator = '.')
        : panel_(panel), state_(velra::gear::InitialState(separator)) {
        QObject::connect(&panel_, &Panel::Acted, &panel_, [this](const velra::gear::Action& action) {
            state_ = velra::gear::Apply(state_, action);
            Show();
        });
    }

    velra::gear::State& State() { return state_; }
    // Shows the state: after a change made to it by the test.
    void Show() {
        view_ = velra::gear::ComputeView(state_);
        if (adjust_) adjust_(view_);
        ShowPanel();
        if (shown_) shown_();
    }
    // Called after every showing, as the window hands on the figures.
    void OnShown(std::function<void()> shown) { shown_ = std::move(shown); }
    // Changes the view before the panel is shown it.
    void Adjust(std::function<void(velra::gear::View&)> adjust) { adjust_ = std::move(adjust); }
    const velra::gear::View& View() const { return view_; }

  private:
    void ShowPanel();

    Panel& panel_;
    velra::gear::State state_;
    velra::gear::View view_;
    std::function<void()> shown_;
    std::function<void(velra::gear::View&)> adjust_;
};

template <>
inline void PanelHarness<ClimbPanel>::ShowPanel() {
    panel_.Show(state_.climb, view_.climbForm);
}

template <>
inline void PanelHarness<FindPanel>::ShowPanel() {
    panel_.Show(state_.find, view_.findForm);
}

}  // namespace velra::ui::gear
