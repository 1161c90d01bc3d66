#pragma once
// The reverse look-up: a target figure and its kind in, the nearest gears
// listed with their difference in per cent.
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
    explicit LookupPanel(QWidget* parent = nullptr);

    struct Target {
        velra::gear::TargetKind kind;
        double value;
    };
    // None while the field is empty or not a positive number.
    std::optional<Target> CurrentTarget() const;

    void ShowNearest(const velra::gear::GearTable& table,
                     const std::vector<velra::gear::NearGear>& nearest);

    // A target speed is in the set-up's unit; the kind says which.
    void ShowSpeedUnit(velra::gear::SpeedUnit unit);

    int KindIndex() const;
    void SetKindIndex(int index);

  signals:
    void TargetChanged();

  private:
    QLineEdit* target_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace velra::ui::gear
