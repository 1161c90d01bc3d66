#pragma once
// Where the gear window keeps its state between runs: the user's settings of
// the program (the main window keeps nothing there). Every key of the window
// is written in this file: how the window was shown, its set-up form, the
// climbing inputs and the recent files.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

namespace velra::ui::gear {

class GearSettings : public QSettings {
  public:
    GearSettings() : QSettings(QStringLiteral("velra"), QStringLiteral("velra")) {}
};

// How the window was last shown; the lists' choices by their position.
struct ViewState {
    QByteArray geometry;  // empty before the window was first closed
    bool groupedByChainring = false;
    int targetKind = 0;
    bool chartShown = false;
    int chartAxis = 0;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

// Missing values take their defaults, the ladder's order among them; a sort
// column the table does not have is the ladder's too.
ViewState ReadView(const QSettings& settings);
void WriteView(QSettings& settings, const ViewState& view);

// The settings keep numbers with a point, whatever the locale, so that they
// read the same after the locale changes; the window shows them with its own
// separator.
inline constexpr char kKeptSeparator = '.';

// The set-up form's fields as they were, and the catalogue entries chosen,
// by the text they show.
struct SetupFormState {
    QString chainrings;  // as typed, "50-34"
    QString sprockets;
    QString circumference;
    int crankTenthMm = velra::gear::Setup{}.crankTenthMm;
    QString cadence;
    QString speed;
    std::optional<velra::gear::SpeedUnit> unit;  // none for a name no unit has
    QString hub;                                 // the entries' texts, empty for none
    QString crankset;
    QString cassette;
    QString tyre;  // the ISO size chosen, "37-622"; empty for a typed roll-out
};

// None when no set-up was ever kept.
std::optional<SetupFormState> ReadSetupForm(const QSettings& settings);
void WriteSetupForm(QSettings& settings, const SetupFormState& form);

// Missing or unreadable values keep their defaults; the result may still be
// out of range (a hand-edited file) and is checked where it is used.
velra::gear::ClimbInputs ReadClimbInputs(const QSettings& settings);
void WriteClimbInputs(QSettings& settings, const velra::gear::ClimbInputs& inputs);

// The find panel's own inputs: what the rider asks of a drivetrain. The
// climb is the climbing panel's and the wheel and crank set-up A's, kept
// with them.
struct FindChoices {
    int lowestCadenceRpm = velra::gear::FindInputs{}.lowestCadenceRpm;
    int topSpeedMilli = velra::gear::FindInputs{}.topSpeedMilli;
    int topCadenceRpm = velra::gear::FindInputs{}.topCadenceRpm;
    std::optional<int> rings;
    std::optional<int> speeds;
    std::optional<velra::gear::Use> use;
    velra::gear::DriveKind drive = velra::gear::DriveKind::Any;
    std::optional<int> maxStepTenthPercent;
    // The derailleur class by its place in the catalogue; none for no class.
    std::optional<int> derailleurClass;

    friend bool operator==(const FindChoices&, const FindChoices&) = default;
};

// Each key on its own: a missing or unreadable one takes its default, and
// the find panel checks the ranges of the rest.
FindChoices ReadFindChoices(const QSettings& settings);
void WriteFindChoices(QSettings& settings, const FindChoices& choices);

// The files last opened or saved, the latest first.
QStringList ReadRecentFiles(const QSettings& settings);
void WriteRecentFiles(QSettings& settings, const QStringList& files);

}  // namespace velra::ui::gear
