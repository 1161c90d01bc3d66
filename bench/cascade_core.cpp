// One cascade in the calculation core alone, on the in-memory controls: a
// cassette preset that changes all nine sprockets, and a rear mode switch
// that restores and applies the other mode's preset. The in-memory controls
// log every write; the log is cleared each time, and that is counted too.
#include "tests/support/fake_controls.h"

#include <benchmark/benchmark.h>

namespace {

using enum velra::Control;
using velra::test::FakeForm;

// "11～21" and "14～25" differ in every one of the nine sprockets.
constexpr int kFirstCassette = 0;
constexpr int kOtherCassette = 11;

void BM_CoreApplyCassettePreset(benchmark::State& state) {
    FakeForm form;
    int next = kOtherCassette;
    for (auto _ : state) {
        form.PickItem(rexa, next);
        form.log.clear();
        next = next == kOtherCassette ? kFirstCassette : kOtherCassette;
    }
    // A pick that no longer cascades would make the figure meaningless.
    if (form.handlers.Cassette9Index == -1) state.SkipWithError("the preset did not stay selected");
}
BENCHMARK(BM_CoreApplyCassettePreset);

// Each iteration is one switch, 9s to 8s or back.
void BM_CoreSwitchRearMode(benchmark::State& state) {
    FakeForm form;
    bool to8s = true;
    for (auto _ : state) {
        form.ClickRadio(to8s ? RadioButton4 : RadioButton3);
        form.log.clear();
        to8s = !to8s;
    }
    if (form.itemIndex(rexa) == -1) state.SkipWithError("the restored preset is not selected");
}
BENCHMARK(BM_CoreSwitchRearMode);

}  // namespace
