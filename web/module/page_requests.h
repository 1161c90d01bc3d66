#pragma once
// The page's requests as JSON, read into the core's actions. Every member
// is checked for its type before it is read, so that no request, whatever
// it holds, can make the reader throw (which the module cannot catch).
#include "core/gear/file/setup_file.h"
#include "core/gear/state/actions.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

namespace velra::web {

// The names the page and the module share.
inline constexpr std::string_view kSetupTextNames[] = {"chainrings", "sprockets", "circumference",
                                                       "cadence", "speed"};
inline constexpr std::string_view kUnitNames[] = {"kmh", "mph"};
// By ChartAxis.
inline constexpr std::string_view kChartAxisNames[] = {"gearInches", "development"};

// A request the page did not write as the interface says.
struct Unreadable {};

// A rider action; a set-up file refused, for "openFile"; or nothing read.
using Request = std::variant<gear::Action, gear::SetupFileProblem, Unreadable>;

Request RequestOf(const nlohmann::json& request);

}  // namespace velra::web
