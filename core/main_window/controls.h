#pragma once
// The named controls of the main window as the calculation logic sees them.
// The Qt window and the in-memory controls of the tests both implement
// FormControls and keep the same event rules:
//  1. a write that changes a spin field's or an edit's text runs that
//     control's change handler before it returns; an unchanged write runs
//     nothing;
//  2. setting a list's item index, clearing or filling a list runs nothing;
//  3. a radio button's click handler runs only when the user turns it on;
//  4. loading the start state runs no handler.
#include "core/main_window/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velra {

// clang-format off
enum class Control : std::uint8_t {
    fse1, fse2, fse3,
    rse1, rse2, rse3, rse4, rse5, rse6, rse7, rse8, rse9,
    StaticText1, StaticText2, StaticText3, StaticText4, StaticText5, StaticText6,
    StaticText7, StaticText8, StaticText9, StaticText10, StaticText11, StaticText12,
    StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18,
    StaticText19, StaticText20, StaticText21, StaticText22, StaticText23, StaticText24,
    StaticText25, StaticText26, StaticText27,
    RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
    fexa, rexa,
    Edit1, Edit2,
    rpm, Label5, Label6,
};
// clang-format on

inline constexpr int kControlCount = static_cast<int>(Control::Label6) + 1;

// The controls' names, as the window's widgets carry them.
// clang-format off
inline constexpr std::array<std::string_view, kControlCount> kControlNames{
    "fse1", "fse2", "fse3", "rse1", "rse2", "rse3", "rse4", "rse5", "rse6", "rse7", "rse8", "rse9",
    "StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5", "StaticText6",
    "StaticText7", "StaticText8", "StaticText9", "StaticText10", "StaticText11", "StaticText12",
    "StaticText13", "StaticText14", "StaticText15", "StaticText16", "StaticText17", "StaticText18",
    "StaticText19", "StaticText20", "StaticText21", "StaticText22", "StaticText23", "StaticText24",
    "StaticText25", "StaticText26", "StaticText27",
    "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
    "fexa", "rexa", "Edit1", "Edit2", "rpm", "Label5", "Label6"};
// clang-format on

constexpr std::string_view ControlName(Control c) {
    return kControlNames[static_cast<std::size_t>(c)];
}

// Chainring field fse<c>, c = 1..kChainringCount.
constexpr Control Fse(int c) {
    return static_cast<Control>(static_cast<int>(Control::fse1) + c - 1);
}
// Sprocket field rse<j>, j = 1..kSprocketCount; rse9 stands beside the top row.
constexpr Control Rse(int j) {
    return static_cast<Control>(static_cast<int>(Control::rse1) + j - 1);
}
// Ratio cell StaticText<n>, n = 1..kCellCount, numbered down each column.
constexpr Control Cell(int n) {
    return static_cast<Control>(static_cast<int>(Control::StaticText1) + n - 1);
}
constexpr bool IsCell(Control c) { return c >= Cell(1) && c <= Cell(kCellCount); }
// The number n of ratio cell StaticText<n>.
constexpr int CellNumberOf(Control cell) {
    return static_cast<int>(cell) - static_cast<int>(Control::StaticText1) + 1;
}
static_assert(IsCell(Control::StaticText27) && !IsCell(Control::RadioButton1) &&
              CellNumberOf(Control::StaticText27) == kCellCount);
// Cell of column c (fse<c>) and sprocket field rse<j>.
constexpr int CellNumber(int c, int j) {
    return kSprocketCount * (c - 1) + (kSprocketCount + 1 - j);
}
// The chainring column c and sprocket index j of cell n.
constexpr int CellColumn(int n) { return (n - 1) / kSprocketCount + 1; }
constexpr int CellSprocket(int n) {
    return kSprocketCount + 1 - (n - kSprocketCount * (CellColumn(n) - 1));
}

class FormControls {
  public:
    virtual ~FormControls() = default;

    // Spin fields: Value read (repairs a bad text to MinValue) and written
    // (clamped to the bounds).
    virtual std::int32_t value(Control spin) = 0;
    virtual void setValue(Control spin, std::int32_t v) = 0;

    // Text of an edit, caption of a cell or label.
    virtual std::string text(Control c) = 0;
    virtual void setText(Control c, const std::string& t) = 0;
    virtual std::string hint(Control c) = 0;
    virtual void setHint(Control c, const std::string& hint) = 0;

    virtual void setVisible(Control c, bool visible) = 0;
    virtual bool checked(Control radio) = 0;

    // Lists: -1 clears the selection.
    virtual int itemIndex(Control list) = 0;
    virtual void setItemIndex(Control list, int index) = 0;
    virtual void clearItems(Control list) = 0;
    virtual void addItem(Control list, const std::string& t) = 0;

    virtual void setFocus(Control c) = 0;

    // The modal warning box: kWarningOk or kWarningClosed.
    virtual int showWarning(const std::string& message) = 0;
};

}  // namespace velra
