#pragma once
// The gear window's words in one place. The whole window translates in one
// context, so that a text shown in several places is translated once; and
// the texts that several of its parts show (its title, the units, a gear's
// name, a figure) are written here once.
#include "core/common/decimal.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <QCoreApplication>
#include <QString>

namespace velra::ui::gear {

// The window's translation context: its parts translate with Texts::tr.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(velra::ui::gear::Texts)
};

// "ギア表 — velra": the window's title, also on its questions and pages.
QString WindowTitle();

// "km/h", "mph": a speed's unit as the window shows it.
QString UnitText(velra::gear::SpeedUnit unit);

// "50×17" as riders write a gear; "40×18 3速" for a hub's third gear.
QString GearName(const velra::gear::GearRow& row);

// A figure as the core rounded it, "76.6".
QString FigureText(Decimal figure);
// A difference, which always shows its sign: "+5.0", "-1.3", "0.0".
QString SignedText(Decimal figure);

}  // namespace velra::ui::gear
