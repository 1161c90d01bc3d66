/*
 * Builds JSON documents for a set-up's gear table and for its shift pattern, with nlohmann's
 * ordered_json so that keys come out in the order they are set. Each figure passes through
 * FigureJson, which writes it as text with "." as the decimal point, or as null when the optional
 * holds nothing. Both documents put the set-up first through SetupJson and then their lists, and
 * are dumped with two-space indents and a trailing newline.
 */
#include "core/gear/file/table_json.h"

#include "core/gear/file/setup_file.h"
#include "core/gear/file/table_export.h"

#include <nlohmann/json.hpp>

namespace velra::gear {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

Json FigureJson(Decimal figure) { return DecimalText(figure, kExportSeparator); }

Json FigureJson(const std::optional<Decimal>& figure) {
    // An empty optional gives a default-constructed Json, which is null; this is how the step of a
    // ring's hardest gear is written.
    return figure ? FigureJson(*figure) : Json();
}

std::string TableJson(const Setup& setup, const GearTable& table) {
    // Starting from Json::array() makes a table with no rows give [] rather than null, which an
    // untouched Json would dump as.
    Json rows = Json::array();
    for (const GearRow& row : table.rows) {
        Json gear;
        gear["chainring"] = row.chainring;
        gear["sprocket"] = row.sprocket;
        // Counted from 1, as the window names a hub's gears.
        if (row.hubGear) gear["hubGear"] = *row.hubGear + 1;
        gear["ratio"] = FigureJson(row.shownRatio);
        gear["gearInches"] = FigureJson(row.gearInches);
        gear["developmentM"] = FigureJson(row.development);
        gear["gainRatio"] = FigureJson(row.gainRatio);
        gear["speed"] = FigureJson(row.speed);
        gear["cadenceRpm"] = FigureJson(row.cadence);
        gear["stepPercent"] = FigureJson(row.step);
        // The two flags stay JSON booleans, unlike the figures, which are texts.
        gear["nearDuplicate"] = row.nearDuplicate;
        gear["crossChained"] = row.crossChained;
        rows.push_back(std::move(gear));
    }
    const Summary& s = table.summary;
    Json summary;
    summary["lowestGearInches"] = FigureJson(s.lowestGearInches);
    summary["highestGearInches"] = FigureJson(s.highestGearInches);
    summary["lowestSpeed"] = FigureJson(s.lowestSpeed);
    summary["highestSpeed"] = FigureJson(s.highestSpeed);
    summary["rangePercent"] = FigureJson(s.rangePercent);
    // The count goes out as a decimal text from std::to_string, a string like the figures rather
    // than a JSON number.
    summary["distinctGears"] = std::to_string(s.distinctGears);
    summary["largestStepPercent"] = FigureJson(s.largestStep);

    Json answer;
    answer["setup"] = SetupJson(setup);
    answer["rows"] = std::move(rows);
    answer["summary"] = std::move(summary);
    return answer.dump(2) + '\n';
}

std::string PatternJson(const Setup& setup, const ShiftPattern& pattern) {
    // Both lists start as empty arrays, so a pattern without rungs or front shifts still writes
    // [].
    Json rungs = Json::array();
    for (const PatternRung& rung : pattern.rungs) {
        Json gear;
        gear["chainring"] = rung.chainring;
        gear["sprocket"] = rung.sprocket;
        gear["ratio"] = FigureJson(rung.shownRatio);
        gear["stepPercent"] = FigureJson(rung.step);
        rungs.push_back(std::move(gear));
    }
    Json shifts = Json::array();
    for (const FrontShift& shift : pattern.frontShifts) {
        Json front;
        front["fromRung"] = shift.fromRung;
        front["toRung"] = shift.toRung;
        front["rearShifts"] = shift.rearShifts;
        shifts.push_back(std::move(front));
    }
    Json answer;
    answer["setup"] = SetupJson(setup);
    answer["rungs"] = std::move(rungs);
    answer["frontShifts"] = std::move(shifts);
    return answer.dump(2) + '\n';
}

}  // namespace velra::gear
