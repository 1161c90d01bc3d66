#pragma once
// The gear table as the rider reads it, in a language: its columns' titles
// and tips, each cell's text, a gear's name and the summary line. The
// window's model, its printed pages and the web page show these texts.
#include "core/common/decimal.h"
#include "core/gear/chart/chart.h"
#include "core/gear/climb/report.h"
#include "core/gear/pattern/pattern.h"
#include "core/gear/setup.h"
#include "core/gear/table/columns.h"
#include "core/gear/table/figures.h"
#include "core/gear/texts/language.h"

#include <string>

namespace velra::gear {

// Titles carry their units, the speed's `unit` among them.
std::string ColumnTitle(TableColumns::Column column, SpeedUnit unit, Language language);
std::string ColumnTip(TableColumns::Column column, Language language);

// "50×17" as riders write a gear; "40×18 3速" for a hub's third gear.
std::string GearName(const GearRow& row, Language language);
std::string GearName(const GearCadence& gear, Language language);
std::string GearName(const PatternRung& rung, Language language);

// "重複 クロス": a row's marks, empty for none.
std::string MarksText(const GearRow& row, Language language);

// A cell of the table: the row's figure in `column`, as the core rounded it
// and written with `separator`; the climbing cadence from `climb`, the
// row's, or empty without one.
std::string CellText(const GearRow& row, TableColumns::Column column, const GearCadence* climb,
                     char separator, Language language);

// A difference, which always shows its sign: "+5.0", "-1.3", "0.0".
std::string SignedText(Decimal figure, char separator);

// The table's summary in one line: lowest and highest gear, range,
// distinct gears and the largest step.
std::string SummaryLine(const Summary& summary, SpeedUnit unit, char separator, Language language);

// A set-up in one line, named: "A: チェーンリング 50-34 / スプロケット
// 11-…-28 / 周長 2096 mm / クランク 170.0 mm / 90 rpm / 30 km/h".
std::string SetupLine(std::string_view name, const Setup& setup, char separator, Language language);

// What stands above figures while a field of their set-up is refused: that
// they are the last valid set-up's, and which set-up that is.
std::string StaleNote(std::string_view name, const Setup& lastValid, char separator,
                      Language language);

// The chart's axes: "ギアインチ (in)", and the speed at the set-up's cadence
// on the same positions, "速度 (km/h, 90 rpm)".
std::string ChartAxisTitle(ChartAxis axis, Language language);
std::string ChartSpeedTitle(SpeedUnit unit, int cadenceRpm, Language language);

// A chart dot as a screen reader says it: "B 40×18 3速 2.45 m", "50×17 76.6 in".
std::string ChartDotName(const ChartDot& dot, Language language);

}  // namespace velra::gear
