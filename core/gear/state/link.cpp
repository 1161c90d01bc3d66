/*
 * Writes set-ups as the short text of a link and reads such a text back. LinkOf joins a version
 * tag and one part per set-up with ';'; SetupPart writes each part as a side letter, a colon and
 * key=value fields joined by ',', with tooth and hub lists joined by '-'. ReadLink checks the
 * length, the characters and the version, splits the parts and hands each to ReadSetupPart. That
 * reads the fields back through the same field readers a form uses and then checks the whole
 * set-up with Validate. A shape it does not expect gives NotALink; a refused value gives
 * InvalidSetup with its side.
 */
#include "core/gear/state/link.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/setup_text.h"
#include "core/gear/teeth_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace velra::gear {

namespace {

// A link starts with this tag and the version number, as "v1".
constexpr std::string_view kVersionPrefix = "v";

// The units as a link names them: the file's "km/h" holds a character that
// an address would have to escape.
constexpr std::pair<SpeedUnit, std::string_view> kUnitNames[] = {{SpeedUnit::Kmh, "kmh"},
                                                                   {SpeedUnit::Mph, "mph"}};

// A unit missing from kUnitNames gets an empty name, and no name in the table is empty, so
// ReadSetupPart would refuse such a part.
std::string_view LinkUnitName(SpeedUnit unit) {
    for (const auto& [named, name] : kUnitNames)
        if (named == unit) return name;
    return {};
}

// The inverse of LinkUnitName; a name the table lacks gives none, which ReadSetupPart turns into
// NotALink.
std::optional<SpeedUnit> LinkUnitNamed(std::string_view text) {
    for (const auto& [unit, name] : kUnitNames)
        if (name == text) return unit;
    return std::nullopt;
}

// {50, 34} gives "50-34"; an empty list gives an empty text.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) text += '-';
        text += std::to_string(value);
    }
    return text;
}

// Writes the keys in kKeys' order. Crank and speed go through SetupValueText with '.', so a link
// reads the same whatever separator the rider's forms use. The tyre and hub are written only when
// the set-up has them, which is why a reader takes them as optional.
std::string SetupPart(char side, const Setup& setup) {
    std::string part{side};
    part += ":r=" + Joined(setup.chainrings);
    part += ",s=" + Joined(setup.sprockets);
    part += ",c=" + std::to_string(setup.circumferenceMm);
    part += ",k=" + SetupValueText(SetupField::Crank, setup.crankTenthMm, '.');
    part += ",n=" + std::to_string(setup.cadenceRpm);
    part += ",v=" + SetupValueText(SetupField::Speed, setup.speedMilli, '.');
    part += ",u=" + std::string(LinkUnitName(setup.unit));
    if (setup.tyre)
        part += ",t=" + std::to_string(setup.tyre->widthMm) + '-' + std::to_string(setup.tyre->bsdMm);
    if (!setup.hubRatioMilli.empty()) part += ",h=" + Joined(setup.hubRatioMilli);
    return part;
}

// Only lower-case letters, digits and the signs SetupPart writes; ReadLink refuses any other
// character before it splits anything, capitals included.
bool IsLinkCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ';' || c == ':' || c == ',' ||
           c == '=' || c == '.' || c == '-';
}

// The parts of `text` between `separator`s, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // "a;;b" gives "a", "", "b", and an empty text gives one empty part, so the result always has
    // at least one part and ReadLink may look at parts[0].
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With no separator left, npos as the length takes the rest of the text.
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The whole text must be the number: "12x" and "" give none, and so does a number beyond int, for
// which from_chars reports an error.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

// A list of whole numbers joined by '-', none for anything else.
std::optional<std::vector<int>> Numbers(std::string_view text) {
    // "50-34" gives {50, 34}; an empty part, as in "50--34" or "", makes the whole list none.
    std::vector<int> values;
    for (const std::string_view part : Split(text, '-')) {
        const auto value = WholeNumber(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

LinkProblem NotALink() { return {.kind = LinkProblem::Kind::NotALink}; }

// `side` is the capital letter ReadLink passes, not the link's lower-case one.
LinkProblem Refused(char side, SetupProblem problem) {
    return {.kind = LinkProblem::Kind::InvalidSetup, .side = side, .setup = problem};
}

// The keys of a set-up's part, in the order LinkOf writes them; the last
// two may be left out.
constexpr std::array<char, 9> kKeys{'r', 's', 'c', 'k', 'n', 'v', 'u', 't', 'h'};
// The first seven keys, r to u, must each be present; t and h may be left out.
constexpr std::size_t kRequiredKeys = 7;

std::variant<Setup, LinkProblem> ReadSetupPart(char side, std::string_view fields) {
    // One slot per key of kKeys, holding the text after its '='.
    std::array<std::optional<std::string_view>, kKeys.size()> values;
    for (const std::string_view field : Split(fields, ',')) {
        // A key is one letter followed by '=': "rr=50" or "r50" is no field of a link.
        if (field.size() < 2 || field[1] != '=') return NotALink();
        const auto key = std::find(kKeys.begin(), kKeys.end(), field[0]);
        if (key == kKeys.end()) return NotALink();
        auto& value = values[static_cast<std::size_t>(key - kKeys.begin())];
        // A key given twice would leave it to the reader which one counts.
        if (value) return NotALink();
        value = field.substr(2);
    }
    // Every required slot must have been filled by some field.
    if (!std::all_of(values.begin(), values.begin() + kRequiredKeys,
                     [](const auto& value) { return value.has_value(); }))
        return NotALink();

    Setup setup;
    const auto rings = Numbers(*values[0]);
    const auto sprockets = Numbers(*values[1]);
    if (!rings || !sprockets) return NotALink();
    setup.chainrings = *rings;
    setup.sprockets = *sprockets;
    // The unit is read before the numbers, so the speed below is read in the unit the link names.
    const auto unit = LinkUnitNamed(*values[6]);
    if (!unit) return NotALink();
    setup.unit = *unit;
    // Each number as the form reads it: the same ranges and decimals.
    struct Number {
        std::size_t key;
        SetupField field;
        int Setup::*value;
    };
    // The keys are indices into kKeys: 2 is 'c', 3 'k', 4 'n', 5 'v'.
    static constexpr Number kNumbers[] = {{2, SetupField::Circumference, &Setup::circumferenceMm},
                                          {3, SetupField::Crank, &Setup::crankTenthMm},
                                          {4, SetupField::Cadence, &Setup::cadenceRpm},
                                          {5, SetupField::Speed, &Setup::speedMilli}};
    for (const Number& number : kNumbers) {
        const SetupFieldValue read =
            ReadSetupField(number.field, *values[number.key], '.', setup.unit);
        // A number that reads but is out of its field's range is a refused set-up rather than no
        // link, carrying the field's problem.
        if (read.problem) return Refused(side, *read.problem);
        setup.*number.value = read.value;
    }
    if (values[7]) {
        // Any result of ParseIsoSize other than a TyreSize is refused.
        const auto size = ParseIsoSize(*values[7]);
        if (!std::holds_alternative<TyreSize>(size)) return NotALink();
        setup.tyre = std::get<TyreSize>(size);
    }
    if (values[8]) {
        const auto ratios = Numbers(*values[8]);
        // Hub ratios must be a list that FindHub matches to a catalogue hub; any other list is no
        // link.
        if (!ratios || FindHub(*ratios) == nullptr) return NotALink();
        setup.hubRatioMilli = *ratios;
    }
    // Each field passed on its own; Validate then checks the set-up as a whole.
    if (const auto problem = Validate(setup)) return Refused(side, *problem);
    return setup;
}

}  // namespace

// As "v1;a:...;b:...", the part of B only when B is given.
std::string LinkOf(const Setup& a, const std::optional<Setup>& b) {
    std::string link = std::string(kVersionPrefix) + std::to_string(kLinkVersion);
    link += ';' + SetupPart('a', a);
    if (b) link += ';' + SetupPart('b', *b);
    return link;
}

std::variant<SetupDocument, LinkProblem> ReadLink(std::string_view fragment) {
    // The length is checked first, so an overlong text is never split or read.
    if (fragment.size() > kMaxLinkLength) return LinkProblem{.kind = LinkProblem::Kind::TooLong};
    if (!std::all_of(fragment.begin(), fragment.end(), IsLinkCharacter)) return NotALink();
    const std::vector<std::string_view> parts = Split(fragment, ';');
    if (!parts[0].starts_with(kVersionPrefix)) return NotALink();
    const auto version = WholeNumber(parts[0].substr(kVersionPrefix.size()));
    // "v0", a negative number, or "v" with no number gives NotALink.
    if (!version || *version < 1) return NotALink();
    // A later version is told apart from a broken link, so the page can say why it cannot open it.
    if (*version > kLinkVersion) return LinkProblem{.kind = LinkProblem::Kind::NewerVersion};
    // Set-up A, and B after it.
    if (parts.size() < 2 || parts.size() > 3) return NotALink();
    SetupDocument document;
    // The panels' inputs are not in a link: the page keeps its own.
    document.climb.reset();
    document.fitA.reset();
    // Part 1 must start "a:" and part 2 "b:", in that order; problems name the side in capitals.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const char side = i == 1 ? 'a' : 'b';
        if (parts[i].size() < 2 || parts[i][0] != side || parts[i][1] != ':') return NotALink();
        // substr(2) skips the side letter and its colon.
        auto read = ReadSetupPart(i == 1 ? 'A' : 'B', parts[i].substr(2));
        if (auto* problem = std::get_if<LinkProblem>(&read)) return *problem;
        (i == 1 ? document.a : document.b.emplace()) = std::get<Setup>(std::move(read));
    }
    return document;
}

}  // namespace velra::gear
