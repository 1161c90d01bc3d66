/*
 * Keeps the fit, climbing, find and target entries in step with their texts. Each entry holds its
 * texts as typed beside `valid`, the last inputs that passed; an edit or a pick re-reads the texts
 * and replaces `valid` only when every field reads and the whole passes Validate, so a refused
 * text leaves the last valid inputs standing. The Show functions go the other way, writing valid
 * inputs into the texts. The climbing entry also remembers, per field, the text it wrote with the
 * exact value behind it, and find and target remember a typed speed with its unit, so unit changes
 * convert from those rather than from a shown text. FollowUnitOfA carries set-up A's unit to the
 * three panels.
 */
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/state/entries.h"

#include <string>
#include <variant>

namespace velra::gear::forms {

namespace {

// A typed derailleur starts from the figures of the last one typed, or the
// defaults.
TypedDerailleur TypedOf(const DerailleurChoice& choice) {
    // A catalogue choice or none gives the default figures, which then fill the typed fields.
    if (const auto* typed = std::get_if<TypedDerailleur>(&choice)) return *typed;
    return {};
}

// A catalogue choice keeps its index, a typed one becomes Typed with index 0, and none gives the
// default entry.
DerailleurEntry EntryOf(const DerailleurChoice& choice) {
    if (const auto* chosen = std::get_if<CatalogueDerailleur>(&choice))
        return {DerailleurEntry::Kind::Class, chosen->index};
    if (std::holds_alternative<TypedDerailleur>(choice)) return {DerailleurEntry::Kind::Typed, 0};
    return {};
}

// Texts are indexed by the field's enum value.
std::string& Text(FitEntry& entry, FitText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}
const std::string& Text(const FitEntry& entry, FitText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}

// Takes the inputs the fields give when every one is valid.
void ReadFit(FitEntry& entry, char separator) {
    // Read fills largestSprocket and capacity only for a typed derailleur, the only case below
    // that dereferences them.
    const FitReadings read = Read(entry, separator);
    FitInputs candidate = entry.valid;
    if (read.chainstay.problem) return;
    candidate.chainstayTenthMm = read.chainstay.value;
    switch (entry.derailleur.kind) {
        case DerailleurEntry::Kind::Typed:
            if (read.largestSprocket->problem || read.capacity->problem) return;
            candidate.derailleur = TypedDerailleur{read.largestSprocket->value, read.capacity->value};
            break;
        case DerailleurEntry::Kind::Class:
            candidate.derailleur = CatalogueDerailleur{entry.derailleur.classIndex};
            break;
        case DerailleurEntry::Kind::None:
            candidate.derailleur = std::monostate{};
            break;
    }
    // Validate gives a problem or none; only a candidate with none replaces `valid`.
    if (!Validate(candidate)) entry.valid = candidate;
}

std::string& Text(ClimbEntry& entry, ClimbField field) {
    return entry.texts[static_cast<std::size_t>(field)];
}
WrittenValue& Written(ClimbEntry& entry, ClimbField field) {
    return entry.written[static_cast<std::size_t>(field)];
}

// Shows an SI value in its field, as the text that stands for it.
void WriteClimbValue(ClimbEntry& entry, ClimbField field, double value, char separator) {
    // The exact value is kept beside its text, so ReadClimb takes the value itself, not what the
    // text reads back, while the field still shows that text.
    Written(entry, field) = {ClimbValueText(field, value, separator, entry.units), value};
    Text(entry, field) = Written(entry, field).text;
}

// The candidate inputs, each field's own text problem, and whether any text was refused.
struct ClimbReading {
    ClimbInputs candidate;
    std::array<std::optional<ClimbProblem>, kClimbFieldCount> problems;
    bool unread = false;
};

// Each field's value: the one written while its text is the one written,
// else what its text reads as in the panel's units.
ClimbReading ReadClimb(const ClimbEntry& entry, char separator) {
    // Starts from `valid`; a field whose text is still the one written keeps its exact written
    // value, so a value whose text rounds it is not replaced by the rounded reading.
    ClimbReading reading{entry.valid, {}, false};
    for (const ClimbFieldRange& range : kClimbFieldRanges) {
        const auto index = static_cast<std::size_t>(range.field);
        if (entry.texts[index] == entry.written[index].text) {
            reading.candidate.*range.member = entry.written[index].value;
            continue;
        }
        const ClimbFieldValue read =
            ReadClimbField(range.field, entry.texts[index], separator, entry.units);
        reading.problems[index] = read.problem;
        if (read.problem)
            reading.unread = true;
        else
            reading.candidate.*range.member = read.value;
    }
    return reading;
}

// Takes the inputs when every field is valid and they go together; the
// texts then stand for the values taken.
void TakeClimb(ClimbEntry& entry, char separator) {
    const ClimbReading reading = ReadClimb(entry, separator);
    // Nothing is taken while a text is refused, while the inputs fail Validate, or when they equal
    // `valid`; in the last case the written pairs stay as they were.
    if (reading.unread || Validate(reading.candidate) || reading.candidate == entry.valid) return;
    entry.valid = reading.candidate;
    // Every field's written pair is renewed, so each text now stands for the value just taken,
    // including texts that were not edited.
    for (const ClimbFieldRange& range : kClimbFieldRanges) {
        const auto index = static_cast<std::size_t>(range.field);
        entry.written[index] = {entry.texts[index], entry.valid.*range.member};
    }
}

std::string& Text(FindEntry& entry, FindText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}
const std::string& Text(const FindEntry& entry, FindText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}

}  // namespace

// The derailleur texts are filled for every kind, from default figures when the derailleur is not
// typed, so switching to a typed one shows numbers that read.
void ShowFitInputs(FitEntry& entry, const FitInputs& inputs, char separator) {
    if (Validate(inputs)) return;
    entry.valid = inputs;
    Text(entry, FitText::Chainstay) =
        FitValueText(FitField::Chainstay, inputs.chainstayTenthMm, separator);
    const TypedDerailleur typed = TypedOf(inputs.derailleur);
    Text(entry, FitText::LargestSprocket) = std::to_string(typed.largestSprocketMax);
    Text(entry, FitText::Capacity) = std::to_string(typed.capacity);
    entry.derailleur = EntryOf(inputs.derailleur);
}

void EditFitText(FitEntry& entry, FitText field, std::string text, char separator) {
    Text(entry, field) = std::move(text);
    ReadFit(entry, separator);
}

// A catalogue class outside DerailleurClasses is ignored; other kinds get index 0.
void PickDerailleur(FitEntry& entry, DerailleurEntry derailleur, char separator) {
    if (derailleur.kind == DerailleurEntry::Kind::Class &&
        (derailleur.classIndex < 0 ||
         derailleur.classIndex >= static_cast<int>(DerailleurClasses().size())))
        return;
    if (derailleur.kind != DerailleurEntry::Kind::Class) derailleur.classIndex = 0;
    entry.derailleur = derailleur;
    ReadFit(entry, separator);
}

FitReadings Read(const FitEntry& entry, char separator) {
    FitReadings read{ReadFitField(FitField::Chainstay, Text(entry, FitText::Chainstay), separator),
                     std::nullopt, std::nullopt};
    if (entry.derailleur.kind == DerailleurEntry::Kind::Typed) {
        read.largestSprocket = ReadFitField(FitField::LargestSprocketMax,
                                            Text(entry, FitText::LargestSprocket), separator);
        read.capacity =
            ReadFitField(FitField::Capacity, Text(entry, FitText::Capacity), separator);
    }
    return read;
}

// Writes every field and its written pair, in the panel's current units.
void ShowClimbInputs(ClimbEntry& entry, const ClimbInputs& inputs, char separator) {
    if (Validate(inputs)) return;
    entry.valid = inputs;
    for (const ClimbFieldRange& range : kClimbFieldRanges)
        WriteClimbValue(entry, range.field, inputs.*range.member, separator);
}

void EditClimbText(ClimbEntry& entry, ClimbField field, std::string text, char separator) {
    Text(entry, field) = std::move(text);
    TakeClimb(entry, separator);
}

// The preset goes into the field as text, and TakeClimb reads that text like a typed one, so the
// preset is taken as its text reads back.
void PickClimbValue(ClimbEntry& entry, ClimbField field, double value, char separator) {
    Text(entry, field) = ClimbValueText(field, value, separator, entry.units);
    TakeClimb(entry, separator);
}

void ShowClimbUnits(ClimbEntry& entry, UnitSystem units, char separator) {
    if (units == entry.units) return;
    const UnitSystem typedIn = entry.units;
    // Set before the loop: WriteClimbValue writes in entry.units, while typedIn is what the old
    // texts were typed in.
    entry.units = units;
    // A field whose unit changes shows its value converted, never its text
    // read in the new unit: a valid text, taken or still waiting for another
    // field, is converted; a text that is no value in its unit has nothing
    // to convert and gives way to the value the model has. The other fields
    // keep what they hold.
    for (const ClimbFieldRange& range : kClimbFieldRanges) {
        // A field shown in the same unit in both systems keeps its text untouched.
        if (ShownUnit(range.field, typedIn) == ShownUnit(range.field, units)) continue;
        const auto index = static_cast<std::size_t>(range.field);
        // The valid value stands for a text that is refused in its old unit.
        double value = entry.valid.*range.member;
        if (entry.texts[index] == entry.written[index].text) {
            value = entry.written[index].value;
        } else {
            const ClimbFieldValue read =
                ReadClimbField(range.field, entry.texts[index], separator, typedIn);
            if (!read.problem) value = read.value;
        }
        WriteClimbValue(entry, range.field, value, separator);
    }
    // A converted value that waited for another field is taken once every
    // field is valid.
    TakeClimb(entry, separator);
}

std::array<std::optional<ClimbProblem>, kClimbFieldCount> ClimbProblems(const ClimbEntry& entry,
                                                                        char separator) {
    // A field whose own text is refused keeps that problem; Validate's first problem goes only to
    // a field with none.
    ClimbReading reading = ReadClimb(entry, separator);
    // The band's order is a matter of two fields, checked on the values the
    // texts give.
    if (const auto first = Validate(reading.candidate)) {
        auto& slot = reading.problems[static_cast<std::size_t>(first->field)];
        if (!slot) slot = first;
    }
    return reading.problems;
}

// The top speed is recorded as typed with its unit, so a later unit change converts from it; no
// maximum step gives an empty text.
void ShowFindChoices(FindEntry& entry, const FindChoices& choices, SpeedUnit unit,
                     char separator) {
    if (Validate(InputsOf(choices))) return;
    entry.valid = choices;
    entry.unit = unit;
    Text(entry, FindText::LowestCadence) = std::to_string(choices.lowestCadenceRpm);
    Text(entry, FindText::TopSpeed) =
        SetupValueText(SetupField::Speed, choices.topSpeedMilli, separator);
    entry.typedTopSpeed = {Text(entry, FindText::TopSpeed), unit};
    Text(entry, FindText::TopCadence) = std::to_string(choices.topCadenceRpm);
    Text(entry, FindText::MaxStep) =
        choices.maxStepTenthPercent ? MaxStepText(*choices.maxStepTenthPercent, separator) : "";
    entry.rings = choices.rings;
    entry.speeds = choices.speeds;
    entry.use = choices.use;
    entry.drive = choices.drive;
    entry.derailleurClass = choices.derailleurClass;
    entry.anyCombination = choices.anyCombination;
}

// Cadences and speed are read as set-up fields, the speed in the panel's current unit.
FindReadings Read(const FindEntry& entry, char separator) {
    const auto number = [&](FindText field, SetupField which) {
        return ReadSetupField(which, Text(entry, field), separator, entry.unit);
    };
    return {number(FindText::LowestCadence, SetupField::Cadence),
            number(FindText::TopSpeed, SetupField::Speed),
            number(FindText::TopCadence, SetupField::Cadence),
            ReadMaxStep(Text(entry, FindText::MaxStep), separator)};
}

void ReadFindChoices(FindEntry& entry, char separator) {
    const FindReadings read = Read(entry, separator);
    // Nothing is taken from a text that is not valid.
    if (read.lowestCadence.problem || read.topSpeed.problem || read.topCadence.problem ||
        !read.maxStep.Valid())
        return;
    // The filters come from the entry as picked; only the four numbers come from texts.
    entry.valid = {.lowestCadenceRpm = read.lowestCadence.value,
                   .topSpeedMilli = read.topSpeed.value,
                   .topCadenceRpm = read.topCadence.value,
                   .rings = entry.rings,
                   .speeds = entry.speeds,
                   .use = entry.use,
                   .drive = entry.drive,
                   .maxStepTenthPercent = read.maxStep.tenthPercent,
                   .derailleurClass = entry.derailleurClass,
                   .anyCombination = entry.anyCombination};
}

void EditFindText(FindEntry& entry, FindText field, std::string text, char separator) {
    Text(entry, field) = std::move(text);
    // Only the top speed is recorded as typed, because only it changes with the unit.
    if (field == FindText::TopSpeed) entry.typedTopSpeed = {Text(entry, field), entry.unit};
    ReadFindChoices(entry, separator);
}

void ShowFindUnit(FindEntry& entry, SpeedUnit unit, char separator) {
    if (unit == entry.unit) return;
    entry.unit = unit;
    // The typed speed converted, as set-up A's speed field does.
    Text(entry, FindText::TopSpeed) = SpeedTextIn(entry.typedTopSpeed, unit, separator);
    ReadFindChoices(entry, separator);
}

void FollowUnitOfA(State& state) {
    // While set-up A has no valid set-up, the panels keep their units.
    if (!state.a.valid) return;
    const SpeedUnit unit = state.a.valid->unit;
    // The climbing panel takes the unit system of A's speed unit.
    ShowClimbUnits(state.climb, SystemOf(unit), state.separator);
    ShowFindUnit(state.find, unit, state.separator);
    ShowTargetUnit(state.target, unit, state.separator);
}

namespace {

void ReadTargetText(TargetEntry& entry, char separator) {
    // A refused text keeps the last valid value.
    const TargetValue read = ReadTarget(entry.text, separator);
    if (!read.problem) entry.value = read.value;
}

}  // namespace

void EditTarget(TargetEntry& entry, std::string text, char separator) {
    entry.text = std::move(text);
    // Each edit makes the text the one typed, in the unit in force now.
    entry.typed = {entry.text, entry.unit};
    ReadTargetText(entry, separator);
}

void PickTargetKind(TargetEntry& entry, TargetKind kind) {
    if (kind == entry.kind) return;
    entry.kind = kind;
    // The figure typed is now one of the new kind, as typed.
    entry.typed = {entry.text, entry.unit};
}

void ShowTargetUnit(TargetEntry& entry, SpeedUnit unit, char separator) {
    if (unit == entry.unit) return;
    entry.unit = unit;
    // Gear inches and metres stay what they are.
    if (entry.kind != TargetKind::Speed) {
        entry.typed.unit = unit;
        return;
    }
    // A speed converts from the text as typed and its unit, and is then read again in the new
    // unit.
    entry.text = SpeedTextIn(entry.typed, unit, separator);
    ReadTargetText(entry, separator);
}

}  // namespace velra::gear::forms
