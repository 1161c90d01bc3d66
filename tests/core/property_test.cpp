// Long random sequences of user actions keep the window's invariants after
// every single action.
#include "core/number_text.h"
#include "core/presets.h"
#include "tests/core/fake_controls.h"

#include <gtest/gtest.h>

#include <random>

namespace velra::test {
namespace {

using enum Control;

// RadioButton1 means three chainrings and anything else two; RadioButton3 means nine sprockets,
// RadioButton4 eight and anything else seven.
const PresetTable& FrontTable(FakeForm& f) { return f.checked(RadioButton1) ? kTriplePresets : kDoublePresets; }

const PresetTable& RearTable(FakeForm& f) {
    if (f.checked(RadioButton3)) return kCassette9Presets;
    return f.checked(RadioButton4) ? kCassette8Presets : kCassette7Presets;
}

std::int32_t FrontRemembered(FakeForm& f) {
    return f.checked(RadioButton1) ? f.handlers.TripleIndex : f.handlers.DoubleIndex;
}

std::int32_t RearRemembered(FakeForm& f) {
    if (f.checked(RadioButton3)) return f.handlers.Cassette9Index;
    return f.checked(RadioButton4) ? f.handlers.Cassette8Index : f.handlers.Cassette7Index;
}

// First row equal to the shown counts, computed here without the matcher.
int FirstMatch(FakeForm& f, const PresetTable& table) {
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        bool equal = true;
        for (std::size_t i = 0; i < table.fields.size(); ++i)
            equal = equal && f.value(table.fields[i]) == table.rows[r].teeth[i];
        if (equal) return static_cast<int>(r);
    }
    return -1;
}

// Cells run nine to a column, with the sprocket counting down. Cell 1 is fse1 over rse9, cell 9 is
// fse1 over rse1, and cell 10 is fse2 over rse9.
void CheckInvariants(FakeForm& f) {
    for (int n = 1; n <= 27; ++n) {
        const int column = (n - 1) / 9 + 1;
        const int sprocket = 10 - ((n - 1) % 9 + 1);
        ASSERT_EQ(f.text(Cell(n)), RatioText(f.value(Fse(column)), f.value(Rse(sprocket)))) << n;
    }
    // Cell row 1 belongs to rse9 and shows only with nine sprockets. Row 2 belongs to rse8 and
    // shows with nine or eight. Column 3 belongs to fse3 and shows only with three chainrings.
    const bool triple = f.checked(RadioButton1);
    const bool row1 = f.checked(RadioButton3);
    const bool row2 = row1 || f.checked(RadioButton4);
    ASSERT_EQ(f.visible(fse3), triple);
    ASSERT_EQ(f.visible(rse9), row1);
    ASSERT_EQ(f.visible(rse8), row2);
    for (int n = 1; n <= 27; ++n) {
        const int column = (n - 1) / 9 + 1;
        const int row = (n - 1) % 9 + 1;
        const bool expected = (column != 3 || triple) && (row != 1 || row1) && (row != 2 || row2);
        ASSERT_EQ(f.visible(Cell(n)), expected) << n;
    }
    for (auto [list, table, remembered] :
         {std::tuple{fexa, &FrontTable(f), FrontRemembered(f)}, std::tuple{rexa, &RearTable(f), RearRemembered(f)}}) {
        const int selected = f.itemIndex(list);
        ASSERT_EQ(selected, remembered) << Name(list);
        // A selection must equal the handlers' remembered index and, unless it is -1, the first
        // row whose counts the fields show.
        if (selected != -1) {
            ASSERT_EQ(selected, FirstMatch(f, *table)) << Name(list);
        }
        ASSERT_EQ(f.items(list).size(), table->rows.size());
    }
}

TEST(FormProperties, RandomUserActionsKeepTheInvariants) {
    constexpr std::array radios{RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    // Fixed seeds make each run repeat the same actions on a given standard library, so a failing
    // seed can be rerun.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        FakeForm form;
        CheckInvariants(form);
        for (int step = 0; step < 500; ++step) {
            switch (pick(4)) {
                // The pick ranges over the list's current item count, which follows the mode.
                case 0: form.PickItem(fexa, pick(static_cast<int>(form.items(fexa).size()))); break;
                case 1: form.PickItem(rexa, pick(static_cast<int>(form.items(rexa).size()))); break;
                case 2: form.ClickRadio(radios[static_cast<std::size_t>(pick(5))]); break;
                default: {
                    // Takes one of the first twelve Control values as the tooth field to step.
                    const Control spin = static_cast<Control>(pick(12));
                    // Runs of steps reach the bounds and the neighbouring presets.
                    for (int i = pick(4); i >= 0; --i) pick(2) ? form.StepUp(spin) : form.StepDown(spin);
                }
            }
            CheckInvariants(form);
            // An ASSERT_ inside CheckInvariants returns only from that function, so the test stops
            // here at the first broken invariant.
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace velra::test
