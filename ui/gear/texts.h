#pragma once
// The gear window's words: each looked up in the core's catalogue
// (core/gear/texts) in the window's language, and the texts that several of
// its parts show (its title, the units, a gear's name, a figure) written
// here once.
#include "core/common/decimal.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/chart/chart.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/climb/report.h"
#include "core/gear/file/printed_pages.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/find/step_text.h"
#include "core/gear/fit/figures.h"
#include "core/gear/settings/settings.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"
#include "core/gear/table/lookup.h"
#include "core/gear/wording/fit.h"
#include "ui/common/safe_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velra::ui::gear {

// A word of the catalogue in the window's language (translation.h), by its
// Japanese text
// and, where one text means two things, its note.
QString Tr(const char* japanese);
QString Tr(const char* japanese, const char* note);
// A text that counts, in the window's language: "%n" is the count.
QString TrCounted(const char* japanese, int count);
QString TrCounted(const char* japanese, const char* note, int count);

// "ギア表 — velra": the window's title, also on its questions and pages.
QString WindowTitle();
// The window's title with the open file's name and Qt's place for the mark
// of unsaved changes: "race.velragear[*] — ギア表 — velra".
QString WindowTitleOfFile(const QString& fileName);

// "km/h", "mph": a speed's unit as the window shows it.
QString UnitText(velra::gear::SpeedUnit unit);

// "50×17" as riders write a gear; "40×18 3速" for a hub's third gear.
QString GearName(const velra::gear::GearRow& row);
QString GearName(const velra::gear::GearCadence& gear);

// Every number the window shows is written with the window's decimal
// separator, the main window's, which the window passes on to its parts.

// A figure as the core rounded it, "76.6" or "76,6".
QString FigureText(Decimal figure, char separator);
// A difference, which always shows its sign: "+5.0", "-1.3", "0.0".
QString SignedText(Decimal figure, char separator);

// A chart dot as a screen reader says it: "B 40×18 3速 2.45 m",
// "50×17 76.6 in".
QString ChartDotName(const velra::gear::ChartDot& dot);

// What joins a range's ends: the full-width "～" in Japanese, the en dash
// in English.
QString RangeDash();

// "11-12-13": tooth counts joined the way the catalogue writes them.
QString TeethText(const std::vector<int>& teeth);

// A set-up in one line, named `name` ("A"), as a printed page heads the
// table with it.
QString SetupLine(const QString& name, const velra::gear::Setup& setup, char separator);

// The problems the core finds, worded, with the ranges they give written
// with `separator`: a set-up's problem (a field's typed text among them),
// why a set-up file was refused, a climbing input the model cannot take, and
// a look-up target that is none.
QString SetupProblemText(const velra::gear::SetupProblem& problem, char separator);
QString SetupFileProblemText(const velra::gear::SetupFileProblem& problem, char separator);
QString ClimbProblemText(const velra::gear::ClimbProblem& problem, char separator);
// Why the find panel's largest step is not taken; empty for a valid one.
QString MaxStepProblemText(const velra::gear::MaxStepValue& value, char separator);
// Why nothing can be found for a climb that is not pedalled at the power
// given, as the find panel says it and the command line refuses the power.
QString NoPedallingText();
QString TargetProblemText(const velra::gear::TargetProblem& problem, char separator);
// Why a text is not a tyre size, as the tyre box and a refused file say it.
QString TyreSizeProblemText(const velra::gear::TyreSizeProblem& problem);

// The fit checks' words (fit_texts.cpp). A fit input the core refuses, with
// its range written with `separator`.
QString FitProblemText(const velra::gear::FitProblem& problem, char separator);
// Why a typed number of `decimals` places (0 or 1) was not read, then
// `valid`, what it takes, as the fit panel's fields say it: "小数は入力できません。
// …"; `valid` alone when nothing was typed or there is no reading problem.
// The command line words its own whole numbers with it.
QString NumberProblemText(std::optional<NumberProblem> reading, int decimals, const QString& valid);
// The fit's words as core/gear/wording/fit.h writes them, in the window's
// language: a derailleur class as its list names it, the names of the
// figures and the verdict on a limit, the figures of a set-up a line each or
// in one line named `name` ("A"), and A and B side by side.
QString DerailleurClassCaption(const velra::gear::DerailleurClass& derailleur);
using velra::gear::FitItem;
QString FitItemName(FitItem item);
QString FitVerdict(const velra::gear::LimitCheck& check);
QStringList FitFigureLines(const velra::gear::FitFigures& figures, char separator);
QString FitLine(const QString& name, const velra::gear::FitFigures& figures, char separator);
QStringList FitComparisonLines(const velra::gear::FitFigures& a, const velra::gear::FitFigures& b);

// Why a file could not be saved, exported or opened, as the end of a
// sentence such as "%1 に保存できません: %2". The reason is worded from what
// went wrong, never taken from Qt's or the C library's error texts, which
// are English whatever the window speaks.
QString FileProblemText(const velra::ui::FileProblem& problem);

// Why nothing was printed: what does not fit within the margins chosen.
QString PrintProblemText(velra::gear::PrintProblem problem);

// Why the window's settings file, shown as `path`, cannot be read, or written, and
// what the rider may do so as not to lose the set-up: save it to a file.
QString SettingsUnreadableText(const QString& path, const velra::ui::FileProblem& problem);
QString SettingsUnwritableText(const QString& path, const velra::ui::FileProblem& problem);
// The kept settings that held no valid value and took their defaults, by
// their keys.
QString ReplacedSettingsText(const std::vector<velra::gear::ReplacedSetting>& replaced);

// The message under a tooth list of the set-up form while its text is not
// valid: its counts and how it is written; for the hub, that it takes one
// chainring and one sprocket. The number fields say what is wrong with
// their text instead (SetupProblemText), and the crank is chosen from a list:
// none for them.
QString SetupFieldMessage(velra::gear::SetupField field);

}  // namespace velra::ui::gear
