// The whole gear table recomputed in the core for the largest set-up, three
// rings on thirteen sprockets (39 gears): the window recomputes it on every
// edit, so it must stay well under a frame (target 20 µs).
#include <benchmark/benchmark.h>

#include "core/gear/table/figures.h"

namespace {

void BM_GearTableThreeByThirteen(benchmark::State& state) {
    velra::gear::Setup setup;
    setup.chainrings = {50, 39, 30};
    setup.sprockets = {10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36};
    std::size_t rows = 0;
    for (auto _ : state) {
        const velra::gear::GearTable table = velra::gear::ComputeTable(setup);
        rows = table.rows.size();
        benchmark::DoNotOptimize(table);
    }
    if (rows != 39) state.SkipWithError("the table does not have 3 × 13 rows");
}
BENCHMARK(BM_GearTableThreeByThirteen)->Unit(benchmark::kMicrosecond);

}  // namespace
