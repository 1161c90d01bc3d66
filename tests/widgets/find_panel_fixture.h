#pragma once
// The find panel on its own with real widgets, for the find panel's tests:
// controls found by the names a screen reader says, keys typed into fields,
// and a wait for the search that runs off the interface thread.
#include "core/gear/find/find.h"
#include "tests/widgets/panel_harness.h"
#include "ui/gear/find_panel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <utility>

namespace velra::ui::gear {

template <class Widget>
Widget* Named(const QWidget& panel, const QString& name) {
    for (Widget* w : panel.findChildren<Widget*>())
        if (w->accessibleName() == name) return w;
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// Replaces a field's text key by key, as a rider types it.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Waits until no search runs, at most 20 s (a debug build under load).
inline void WaitForSearch(const FindPanel& panel) {
    QElapsedTimer timer;
    timer.start();
    while (panel.Searching() && timer.elapsed() < 20000) QTest::qWait(5);
    EXPECT_FALSE(panel.Searching()) << "the search did not finish";
}

class FindPanelTest : public ::testing::Test {
  protected:
    explicit FindPanelTest(FindSearch::Function search = &velra::gear::FindDrivetrains)
        : panel('.', nullptr, std::move(search)) {
        // Nothing is searched before the window hands the panel its climb
        // and set-up A; without a chainstay no chain is worked out.
        harness.Adjust([this](velra::gear::View& view) {
            auto& request = view.findForm.request;
            if (!context_) request.reset();
            if (request && !chainstay_) request->chainstayTenthMm.reset();
        });
        harness.Show();
    }

    // The climb, set-up A and its chainstay, as the window hands them on.
    void SetContext(const velra::gear::ClimbInputs& climb, const velra::gear::Setup& a,
                    std::optional<int> chainstayTenthMm = std::nullopt) {
        velra::gear::State& state = harness.State();
        velra::gear::forms::ShowClimbInputs(state.climb, climb, '.');
        velra::gear::forms::ShowSetup(state.a, a, '.');
        if (chainstayTenthMm) {
            velra::gear::FitInputs fit = state.a.fit.valid;
            fit.chainstayTenthMm = *chainstayTenthMm;
            velra::gear::forms::ShowFitInputs(state.a.fit, fit, '.');
        }
        velra::gear::forms::FollowUnitOfA(state);
        context_ = true;
        chainstay_ = chainstayTenthMm;
        harness.Show();
    }
    // Choices kept in the settings.
    void SetChoices(const velra::gear::FindChoices& choices) {
        velra::gear::State& state = harness.State();
        velra::gear::forms::ShowFindChoices(state.find, choices, state.find.unit, '.');
        harness.Show();
    }
    const velra::gear::FindChoices& Choices() { return harness.State().find.valid; }

    QLineEdit* Field(const QString& name) { return Named<QLineEdit>(panel, name); }
    QTableView* Rows() { return panel.findChild<QTableView*>(QStringLiteral("findRows")); }
    QString Cell(int row, int column) {
        return Rows()->model()->index(row, column).data().toString();
    }

    FindPanel panel;
    PanelHarness<FindPanel> harness{panel};

  private:
    bool context_ = false;
    std::optional<int> chainstay_;
};

}  // namespace velra::ui::gear
