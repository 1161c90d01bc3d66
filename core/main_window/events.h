#pragma once
// Which handler serves which event of which control. The window binds its
// widgets by this table and the in-memory controls of the tests dispatch by
// it, so both run the same handler for the same event.
#include "core/main_window/controls.h"
#include "core/main_window/handlers.h"

#include <array>
#include <cstddef>
#include <utility>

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

// Every cell StaticText<n> runs StaticTextClick<n>; the cells are
// numbered by the index sequence.
template <std::size_t... cell>
constexpr auto Table(std::index_sequence<cell...>) {
    // clang-format off
    return std::to_array<ControlEvents>({
        ToothField(fse1, &H::fse1Change), ToothField(fse2, &H::fse2Change),
        ToothField(fse3, &H::fse3Change),
        ToothField(rse1, &H::rse1Change), ToothField(rse2, &H::rse2Change),
        ToothField(rse3, &H::rse3Change), ToothField(rse4, &H::rse4Change),
        ToothField(rse5, &H::rse5Change), ToothField(rse6, &H::rse6Change),
        ToothField(rse7, &H::rse7Change), ToothField(rse8, &H::rse8Change),
        ToothField(rse9, &H::rse9Change),

        Clicked(Cell(static_cast<int>(cell) + 1), &H::StaticTextClick<static_cast<int>(cell) + 1>)...,

        Clicked(RadioButton1, &H::RadioButton1Click), Clicked(RadioButton2, &H::RadioButton2Click),
        Clicked(RadioButton3, &H::RadioButton3Click), Clicked(RadioButton4, &H::RadioButton4Click),
        Clicked(RadioButton5, &H::RadioButton5Click),
        Clicked(fexa, &H::fexaClick), Clicked(rexa, &H::rexaClick),

        // Edit2 has no change handler: only the circumference is checked.
        {Edit1, &H::Edit1Change, nullptr, nullptr, &H::Edit1KeyPress},
        {Edit2, nullptr, nullptr, nullptr, &H::Edit1KeyPress},
    });
    // clang-format on
}

inline constexpr auto kTable = Table(std::make_index_sequence<kCellCount>{});

// One entry a control, so that EventsOf finds all of a control's handlers.
constexpr bool EachControlOnce() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        for (std::size_t j = i + 1; j < kTable.size(); ++j)
            if (kTable[i].control == kTable[j].control) return false;
    return true;
}
static_assert(EachControlOnce());

}  // namespace events

inline constexpr const auto& kForm1Events = events::kTable;

// The events of control `c`; a control with no handler has an empty entry.
constexpr ControlEvents EventsOf(Control c) {
    for (const ControlEvents& entry : kForm1Events)
        if (entry.control == c) return entry;
    return {c};
}

}  // namespace velra
