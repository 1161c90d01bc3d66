/*
 * Builds the fit figures for one validated set-up and its inputs. A single ring and sprocket gets
 * the snug chain and, without a hub, the skid patches. Any other drivetrain gets the chain length
 * by wrap and by formula, the capacity it needs and, when a derailleur is chosen, the check
 * against that derailleur's limits.
 */
#include "core/gear/fit/figures.h"

#include <algorithm>

namespace velra::gear {

// The check reports what is needed against any limit; the limit is moot.
int NeededCapacity(const Setup& setup) {
    return CheckDerailleur(setup.chainrings, setup.sprockets, {.capacity = 0}).capacity->needed;
}

bool IsSingleChainLine(const Setup& setup) {
    return setup.chainrings.size() == 1 && setup.sprockets.size() == 1;
}

FitFigures FitFiguresOf(const Setup& setup, const FitInputs& inputs) {
    // Both lists must be non-empty, as Validate(Setup) ensures, because the largest of each is
    // dereferenced here.
    const ChainDrive drive{
        .chainstayTenthMm = inputs.chainstayTenthMm,
        .ring = *std::max_element(setup.chainrings.begin(), setup.chainrings.end()),
        .sprocket = *std::max_element(setup.sprockets.begin(), setup.sprockets.end())};
    FitFigures figures;
    if (IsSingleChainLine(setup)) {
        figures.singleSpeed = ChainForSingleSpeed(drive);
        // A hub freewheels; only a fixed single speed skids.
        if (setup.hubRatioMilli.empty()) figures.skid = SkidPatchesOf(drive.ring, drive.sprocket);
        return figures;
    }
    figures.wrap = ChainByWrap(drive);
    figures.formula = ChainByFormula(drive);
    // Computed even without a derailleur chosen, so the needed capacity still shows.
    figures.capacityNeeded = NeededCapacity(setup);
    if (const auto limits = LimitsOf(inputs.derailleur))
        figures.derailleur = CheckDerailleur(setup.chainrings, setup.sprockets, *limits);
    return figures;
}

int ChainLinks(const FitFigures& figures) {
    // Meant for figures from FitFiguresOf, where exactly one of wrap and singleSpeed is set.
    return figures.wrap ? figures.wrap->links : figures.singleSpeed->links;
}

}  // namespace velra::gear
