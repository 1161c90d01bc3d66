#pragma once
// Why a typed text or a value was refused, worded in a language: each field
// says what is wrong with its text, then what it takes, with the ranges the
// core gives written with the form's decimal separator.
#include "core/common/decimal.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/find/step_text.h"
#include "core/gear/fit/problem.h"
#include "core/gear/setup.h"
#include "core/gear/state/link.h"
#include "core/gear/table/lookup.h"
#include "core/gear/texts/language.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace velra::gear {

// "km/h", "mph": a speed's unit as the tool shows it.
std::string UnitSymbol(SpeedUnit unit);

// What joins a range's ends: the full-width "～" in Japanese, the en dash
// in English.
std::string RangeDash(Language language);

// Why a typed number of `decimals` places (0 or 1) was not read, then
// `valid`, what it takes, as the fit panel's fields say it; `valid` alone
// when nothing was typed or there is no reading problem.
std::string NumberProblemText(std::optional<NumberProblem> reading, int decimals,
                              std::string_view valid, Language language);

std::string SetupProblemText(const SetupProblem& problem, char separator, Language language);
std::string ClimbProblemText(const ClimbProblem& problem, char separator, Language language);
std::string FitProblemText(const FitProblem& problem, char separator, Language language);
std::string TargetProblemText(const TargetProblem& problem, char separator, Language language);
// Empty for a valid largest step.
std::string MaxStepProblemText(const MaxStepValue& value, char separator, Language language);
std::string TyreSizeProblemText(const TyreSizeProblem& problem, Language language);

// What a sprocket field of two sprockets far apart says: that the table reads
// them as two sprockets, with their step, and which of the catalogue's
// cassettes (by their places in Cassettes()) have that range, or how to type
// a cassette when none has.
std::string TwoSprocketsText(int smallest, int largest, Decimal stepPercent,
                             std::span<const std::size_t> cassettes, Language language);
// Why a set-up file was refused: its first problem, with where it is.
std::string SetupFileProblemText(const SetupFileProblem& problem, char separator,
                                 Language language);

// Why a link opened the starting set-ups instead of its own.
std::string LinkProblemText(const LinkProblem& problem, char separator, Language language);

// The message under a tooth list of the set-up form while its text is not
// valid: its counts and how it is written; for the hub, that it takes one
// chainring and one sprocket. Empty for the number fields, which say what
// is wrong with their text instead, and for the crank, chosen from a list.
std::string SetupFieldMessage(SetupField field, Language language);

}  // namespace velra::gear
