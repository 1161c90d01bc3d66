/*
 * Turns a refused set-up file's problem into the JSON the page reads. Each enum kind maps to a
 * fixed name by using the enum's value as an index into its name table. A static_assert ties each
 * table's size to its enum's last kind, so a kind added at the end without a name will not
 * compile. RefusalJson writes only the members the problem holds and nests them under "refused".
 */
#include "web/module/refusal_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace velra::web {

namespace {

using Json = nlohmann::ordered_json;
using gear::SetupFileProblem;

// The names of the kinds in the order of their enums, as the page reads them.
constexpr std::array<std::string_view, 25> kFileKinds{"tooLarge",
                                                      "nulByte",
                                                      "notJson",
                                                      "tooDeep",
                                                      "duplicateKey",
                                                      "notAnObject",
                                                      "otherFormat",
                                                      "newerVersion",
                                                      "notAVersion",
                                                      "versionOutOfRange",
                                                      "missingKey",
                                                      "unknownKey",
                                                      "notAnInteger",
                                                      "notAnIntegerList",
                                                      "unknownUnit",
                                                      "invalidSetup",
                                                      "notATyreSize",
                                                      "notANumber",
                                                      "invalidClimb",
                                                      "tooPrecise",
                                                      "invalidFit",
                                                      "unknownDerailleurClass",
                                                      "classAndTypedDerailleur",
                                                      "unknownHub",
                                                      "retiredDerailleurClass"};
// This checks the count only. The names must also follow the order of the enum's values, which no
// assert checks.
static_assert(kFileKinds.size() ==
              static_cast<std::size_t>(SetupFileProblem::Kind::RetiredDerailleurClass) + 1);

constexpr std::array<std::string_view, 7> kSetupReasons{
    "count", "outOfRange", "offStep", "notAscending", "oneForAHub", "notTheTyres", "unreadable"};
static_assert(kSetupReasons.size() ==
              static_cast<std::size_t>(gear::SetupProblem::Kind::Unreadable) + 1);

constexpr std::array<std::string_view, 3> kTyreReasons{"notASize", "widthOutOfRange",
                                                       "bsdNotStandard"};
static_assert(kTyreReasons.size() ==
              static_cast<std::size_t>(gear::TyreSizeProblem::Kind::BsdNotStandard) + 1);

constexpr std::array<std::string_view, 3> kClimbReasons{"outOfRange", "bandNotAboveLow",
                                                        "unreadable"};
static_assert(kClimbReasons.size() ==
              static_cast<std::size_t>(gear::ClimbProblem::Kind::Unreadable) + 1);

// The index is not checked at run time; the static_asserts above keep each table as long as its
// enum.
template <std::size_t N, typename Kind>
std::string_view NameOf(const std::array<std::string_view, N>& names, Kind kind) {
    return names[static_cast<std::size_t>(kind)];
}

// A range is written as a two-element array, [min, max].
Json Range(gear::IntRange range) { return Json::array({range.min, range.max}); }

}  // namespace

std::string RefusalJson(const SetupFileProblem& problem) {
    Json refused;
    refused["kind"] = NameOf(kFileKinds, problem.kind);
    refused["field"] = problem.path;
    // An empty value, an absent byte and a limit of zero are all left out of the answer.
    if (!problem.shownValue.empty()) refused["value"] = problem.shownValue;
    if (problem.byte) refused["byte"] = *problem.byte;
    if (problem.limit != 0) refused["limit"] = problem.limit;
    // The setup, tyre, climb and fit parts are written in this order. If a problem held several,
    // the later ones would overwrite "reason" and "range".
    if (const auto& setup = problem.setup) {
        refused["reason"] = NameOf(kSetupReasons, setup->kind);
        refused["range"] = Range(setup->valid);
    }
    if (const auto& tyre = problem.tyre) {
        refused["reason"] = NameOf(kTyreReasons, tyre->kind);
        // A tyre problem carries a range only when its width is out of range. Its other reasons
        // name no bounds.
        if (tyre->kind == gear::TyreSizeProblem::Kind::WidthOutOfRange)
            refused["range"] = Range(tyre->widths);
    }
    if (const auto& climb = problem.climb) {
        refused["reason"] = NameOf(kClimbReasons, climb->kind);
        // A climb's range comes from its field through RangeOf, and its bounds are written
        // directly as [min, max].
        const gear::ClimbFieldRange& range = gear::RangeOf(climb->field);
        refused["range"] = Json::array({range.min, range.max});
    }
    // A fit problem gives only a range, and no reason.
    if (const auto& fit = problem.fit) refused["range"] = Range(fit->valid);
    if (!problem.retiredClass.empty()) refused["retiredClass"] = problem.retiredClass;
    Json answer;
    answer["refused"] = std::move(refused);
    // The path and the value come from the file, cut short by Preview; a cut
    // must never turn into an abort, so a stray byte is written as U+FFFD.
    return answer.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace velra::web
