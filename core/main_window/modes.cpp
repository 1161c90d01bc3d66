/*
 * Switches the front between triple and double and the rear between 9, 8 and 7 sprockets. Each
 * radio button's click handler hands EnterMode its step table, list, preset table and remembered
 * position, then applies that list's preset. The corner cells StaticText19 and StaticText20 belong
 * both to the third column and to the top two rows. Their steps therefore test the other group's
 * buttons as the switch runs.
 */
#include "core/main_window/handlers.h"
#include "core/main_window/presets.h"

#include <array>
#include <span>

namespace velra {

namespace {

// How a mode switch sets one control's visibility; the conditions read the
// other group's buttons at the moment the switch runs.
enum class Show : std::uint8_t { Yes, No, IfTriple, If9s, If9sOr8s };

// One entry of a mode's table: the control whose visibility is set and the rule that decides it.
struct VisibilityStep {
    Control control;
    Show show;
};

using enum Control;

// clang-format off
inline constexpr std::array kTripleSteps = std::to_array<VisibilityStep>({
    {fse3, Show::Yes},
    {StaticText19, Show::If9s}, {StaticText20, Show::If9sOr8s},
    {StaticText21, Show::Yes}, {StaticText22, Show::Yes}, {StaticText23, Show::Yes},
    {StaticText24, Show::Yes}, {StaticText25, Show::Yes}, {StaticText26, Show::Yes},
    {StaticText27, Show::Yes},
});
// Double hides fse3 and its whole column, cells 19 to 27, whatever the rear mode.
inline constexpr std::array kDoubleSteps = std::to_array<VisibilityStep>({
    {fse3, Show::No},
    {StaticText19, Show::No}, {StaticText20, Show::No}, {StaticText21, Show::No},
    {StaticText22, Show::No}, {StaticText23, Show::No}, {StaticText24, Show::No},
    {StaticText25, Show::No}, {StaticText26, Show::No}, {StaticText27, Show::No},
});
// The rows of rse9 (cells 1, 10, 19) and rse8 (cells 2, 11, 20) come back; the third-column cells
// only when triple is on.
inline constexpr std::array kCassette9Steps = std::to_array<VisibilityStep>({
    {rse9, Show::Yes}, {rse8, Show::Yes},
    {StaticText1, Show::Yes}, {StaticText2, Show::Yes}, {StaticText10, Show::Yes}, {StaticText11, Show::Yes},
    {StaticText19, Show::IfTriple}, {StaticText20, Show::IfTriple},
});
// For example, 8s with triple on hides cell 19 and shows cell 20.
inline constexpr std::array kCassette8Steps = std::to_array<VisibilityStep>({
    {rse9, Show::No}, {rse8, Show::Yes},
    {StaticText1, Show::No}, {StaticText2, Show::Yes}, {StaticText10, Show::No}, {StaticText11, Show::Yes},
    {StaticText19, Show::No}, {StaticText20, Show::IfTriple},
});
inline constexpr std::array kCassette7Steps = std::to_array<VisibilityStep>({
    {rse9, Show::No}, {rse8, Show::No},
    {StaticText1, Show::No}, {StaticText2, Show::No}, {StaticText10, Show::No}, {StaticText11, Show::No},
    {StaticText19, Show::No}, {StaticText20, Show::No},
});
// clang-format on

bool Visible(FormControls& c, Show show) {
    switch (show) {
        case Show::Yes:
            return true;
        case Show::No:
            return false;
        case Show::IfTriple:
            return c.checked(RadioButton1);
        case Show::If9s:
            return c.checked(RadioButton3);
        case Show::If9sOr8s:
            return c.checked(RadioButton3) || c.checked(RadioButton4);
    }
    // Reached only for a value outside the five enumerators.
    return false;
}

// Shows and hides, refills the list and restores its remembered position;
// the caller then applies that position with the usual cascade.
void EnterMode(FormControls& c, std::span<const VisibilityStep> steps, Control list,
               const PresetTable& table, std::int32_t remembered) {
    // Steps run in table order and each rule is read as it comes, while the clicked button is
    // already on.
    for (const VisibilityStep& step : steps) c.setVisible(step.control, Visible(c, step.show));
    c.clearItems(list);
    for (const Preset& row : table.rows) c.addItem(list, std::string(row.text));
    // Setting the index runs no handler, so the preset takes effect only through the caller's
    // Apply call that follows.
    c.setItemIndex(list, remembered);
}

}  // namespace

void Form1Handlers::RadioButton1Click() {
    EnterMode(c_, kTripleSteps, fexa, kTriplePresets, TripleIndex);
    ApplyTriplePreset();
}

void Form1Handlers::RadioButton2Click() {
    EnterMode(c_, kDoubleSteps, fexa, kDoublePresets, DoubleIndex);
    ApplyDoublePreset();
}

void Form1Handlers::RadioButton3Click() {
    EnterMode(c_, kCassette9Steps, rexa, kCassette9Presets, Cassette9Index);
    ApplyCassette9Preset();
}

void Form1Handlers::RadioButton4Click() {
    EnterMode(c_, kCassette8Steps, rexa, kCassette8Presets, Cassette8Index);
    ApplyCassette8Preset();
}

void Form1Handlers::RadioButton5Click() {
    EnterMode(c_, kCassette7Steps, rexa, kCassette7Presets, Cassette7Index);
    ApplyCassette7Preset();
}

}  // namespace velra
