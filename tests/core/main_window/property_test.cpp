// Long random sequences of user actions keep the window's invariants after
// every single action.
#include "tests/support/fake_controls.h"
#include "tests/support/form_invariants.h"

#include <gtest/gtest.h>

#include <random>

namespace velra::test {
namespace {

using enum Control;

// A failed ASSERT returns only from this helper, so the caller checks HasFatalFailure to stop.
void CheckInvariants(FakeForm& f) {
    const std::string violation = InvariantViolation(f);
    ASSERT_TRUE(violation.empty()) << violation;
}

// Uses 20 fixed seeds so any failure can be reproduced, with 500 actions per seed. Each action is
// one of four kinds, chosen with equal chance.
TEST(FormProperties, RandomUserActionsKeepTheInvariants) {
    constexpr std::array radios{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                RadioButton5};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // Returns a uniform value from 0 to n - 1, so n must be at least 1.
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        FakeForm form;
        CheckInvariants(form);
        for (int step = 0; step < 500; ++step) {
            switch (pick(4)) {
                case 0:
                    form.PickItem(fexa, pick(static_cast<int>(form.items(fexa).size())));
                    break;
                case 1:
                    form.PickItem(rexa, pick(static_cast<int>(form.items(rexa).size())));
                    break;
                case 2:
                    form.ClickRadio(radios[static_cast<std::size_t>(pick(5))]);
                    break;
                default: {
                    // A number from 0 to 11, cast to Control. The loop below then makes 1 to 4
                    // steps, each up or down by a coin flip.
                    const Control spin = static_cast<Control>(pick(12));
                    // Runs of steps reach the bounds and the neighbouring presets.
                    for (int i = pick(4); i >= 0; --i)
                        pick(2) ? form.StepUp(spin) : form.StepDown(spin);
                }
            }
            CheckInvariants(form);
            // Ends this seed's run, and the test, at the first violated invariant.
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace velra::test
