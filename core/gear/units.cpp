#include "core/gear/units.h"

namespace velra::gear {

Decimal ConvertSpeedMilli(std::int64_t milli, SpeedUnit from, SpeedUnit to, int decimals) {
    // Millimetres per hour, over the millimetres of one unit of `to`.
    return ExactDecimal(milli * MmPerUnit(from), 1'000 * MmPerUnit(to), decimals);
}

}  // namespace velra::gear
