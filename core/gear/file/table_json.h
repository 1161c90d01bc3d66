#pragma once
// The gear table of a set-up as JSON, for other programs: `velra table
// --format json` prints it and the web page's module answers with it, so
// both write the very same bytes.
#include "core/common/decimal.h"
#include "core/gear/pattern/pattern.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace velra::gear {

// The set-up as the set-up file holds it, every gear's figures as texts with
// "." as the decimal point, and the summary; indented by two, ending in a
// newline. The set-up must be valid and the table its own.
std::string TableJson(const Setup& setup, const GearTable& table);

// The set-up and its shift pattern: the rungs easiest first, each with its
// ratio and step as texts, and the front shifts by the rungs' places,
// counted from 0; written as TableJson writes.
std::string PatternJson(const Setup& setup, const ShiftPattern& pattern);

// A figure as the JSON answers write it: a text as the core rounded it, with
// "." as the decimal point, so that no reader's floating point changes it;
// null for a figure there is none of.
nlohmann::ordered_json FigureJson(Decimal figure);
nlohmann::ordered_json FigureJson(const std::optional<Decimal>& figure);

}  // namespace velra::gear
