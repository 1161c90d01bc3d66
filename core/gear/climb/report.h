#pragma once
// The climbing report: the speed at the rider's power, each gear's cadence
// at that speed against the cadence band, the one-line answer and the small
// table over gradients.
#include "core/gear/climb/model.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velra::gear {

struct GearCadence {
    int chainring = 0;
    int sprocket = 0;
    // With a hub: the position of the gear in Setup::hubRatioMilli.
    std::optional<int> hubGear;
    Decimal rpm;  // 1 decimal
    bool inBand = false;

    friend bool operator==(const GearCadence&, const GearCadence&) = default;
};

// The one-line answer.
struct ClimbAnswer {
    enum class Kind : std::uint8_t {
        // `gear` keeps the cadence closest to the band's middle.
        BestGear,
        // Even the easiest gear, `gear` (the lowest ratio), is below the band.
        NeedsEasierGear,
        NoPedallingNeeded,
        Standing,
    };
    Kind kind = Kind::Standing;
    int gear = -1;  // index into the gears given, -1 for no gear
    // For NeedsEasierGear: the sprocket that, with the easiest gear's
    // chainring (and hub gear), lifts the cadence to the band (none above
    // the largest sprocket a set-up allows), and the chainring that does so
    // with the easiest gear's sprocket (and hub gear; none below the
    // smallest).
    std::optional<int> sprocketNeeded;
    std::optional<int> chainringNeeded;

    friend bool operator==(const ClimbAnswer&, const ClimbAnswer&) = default;
};

// Where a cadence lies against the band.
enum class BandPlace : std::uint8_t { Below, Inside, Above };

struct GradientRow {
    int gradientPercent = 0;
    Motion motion = Motion::Standing;
    Decimal speed;  // in the unit, 1 decimal
    // In the easiest gear (the lowest ratio), when pedalling.
    std::optional<Decimal> easiestRpm;
    // Of `easiestRpm`. Above the band the rider shifts to a harder gear: the
    // gradient is not too steep, which "outside the band" would suggest.
    BandPlace band = BandPlace::Below;

    friend bool operator==(const GradientRow&, const GradientRow&) = default;
};

// The gradients of the small table, in per cent.
inline constexpr int kGradientTableFirst = 0;
inline constexpr int kGradientTableLast = 20;
inline constexpr int kGradientTableStep = 2;
inline constexpr int kGradientTableRows =
    (kGradientTableLast - kGradientTableFirst) / kGradientTableStep + 1;

struct ClimbReport {
    ClimbSpeed speed;
    Decimal speedInUnit;  // 1 decimal
    // One per gear given, in the same order; empty unless pedalling.
    std::vector<GearCadence> gears;
    // Empty only when pedalling with no gears given.
    std::optional<ClimbAnswer> answer;
    // The cadence in the easiest gear (the lowest ratio) on the climb; none
    // unless pedalling with gears given.
    std::optional<Decimal> easiestRpm;
    std::vector<GradientRow> gradients;

    friend bool operator==(const ClimbReport&, const ClimbReport&) = default;
};

// `inputs` must be valid (see Validate); `gears`, rows of ComputeTable in any
// order, may be empty. Each gear turns at the cadence of its whole ratio,
// hub included.
ClimbReport ComputeClimb(const ClimbInputs& inputs, std::span<const GearRow> gears,
                         int circumferenceMm, SpeedUnit unit);

}  // namespace velra::gear
