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

// A speed as the rider typed it, and the unit it was typed in.
struct TypedSpeed {
    std::string text;
    SpeedUnit unit = SpeedUnit::Kmh;

    friend bool operator==(const TypedSpeed&, const TypedSpeed&) = default;
};

// A switched speed is shown to a tenth, as a rider types a speed.
inline constexpr int kSwitchedSpeedDecimals = 1;

// What a speed field shows once its unit is `unit`: in the unit it was
// typed in, the text as typed; in the other, the typed speed converted
// and rounded half away from zero to kSwitchedSpeedDecimals, with
// `separator` and the zeros at the end of its decimals dropped ("30" km/h
// shows "18.6" mph). Converting the typed speed, never a converted one,
// lets a switch there and back show what was typed ("30", not "29.9").
// Text that is no number, or a speed beyond kMaxConvertedSpeedMilli, has
// nothing to convert and stays as it is.
std::string SpeedTextIn(const TypedSpeed& typed, SpeedUnit unit, char separator);

}  // namespace velra::gear
