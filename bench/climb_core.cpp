// The climbing figures in the core: one speed solve, and everything the
// climbing panel shows for a 3 × 13 drivetrain (the speed, each gear's
// cadence, the answer and the eleven-row gradient table).
#include "core/gear/climb/report.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velra::gear;

// Powers vary between iterations so that no solve is a repeat of the last.
constexpr std::array<double, 4> kPowers{150, 200, 275, 340};

void BM_ClimbSolveOneSpeed(benchmark::State& state) {
    const Ride ride = RideOf(ClimbInputs{});
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpeedForPower(ride, kPowers[next]));
        next = (next + 1) % kPowers.size();
    }
}
BENCHMARK(BM_ClimbSolveOneSpeed);

void BM_ClimbPanelRefresh3x13(benchmark::State& state) {
    Setup setup;
    setup.chainrings = {48, 36, 26};
    setup.sprockets = {10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36};
    const GearTable table = ComputeTable(setup);
    if (table.rows.size() != 39) state.SkipWithError("the set-up is not 3 × 13");
    ClimbInputs inputs;
    std::size_t next = 0;
    for (auto _ : state) {
        inputs.powerW = kPowers[next];
        benchmark::DoNotOptimize(
            ComputeClimb(inputs, table.rows, setup.circumferenceMm, setup.unit));
        next = (next + 1) % kPowers.size();
    }
}
BENCHMARK(BM_ClimbPanelRefresh3x13);

}  // namespace

BENCHMARK_MAIN();
