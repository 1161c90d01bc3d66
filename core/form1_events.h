#pragma once
// Which handler serves which event of which control. The window binds its
// widgets by this table and the in-memory controls of the tests dispatch by
// it, so both run the same handler for the same event.
#include "core/controls.h"
#include "core/form1_handlers.h"

#include <array>

namespace velra {

struct ControlEvents {
    Control control;
    void (Form1Handlers::*change)() = nullptr;  // its text changed, by the user or a write
    void (Form1Handlers::*click)() = nullptr;   // clicked, turned on or chosen by the user
    void (Form1Handlers::*keyDown)(int& key) = nullptr;
    void (Form1Handlers::*keyPress)(char& key) = nullptr;
};

namespace events {

using enum Control;
using H = Form1Handlers;

// Every spin field: its own change handler and the shared key filters.
constexpr ControlEvents ToothField(Control field, void (H::*change)()) {
    return {field, change, nullptr, &H::rse9KeyDown, &H::rse9KeyPress};
}

constexpr ControlEvents Clicked(Control control, void (H::*click)()) {
    return {control, nullptr, click};
}

// clang-format off
inline constexpr auto kTable = std::to_array<ControlEvents>({
    ToothField(fse1, &H::fse1Change), ToothField(fse2, &H::fse2Change),
    ToothField(fse3, &H::fse3Change),
    ToothField(rse1, &H::rse1Change), ToothField(rse2, &H::rse2Change),
    ToothField(rse3, &H::rse3Change), ToothField(rse4, &H::rse4Change),
    ToothField(rse5, &H::rse5Change), ToothField(rse6, &H::rse6Change),
    ToothField(rse7, &H::rse7Change), ToothField(rse8, &H::rse8Change),
    ToothField(rse9, &H::rse9Change),

    Clicked(StaticText1, &H::StaticTextClick<1>), Clicked(StaticText2, &H::StaticTextClick<2>),
    Clicked(StaticText3, &H::StaticTextClick<3>), Clicked(StaticText4, &H::StaticTextClick<4>),
    Clicked(StaticText5, &H::StaticTextClick<5>), Clicked(StaticText6, &H::StaticTextClick<6>),
    Clicked(StaticText7, &H::StaticTextClick<7>), Clicked(StaticText8, &H::StaticTextClick<8>),
    Clicked(StaticText9, &H::StaticTextClick<9>), Clicked(StaticText10, &H::StaticTextClick<10>),
    Clicked(StaticText11, &H::StaticTextClick<11>), Clicked(StaticText12, &H::StaticTextClick<12>),
    Clicked(StaticText13, &H::StaticTextClick<13>), Clicked(StaticText14, &H::StaticTextClick<14>),
    Clicked(StaticText15, &H::StaticTextClick<15>), Clicked(StaticText16, &H::StaticTextClick<16>),
    Clicked(StaticText17, &H::StaticTextClick<17>), Clicked(StaticText18, &H::StaticTextClick<18>),
    Clicked(StaticText19, &H::StaticTextClick<19>), Clicked(StaticText20, &H::StaticTextClick<20>),
    Clicked(StaticText21, &H::StaticTextClick<21>), Clicked(StaticText22, &H::StaticTextClick<22>),
    Clicked(StaticText23, &H::StaticTextClick<23>), Clicked(StaticText24, &H::StaticTextClick<24>),
    Clicked(StaticText25, &H::StaticTextClick<25>), Clicked(StaticText26, &H::StaticTextClick<26>),
    Clicked(StaticText27, &H::StaticTextClick<27>),

    Clicked(RadioButton1, &H::RadioButton1Click), Clicked(RadioButton2, &H::RadioButton2Click),
    Clicked(RadioButton3, &H::RadioButton3Click), Clicked(RadioButton4, &H::RadioButton4Click),
    Clicked(RadioButton5, &H::RadioButton5Click),
    Clicked(fexa, &H::fexaClick), Clicked(rexa, &H::rexaClick),

    // Edit2 has no change handler: only the circumference is checked.
    {Edit1, &H::Edit1Change, nullptr, nullptr, &H::Edit1KeyPress},
    {Edit2, nullptr, nullptr, nullptr, &H::Edit1KeyPress},
});
// clang-format on

}  // namespace events

inline constexpr const auto& kForm1Events = events::kTable;

// The events of control `c`; a control with no handler has an empty entry.
constexpr ControlEvents EventsOf(Control c) {
    for (const ControlEvents& entry : kForm1Events)
        if (entry.control == c) return entry;
    return {c};
}

}  // namespace velra
