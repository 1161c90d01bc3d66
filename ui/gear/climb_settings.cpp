/*
 * Reads and writes the climb inputs through QSettings, one key per entry of kClimbFieldRanges,
 * each entry naming the ClimbInputs member it fills.
 */
#include "ui/gear/climb_settings.h"
#include "ui/common/utf8_text.h"

#include <QSettings>

namespace velra::ui::gear {
namespace {

QString Key(const velra::gear::ClimbFieldRange& range) {
    return QStringLiteral("climb/") + ToQString(range.key);
}

}  // namespace

velra::gear::ClimbInputs ReadClimbInputs(const QSettings& settings) {
    velra::gear::ClimbInputs inputs;
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        bool ok = false;
        const double value = settings.value(Key(range)).toDouble(&ok);
        // A missing key or a text that is no number leaves ok false, so that member keeps its
        // default.
        if (ok) inputs.*range.member = value;
    }
    return inputs;
}

void WriteClimbInputs(QSettings& settings, const velra::gear::ClimbInputs& inputs) {
    for (const auto& range : velra::gear::kClimbFieldRanges)
        settings.setValue(Key(range), inputs.*range.member);
}

}  // namespace velra::ui::gear
