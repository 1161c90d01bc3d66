#pragma once
// The stored layout of the main window: every control with its parent,
// place, size, caption or start value, font height and tab order. Positions
// are pixels at 96 dpi relative to the parent's client area. The window is
// built from it and the in-memory controls of the tests start from it, so
// both start in the same state.
#include "core/main_window/controls.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace velra {

enum class Kind : std::uint8_t {
    GroupBox,
    RadioButton,
    ListBox,
    Label,
    Edit,
    SpinField,
    Cell,
    Readout
};

// The character height of the window's face, which every control uses unless
// its row says otherwise.
inline constexpr int kWindowFontPixels = 12;

struct ControlLayout {
    std::string_view name;
    Kind kind;
    std::string_view parent;  // empty: the window's client area
    int left, top, width, height;
    std::string_view text;  // caption, edit text or spin value; list items come from the presets
    int fontPixels = kWindowFontPixels;
    int tabOrder = -1;     // among the parent's children; -1 takes no focus
    int maxLength = 0;     // edits only
    bool checked = false;  // radio buttons only
};

inline constexpr int kClientWidth = 465;
inline constexpr int kClientHeight = 361;

// Parents come before their children.
inline constexpr auto kForm1Layout = std::to_array<ControlLayout>({
    {"GroupBox1", Kind::GroupBox, "", 248, 8, 209, 345, "設定", 12, 0},
    {"GroupBox2", Kind::GroupBox, "GroupBox1", 8, 24, 193, 89, "フロント", 12, 0},
    {"GroupBox3", Kind::GroupBox, "GroupBox1", 8, 120, 193, 97, "リア", 12, 1},
    {"GroupBox4", Kind::GroupBox, "GroupBox1", 8, 225, 193, 113, "ケイデンス関係", 12, 2},
    {"GroupBox5", Kind::GroupBox, "", 8, 8, 233, 345, "計算結果", 12, 1},

    {"RadioButton1", Kind::RadioButton, "GroupBox2", 16, 24, 57, 17, "トリプル", 12, 0, 0, true},
    {"RadioButton2", Kind::RadioButton, "GroupBox2", 16, 56, 65, 17, "ダブル", 12, 1},
    {"fexa", Kind::ListBox, "GroupBox2", 104, 16, 81, 65, "", 12, 2},
    {"RadioButton3", Kind::RadioButton, "GroupBox3", 16, 24, 41, 17, "9s", 12, 0, 0, true},
    {"RadioButton4", Kind::RadioButton, "GroupBox3", 16, 48, 49, 17, "8s", 12, 1},
    {"RadioButton5", Kind::RadioButton, "GroupBox3", 16, 72, 41, 17, "7s", 12, 2},
    {"rexa", Kind::ListBox, "GroupBox3", 104, 16, 81, 75, "", 12, 3},

    {"Label1", Kind::Label, "GroupBox4", 16, 22, 87, 12, "タイヤ周長(mm)："},
    {"Label2", Kind::Label, "GroupBox4", 14, 46, 89, 12, "走行速度(km/h)："},
    {"Label3", Kind::Label, "GroupBox4", 62, 70, 41, 12, "ギア比："},
    {"Label4", Kind::Label, "GroupBox4", 37, 90, 66, 12, "組み合わせ："},
    {"Label5", Kind::Label, "GroupBox4", 107, 70, 4, 12, ""},
    {"Label6", Kind::Label, "GroupBox4", 107, 90, 4, 12, ""},
    {"Edit1", Kind::Edit, "GroupBox4", 104, 16, 81, 20, "2090", 12, 0, 4},
    {"Edit2", Kind::Edit, "GroupBox4", 104, 40, 81, 20, "30", 12, 1, 3},

    {"rse9", Kind::SpinField, "GroupBox5", 176, 22, 49, 27, "11", 17, 8},
    {"rse8", Kind::SpinField, "GroupBox5", 176, 54, 49, 27, "12", 17, 7},
    {"rse7", Kind::SpinField, "GroupBox5", 176, 86, 49, 27, "13", 17, 6},
    {"rse6", Kind::SpinField, "GroupBox5", 176, 118, 49, 27, "14", 17, 5},
    {"rse5", Kind::SpinField, "GroupBox5", 176, 150, 49, 27, "15", 17, 4},
    {"rse4", Kind::SpinField, "GroupBox5", 176, 182, 49, 27, "16", 17, 3},
    {"rse3", Kind::SpinField, "GroupBox5", 176, 214, 49, 27, "17", 17, 2},
    {"rse2", Kind::SpinField, "GroupBox5", 176, 248, 49, 27, "19", 17, 1},
    {"rse1", Kind::SpinField, "GroupBox5", 176, 280, 49, 27, "21", 17, 0},
    {"fse1", Kind::SpinField, "GroupBox5", 8, 312, 49, 27, "52", 17, 10},
    {"fse2", Kind::SpinField, "GroupBox5", 64, 312, 49, 27, "42", 17, 11},
    {"fse3", Kind::SpinField, "GroupBox5", 120, 312, 49, 27, "30", 17, 12},
    {"rpm", Kind::Readout, "GroupBox5", 176, 312, 49, 25, "", 12},

    {"StaticText1", Kind::Cell, "GroupBox5", 8, 24, 49, 25, "4.72", 17},
    {"StaticText2", Kind::Cell, "GroupBox5", 8, 56, 49, 25, "4.33", 17},
    {"StaticText3", Kind::Cell, "GroupBox5", 8, 88, 49, 25, "4", 17},
    {"StaticText4", Kind::Cell, "GroupBox5", 8, 120, 49, 25, "3.71", 17},
    {"StaticText5", Kind::Cell, "GroupBox5", 8, 152, 49, 25, "3.46", 17},
    {"StaticText6", Kind::Cell, "GroupBox5", 8, 184, 49, 25, "3.25", 17},
    {"StaticText7", Kind::Cell, "GroupBox5", 8, 216, 49, 25, "3.05", 17},
    {"StaticText8", Kind::Cell, "GroupBox5", 8, 248, 49, 25, "2.73", 17},
    {"StaticText9", Kind::Cell, "GroupBox5", 8, 280, 49, 25, "2.47", 17},
    {"StaticText10", Kind::Cell, "GroupBox5", 64, 24, 49, 25, "3.81", 17},
    {"StaticText11", Kind::Cell, "GroupBox5", 64, 56, 49, 25, "3.5", 17},
    {"StaticText12", Kind::Cell, "GroupBox5", 64, 88, 49, 25, "3.23", 17},
    {"StaticText13", Kind::Cell, "GroupBox5", 64, 120, 49, 25, "3", 17},
    {"StaticText14", Kind::Cell, "GroupBox5", 64, 152, 49, 25, "2.8", 17},
    {"StaticText15", Kind::Cell, "GroupBox5", 64, 184, 49, 25, "2.62", 17},
    {"StaticText16", Kind::Cell, "GroupBox5", 64, 216, 49, 25, "2.47", 17},
    {"StaticText17", Kind::Cell, "GroupBox5", 64, 248, 49, 25, "2.21", 17},
    {"StaticText18", Kind::Cell, "GroupBox5", 64, 280, 49, 25, "2", 17},
    {"StaticText19", Kind::Cell, "GroupBox5", 120, 24, 49, 25, "2.72", 17},
    {"StaticText20", Kind::Cell, "GroupBox5", 120, 56, 49, 25, "2.5", 17},
    {"StaticText21", Kind::Cell, "GroupBox5", 120, 88, 49, 25, "2.30", 17},
    {"StaticText22", Kind::Cell, "GroupBox5", 120, 120, 49, 25, "2.14", 17},
    {"StaticText23", Kind::Cell, "GroupBox5", 120, 152, 49, 25, "2", 17},
    {"StaticText24", Kind::Cell, "GroupBox5", 120, 184, 49, 25, "1.87", 17},
    {"StaticText25", Kind::Cell, "GroupBox5", 120, 216, 49, 25, "1.76", 17},
    {"StaticText26", Kind::Cell, "GroupBox5", 120, 248, 49, 25, "1.57", 17},
    {"StaticText27", Kind::Cell, "GroupBox5", 120, 280, 49, 25, "1.42", 17},
});

// The stored row of a named control.
constexpr const ControlLayout& LayoutOf(Control c) {
    for (const ControlLayout& row : kForm1Layout)
        if (row.name == ControlName(c)) return row;
    throw std::logic_error("no stored layout for a control");
}

// What assistive technology announces for the controls whose caption does not
// say what they are; group boxes, radio buttons and caption labels are
// announced by their captions. Every name in the window is different.
// The readouts add what they show ("ケイデンス 50.6"), a ratio cell is
// announced as its combination and text ("52×11 4.72"), and the arrows of a
// spin field as the field's name and their direction.
struct AccessibleName {
    std::string_view control;
    std::string_view name;
};

inline constexpr auto kAccessibleNames = std::to_array<AccessibleName>({
    {"MainMenu1", "メインメニュー"},
    {"velra400", "velra401 メニュー"},
    {"Help", "ヘルプ メニュー"},
    {"client", "ギア比計算"},
    {"fexa", "クランクセット プリセット"},
    {"rexa", "カセット プリセット"},
    {"Edit1", "タイヤ周長 (mm)"},
    {"Edit2", "速度 (km/h)"},
    {"fse1", "フロント 1 歯数"},
    {"fse2", "フロント 2 歯数"},
    {"fse3", "フロント 3 歯数"},
    {"rse1", "リア 1 歯数"},
    {"rse2", "リア 2 歯数"},
    {"rse3", "リア 3 歯数"},
    {"rse4", "リア 4 歯数"},
    {"rse5", "リア 5 歯数"},
    {"rse6", "リア 6 歯数"},
    {"rse7", "リア 7 歯数"},
    {"rse8", "リア 8 歯数"},
    {"rse9", "リア 9 歯数"},
    {"rpm", "ケイデンス"},
    {"Label5", "ギア比"},
    {"Label6", "組み合わせ"},
});

inline constexpr std::string_view kUpArrowName = "増やす";
inline constexpr std::string_view kDownArrowName = "減らす";
inline constexpr std::string_view kArrowPairName = "矢印";
// Between the chainring and the sprocket teeth of a cell's combination.
inline constexpr std::string_view kCombinationSign = "×";

// The accessible name of a control of the table, or "".
constexpr std::string_view AccessibleNameOf(std::string_view control) {
    for (const AccessibleName& entry : kAccessibleNames)
        if (entry.control == control) return entry.name;
    return {};
}

}  // namespace velra
