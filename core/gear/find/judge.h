#pragma once
// Each candidate judged against the constraints without building its
// table: from the exact ratios of its easiest and hardest gears, its
// cassette's or hub's largest step and the derailleur check. The table
// computes a figure from the gear's ratio alone and rounds it to its
// decimals, so a value clear of the limit by more than that rounding shows
// on the same side of it; only a value within it is taken from the table.
#include "core/gear/find/candidates.h"
#include "core/gear/find/inputs.h"
#include "core/gear/find/table_figures.h"

#include <optional>
#include <unordered_map>

namespace velra::gear {

struct Judgement {
    // The values the figures round: the easiest gear's cadence on the climb
    // in rpm, and the hardest gear's speed at the top cadence in thousandths
    // of the unit.
    double climbCadenceRpm = 0;
    double topSpeedMilli = 0;
    bool cadenceMet = false;
    bool speedMet = false;
    // The table's largest step.
    std::optional<Decimal> largestStep;
    bool stepMet = false;
    // With derailleur limits, for a derailleur drivetrain.
    std::optional<DerailleurFit> fit;
    bool fitMet = false;
    // Range ÷ the range needed.
    double excessRange = 0;
    int teeth = 0;

    bool Qualifies() const { return cadenceMet && speedMet && stepMet && fitMet; }
};

class Judge {
  public:
    // `inputs` valid; the climb's speed from SpeedOnTheClimb.
    Judge(const FindInputs& inputs, double climbSpeedMs);

    // `candidate` must outlive the judge: the figures it needed are kept by
    // its address.
    Judgement operator()(const Candidate& candidate);

    // The window's figures of a candidate; worked out once.
    const ShownFigures& Shown(const Candidate& candidate);

  private:
    std::optional<Decimal> LargestStep(const Candidate& candidate);
    void JudgeCadence(const Candidate& candidate, const GearTeeth& easiest, Judgement& j);
    void JudgeSpeed(const Candidate& candidate, const GearTeeth& hardest, Judgement& j);

    const FindInputs& inputs_;
    double climbSpeedMs_;
    // A cassette's or hub's largest step, by its catalogue entry.
    std::unordered_map<const void*, std::optional<Decimal>> steps_;
    // Few: those whose judgement needed them, and those listed.
    std::unordered_map<const Candidate*, ShownFigures> shown_;
};

}  // namespace velra::gear
