/*
 * Copies the found drivetrain's gears, and set-up A's wheel and crank, into a copy of the target
 * set-up.
 */
#include "core/gear/find/chosen_setup.h"

namespace velra::gear {

Setup WithFoundGears(const Setup& target, const Setup& found, const Setup& a) {
    Setup setup = target;
    setup.chainrings = found.chainrings;
    setup.sprockets = found.sprockets;
    setup.hubRatioMilli = found.hubRatioMilli;
    setup.circumferenceMm = a.circumferenceMm;
    setup.tyre = a.tyre;
    setup.crankTenthMm = a.crankTenthMm;
    return setup;
}

}  // namespace velra::gear
