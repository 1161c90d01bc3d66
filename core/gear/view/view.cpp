#include "core/gear/view/view.h"

#include <span>

namespace velra::gear {

View ComputeView(const ViewInputs& inputs) {
    View view;
    // Without set-up A the climbing figures are still shown, for no gears.
    const Setup& wheel = inputs.a ? *inputs.a : Setup{};
    if (inputs.a) {
        const Setup& a = *inputs.a;
        view.tableA = ComputeTable(a);
        view.fitA = FitFiguresOf(a, inputs.fitA);
        if (inputs.target)
            view.nearest = NearestGears(a, view.tableA, inputs.target->kind, inputs.target->value);
        if (inputs.b) {
            view.tableB = ComputeTable(*inputs.b);
            view.comparison = Compare(a, view.tableA, *inputs.b, *view.tableB);
            view.fitB = FitFiguresOf(*inputs.b, inputs.fitB);
        }
        const ChartSetup setups[] = {
            {&a, &view.tableA},
            {inputs.b ? &*inputs.b : nullptr, view.tableB ? &*view.tableB : nullptr}};
        view.chart = ComputeChart(inputs.axis, std::span(setups).first(inputs.b ? 2 : 1),
                                  inputs.separator, inputs.target);
    }
    view.climb = ComputeClimb(inputs.climb, view.tableA.rows, wheel.circumferenceMm, wheel.unit);
    return view;
}

}  // namespace velra::gear
