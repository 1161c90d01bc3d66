#include "ui/gear/summary_line.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/gear_table_model.h"

#include <QCoreApplication>

namespace velra::ui::gear {

namespace {

QString Text(const velra::gear::Figure& figure) { return ToQString(figure.text()); }

QString Tr(const char* text) {
    return QCoreApplication::translate("velra::ui::gear::SummaryLine", text);
}

}  // namespace

QString SummaryLine(const velra::gear::Summary& summary, velra::gear::SpeedUnit unit) {
    const QString unitText = GearTableModel::UnitText(unit);
    QString line = Tr(QT_TRANSLATE_NOOP("velra::ui::gear::SummaryLine",
                                        "最も軽いギア %1 in・%2 %3 / 最も重いギア %4 in・%5 %6 / "
                                        "レンジ %7 % / 実質 %8 段"))
                       .arg(Text(summary.lowestGearInches), Text(summary.lowestSpeed), unitText,
                            Text(summary.highestGearInches), Text(summary.highestSpeed), unitText,
                            Text(summary.rangePercent))
                       .arg(summary.distinctGears);
    if (summary.largestStep) {
        line += Tr(QT_TRANSLATE_NOOP("velra::ui::gear::SummaryLine", " / 最大ステップ %1 %"))
                    .arg(Text(*summary.largestStep));
    }
    return line;
}

}  // namespace velra::ui::gear
