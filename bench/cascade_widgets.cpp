// The same cascades in the real main window on the offscreen platform, driven
// as a user's action drives them: the list's selection or the radio button is
// set, then its handler runs. With the argument paint:1 each iteration also
// lets the window process the layout and paint events that the cascade
// posted, as the event loop would before the next user action; paint:0 counts
// the handlers and the widgets' own updates alone.
#include "ui/main_window/form1.h"
#include "ui/main_window/form_widgets.h"

#include <QApplication>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

using enum velra::Control;
using velra::ui::TForm1;
using velra::ui::TListBox;

// "11～21" and "14～25" differ in every one of the nine sprockets.
constexpr int kFirstCassette = 0;
constexpr int kOtherCassette = 11;

void BM_WidgetsApplyCassettePreset(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    auto* list = static_cast<TListBox*>(form.ControlWidget(rexa));
    int next = kOtherCassette;
    for (auto _ : state) {
        list->SetItemIndex(next);
        form.Handlers().rexaClick();
        if (state.range(0) != 0) QApplication::processEvents();
        next = next == kOtherCassette ? kFirstCassette : kOtherCassette;
    }
    if (list->ItemIndex() == -1) state.SkipWithError("the preset did not stay selected");
}
BENCHMARK(BM_WidgetsApplyCassettePreset)->ArgName("paint")->Arg(0)->Arg(1);

void SwitchRear(TForm1& form, velra::Control radio, void (velra::Form1Handlers::*handler)()) {
    static_cast<QRadioButton*>(form.ControlWidget(radio))->setChecked(true);
    (form.Handlers().*handler)();
}

// Each iteration is one switch, 9s to 8s or back.
void BM_WidgetsSwitchRearMode(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    bool to8s = true;
    for (auto _ : state) {
        if (to8s) {
            SwitchRear(form, RadioButton4, &velra::Form1Handlers::RadioButton4Click);
        } else {
            SwitchRear(form, RadioButton3, &velra::Form1Handlers::RadioButton3Click);
        }
        if (state.range(0) != 0) QApplication::processEvents();
        to8s = !to8s;
    }
    if (static_cast<TListBox*>(form.ControlWidget(rexa))->ItemIndex() == -1)
        state.SkipWithError("the restored preset is not selected");
}
BENCHMARK(BM_WidgetsSwitchRearMode)->ArgName("paint")->Arg(0)->Arg(1);

}  // namespace
