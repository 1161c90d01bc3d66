/*
 * Turns the text typed after each option into checked values, reading it with the readers the
 * window's fields use and refusing bad input with the window's own sentence for the problem.
 * AcceptedBy builds the sentence that says what an option takes; refusals, missing-option errors
 * and the help text all use it. Each getter returns nullopt or nullptr when its option was not
 * given, and the value when it reads well. Otherwise it calls Refuse, which throws UsageError, so
 * a getter never hands back a bad value.
 */
#include "app/commands/option_values.h"

#include "core/common/preview.h"
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/find/step_text.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup_text.h"
#include "core/gear/teeth_list.h"
#include "core/gear/wording/problems.h"
#include "ui/common/utf8_text.h"

namespace velra::app {

namespace {

using gear::IntRange;
using gear::SetupField;
using gear::SpeedUnit;
using ui::ToQString;
using ui::ToUtf8;

// A value from the command line, shown short, escaped and on one line.
QString Shown(std::string_view text) { return ToQString(Preview(text)); }

// A range of whole numbers: "1 to 100".
QString RangeText(const CommandTexts& texts, IntRange valid) {
    // The range sentence takes the minimum first, then the maximum.
    return ToQString(texts.range).arg(valid.min).arg(valid.max);
}

// Joins the names of a NamedValue table in their declared order, with the language's list
// separator between them.
template <class T, std::size_t N>
QString NamesText(const CommandTexts& texts, const NamedValue<T> (&names)[N]) {
    QStringList words;
    for (const NamedValue<T>& named : names) words << ToQString(named.name);
    return words.join(ToQString(texts.listSeparator));
}

// The problem the window shows for a set-up field out of its range: the
// sentence that gives the range, and the step of a crank.
gear::SetupProblem RangeProblem(SetupField field, SpeedUnit unit) {
    // The step is kCrankStepTenthMm for a crank and 1 for every other field. SetupValue uses this
    // one step both in the refusal's sentence and in its off-step check.
    return {.field = field,
            .kind = gear::SetupProblem::Kind::OutOfRange,
            .valid = gear::ValueRange(field),
            .step = field == SetupField::Crank ? gear::kCrankStepTenthMm : 1,
            .unit = unit};
}

// Several options read as one set-up field: the minimum and top cadences read as Cadence, and the
// top speed as Speed, so they share its range and its sentence.
std::optional<SetupField> SetupFieldOf(Option option) {
    switch (option) {
        case Option::Rings:
            return SetupField::Chainrings;
        case Option::Sprockets:
            return SetupField::Sprockets;
        case Option::Circumference:
            return SetupField::Circumference;
        case Option::Crank:
            return SetupField::Crank;
        case Option::Cadence:
        case Option::MinCadence:
        case Option::TopCadence:
            return SetupField::Cadence;
        case Option::Speed:
        case Option::TopSpeed:
            return SetupField::Speed;
        default:
            return std::nullopt;
    }
}

// The fit panel's field that an option types.
std::optional<gear::FitField> FitFieldOf(Option option) {
    switch (option) {
        case Option::Chainstay:
            return gear::FitField::Chainstay;
        case Option::DerailleurCapacity:
            return gear::FitField::Capacity;
        case Option::DerailleurSprocket:
            return gear::FitField::LargestSprocketMax;
        default:
            return std::nullopt;
    }
}

// The hub's label as a terminal takes it: "~" for the fullwidth tilde.
std::string TypedLabel(const gear::Hub& hub) {
    const std::string label = gear::Label(hub, kCommandLineSeparator);
    const std::string_view tilde = "～";
    const auto at = label.find(tilde);
    // Put together rather than replaced in place: GCC 12 at -O3 warns of an
    // overlapping copy inside std::string::replace that cannot happen.
    if (at == std::string::npos) return label;
    // tilde.size() is the byte length of the character's UTF-8 form, so the whole character is
    // skipped. A label without it is returned unchanged.
    return label.substr(0, at) + "~" + label.substr(at + tilde.size());
}

// The first class of the list that rates a drivetrain, as the example key.
std::string_view ExampleClassKey() {
    // Gives an empty key when no class rates anything.
    for (const gear::DerailleurClass& each : gear::DerailleurClasses())
        if (each.Rates()) return each.key;
    return {};
}

}  // namespace

// The sentence is chosen in order. Chainrings and sprockets get their field's message, other
// set-up fields their range sentence, fit fields the fit panel's range sentence, and climb options
// their out-of-range sentence. The rest have sentences of their own; an option with none gets an
// empty string.
QString AcceptedBy(Option option, const CommandTexts& texts, SpeedUnit unit) {
    if (const auto field = SetupFieldOf(option)) {
        if (*field == SetupField::Chainrings || *field == SetupField::Sprockets)
            return ToQString(gear::SetupFieldMessage(*field, texts.language));
        return ToQString(gear::SetupProblemText(RangeProblem(*field, unit), kCommandLineSeparator,
                                                texts.language));
    }
    // As the fit panel's fields say their ranges.
    if (const auto field = FitFieldOf(option))
        return ToQString(
            gear::FitProblemText({.field = *field, .valid = gear::FitFieldRange(*field)},
                                 kCommandLineSeparator, texts.language));
    // Climb options are mapped by their offset from Gradient, the same mapping ClimbDefault uses
    // in the help.
    if (option >= Option::Gradient && option <= Option::HeadWind) {
        const auto field = static_cast<gear::ClimbField>(static_cast<int>(option) -
                                                         static_cast<int>(Option::Gradient));
        return ToQString(gear::ClimbProblemText({field, gear::ClimbProblem::Kind::OutOfRange},
                                                kCommandLineSeparator, texts.language));
    }
    const QString accepted = ToQString(texts.accepted);
    // "any" is appended only for ring count and speeds, the options read through WholeNumberOrAny.
    const QString any = ToQString(texts.listSeparator) + ToQString(kAny);
    switch (option) {
        case Option::Tyre:
            return ToQString(
                gear::TyreSizeProblemText({gear::TyreSizeProblem::Kind::NotASize}, texts.language));
        // Hubs are taken from 1 to the hub count, with the first hub's typed label given as the
        // example.
        case Option::Hub:
            return ToQString(texts.hubAccepted)
                .arg(1)
                .arg(gear::Hubs().size())
                .arg(ToQString(TypedLabel(gear::Hubs().front())));
        case Option::Unit:
            return accepted.arg(ToQString(gear::UnitName(SpeedUnit::Kmh)) +
                                ToQString(texts.listSeparator) +
                                ToQString(gear::UnitName(SpeedUnit::Mph)));
        case Option::File:
            return ToQString(texts.fileAccepted);
        case Option::RingCount:
            return accepted.arg(RangeText(texts, gear::kFindRingCount) + any);
        case Option::Speeds:
            return accepted.arg(RangeText(texts, gear::kFindSpeeds) + any);
        case Option::Use:
            return accepted.arg(NamesText(texts, kUses));
        case Option::Drive:
            return accepted.arg(NamesText(texts, kDrives));
        case Option::MaxStep:
            return ToQString(gear::MaxStepProblemText({.outOfRange = true}, kCommandLineSeparator,
                                                      texts.language));
        case Option::DerailleurClass:
            return ToQString(texts.classAccepted).arg(ToQString(ExampleClassKey()));
        case Option::Limit:
            return accepted.arg(RangeText(texts, gear::kFindLimit));
        case Option::Format:
            return accepted.arg(NamesText(texts, kFormats));
        default:
            return {};
    }
}

OptionValues::OptionValues(GearCommand command, GivenOptions given, const CommandTexts& texts)
    : command_(command), given_(std::move(given)), texts_(texts) {}

const std::string* OptionValues::Text(Option option) const {
    return given_.ValueOf(NameOf(option));
}

bool OptionValues::Has(Option option) const { return Text(option) != nullptr; }

// Always throws, so code after a call to Refuse runs only when the check before it passed. An
// option that was not given is shown as empty text.
void OptionValues::Refuse(Option option, const QString& why) const {
    const std::string given = Text(option) ? *Text(option) : std::string();
    // A file's name is shown as the window shows names: its end, which says
    // which file it is, stays in view.
    const QString shown = option == Option::File ? ToQString(ShownFileName(given)) : Shown(given);
    throw UsageError{ToQString(texts_.badValue)
                         .arg(ToQString(NameOf(command_)), ToQString(NameOf(option)), shown, why)};
}

// Throws naming the command, the option and what it accepts; a speed option's range is given in
// the unit passed in.
void OptionValues::RefuseMissing(Option option, SpeedUnit unit) const {
    throw UsageError{ToQString(texts_.missingOption)
                         .arg(ToQString(NameOf(command_)), ToQString(NameOf(option)),
                              AcceptedBy(option, texts_, unit))};
}

// Throws only when both options were given; one or none passes.
void OptionValues::RefuseBoth(Option first, Option second) const {
    if (Has(first) && Has(second))
        throw UsageError{ToQString(texts_.eitherOr)
                             .arg(ToQString(NameOf(command_)), ToQString(NameOf(first)),
                                  ToQString(NameOf(second)))};
}

// A list may hold at most kMaxChainrings or kMaxSprockets teeth, each within the field's range. A
// list that fails is refused with the field's message, not with the reader's problem.
std::optional<std::vector<int>> OptionValues::Teeth(Option option, SetupField field) const {
    const std::string* text = Text(option);
    if (text == nullptr) return std::nullopt;
    const bool rings = field == SetupField::Chainrings;
    auto teeth = gear::ParseTeethList(*text, rings ? gear::kMaxChainrings : gear::kMaxSprockets,
                                      gear::ValueRange(field));
    if (!teeth) Refuse(option, AcceptedBy(option, texts_, SpeedUnit::Kmh));
    return teeth;
}

// Reads in the given speed unit. A reading problem is refused first; a value that reads well must
// also lie on the field's step.
std::optional<int> OptionValues::SetupValue(Option option, SetupField field, SpeedUnit unit) const {
    const std::string* text = Text(option);
    if (text == nullptr) return std::nullopt;
    const gear::SetupFieldValue read =
        gear::ReadSetupField(field, *text, kCommandLineSeparator, unit);
    if (read.problem) {
        // The reader leaves the step to Validate; the refusal gives it, as
        // the range's own sentence does.
        gear::SetupProblem problem = *read.problem;
        problem.step = RangeProblem(field, unit).step;
        Refuse(option,
               ToQString(gear::SetupProblemText(problem, kCommandLineSeparator, texts_.language)));
    }
    // For a crank, the value less the range's minimum must be a whole number of steps; any
    // remainder is refused as off step. For other fields the step is 1, so the remainder is always
    // 0.
    if ((read.value - gear::ValueRange(field).min) % RangeProblem(field, unit).step != 0) {
        gear::SetupProblem offStep = RangeProblem(field, unit);
        offStep.kind = gear::SetupProblem::Kind::OffStep;
        Refuse(option,
               ToQString(gear::SetupProblemText(offStep, kCommandLineSeparator, texts_.language)));
    }
    return read.value;
}

std::optional<double> OptionValues::ClimbValue(Option option, gear::ClimbField field) const {
    const std::string* text = Text(option);
    if (text == nullptr) return std::nullopt;
    // The climb in SI units whatever --unit says of the speeds: a script's
    // masses and temperatures do not change meaning with its speed unit.
    const gear::ClimbFieldValue read =
        gear::ReadClimbField(field, *text, kCommandLineSeparator, gear::UnitSystem::Metric);
    if (read.problem)
        Refuse(option, ToQString(gear::ClimbProblemText(*read.problem, kCommandLineSeparator,
                                                        texts_.language)));
    return read.value;
}

// Dereferences FitFieldOf, so this is meant only for --chainstay, --derailleur-capacity and
// --derailleur-sprocket.
std::optional<int> OptionValues::FitValue(Option option) const {
    const std::string* text = Text(option);
    if (text == nullptr) return std::nullopt;
    const gear::FitFieldValue read =
        gear::ReadFitField(*FitFieldOf(option), *text, kCommandLineSeparator);
    if (read.problem)
        Refuse(option, ToQString(gear::FitProblemText(*read.problem, kCommandLineSeparator,
                                                      texts_.language)));
    return read.value;
}

std::optional<int> OptionValues::MaxStep() const {
    const std::string* text = Text(Option::MaxStep);
    if (text == nullptr) return std::nullopt;
    const gear::MaxStepValue read = gear::ReadMaxStep(*text, kCommandLineSeparator);
    if (!read.Valid())
        Refuse(Option::MaxStep,
               ToQString(gear::MaxStepProblemText(read, kCommandLineSeparator, texts_.language)));
    // The step is counted in tenths of a percent.
    return read.tenthPercent;
}

std::optional<int> OptionValues::WholeNumber(Option option, IntRange valid) const {
    const std::string* text = Text(option);
    if (text == nullptr) return std::nullopt;
    const ParsedDecimal read = ParseDecimal(*text, kCommandLineSeparator, 0);
    // Compared before narrowing; a number too long to read is out of the
    // range, as the fit panel's fields take it.
    if (read.problem || read.value.scaled < valid.min || read.value.scaled > valid.max) {
        // TooLarge becomes no reading problem, so the sentence given is the range's, not one about
        // reading the number.
        const auto reading = read.problem == NumberProblem::TooLarge ? std::nullopt : read.problem;
        Refuse(option, ToQString(gear::NumberProblemText(
                           reading, 0, ToUtf8(AcceptedBy(option, texts_, SpeedUnit::Kmh)),
                           texts_.language)));
    }
    return static_cast<int>(read.value.scaled);
}

std::optional<int> OptionValues::WholeNumberOrAny(Option option, IntRange valid) const {
    const std::string* text = Text(option);
    // "any" and an absent option both give nullopt, so callers treat them the same.
    if (text == nullptr || *text == kAny) return std::nullopt;
    return WholeNumber(option, valid);
}

std::optional<gear::TyreSize> OptionValues::Tyre() const {
    const std::string* text = Text(Option::Tyre);
    if (text == nullptr) return std::nullopt;
    // A tyre text reads as either a size or a problem, and the problem is refused with its own
    // sentence.
    const auto size = gear::ReadTyreText(*text);
    if (const auto* problem = std::get_if<gear::TyreSizeProblem>(&size))
        Refuse(Option::Tyre, ToQString(gear::TyreSizeProblemText(*problem, texts_.language)));
    return std::get<gear::TyreSize>(size);
}

// A number in range is tried first, so text that reads as a valid position picks that hub before
// any label is compared. For example, "2" gives the second hub.
const gear::Hub* OptionValues::Hub() const {
    const std::string* text = Text(Option::Hub);
    if (text == nullptr) return nullptr;
    const auto hubs = gear::Hubs();
    // Its position in the window's list, counted from 1 after "(none)"...
    const ParsedDecimal number = ParseDecimal(*text, kCommandLineSeparator, 0);
    if (!number.problem && number.value.scaled >= 1 &&
        number.value.scaled <= static_cast<std::int64_t>(hubs.size()))
        return &hubs[static_cast<std::size_t>(number.value.scaled - 1)];
    // ... or its label, as the window shows it or with "~" for the tilde.
    for (const gear::Hub& hub : hubs)
        if (*text == gear::Label(hub, kCommandLineSeparator) || *text == TypedLabel(hub))
            return &hub;
    // Refuse throws, so the end of the function is never reached without a hub.
    Refuse(Option::Hub, AcceptedBy(Option::Hub, texts_, SpeedUnit::Kmh));
}

std::optional<SpeedUnit> OptionValues::Unit() const {
    const std::string* text = Text(Option::Unit);
    if (text == nullptr) return std::nullopt;
    // The unit is matched by its name alone; any other text is refused with the two names
    // accepted.
    const auto unit = gear::UnitNamed(*text);
    if (!unit) Refuse(Option::Unit, AcceptedBy(Option::Unit, texts_, SpeedUnit::Kmh));
    return unit;
}

// A known key whose class rates something gives its index. A known key that rates nothing is
// refused, and so is a retired key, whose refusal names the keys that replace it. Any other text
// is refused with the accepted sentence.
std::optional<int> OptionValues::DerailleurClass() const {
    const std::string* text = Text(Option::DerailleurClass);
    if (text == nullptr) return std::nullopt;
    const QString accepted = AcceptedBy(Option::DerailleurClass, texts_, SpeedUnit::Kmh);
    if (const auto index = gear::DerailleurClassIndex(*text)) {
        if (gear::DerailleurClasses()[static_cast<std::size_t>(*index)].Rates()) return index;
        Refuse(Option::DerailleurClass, ToQString(texts_.classRatesNothing).arg(accepted));
    }
    if (const gear::RetiredDerailleurClass* retired = gear::RetiredClass(*text)) {
        QStringList successors;
        for (const std::string_view key : retired->successors) successors << ToQString(key);
        Refuse(Option::DerailleurClass,
               ToQString(texts_.classSplit).arg(successors.join(ToQString(texts_.listSeparator))));
    }
    Refuse(Option::DerailleurClass, accepted);
}

}  // namespace velra::app
