/*
 * Keeps a set-up form's typed texts, catalogue picks, tyre, crank, unit and hub consistent while
 * the rider edits them. Most actions write the texts or choices they concern and then call Reread.
 * Reread re-matches the crankset and cassette entries to the tooth lists. It replaces `valid` only
 * when CurrentSetup reads every field and Validate accepts the result, so a refused field never
 * changes the figures. ShowSetup and ImportDrivetrain fill the whole form at once, and they pass
 * through the same KeepTyre, KeepTypedSpeed and Reread steps that single edits use.
 */
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/state/entries.h"
#include "core/gear/teeth_list.h"

#include <algorithm>
#include <functional>
#include <span>

namespace velra::gear::forms {

namespace {

// The SetupText value is the index into `texts`, in the form's order.
std::string& Text(SetupEntry& entry, SetupText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}
const std::string& Text(const SetupEntry& entry, SetupText field) {
    return entry.texts[static_cast<std::size_t>(field)];
}

SetupFieldValue ReadNumber(const SetupEntry& entry, SetupText field, char separator) {
    return ReadSetupField(FieldOf(field), Text(entry, field), separator, entry.unit);
}

// Only the first `count` slots of the catalogue's fixed array are the entry's teeth.
template <std::size_t N>
std::vector<int> Teeth(const std::array<std::uint8_t, N>& counts, int count) {
    return {counts.begin(), counts.begin() + count};
}

// The text an entry writes into its field: its teeth as the catalogue
// writes them, a crankset's largest ring first and a cassette's smallest
// sprocket first.
std::string EntryTeeth(const Crankset& crankset) {
    return TeethText(Teeth(crankset.teeth, crankset.rings));
}
std::string EntryTeeth(const Cassette& cassette) {
    return TeethText(Teeth(cassette.teeth, cassette.speeds));
}

// The entry that writes `teeth`: the chosen one while it does, else the
// first that does; none when no entry does.
template <class Entry>
std::optional<std::size_t> Matching(std::span<const Entry> entries,
                                    std::optional<std::size_t> chosen, const std::string& teeth) {
    // The chosen entry is tried first, so that of several entries writing the same text the
    // rider's pick stays; a chosen index out of range falls through to the search.
    if (chosen && *chosen < entries.size() && EntryTeeth(entries[*chosen]) == teeth) return chosen;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (EntryTeeth(entries[i]) == teeth) return i;
    return std::nullopt;
}

std::vector<int> Sorted(std::vector<int> teeth, bool ascending) {
    if (ascending)
        std::sort(teeth.begin(), teeth.end());
    else
        std::sort(teeth.begin(), teeth.end(), std::greater<>());
    return teeth;
}

// A list that is not valid leaves its entry as it was: bad input changes
// nothing but its own field.
void MatchCatalogues(SetupEntry& entry, const SetupReadings& readings) {
    // Lists are sorted the way EntryTeeth writes them, so a ring list typed smallest first still
    // matches a crankset written largest first. A valid list that no entry writes sets the entry
    // to none.
    if (readings.chainrings)
        entry.crankset = Matching(Cranksets(), entry.crankset,
                                  TeethText(Sorted(*readings.chainrings, false)));
    if (readings.sprockets)
        entry.cassette =
            Matching(Cassettes(), entry.cassette, TeethText(Sorted(*readings.sprockets, true)));
}

// After any change of the form: the catalogue entries follow their fields,
// and a set-up whose every field is valid becomes the one the figures show.
void Reread(SetupEntry& entry, char separator) {
    // Matching comes first and reads the texts, even when another field is refused; `valid` is
    // replaced only when the whole set-up reads.
    MatchCatalogues(entry, Read(entry, separator));
    if (auto setup = CurrentSetup(entry, separator)) entry.valid = std::move(*setup);
}

// The tyre box shows `tyre` while the circumference field holds its
// circumference; otherwise the circumference is a typed roll-out. Nothing
// changes while the field is not valid.
void KeepTyre(SetupEntry& entry, std::optional<TyreSize> tyre, char separator) {
    const SetupFieldValue circumference =
        ReadNumber(entry, SetupText::Circumference, separator);
    // An unreadable circumference leaves both `tyre` and `tyreTyped` untouched.
    if (circumference.problem) return;
    // A typed circumference names no tyre, even when one rolls that far.
    if (tyre && circumference.value != TyreCircumferenceMm(*tyre)) tyre.reset();
    // Taking a size or a roll-out ends any unmatched tyre-box text.
    entry.tyre = tyre;
    entry.tyreTyped.reset();
}

// This speed text and unit are what PickUnit converts from, so unit switches are computed from
// what was typed, not from earlier conversions.
void KeepTypedSpeed(SetupEntry& entry) { entry.typedSpeed = {Text(entry, SetupText::Speed), entry.unit}; }

void WriteValue(SetupEntry& entry, SetupText field, int value, char separator) {
    Text(entry, field) = SetupValueText(FieldOf(field), value, separator);
}

}  // namespace

// Tooth lists are parsed against the ring and sprocket limits; the number fields are read with the
// separator and, for the speed, the form's unit.
SetupReadings Read(const SetupEntry& entry, char separator) {
    return {
        ParseTeethList(Text(entry, SetupText::Chainrings), kMaxChainrings, kChainringTeeth),
        ParseTeethList(Text(entry, SetupText::Sprockets), kMaxSprockets, kSprocketTeeth),
        ReadNumber(entry, SetupText::Circumference, separator),
        ReadNumber(entry, SetupText::Cadence, separator),
        ReadNumber(entry, SetupText::Speed, separator),
    };
}

std::optional<Setup> CurrentSetup(const SetupEntry& entry, char separator) {
    SetupReadings read = Read(entry, separator);
    // One unreadable field is enough to give none, leaving the form's last valid set-up in place.
    if (!read.chainrings || !read.sprockets || read.circumference.problem || read.cadence.problem ||
        read.speed.problem)
        return std::nullopt;
    Setup setup;
    setup.chainrings = std::move(*read.chainrings);
    setup.sprockets = std::move(*read.sprockets);
    setup.circumferenceMm = read.circumference.value;
    setup.tyre = entry.tyre;
    setup.crankTenthMm = entry.crankTenthMm;
    setup.cadenceRpm = read.cadence.value;
    setup.speedMilli = read.speed.value;
    setup.unit = entry.unit;
    // A hub index outside Hubs() leaves the set-up without hub ratios, as no hub does.
    if (entry.hub && *entry.hub < Hubs().size()) setup.hubRatioMilli = Hubs()[*entry.hub].Ratios();
    // A truthy result from Validate is a problem with the set-up as a whole, so no set-up is
    // given.
    if (Validate(setup)) return std::nullopt;
    return setup;
}

// An unreadable list does not count as a misfit here: only a list that reads with other than one
// tooth count does.
bool HubMisfit(const SetupEntry& entry, const SetupReadings& readings) {
    return entry.hub && ((readings.chainrings && readings.chainrings->size() != 1) ||
                         (readings.sprockets && readings.sprockets->size() != 1));
}

// The texts are written before KeepTyre, which reads the circumference just written. The tyre
// survives only when that value equals the tyre's own circumference.
void ShowSetup(SetupEntry& entry, const Setup& setup, char separator) {
    Text(entry, SetupText::Chainrings) = TeethText(setup.chainrings);
    Text(entry, SetupText::Sprockets) = TeethText(setup.sprockets);
    WriteValue(entry, SetupText::Circumference, setup.circumferenceMm, separator);
    entry.crankTenthMm = setup.crankTenthMm;
    WriteValue(entry, SetupText::Cadence, setup.cadenceRpm, separator);
    WriteValue(entry, SetupText::Speed, setup.speedMilli, separator);
    entry.unit = setup.unit;
    const Hub* hub = FindHub(setup.hubRatioMilli);
    // The hub's place is its pointer's distance from the start of Hubs(); ratios no hub has give
    // no hub.
    entry.hub = hub ? std::optional(static_cast<std::size_t>(hub - Hubs().data())) : std::nullopt;
    KeepTyre(entry, setup.tyre, separator);
    KeepTypedSpeed(entry);
    Reread(entry, separator);
}

// Fields the drivetrain does not give keep their current texts. An imported speed is taken as
// km/h.
void ImportDrivetrain(SetupEntry& entry, const Drivetrain& drivetrain, char separator) {
    Text(entry, SetupText::Chainrings) = drivetrain.chainrings;
    Text(entry, SetupText::Sprockets) = drivetrain.sprockets;
    // The main window knows a circumference only: a typed roll-out.
    const auto circumference = CircumferenceOf(drivetrain);
    if (circumference) Text(entry, SetupText::Circumference) = *circumference;
    if (const auto speed = SpeedOf(drivetrain)) {
        Text(entry, SetupText::Speed) = *speed;
        entry.unit = SpeedUnit::Kmh;
    }
    // Only an imported circumference clears the tyre and makes the value a roll-out; without one
    // the tyre stays.
    if (circumference) KeepTyre(entry, std::nullopt, separator);
    KeepTypedSpeed(entry);
    Reread(entry, separator);
}

void EditSetupText(SetupEntry& entry, SetupText field, std::string text, char separator) {
    Text(entry, field) = std::move(text);
    // A circumference typed over the tyre's makes it a roll-out.
    if (field == SetupText::Circumference) KeepTyre(entry, entry.tyre, separator);
    // An edited speed becomes the new typed speed, so later unit switches convert from it.
    if (field == SetupText::Speed) KeepTypedSpeed(entry);
    Reread(entry, separator);
}

void SortSprockets(SetupEntry& entry, char separator) {
    const auto sprockets = Read(entry, separator).sprockets;
    // An unreadable sprocket list is left exactly as typed.
    if (!sprockets) return;
    Text(entry, SetupText::Sprockets) = TeethText(Sorted(*sprockets, true));
    Reread(entry, separator);
}

void PickCrankset(SetupEntry& entry, std::optional<std::size_t> crankset, char separator) {
    // An index outside the catalogue changes nothing. None clears the pick but keeps the chainring
    // text, and there is nothing to reread.
    if (crankset && *crankset >= Cranksets().size()) return;
    entry.crankset = crankset;
    if (!crankset) return;
    Text(entry, SetupText::Chainrings) = EntryTeeth(Cranksets()[*crankset]);
    Reread(entry, separator);
}

void PickCassette(SetupEntry& entry, std::optional<std::size_t> cassette, char separator) {
    // Same rules as PickCrankset, for the cassette and the sprocket text.
    if (cassette && *cassette >= Cassettes().size()) return;
    entry.cassette = cassette;
    if (!cassette) return;
    Text(entry, SetupText::Sprockets) = EntryTeeth(Cassettes()[*cassette]);
    Reread(entry, separator);
}

void PickTyre(SetupEntry& entry, const TyreSize& size, char separator) {
    entry.tyre = size;
    entry.tyreTyped.reset();
    // The tyre's circumference is written into the field, so that a later KeepTyre check finds
    // them equal and the tyre stays.
    WriteValue(entry, SetupText::Circumference, TyreCircumferenceMm(size), separator);
    Reread(entry, separator);
}

void TypeTyre(SetupEntry& entry, const std::string& text, char separator) {
    const auto read = ReadTyreText(text);
    // Text that reads as a size is taken as if the size was picked from the box.
    if (const auto* size = std::get_if<TyreSize>(&read)) return PickTyre(entry, *size, separator);
    // Any other text is only kept for the box. The tyre, the circumference and the figures stay as
    // they were.
    entry.tyreTyped = text;
}

void PickCrank(SetupEntry& entry, int crankTenthMm, char separator) {
    // A length outside the crank range or off its step is ignored.
    if (!kCrankTenthMm.contains(crankTenthMm) ||
        !OnCrankStep(crankTenthMm))
        return;
    entry.crankTenthMm = crankTenthMm;
    Reread(entry, separator);
}

void PickUnit(SetupEntry& entry, SpeedUnit unit, char separator) {
    // Picking the current unit returns early, so the speed text is not rewritten.
    if (unit == entry.unit) return;
    entry.unit = unit;
    // The speed is converted from the typed speed, so switching to a unit and back shows the text
    // as typed.
    Text(entry, SetupText::Speed) = SpeedTextIn(entry.typedSpeed, unit, separator);
    Reread(entry, separator);
}

void PickHub(SetupEntry& entry, std::optional<std::size_t> hub, char separator) {
    // An index outside Hubs() changes nothing; none removes the hub.
    if (hub && *hub >= Hubs().size()) return;
    entry.hub = hub;
    Reread(entry, separator);
}

}  // namespace velra::gear::forms
