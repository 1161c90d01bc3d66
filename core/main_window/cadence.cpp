#include "core/common/decimal_separator.h"
#include "core/common/number_text.h"
#include "core/common/text.h"
#include "core/common/variant.h"
#include "core/main_window/handlers.h"
#include "core/main_window/numbers.h"

namespace velra {

namespace {

// The quotient text cut after its first decimal digit, never rounded. A text
// without "." (a whole quotient, or a locale whose separator is another
// character) is cut at the locale's separator instead; a whole number gets
// one "0" decimal, so every cadence reads with one decimal: "100.0".
std::string CutToOneDecimal(const std::string& quotient) {
    std::size_t point = quotient.find('.');
    if (point == std::string::npos) point = quotient.find(DecimalSeparator());
    if (point == std::string::npos)
        return JoinText(JoinText(quotient, std::string(1, DecimalSeparator())), "0");
    return SubText(quotient, 1, static_cast<int>(point) + 2);
}

bool WarnAboutEmptyInput(FormControls& c, const std::string& circumference,
                         const std::string& speed) {
    if (!circumference.empty() && !speed.empty()) return false;
    if (circumference.empty() && speed.empty()) {
        if (c.showWarning("タイヤ周長と走行速度が入力されていません") == kWarningOk)
            c.setFocus(Control::Edit1);
    } else if (circumference.empty()) {
        if (c.showWarning("タイヤ周長が入力されていません") == kWarningOk)
            c.setFocus(Control::Edit1);
    } else {
        if (c.showWarning("走行速度が入力されていません") == kWarningOk) c.setFocus(Control::Edit2);
    }
    return true;
}

}  // namespace

void Form1Handlers::CellClick(int n) {
    ShowCadence(Cell(n), Fse(CellColumn(n)), Rse(CellSprocket(n)));
}

void Form1Handlers::ShowCadence(Control cell, Control chainring, Control sprocket) {
    const std::string circumference = c_.text(Control::Edit1);
    const std::string speed = c_.text(Control::Edit2);
    if (WarnAboutEmptyInput(c_, circumference, speed)) return;

    if (TextEquals(speed, "0")) {
        c_.setText(Control::rpm, "0");
        return;
    }

    // Everything is worked out before the first write, so a failure leaves
    // every readout as it was.
    const Variant mmPerTurn =
        VariantMultiply(VariantFromText(circumference), VariantFromText(c_.text(cell)));
    const Variant kmPerMinute =
        VariantDivide(VariantFromText(speed), VariantFromInteger(kMinutesPerHour));
    const Variant mmPerMinute =
        VariantMultiply(kmPerMinute, VariantFromInteger(kMillimetresPerKilometre));
    const Variant turnsPerMinute = VariantDivide(mmPerMinute, mmPerTurn);
    const std::string cadence = CutToOneDecimal(VariantToText(turnsPerMinute));

    c_.setText(Control::rpm, cadence);
    c_.setHint(Control::rpm, JoinText("rpm=", c_.text(Control::rpm)));
    c_.setText(Control::Label5, c_.text(cell));
    c_.setText(Control::Label6, JoinText(JoinText(IntegerText(c_.value(chainring)), "-"),
                                         IntegerText(c_.value(sprocket))));
}

}  // namespace velra
