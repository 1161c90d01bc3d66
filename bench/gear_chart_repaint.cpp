// A full repaint of the gear chart for a 3 × 13 set-up compared with a
// 1 × 13 one (52 dots) at 1000 × 420 pixels on the offscreen platform: the
// widget paints the core's geometry on every change, so it must stay well
// under a frame (target 5 ms). Both tables' recompute is measured in the
// same run and the ratio reported as a counter.
#include "core/gear/chart/chart.h"
#include "ui/gear/chart_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace velra::gear;

template <typename F>
double SecondsPerCall(F f) {
    constexpr int kCalls = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCalls;
}

void BM_GearChartRepaint(benchmark::State& state) {
    Setup a;
    a.chainrings = {50, 39, 30};
    a.sprockets = {10, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36};
    Setup b;
    b.chainrings = {42};
    b.sprockets = {10, 11, 12, 13, 14, 15, 17, 20, 23, 27, 32, 38, 44};
    const GearTable tableA = ComputeTable(a);
    const GearTable tableB = ComputeTable(b);
    const ChartSetup inputs[] = {{&a, &tableA}, {&b, &tableB}};
    velra::ui::gear::ChartView view;
    view.SetChart(ComputeChart(ChartAxis::GearInches, inputs, '.'), a.unit, a.cadenceRpm);
    view.resize(1000, 420);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] {
        QPainter painter(&image);
        view.Render(painter, view.size());
    };
    for (auto _ : state) repaint();
    const double tables = SecondsPerCall([&] {
        benchmark::DoNotOptimize(ComputeTable(a));
        benchmark::DoNotOptimize(ComputeTable(b));
    });
    state.counters["tables_us"] = tables * 1e6;
    state.counters["repaint_per_tables"] = SecondsPerCall(repaint) / tables;
}
BENCHMARK(BM_GearChartRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
