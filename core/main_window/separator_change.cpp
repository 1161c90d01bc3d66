#include "core/common/decimal_separator.h"
#include "core/main_window/handlers.h"

#include <algorithm>

namespace velra {

namespace {

// The controls whose texts are numbers with a fraction: the ratio cells
// and the two readouts of a cadence. Label6 and the edits hold whole numbers.
bool ShowsFractions(Control c) { return IsCell(c) || c == Control::rpm || c == Control::Label5; }

std::string Rewritten(std::string text, char before, char after) {
    std::replace(text.begin(), text.end(), before, after);
    return text;
}

}  // namespace

// The stored captions are written with "." and the locale may use another
// separator; a cell that showed "4.72" under a "," locale would be refused by
// the cadence arithmetic, which reads the locale's separator. Rewriting every
// shown number keeps one separator in the whole window and every cell
// readable. Nothing is recomputed: only the separator byte is exchanged.
void Form1Handlers::DecimalSeparatorChange(char before) {
    const char after = DecimalSeparator();
    if (before == after) return;
    for (int i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        if (!ShowsFractions(c)) continue;
        const std::string text = c_.text(c);
        if (text.find(before) != std::string::npos) c_.setText(c, Rewritten(text, before, after));
    }
    // The hint repeats the cadence after "rpm=", which holds no separator.
    const std::string hint = c_.hint(Control::rpm);
    if (hint.find(before) != std::string::npos)
        c_.setHint(Control::rpm, Rewritten(hint, before, after));
}

}  // namespace velra
