// The drivetrain finder over the whole catalogue (every filter "any": 13,728
// drivetrains), once where some qualify and once where none does and the
// nearest are ranked instead. The finder panel reruns the search as its
// inputs change, so it must stay well within a keystroke (target 30 ms).
// Beside each, the 3 × 13 gear table measured in the same run, and the
// search's time as a number of those tables.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/gear/find/find.h"
#include "core/gear/table/figures.h"

namespace {

using namespace velra::gear;

// Mean seconds of one call of `f`, over `calls` calls.
template <typename F>
double SecondsPerCall(int calls, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

Setup ThreeByThirteen() {
    Setup setup;
    setup.chainrings = {50, 39, 30};
    setup.sprockets = {10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36};
    return setup;
}

void RunSearch(benchmark::State& state, const FindInputs& inputs, bool nearest) {
    if (Validate(inputs)) state.SkipWithError("the inputs are not valid");
    FindResult result;
    for (auto _ : state) {
        result = FindDrivetrains(inputs);
        benchmark::DoNotOptimize(result);
    }
    if (result.candidates != 13728) state.SkipWithError("not the whole catalogue");
    if (result.nearest != nearest) state.SkipWithError("not the intended list");

    const Setup setup = ThreeByThirteen();
    const double table =
        SecondsPerCall(2000, [&] { benchmark::DoNotOptimize(ComputeTable(setup)); });
    const double search =
        SecondsPerCall(20, [&] { benchmark::DoNotOptimize(FindDrivetrains(inputs)); });
    state.counters["table_us"] = table * 1e6;
    state.counters["search_per_table"] = search / table;
}

// The defaults: a 6 % climb at 200 W from at least 70 rpm, 55 km/h at
// 110 rpm, steps of at most 12 %.
void BM_FindWholeCatalogue(benchmark::State& state) {
    FindInputs inputs;
    inputs.maxStepTenthPercent = 120;
    inputs.chainstayTenthMm = 4100;
    RunSearch(state, inputs, false);
}
BENCHMARK(BM_FindWholeCatalogue)->Unit(benchmark::kMillisecond);

// A 15 % climb from at least 90 rpm, 70 km/h at 100 rpm, steps of at most
// 6 % and a tight derailleur: nothing qualifies.
void BM_FindWholeCatalogueNoneQualifies(benchmark::State& state) {
    FindInputs inputs;
    inputs.climb.gradientPercent = 15;
    inputs.lowestCadenceRpm = 90;
    inputs.topSpeedMilli = 70000;
    inputs.topCadenceRpm = 100;
    inputs.maxStepTenthPercent = 60;
    inputs.derailleur = DerailleurLimits{.capacity = 36, .largestSprocketMax = 36};
    inputs.chainstayTenthMm = 4100;
    RunSearch(state, inputs, true);
}
BENCHMARK(BM_FindWholeCatalogueNoneQualifies)->Unit(benchmark::kMillisecond);

}  // namespace
