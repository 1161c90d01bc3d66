/*
 * Exact gear ratios as integer fractions: RatioOf builds them, value divides once, LowerRatio
 * orders them by cross products.
 */
#include "core/gear/table/ratio.h"

namespace velra::gear {

double GearRatio::value() const {
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

GearRatio RatioOf(int chainring, int sprocket, int hubMilli) {
    return {std::int64_t{chainring} * hubMilli, std::int64_t{sprocket} * kDirectDriveMilli};
}

bool LowerRatio(const GearRatio& a, const GearRatio& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

}  // namespace velra::gear
