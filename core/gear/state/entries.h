#pragma once
// The parts of the state, each as its form or panel holds it: what a typed
// text reads as, what the part shows for a value the program writes into it,
// and how it takes a text the rider typed. Apply (actions.h) is made of
// these, in a namespace of their own beside the actions of the same
// names; the view reads the same readings.
#include "core/common/drivetrain.h"
#include "core/gear/find/step_text.h"
#include "core/gear/state/state.h"

#include <array>
#include <optional>
#include <vector>

namespace velra::gear::forms {

// What each typed field of a set-up form reads as, on its own.
struct SetupReadings {
    std::optional<std::vector<int>> chainrings;
    std::optional<std::vector<int>> sprockets;
    SetupFieldValue circumference;
    SetupFieldValue cadence;
    SetupFieldValue speed;
};
SetupReadings Read(const SetupEntry& entry, char separator);
// The set-up the form's fields hold now, when every one is valid; none
// while a field is refused.
std::optional<Setup> CurrentSetup(const SetupEntry& entry, char separator);
// A hub is chosen and a tooth list that reads has more than one count.
bool HubMisfit(const SetupEntry& entry, const SetupReadings& readings);

// The form showing a valid set-up, as a file or a setting gives it: every
// field written, the hub and tyre chosen, the catalogue entries matched
// (the ones chosen stay while they write the fields' texts).
void ShowSetup(SetupEntry& entry, const Setup& setup, char separator);
// What the main window shows: its tooth texts as they are, its
// circumference and speed where a set-up takes them (CircumferenceOf,
// SpeedOf); the rest stays.
void ImportDrivetrain(SetupEntry& entry, const Drivetrain& drivetrain, char separator);
void EditSetupText(SetupEntry& entry, SetupText field, std::string text, char separator);
void SortSprockets(SetupEntry& entry, char separator);
// Writes the catalogue entry's teeth into its field; none shows the entry
// that stands for no choice and writes nothing.
void PickCrankset(SetupEntry& entry, std::optional<std::size_t> crankset, char separator);
void PickCassette(SetupEntry& entry, std::optional<std::size_t> cassette, char separator);
void PickTyre(SetupEntry& entry, const TyreSize& size, char separator);
void TypeTyre(SetupEntry& entry, const std::string& text, char separator);
void PickCrank(SetupEntry& entry, int crankTenthMm, char separator);
// The speed keeps its meaning: 30 km/h become 18.6 mph, never 30 mph.
void PickUnit(SetupEntry& entry, SpeedUnit unit, char separator);
void PickHub(SetupEntry& entry, std::optional<std::size_t> hub, char separator);

// The fit form showing valid inputs; invalid ones leave it as it is.
void ShowFitInputs(FitEntry& entry, const FitInputs& inputs, char separator);
void EditFitText(FitEntry& entry, FitText field, std::string text, char separator);
void PickDerailleur(FitEntry& entry, DerailleurEntry derailleur, char separator);
// What each typed field of a fit form reads as; the typed derailleur's
// figures only for a typed derailleur.
struct FitReadings {
    FitFieldValue chainstay;
    std::optional<FitFieldValue> largestSprocket;
    std::optional<FitFieldValue> capacity;
};
FitReadings Read(const FitEntry& entry, char separator);

// The climbing panel showing valid inputs in its units; invalid ones leave
// it as it is.
void ShowClimbInputs(ClimbEntry& entry, const ClimbInputs& inputs, char separator);
void EditClimbText(ClimbEntry& entry, ClimbField field, std::string text, char separator);
// A preset's value written into its field.
void PickClimbValue(ClimbEntry& entry, ClimbField field, double value, char separator);
// The fields whose unit changes show their values converted; no value
// changes.
void ShowClimbUnits(ClimbEntry& entry, UnitSystem units, char separator);
// Each field's problem: its text's own, or for a valid text the first
// problem of the inputs it would give (the band's order), in field order.
std::array<std::optional<ClimbProblem>, kClimbFieldCount> ClimbProblems(const ClimbEntry& entry,
                                                                        char separator);

// The find panel showing valid choices in `unit`; invalid ones leave it as
// it is.
void ShowFindChoices(FindEntry& entry, const FindChoices& choices, SpeedUnit unit,
                     char separator);
void EditFindText(FindEntry& entry, FindText field, std::string text, char separator);
// After a filter changed.
void ReadFindChoices(FindEntry& entry, char separator);
// The top speed converted to set-up A's new unit.
void ShowFindUnit(FindEntry& entry, SpeedUnit unit, char separator);
struct FindReadings {
    SetupFieldValue lowestCadence;
    SetupFieldValue topSpeed;
    SetupFieldValue topCadence;
    MaxStepValue maxStep;
};
FindReadings Read(const FindEntry& entry, char separator);

// The climbing inputs, the find panel's top speed and the look-up's target
// are shown in the units of set-up A's figures: when those change, they
// show their values converted, and no value changes.
void FollowUnitOfA(State& state);

void EditTarget(TargetEntry& entry, std::string text, char separator);
void PickTargetKind(TargetEntry& entry, TargetKind kind);
// A target speed converted to set-up A's new unit; other kinds stay.
void ShowTargetUnit(TargetEntry& entry, SpeedUnit unit, char separator);

}  // namespace velra::gear::forms
