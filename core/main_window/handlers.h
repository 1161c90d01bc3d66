#pragma once
// The event handlers of the main window, written against its named controls.
// They read every value they need before writing anything and keep nothing
// between calls but the remembered list positions and the last accepted
// circumference; handlers run nested inside the writes of other handlers.
#include "core/main_window/controls.h"

#include <cstdint>
#include <string>

namespace velra {

class Form1Handlers {
  public:
    explicit Form1Handlers(FormControls& controls) : c_(controls) {}

    // Selects the first preset of both lists; nothing is applied.
    void FormCreate();

    // Ratio grid: a chainring field recomputes its column, a sprocket field
    // its row, then the matching preset is selected again.
    void fse1Change() { ChainringChange(1); }
    void fse2Change() { ChainringChange(2); }
    void fse3Change() { ChainringChange(3); }
    void rse1Change() { SprocketChange(1); }
    void rse2Change() { SprocketChange(2); }
    void rse3Change() { SprocketChange(3); }
    void rse4Change() { SprocketChange(4); }
    void rse5Change() { SprocketChange(5); }
    void rse6Change() { SprocketChange(6); }
    void rse7Change() { SprocketChange(7); }
    void rse8Change() { SprocketChange(8); }
    void rse9Change() { SprocketChange(9); }
    void ChainringChange(int column);
    void SprocketChange(int sprocket);

    // Presets.
    void ApplyTriplePreset();
    void ApplyDoublePreset();
    void ApplyCassette9Preset();
    void ApplyCassette8Preset();
    void ApplyCassette7Preset();
    void MatchChainringPreset();
    void MatchCassettePreset();
    void fexaClick();
    void rexaClick();

    // Front and rear modes.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    // Circumference and speed inputs; key handlers of the tooth-count fields.
    void Edit1KeyPress(char& key);
    void Edit1Change();
    void rse9KeyDown(int& key);
    void rse9KeyPress(char& key);

    // The locale's decimal separator became DecimalSeparator(); the numbers
    // shown were written with `before` and are shown again with the new one.
    // The window runs it once at start, with ".", the separator of the
    // stored captions.
    void DecimalSeparatorChange(char before);

    // Cadence of a ratio cell. StaticText<n>Click is CellClick(n).
    void CellClick(int n);
    // The same as bound to StaticText<n> by the table of events.
    template <int n>
    void StaticTextClick() {
        CellClick(n);
    }
    void ShowCadence(Control cell, Control chainring, Control sprocket);

    // Remembered list positions, -1 for none.
    std::int32_t TripleIndex = 0;
    std::int32_t DoubleIndex = 0;
    std::int32_t Cassette9Index = 0;
    std::int32_t Cassette8Index = 0;
    std::int32_t Cassette7Index = 0;
    // The last accepted text of Edit1.
    std::string LastCircumferenceText;

  private:
    FormControls& c_;
};

}  // namespace velra
