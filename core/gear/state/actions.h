#pragma once
// Every rider action of the gear tool, and Apply: the state the action
// leaves. Apply is a pure function; an action the state cannot take (an
// entry beyond its list, a value out of range) leaves the state as it was,
// so that a damaged setting or a hostile link changes nothing.
#include "core/common/drivetrain.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/state/state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace velra::gear {

// The set-up forms.
struct EditSetupText {
    Side side;
    SetupText field;
    std::string text;
};
// The sprocket field was left: its counts are sorted, as the table shows them.
struct FinishSprockets {
    Side side;
};
// A catalogue entry picked beside a tooth field writes its teeth into the
// field; none picks the entry that stands for no choice, which writes nothing.
struct PickCrankset {
    Side side;
    std::optional<std::size_t> entry;
};
struct PickCassette {
    Side side;
    std::optional<std::size_t> entry;
};
// A tyre size picked from the list or typed into the tyre box and read: the
// circumference becomes the size's.
struct PickTyre {
    Side side;
    TyreSize size;
};
// Text typed into the tyre box and left: read as an ISO size, or kept in the
// box with the reason.
struct TypeTyre {
    Side side;
    std::string text;
};
struct PickCrank {
    Side side;
    int crankTenthMm;
};
struct PickUnit {
    Side side;
    SpeedUnit unit;
};
// By its place in Hubs(); none for none.
struct PickHub {
    Side side;
    std::optional<std::size_t> hub;
};
// What the main window shows, taken into a set-up form.
struct ImportDrivetrain {
    Side side;
    Drivetrain drivetrain;
};

// Comparison.
struct SetComparing {
    bool comparing;
};
// Set-up A, with its chainstay and derailleur, into B.
struct CopyAToB {};
// A and B, each with its chainstay and derailleur, change places.
struct SwapAAndB {};
// A row of the find list into set-up B (compared then) or A: its gears only
// (WithFoundGears).
struct TakeFoundGears {
    Side side;
    Setup found;
};

// The climbing panel.
struct EditClimbText {
    ClimbField field;
    std::string text;
};
// A preset of the drag area or rolling resistance writes its value into its
// field.
struct PickPosition {
    Position position;
};
struct PickSurface {
    Surface surface;
};

// The fit panel.
struct EditFitText {
    Side side;
    FitText field;
    std::string text;
};
struct PickDerailleur {
    Side side;
    DerailleurEntry entry;
};

// The find panel.
struct EditFindText {
    FindText field;
    std::string text;
};
// A filter of the find panel; none means any.
struct PickFindRings {
    std::optional<int> rings;
};
struct PickFindSpeeds {
    std::optional<int> speeds;
};
struct PickFindUse {
    std::optional<Use> use;
};
struct PickFindDrive {
    DriveKind drive;
};
struct PickFindDerailleur {
    std::optional<int> derailleurClass;
};
// Whether drivetrains no derailleur class takes are listed too.
struct PickFindAnyCombination {
    bool anyCombination;
};

// The look-up and the view.
struct EditTarget {
    std::string text;
};
struct PickTargetKind {
    TargetKind kind;
};
struct OrderTable {
    TableOrder order;
};
struct ShowChart {
    bool shown;
};
struct PickChartAxis {
    ChartAxis axis;
};
struct PickChartMode {
    ChartMode mode;
};

// A set-up document read from a file: its set-ups into the forms, compared
// when it holds B, and the inputs it holds into their panels.
struct OpenDocument {
    SetupDocument document;
};

using Action =
    std::variant<EditSetupText, FinishSprockets, PickCrankset, PickCassette, PickTyre, TypeTyre,
                 PickCrank, PickUnit, PickHub, ImportDrivetrain, SetComparing, CopyAToB, SwapAAndB,
                 TakeFoundGears, EditClimbText, PickPosition, PickSurface, EditFitText,
                 PickDerailleur, EditFindText, PickFindRings, PickFindSpeeds, PickFindUse,
                 PickFindDrive, PickFindDerailleur, PickFindAnyCombination, EditTarget,
                 PickTargetKind, OrderTable, ShowChart, PickChartAxis, PickChartMode, OpenDocument>;

State Apply(const State& state, const Action& action);

}  // namespace velra::gear
