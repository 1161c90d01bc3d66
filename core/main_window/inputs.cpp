#include "core/common/text.h"
#include "core/main_window/handlers.h"
#include "core/main_window/numbers.h"

namespace velra {

namespace {
constexpr char kBackspace = 8;
}  // namespace

// Digits, backspace and the lower-case "d" reach the edits; everything else,
// bytes of multi-byte characters included, is discarded.
void Form1Handlers::Edit1KeyPress(char& key) {
    const bool keep = (key >= '0' && key <= '9') || key == kBackspace || key == 'd';
    if (!keep) key = kDiscardedKey;
}

// A circumference may not start with "0". On OK the last accepted text comes
// back; that write runs this handler again, which stores it unchanged.
void Form1Handlers::Edit1Change() {
    const std::string text = c_.text(Control::Edit1);
    if (TextEquals(SubText(text, 1, 1), "0")) {
        if (c_.showWarning("1から9999までの値を入力してください") == kWarningOk)
            c_.setText(Control::Edit1, LastCircumferenceText);
    } else {
        LastCircumferenceText = text;
    }
}

// Tooth counts change only through the field's own Up and Down handling,
// which runs before these, so every other key and character is discarded.
void Form1Handlers::rse9KeyDown(int& key) { key = kDiscardedKey; }

void Form1Handlers::rse9KeyPress(char& key) { key = kDiscardedKey; }

}  // namespace velra
