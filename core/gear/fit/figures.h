#pragma once
// Everything the fit checks say about one set-up with its fit inputs: the
// chain length, the rear derailleur against its limits and the skid patches
// of a fixed gear, each where it applies to the set-up's drivetrain.
#include "core/gear/fit/chain.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/fit/skid.h"
#include "core/gear/setup.h"

#include <optional>

namespace velra::gear {

struct FitFigures {
    // With more than one gear by chain (a derailleur): the chain round the
    // largest ring and sprocket, by the wrap and by the published formula,
    // and the capacity the derailleur needs.
    std::optional<WrapChain> wrap;
    std::optional<FormulaChain> formula;
    std::optional<int> capacityNeeded;
    // Those checks of the chosen derailleur that its limits give; none
    // without a derailleur chosen or without a derailleur drivetrain.
    std::optional<DerailleurFit> derailleur;
    // One ring and one sprocket (a single speed or a hub gear): the snug
    // chain and the axle's move for it.
    std::optional<SingleSpeedChain> singleSpeed;
    // One ring and one sprocket without a hub, taken as a fixed gear.
    std::optional<SkidPatches> skid;

    friend bool operator==(const FitFigures&, const FitFigures&) = default;
};

// Whether the set-up's gears are all on one ring and one sprocket.
bool IsSingleChainLine(const Setup& setup);

// (largest − smallest ring) + (largest − smallest sprocket): the capacity a
// rear derailleur needs for the set-up's gears.
int NeededCapacity(const Setup& setup);

// The set-up must pass Validate(Setup) and the inputs Validate(FitInputs).
FitFigures FitFiguresOf(const Setup& setup, const FitInputs& inputs);

// The links the chain is cut to: the wrap method's for a derailleur, the
// snug chain's for one ring and one sprocket.
int ChainLinks(const FitFigures& figures);

}  // namespace velra::gear
