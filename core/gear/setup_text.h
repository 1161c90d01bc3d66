#pragma once
// The set-up's number fields as text: what a rider types into the
// circumference, cadence and speed fields, read by the one decimal parser
// with the window's separator, and a field's value written back with it.
#include "core/gear/setup.h"

#include <optional>
#include <string>
#include <string_view>

namespace velra::gear {

// A field's typed text: its value in the field's unit (thousandths of the
// set-up's unit for the speed), or why it has none.
struct SetupFieldValue {
    int value = 0;
    // Kind::Unreadable with the parser's reason, or Kind::OutOfRange; either
    // carries the field's range, and for the speed the unit it is in.
    std::optional<SetupProblem> problem{};

    friend bool operator==(const SetupFieldValue&, const SetupFieldValue&) = default;
};

// Reads the text of a field of one typed value (circumference, cadence,
// speed) with `separator` or "." as the decimal mark, to the field's
// decimals, and checks it against the field's range alone. A number too
// large to read is out of range.
SetupFieldValue ReadSetupField(SetupField field, std::string_view text, char separator,
                               SpeedUnit unit);

// A value of a field as the window writes it, in the field's unit and with
// `separator`, zeros at the end of its decimals dropped: "2096", "27,5" for
// 27500 thousandths of a km/h, "2.5" for 25 tenths of a millimetre.
std::string SetupValueText(SetupField field, int value, char separator);

}  // namespace velra::gear
