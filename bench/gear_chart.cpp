// The chart's geometry for a 3 × 13 set-up compared with a 1 × 13 one, next
// to the whole table recompute of the same two set-ups in the same run: the
// window recomputes both on every edit, so the geometry must stay well under
// a frame too (target 50 µs). The ratio of the two is reported as a counter.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/gear/chart/chart.h"

namespace {

using namespace velra::gear;

struct TwoSetups {
    TwoSetups() {
        a.chainrings = {50, 39, 30};
        a.sprockets = {10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36};
        b.chainrings = {42};
        b.sprockets = {10, 11, 12, 13, 14, 15, 17, 20, 23, 27, 32, 38, 44};
    }
    Setup a;
    Setup b;
};

// Mean seconds of one call of `f`, over enough calls to be steady.
template <typename F>
double SecondsPerCall(F f) {
    constexpr int kCalls = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCalls;
}

void BM_GearChartComparison(benchmark::State& state) {
    const TwoSetups setups;
    const GearTable tableA = ComputeTable(setups.a);
    const GearTable tableB = ComputeTable(setups.b);
    const ChartSetup inputs[] = {{&setups.a, &tableA}, {&setups.b, &tableB}};
    std::size_t dots = 0;
    for (auto _ : state) {
        const ChartGeometry chart = ComputeChart(ChartAxis::GearInches, inputs, '.');
        dots = chart.dots.size();
        benchmark::DoNotOptimize(chart);
    }
    if (dots != 39 + 13) state.SkipWithError("the chart does not have 3 × 13 + 13 dots");

    // Both tables recomputed, measured in the same run for the ratio.
    const double tables = SecondsPerCall([&] {
        benchmark::DoNotOptimize(ComputeTable(setups.a));
        benchmark::DoNotOptimize(ComputeTable(setups.b));
    });
    const double chart = SecondsPerCall(
        [&] { benchmark::DoNotOptimize(ComputeChart(ChartAxis::GearInches, inputs, '.')); });
    state.counters["tables_us"] = tables * 1e6;
    state.counters["chart_per_tables"] = chart / tables;
}
BENCHMARK(BM_GearChartComparison)->Unit(benchmark::kMicrosecond);

}  // namespace
