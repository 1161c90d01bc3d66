#pragma once
// Everything the rider has chosen in the gear tool, as one value: set-ups A
// and B as their forms hold them, typed texts and all; whether B is
// compared; the climbing, fit and find inputs; the look-up's target; the
// table's order and the chart. Every rider action is a pure function on it
// (Apply, actions.h), and everything shown is computed from it (ComputeView,
// view/view.h): the window and the web page are two renderers of this value.
//
// A typed field keeps its text as it stands, whether or not it reads as a
// value, beside the last valid value: the figures show the valid values, and
// a refused text stays in its field with the reason, nothing lost.
#include "core/gear/chart/chart.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/find/inputs.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup.h"
#include "core/gear/setup_text.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/lookup.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace velra::gear {

enum class Side : std::uint8_t { A, B };

// The typed fields of a set-up form, in the form's order.
enum class SetupText : std::uint8_t { Chainrings, Sprockets, Circumference, Cadence, Speed };
inline constexpr std::size_t kSetupTextCount = static_cast<std::size_t>(SetupText::Speed) + 1;

// The set-up's value a typed field holds.
constexpr SetupField FieldOf(SetupText text) {
    switch (text) {
        case SetupText::Chainrings:
            return SetupField::Chainrings;
        case SetupText::Sprockets:
            return SetupField::Sprockets;
        case SetupText::Circumference:
            return SetupField::Circumference;
        case SetupText::Cadence:
            return SetupField::Cadence;
        case SetupText::Speed:
            return SetupField::Speed;
    }
    return SetupField::Chainrings;
}

// The rear derailleur list of a fit form: none, a class of the catalogue, or
// the rider's own typed figures.
struct DerailleurEntry {
    enum class Kind : std::uint8_t { None, Class, Typed };
    Kind kind = Kind::None;
    // The class's place in DerailleurClasses(), for Kind::Class.
    int classIndex = 0;

    friend bool operator==(const DerailleurEntry&, const DerailleurEntry&) = default;
};

// The typed fields of a fit form.
enum class FitText : std::uint8_t { Chainstay, LargestSprocket, Capacity };
inline constexpr std::size_t kFitTextCount = static_cast<std::size_t>(FitText::Capacity) + 1;

// One set-up's chainstay and rear derailleur, as the fit panel holds them.
struct FitEntry {
    std::array<std::string, kFitTextCount> texts;
    DerailleurEntry derailleur;
    // The last valid inputs: what the fit figures are for.
    FitInputs valid;

    friend bool operator==(const FitEntry&, const FitEntry&) = default;
};

// One set-up as its form holds it.
struct SetupEntry {
    std::array<std::string, kSetupTextCount> texts;
    // The speed as the rider last typed it and the unit it was typed in: a
    // switch of unit shows it converted, and a switch back shows it as typed,
    // so that switching never drifts.
    TypedSpeed typedSpeed;
    // The tyre size the circumference comes from; none while the
    // circumference is a roll-out the rider typed.
    std::optional<TyreSize> tyre;
    // What the rider typed into the tyre box that is no size; none once a
    // size is taken.
    std::optional<std::string> tyreTyped;
    int crankTenthMm = Setup{}.crankTenthMm;
    SpeedUnit unit = Setup{}.unit;
    // The internal-gear hub by its place in Hubs(); none for none.
    std::optional<std::size_t> hub;
    // The catalogue entries shown beside the tooth fields, by their place in
    // Cranksets() and Cassettes(); none while no entry writes the field's
    // text. Of entries that write the same text, the one chosen stays.
    std::optional<std::size_t> crankset;
    std::optional<std::size_t> cassette;
    // The last set-up whose every field was valid: the figures are its. None
    // until the form first held one.
    std::optional<Setup> valid;
    FitEntry fit;

    friend bool operator==(const SetupEntry&, const SetupEntry&) = default;
};

inline constexpr std::size_t kClimbFieldCount = kClimbFieldRanges.size();

// A climbing input's text, and what the program last wrote into the field:
// while the text is the one written, the input keeps the exact value it was
// written from (70 kg shown as "154.3" lb stay 70 kg, although "154.3" typed
// reads as 69.99 kg). Only an edit changes an input.
struct WrittenValue {
    std::string text;
    double value = 0;

    friend bool operator==(const WrittenValue&, const WrittenValue&) = default;
};

struct ClimbEntry {
    std::array<std::string, kClimbFieldCount> texts;
    std::array<WrittenValue, kClimbFieldCount> written;
    // The units the fields are shown and typed in: set-up A's.
    UnitSystem units = UnitSystem::Metric;
    // The last valid inputs: what the climbing figures are for.
    ClimbInputs valid;

    friend bool operator==(const ClimbEntry&, const ClimbEntry&) = default;
};

// The find panel's typed fields.
enum class FindText : std::uint8_t { LowestCadence, TopSpeed, TopCadence, MaxStep };
inline constexpr std::size_t kFindTextCount = static_cast<std::size_t>(FindText::MaxStep) + 1;

// What the rider asks of a drivetrain to buy. The climb is the climbing
// panel's and the wheel, crank, unit and chainstay set-up A's.
struct FindEntry {
    std::array<std::string, kFindTextCount> texts;
    // The top speed as typed and its unit, converted as set-up A's unit
    // changes.
    TypedSpeed typedTopSpeed;
    // The unit the top speed is shown in: set-up A's.
    SpeedUnit unit = Setup{}.unit;
    std::optional<int> rings;
    std::optional<int> speeds;
    std::optional<Use> use;
    DriveKind drive = DriveKind::Any;
    // By its place in DerailleurClasses(); none for any.
    std::optional<int> derailleurClass;
    bool anyCombination = false;
    // The last valid choices.
    FindChoices valid;

    friend bool operator==(const FindEntry&, const FindEntry&) = default;
};

// The reverse look-up's target.
struct TargetEntry {
    std::string text;
    // The last target the text gave: none for an empty text. A text that is
    // no target leaves it as it was.
    std::optional<double> value;
    TargetKind kind = TargetKind::Speed;
    // The text as typed and its unit: a target speed converts as set-up A's
    // unit changes, as the set-up's speed does.
    TypedSpeed typed;
    // The unit a target speed is in: set-up A's.
    SpeedUnit unit = Setup{}.unit;

    friend bool operator==(const TargetEntry&, const TargetEntry&) = default;
};

// How the gear table is ordered: by a column (kSortColumns), optionally
// grouped by chainring first.
struct TableOrder {
    bool groupedByChainring = false;
    int column = kLadderColumn;
    bool descending = false;

    friend bool operator==(const TableOrder&, const TableOrder&) = default;
};

struct State {
    // Every typed number is read, and written, with this decimal mark (a
    // point is read as well): the locale's, which the state was made with.
    char separator = '.';
    SetupEntry a;
    SetupEntry b;
    bool comparing = false;
    ClimbEntry climb;
    FindEntry find;
    TargetEntry target;
    TableOrder order;
    bool chartShown = true;
    ChartAxis chartAxis = ChartAxis::GearInches;
    ChartMode chartMode = ChartMode::Dots;

    friend bool operator==(const State&, const State&) = default;
};

// The state a new window starts from: the default set-ups and inputs, every
// field showing its value with `separator`.
State InitialState(char separator);

}  // namespace velra::gear
