#pragma once
// The gear window's words in one place. The whole window translates in one
// context, so that a text shown in several places is translated once; and
// the texts that several of its parts show (its title, the units, a gear's
// name, a figure) are written here once.
#include "core/common/decimal.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/settings/settings.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"
#include "ui/common/safe_file.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace velra::ui::gear {

// The window's translation context: its parts translate with Texts::tr.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(velra::ui::gear::Texts)
};

// "ギア表 — velra": the window's title, also on its questions and pages.
QString WindowTitle();

// "km/h", "mph": a speed's unit as the window shows it.
QString UnitText(velra::gear::SpeedUnit unit);

// "50×17" as riders write a gear; "40×18 3速" for a hub's third gear.
QString GearName(const velra::gear::GearRow& row);

// A figure as the core rounded it, "76.6".
QString FigureText(Decimal figure);
// A difference, which always shows its sign: "+5.0", "-1.3", "0.0".
QString SignedText(Decimal figure);

// A set-up in one line, named `name` ("A"), as a printed page heads the
// table with it.
QString SetupLine(const QString& name, const velra::gear::Setup& setup);

// The problems the core finds, worded: the first problem of a set-up, why a
// set-up file was refused, and a climbing input the model cannot take.
QString SetupProblemText(const velra::gear::SetupProblem& problem);
QString SetupFileProblemText(const velra::gear::SetupFileProblem& problem);
QString ClimbProblemText(const velra::gear::ClimbProblem& problem);

// Why a file could not be saved, exported or opened, as the end of a
// sentence such as "%1 に保存できません: %2". The reason is worded from what
// went wrong, never taken from Qt's or the C library's error texts, which
// are English whatever the window speaks.
QString FileProblemText(const velra::ui::FileProblem& problem);

// Why the window's settings file at `path` cannot be read, or written, and
// what the rider may do so as not to lose the set-up: save it to a file.
QString SettingsUnreadableText(const QString& path, const velra::ui::FileProblem& problem);
QString SettingsUnwritableText(const QString& path, const velra::ui::FileProblem& problem);
// The kept settings that held no valid value and took their defaults, by
// their keys.
QString ReplacedSettingsText(const std::vector<velra::gear::ReplacedSetting>& replaced);

// The message beside a field of the set-up form while its text is not
// valid: its range and how it is written. For the hub, that it takes one
// chainring and one sprocket.
QString SetupFieldMessage(velra::gear::SetupField field);

}  // namespace velra::ui::gear
