/*
 * Hands the summary, unit and separator to the core's summary wording in the window's language,
 * and converts the result to a QString.
 */
#include "ui/gear/summary_line.h"

#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

QString SummaryLine(const velra::gear::Summary& summary, velra::gear::SpeedUnit unit,
                    char separator) {
    return ToQString(velra::gear::SummaryLine(summary, unit, separator, WindowLanguage()));
}

}  // namespace velra::ui::gear
