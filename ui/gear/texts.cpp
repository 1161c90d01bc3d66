#include "ui/gear/texts.h"

#include "ui/common/utf8_text.h"

namespace velra::ui::gear {

QString WindowTitle() { return Texts::tr("ギア表 — velra"); }

QString UnitText(velra::gear::SpeedUnit unit) {
    return unit == velra::gear::SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("km/h");
}

QString GearName(const velra::gear::GearRow& row) {
    const QString teeth = QStringLiteral("%1×%2").arg(row.chainring).arg(row.sprocket);
    // A hub's gears share their teeth; the hub gear tells them apart.
    return row.hubGear ? Texts::tr("%1 %2速").arg(teeth).arg(*row.hubGear + 1) : teeth;
}

QString FigureText(Decimal figure) { return ToQString(DecimalText(figure, '.')); }

QString SignedText(Decimal figure) {
    const QString text = FigureText(figure);
    return figure.scaled > 0 ? QLatin1Char('+') + text : text;
}

}  // namespace velra::ui::gear
