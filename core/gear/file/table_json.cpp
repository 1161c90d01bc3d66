#include "core/gear/file/table_json.h"

#include "core/gear/file/setup_file.h"
#include "core/gear/file/table_export.h"

#include <nlohmann/json.hpp>

namespace velra::gear {

namespace {

using Json = nlohmann::ordered_json;

Json Figure(Decimal figure) { return DecimalText(figure, kExportSeparator); }

Json Figure(const std::optional<Decimal>& figure) { return figure ? Figure(*figure) : Json(); }

}  // namespace

std::string TableJson(const Setup& setup, const GearTable& table) {
    Json rows = Json::array();
    for (const GearRow& row : table.rows) {
        Json gear;
        gear["chainring"] = row.chainring;
        gear["sprocket"] = row.sprocket;
        // Counted from 1, as the window names a hub's gears.
        if (row.hubGear) gear["hubGear"] = *row.hubGear + 1;
        gear["ratio"] = Figure(row.shownRatio);
        gear["gearInches"] = Figure(row.gearInches);
        gear["developmentM"] = Figure(row.development);
        gear["gainRatio"] = Figure(row.gainRatio);
        gear["speed"] = Figure(row.speed);
        gear["cadenceRpm"] = Figure(row.cadence);
        gear["stepPercent"] = Figure(row.step);
        gear["nearDuplicate"] = row.nearDuplicate;
        gear["crossChained"] = row.crossChained;
        rows.push_back(std::move(gear));
    }
    const Summary& s = table.summary;
    Json summary;
    summary["lowestGearInches"] = Figure(s.lowestGearInches);
    summary["highestGearInches"] = Figure(s.highestGearInches);
    summary["lowestSpeed"] = Figure(s.lowestSpeed);
    summary["highestSpeed"] = Figure(s.highestSpeed);
    summary["rangePercent"] = Figure(s.rangePercent);
    summary["distinctGears"] = std::to_string(s.distinctGears);
    summary["largestStepPercent"] = Figure(s.largestStep);

    Json answer;
    answer["setup"] = SetupJson(setup);
    answer["rows"] = std::move(rows);
    answer["summary"] = std::move(summary);
    return answer.dump(2) + '\n';
}

}  // namespace velra::gear
