/*
 * Writes preset tooth counts from the list selections into the gear fields, and finds which preset
 * row the fields currently show. A PresetTable pairs the fields to write with its rows:
 * ApplyPreset writes one row, and MatchPreset compares the fields' values with each row. The radio
 * buttons choose the table. RadioButton1 picks the triple chainrings over the double ones on list
 * fexa, and RadioButton3, 4 and 5 pick the nine-, eight- or seven-speed cassettes on list rexa.
 * Each mode keeps its row in its own index member, such as TripleIndex.
 */
#include "core/main_window/presets.h"

#include "core/main_window/handlers.h"

namespace velra {

void ApplyPreset(FormControls& controls, const PresetTable& table, int index) {
    // The sign is tested before the cast, since -1 cast to size_t would become a huge value.
    if (index < 0 || static_cast<std::size_t>(index) >= table.rows.size()) return;
    const Preset& row = table.rows[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        controls.setValue(table.fields[i], row.teeth[i]);
}

int MatchPreset(FormControls& controls, const PresetTable& table) {
    // Slots past the table's field count stay 0, as unused preset slots do, so comparing whole
    // arrays compares only the written fields. For example, a double chainring showing 53 and 39
    // gives {53,39,0,…}, which equals row "53-39" and returns 1.
    std::array<std::int32_t, kSprocketCount> shown{};
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        shown[i] = controls.value(table.fields[i]);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (table.rows[r].teeth == shown) return static_cast<int>(r);
    }
    return -1;
}

void Form1Handlers::ApplyTriplePreset() {
    ApplyPreset(c_, kTriplePresets, c_.itemIndex(Control::fexa));
}
void Form1Handlers::ApplyDoublePreset() {
    ApplyPreset(c_, kDoublePresets, c_.itemIndex(Control::fexa));
}
void Form1Handlers::ApplyCassette9Preset() {
    ApplyPreset(c_, kCassette9Presets, c_.itemIndex(Control::rexa));
}
void Form1Handlers::ApplyCassette8Preset() {
    ApplyPreset(c_, kCassette8Presets, c_.itemIndex(Control::rexa));
}
void Form1Handlers::ApplyCassette7Preset() {
    ApplyPreset(c_, kCassette7Presets, c_.itemIndex(Control::rexa));
}

void Form1Handlers::MatchChainringPreset() {
    // The result is stored both as the remembered index and as the list's selection, including -1
    // when no row matches.
    if (c_.checked(Control::RadioButton1)) {
        TripleIndex = MatchPreset(c_, kTriplePresets);
        c_.setItemIndex(Control::fexa, TripleIndex);
    } else {
        DoubleIndex = MatchPreset(c_, kDoublePresets);
        c_.setItemIndex(Control::fexa, DoubleIndex);
    }
}

void Form1Handlers::MatchCassettePreset() {
    // If none of the three rear buttons is checked, neither an index nor the list changes.
    if (c_.checked(Control::RadioButton3)) {
        Cassette9Index = MatchPreset(c_, kCassette9Presets);
        c_.setItemIndex(Control::rexa, Cassette9Index);
    } else if (c_.checked(Control::RadioButton4)) {
        Cassette8Index = MatchPreset(c_, kCassette8Presets);
        c_.setItemIndex(Control::rexa, Cassette8Index);
    } else if (c_.checked(Control::RadioButton5)) {
        Cassette7Index = MatchPreset(c_, kCassette7Presets);
        c_.setItemIndex(Control::rexa, Cassette7Index);
    }
}

// The remembered position is read back only after the cascade of the apply
// has settled, so it names the entry the list finally shows.
void Form1Handlers::fexaClick() {
    if (c_.checked(Control::RadioButton1)) {
        ApplyTriplePreset();
        TripleIndex = c_.itemIndex(Control::fexa);
    } else {
        ApplyDoublePreset();
        DoubleIndex = c_.itemIndex(Control::fexa);
    }
}

// Three separate tests, as exactly one rear button is on.
void Form1Handlers::rexaClick() {
    if (c_.checked(Control::RadioButton3)) {
        ApplyCassette9Preset();
        Cassette9Index = c_.itemIndex(Control::rexa);
    }
    if (c_.checked(Control::RadioButton4)) {
        ApplyCassette8Preset();
        Cassette8Index = c_.itemIndex(Control::rexa);
    }
    if (c_.checked(Control::RadioButton5)) {
        ApplyCassette7Preset();
        Cassette7Index = c_.itemIndex(Control::rexa);
    }
}

}  // namespace velra
