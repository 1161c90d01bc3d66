#include "ui/gear/summary_line.h"

#include "ui/gear/texts.h"

namespace velra::ui::gear {

QString SummaryLine(const velra::gear::Summary& summary, velra::gear::SpeedUnit unit,
                    char separator) {
    const QString unitText = UnitText(unit);
    const auto figure = [separator](Decimal d) { return FigureText(d, separator); };
    // The count of distinct gears takes the language's plural forms.
    QString line = TrCounted(
                       "最も軽いギア %1 in・%2 %3 / 最も重いギア %4 in・%5 %6 / "
                       "レンジ %7 % / 実質 %n 段",
                       summary.distinctGears)
                       .arg(figure(summary.lowestGearInches), figure(summary.lowestSpeed), unitText,
                            figure(summary.highestGearInches), figure(summary.highestSpeed),
                            unitText, figure(summary.rangePercent));
    if (summary.largestStep) line += Tr(" / 最大ステップ %1 %").arg(figure(*summary.largestStep));
    return line;
}

}  // namespace velra::ui::gear
