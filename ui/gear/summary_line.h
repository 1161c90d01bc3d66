#pragma once
// The line under the gear table: lowest and highest gear, range, distinct
// gears and the largest step, all as the core computed them.
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <QString>

namespace velra::ui::gear {

QString SummaryLine(const velra::gear::Summary& summary, velra::gear::SpeedUnit unit);

}  // namespace velra::ui::gear
