/*
 * Turns what the core has already computed (gear rows, the summary, a set-up and chart dots) into
 * the texts shown to the rider. The figures arrive rounded as Decimal values and are only written
 * here with the caller's separator; words come from Word templates chosen by language. Rows,
 * climbing cadences and chart dots share one naming helper, GearNameOf, so a gear is named the
 * same way in the table, the climb report and the chart. The functions keep no state and can be
 * called in any order.
 */
#include "core/gear/wording/table.h"

#include "core/gear/setup_text.h"
#include "core/gear/teeth_list.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"

namespace velra::gear {

// ColumnCount counts the columns and is not a column itself, so it gets an empty title.
std::string ColumnTitle(TableColumns::Column column, SpeedUnit unit, Language language) {
    using enum TableColumns::Column;
    switch (column) {
        case Chainring:
            return std::string(Word("チェーンリング (T)", language));
        case Sprocket:
            return std::string(Word("スプロケット (T)", language));
        case Ratio:
            return std::string(Word("ギア比", language));
        case GearInches:
            return std::string(Word("ギアインチ (in)", language));
        case Development:
            return std::string(Word("展開 (m)", language));
        case GainRatio:
            return std::string(Word("ゲインレシオ", language));
        case Speed:
            // Only the speed title depends on the unit; the other columns have fixed units.
            return Format(Word("速度 (%1)", language), {UnitSymbol(unit)});
        case Cadence:
            return std::string(Word("ケイデンス (rpm)", language));
        case Step:
            return std::string(Word("ステップ (%)", language));
        case ClimbCadence:
            return std::string(Word("登坂ケイデンス", language));
        case Marks:
            return std::string(Word("マーク", language));
        case ColumnCount:
            break;
    }
    return {};
}

std::string ColumnTip(TableColumns::Column column, Language language) {
    using enum TableColumns::Column;
    switch (column) {
        case Chainring:
            return std::string(Word("チェーンリングの歯数", language));
        case Sprocket:
            return std::string(Word("スプロケットの歯数", language));
        case Ratio:
            // The tip warns that the ratio is shown rounded to two places, while other figures and
            // sorting use the unrounded ratio.
            return std::string(
                Word("チェーンリング ÷ スプロケット (内装変速ではそのギアの比を掛けた値)。小数第2"
                     "位に四捨五入して表示します。ほかの数値と並べ替えは丸める前の比によります。",
                     language));
        case GearInches:
            return std::string(Word("ギア比 × 車輪の直径 (インチ)", language));
        case Development:
            return std::string(Word("クランク1回転で進む距離", language));
        case GainRatio:
            return std::string(Word("車輪の半径 ÷ クランク長 × ギア比", language));
        case Speed:
            return std::string(Word("設定したケイデンスでの速度", language));
        case Cadence:
            return std::string(Word("設定した速度に必要なケイデンス", language));
        case Step:
            return std::string(Word("同じチェーンリングで1段重いギアまでの差", language));
        case ClimbCadence:
            return std::string(
                Word("登坂の条件で出る速度でのケイデンス (rpm)。帯内: 快適なケイデンスの範囲",
                     language));
        case Marks:
            return std::string(
                Word("重複: 2 % 以内に別のギアがある / クロス: たすき掛け", language));
        case ColumnCount:
            break;
    }
    return {};
}

namespace {

std::string GearNameOf(int chainring, int sprocket, std::optional<int> hubGear, Language language) {
    // The teeth are joined with "×", chainring first, for example "50×17".
    std::string teeth = std::to_string(chainring) + "×" + std::to_string(sprocket);
    // A hub's gears share their teeth; the hub gear tells them apart.
    if (!hubGear) return teeth;
    // hubGear counts from zero, so hubGear 2 is named "3速" as the third gear.
    return Format(Word("%1 %2速", language), {teeth, std::to_string(*hubGear + 1)});
}

}  // namespace

std::string GearName(const GearRow& row, Language language) {
    return GearNameOf(row.chainring, row.sprocket, row.hubGear, language);
}

std::string GearName(const GearCadence& gear, Language language) {
    return GearNameOf(gear.chainring, gear.sprocket, gear.hubGear, language);
}

std::string GearName(const PatternRung& rung, Language language) {
    // A pattern rung never names a hub gear, so its name is always its teeth alone.
    return GearNameOf(rung.chainring, rung.sprocket, std::nullopt, language);
}

std::string MarksText(const GearRow& row, Language language) {
    std::string marks;
    // The marks are separated by single spaces, so two marks read "重複 クロス".
    const auto add = [&marks](std::string_view mark) {
        if (!marks.empty()) marks += ' ';
        marks += mark;
    };
    if (row.nearDuplicate) add(Word("重複", "a row's mark", language));
    if (row.crossChained) add(Word("クロス", "a row's mark", language));
    return marks;
}

std::string CellText(const GearRow& row, TableColumns::Column column, const GearCadence* climb,
                     char separator, Language language) {
    using enum TableColumns::Column;
    // Every Decimal column is written through this lambda with the caller's separator; nothing is
    // rounded again here.
    const auto figure = [separator](Decimal d) { return DecimalText(d, separator); };
    switch (column) {
        case Chainring:
            return std::to_string(row.chainring);
        case Sprocket:
            return std::to_string(row.sprocket);
        case Ratio:
            return figure(row.shownRatio);
        case GearInches:
            return figure(row.gearInches);
        case Development:
            return figure(row.development);
        case GainRatio:
            return figure(row.gainRatio);
        case Speed:
            return figure(row.speed);
        case Cadence:
            return figure(row.cadence);
        case Step:
            // A row with no step shows an empty cell rather than a zero.
            return row.step ? figure(*row.step) : std::string();
        case Marks:
            return MarksText(row, language);
        case ClimbCadence:
            // Without a climb report for this row the cell stays empty.
            if (climb == nullptr) return {};
            // A cadence inside the comfortable band gets the in-band word after its figure.
            return climb->inBand ? Format(Word("%1 帯内", language), {figure(climb->rpm)})
                                 : figure(climb->rpm);
        case ColumnCount:
            break;
    }
    return {};
}

std::string SignedText(Decimal figure, char separator) {
    std::string text = DecimalText(figure, separator);
    // Only a positive figure gets "+"; zero shows no sign, and a negative figure keeps the minus
    // sign that DecimalText writes.
    return figure.scaled > 0 ? '+' + text : text;
}

std::string SummaryLine(const Summary& summary, SpeedUnit unit, char separator, Language language) {
    const std::string unitText = UnitSymbol(unit);
    const auto figure = [separator](Decimal d) { return DecimalText(d, separator); };
    // The count of distinct gears takes the language's plural forms.
    std::string line =
        Format(Counted("最も軽いギア %1 in・%2 %3 / 最も重いギア %4 in・%5 %6 / "
                       "レンジ %7 % / 実質 %n 段",
                       summary.distinctGears, language),
               {figure(summary.lowestGearInches), figure(summary.lowestSpeed), unitText,
                figure(summary.highestGearInches), figure(summary.highestSpeed), unitText,
                figure(summary.rangePercent)});
    // The largest step is added only when the summary has one.
    if (summary.largestStep)
        line += Format(Word(" / 最大ステップ %1 %", language), {figure(*summary.largestStep)});
    return line;
}

std::string SetupLine(std::string_view name, const Setup& setup, char separator,
                      Language language) {
    // The crank as its list shows it, with its one decimal.
    return Format(
        Word("%1: チェーンリング %2 / スプロケット %3 / 周長 %4 mm / クランク %5 mm / %6 rpm / %7 "
             "%8",
             language),
        {name, TeethText(setup.chainrings), TeethText(setup.sprockets),
         std::to_string(setup.circumferenceMm), DecimalText({setup.crankTenthMm, 1}, separator),
         std::to_string(setup.cadenceRpm),
         SetupValueText(SetupField::Speed, setup.speedMilli, separator), UnitSymbol(setup.unit)});
}

std::string StaleNote(std::string_view name, const Setup& lastValid, char separator,
                      Language language) {
    // The note puts the whole SetupLine of the last valid set-up into itself, so the reader sees
    // which values the figures come from.
    return Format(Word("入力に誤りがあるため、数値は最後の正しい設定のものです — %1", language),
                  {SetupLine(name, lastValid, separator, language)});
}

std::string ChartAxisTitle(ChartAxis axis, Language language) {
    // Any axis other than GearInches gets the development title.
    return std::string(axis == ChartAxis::GearInches ? Word("ギアインチ (in)", language)
                                                     : Word("ギア展開 (m)", language));
}

std::string ChartSpeedTitle(SpeedUnit unit, int cadenceRpm, Language language) {
    return Format(Word("速度 (%1, %2 rpm)", language),
                  {UnitSymbol(unit), std::to_string(cadenceRpm)});
}

std::string ChartDotName(const ChartDot& dot, Language language) {
    // setupPrefix is put in front exactly as it is given, and the figure text follows the gear
    // name after one space.
    return dot.setupPrefix + GearNameOf(dot.chainring, dot.sprocket, dot.hubGear, language) + ' ' +
           dot.figureText;
}

}  // namespace velra::gear
