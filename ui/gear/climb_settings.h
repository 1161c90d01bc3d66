#pragma once
// The climbing panel's inputs in the gear table's settings, one key per
// input under "climb/".
#include "core/gear/climb/inputs.h"

class QSettings;

namespace velra::ui::gear {

// Missing or unreadable values keep their defaults; the result may still be
// out of range (a hand-edited file) and is checked where it is used.
velra::gear::ClimbInputs ReadClimbInputs(const QSettings& settings);
void WriteClimbInputs(QSettings& settings, const velra::gear::ClimbInputs& inputs);

}  // namespace velra::ui::gear
