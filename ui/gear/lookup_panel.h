#pragma once
// The reverse look-up: a target figure and its kind in, the nearest gears
// listed with their difference in per cent.
#include "core/gear/state/actions.h"
#include "core/gear/table/figures.h"
#include "core/gear/table/lookup.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace velra::ui::gear {

class LookupPanel : public QWidget {
    Q_OBJECT
  public:
    // The target is shown, and differences shown, with `separator`, the
    // window's decimal separator.
    explicit LookupPanel(char separator, QWidget* parent = nullptr);

    // The target as the state holds it and why its text is none, if it is
    // not; a target speed is in `entry.unit`, set-up A's.
    void Show(const velra::gear::TargetEntry& entry,
              const std::optional<velra::gear::TargetProblem>& problem);
    void ShowNearest(const velra::gear::GearTable& table,
                     const std::vector<velra::gear::NearGear>& nearest);

  signals:
    void Acted(const velra::gear::Action& action);

  private:
    QLineEdit* target_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* result_ = nullptr;
    char separator_;
    std::optional<velra::gear::SpeedUnit> unit_;
    // The problem last shown under the field, none before the first.
    std::optional<std::optional<velra::gear::TargetProblem>> shownProblem_;
};

}  // namespace velra::ui::gear
