#pragma once
// Where the gear table keeps its state between runs: the user's settings of
// the program. The main window keeps nothing there.
#include <QSettings>

namespace velra::ui::gear {

class GearSettings : public QSettings {
  public:
    GearSettings() : QSettings(QStringLiteral("velra"), QStringLiteral("velra")) {}
};

}  // namespace velra::ui::gear
