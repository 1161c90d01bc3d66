/*
 * Decodes one page request, a JSON object with a "type" string, into a Request: a gear action, a
 * set-up file problem, or Unreadable. Each member is checked for its JSON type and range before an
 * action is built. A missing, wrongly typed or out-of-range member therefore yields Unreadable,
 * never a partial action. Types that act on the whole session are decided first. The rest need a
 * "side" of "a" or "b", and pick requests and opened files go to their own helpers.
 */
#include "web/module/page_requests.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/tyres.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velra::web {

namespace {

using nlohmann::json;

// Each lookup helper gives nullopt both for a missing key and for a member of another JSON type;
// no conversion between types is tried.
std::optional<std::string> StringAt(const json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get_ref<const std::string&>();
}

// A number written with a fraction or exponent is held as a float and is refused here, so 3.0 is
// not read as 3.
std::optional<std::int64_t> IntegerAt(const json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_number_integer()) return std::nullopt;
    return member->get<std::int64_t>();
}

std::optional<bool> BoolAt(const json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_boolean()) return std::nullopt;
    return member->get<bool>();
}

// Only an explicit null counts, and a missing key does not; this is how EntryAt tells "no entry"
// apart from "no value".
bool IsNullAt(const json& object, std::string_view key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_null();
}

template <std::size_t N>
std::optional<std::size_t> PlaceOf(const std::string_view (&names)[N],
                                   const std::optional<std::string>& name) {
    // Gives the place of the name in names. Callers cast the place to an enum or compare it with
    // 0, so the order of a names table carries meaning.
    if (!name) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == *name) return i;
    return std::nullopt;
}

std::optional<gear::Side> SideAt(const json& request) {
    const auto side = StringAt(request, "side");
    if (side == "a") return gear::Side::A;
    if (side == "b") return gear::Side::B;
    return std::nullopt;
}

// An entry of a catalogue of `size` entries, or none (null): a place
// beyond the catalogue is no entry.
std::optional<std::optional<std::size_t>> EntryAt(const json& request, std::size_t size) {
    // The outer nullopt means unreadable; an outer optional that holds an empty inner one means
    // null, no entry. With size 5, value 4 gives place 4, value 5 or -1 gives nullopt, and null
    // gives no entry.
    if (IsNullAt(request, "value")) return std::optional<std::size_t>();
    const auto place = IntegerAt(request, "value");
    // The negative check runs before the cast to unsigned, so a negative place cannot wrap into a
    // large one.
    if (!place || *place < 0 || static_cast<std::uint64_t>(*place) >= size) return std::nullopt;
    return std::optional<std::size_t>(static_cast<std::size_t>(*place));
}

Request PickRequest(const json& request, gear::Side side) {
    const auto picker = StringAt(request, "picker");
    if (picker == "crankset" || picker == "cassette" || picker == "hub") {
        // Each catalogue's own size bounds the place, so one EntryAt check serves all three
        // pickers.
        const std::size_t size = picker == "crankset"   ? gear::Cranksets().size()
                                 : picker == "cassette" ? gear::Cassettes().size()
                                                        : gear::Hubs().size();
        const auto entry = EntryAt(request, size);
        if (!entry) return Unreadable{};
        if (picker == "crankset") return gear::Action(gear::PickCrankset{side, *entry});
        if (picker == "cassette") return gear::Action(gear::PickCassette{side, *entry});
        return gear::Action(gear::PickHub{side, *entry});
    }
    if (picker == "tyre") {
        const auto entry = EntryAt(request, gear::Tyres().size());
        // The entry that stands for a typed roll-out picks nothing.
        if (!entry || !*entry) return Unreadable{};
        // EntryAt already checked the place against Tyres().size(). The action carries the tyre's
        // widthMm and bsdMm values, not its place.
        const gear::Tyre& tyre = gear::Tyres()[**entry];
        return gear::Action(gear::PickTyre{side, {tyre.widthMm, tyre.bsdMm}});
    }
    if (picker == "crank") {
        const auto tenths = IntegerAt(request, "value");
        // Only the list's lengths: one off its step would be left as it was
        // without a word.
        if (!tenths || *tenths < gear::kCrankTenthMm.min || *tenths > gear::kCrankTenthMm.max ||
            !gear::OnCrankStep(static_cast<int>(*tenths)))
            return Unreadable{};
        // The range check ran on the 64-bit value, so the cast to int cannot cut a huge number
        // down into the range.
        return gear::Action(gear::PickCrank{side, static_cast<int>(*tenths)});
    }
    if (picker == "unit") {
        const auto unit = PlaceOf(kUnitNames, StringAt(request, "value"));
        if (!unit) return Unreadable{};
        // Place 0 in kUnitNames stands for km/h; every other place gives mph.
        return gear::Action(gear::PickUnit{side, *unit == 0 ? gear::SpeedUnit::Kmh
                                                            : gear::SpeedUnit::Mph});
    }
    return Unreadable{};
}

Request OpenFileRequest(const json& request) {
    const auto text = StringAt(request, "text");
    if (!text) return Unreadable{};
    gear::SetupFileResult read = gear::ReadSetupFile(*text);
    // A refused file becomes its problem rather than Unreadable, so Act can name the file and say
    // why. This relies on ReadSetupFile setting a problem whenever it gives no document.
    if (!read.document) return *read.problem;
    return gear::Action(gear::OpenDocument{*std::move(read.document)});
}

}  // namespace

Request RequestOf(const json& request) {
    // A request that is no object, such as an array or a string, is refused before any member is
    // looked at.
    if (!request.is_object()) return Unreadable{};
    const auto type = StringAt(request, "type");
    if (!type) return Unreadable{};
    if (*type == "setComparing") {
        const auto comparing = BoolAt(request, "comparing");
        if (!comparing) return Unreadable{};
        return gear::Action(gear::SetComparing{*comparing});
    }
    if (*type == "copyAToB") return gear::Action(gear::CopyAToB{});
    if (*type == "swap") return gear::Action(gear::SwapAAndB{});
    if (*type == "openFile") return OpenFileRequest(request);
    if (*type == "orderTable") {
        const auto column = IntegerAt(request, "column");
        const auto descending = BoolAt(request, "descending");
        const auto grouped = BoolAt(request, "grouped");
        // All three members must be present with the right type, and the column must lie within
        // kSortColumns, before it is cast to int; a column below the minimum is refused.
        if (!column || !descending || !grouped || *column < gear::kSortColumns.min ||
            *column > gear::kSortColumns.max)
            return Unreadable{};
        return gear::Action(gear::OrderTable{{.groupedByChainring = *grouped,
                                              .column = static_cast<int>(*column),
                                              .descending = *descending}});
    }
    if (*type == "pickChartAxis") {
        const auto axis = PlaceOf(kChartAxisNames, StringAt(request, "axis"));
        if (!axis) return Unreadable{};
        return gear::Action(gear::PickChartAxis{static_cast<gear::ChartAxis>(*axis)});
    }

    // Every type below acts on one set-up. A missing or unknown side therefore refuses all of
    // them, and an unknown type as well, before its name is compared.
    const auto side = SideAt(request);
    if (!side) return Unreadable{};
    if (*type == "editSetupText") {
        const auto field = PlaceOf(kSetupTextNames, StringAt(request, "field"));
        const auto text = StringAt(request, "text");
        if (!field || !text) return Unreadable{};
        return gear::Action(
            gear::EditSetupText{*side, static_cast<gear::SetupText>(*field), *text});
    }
    if (*type == "finishSprockets") return gear::Action(gear::FinishSprockets{*side});
    if (*type == "typeTyre") {
        const auto text = StringAt(request, "text");
        if (!text) return Unreadable{};
        return gear::Action(gear::TypeTyre{*side, *text});
    }
    if (*type == "pick") return PickRequest(request, *side);
    // An unknown type with a valid side ends here, as Unreadable.
    return Unreadable{};
}

}  // namespace velra::web
