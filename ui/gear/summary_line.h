#pragma once
// The line under the gear table: lowest and highest gear, range, distinct
// gears and the largest step, all as the core computed them, with the
// window's decimal separator.
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <QString>

namespace velra::ui::gear {

QString SummaryLine(const velra::gear::Summary& summary, velra::gear::SpeedUnit unit,
                    char separator);

}  // namespace velra::ui::gear
