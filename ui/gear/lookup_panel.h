#pragma once
// The reverse look-up: a target figure and its kind in, the nearest gears
// listed with their difference in per cent.
#include "core/gear/setup_text.h"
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
    // The target is read, and differences shown, with `separator`, the
    // window's decimal separator; a point is read as well.
    explicit LookupPanel(char separator, QWidget* parent = nullptr);

    struct Target {
        velra::gear::TargetKind kind;
        double value;
    };
    // None while the field is empty or holds no target.
    std::optional<Target> CurrentTarget() const;

    void ShowNearest(const velra::gear::GearTable& table,
                     const std::vector<velra::gear::NearGear>& nearest);

    // A target speed is in the set-up's unit; the kind says which. A
    // target speed typed in another unit is converted to it, as the set-up's
    // speed is (SpeedTextIn), without a TargetChanged: the change of set-up
    // that brings the unit recomputes the look-up.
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
    char separator_;
    velra::gear::SpeedUnit unit_ = velra::gear::Setup{}.unit;
    // The target as typed, in the unit it was typed in when it is a speed.
    velra::gear::TypedSpeed typed_{.text = {}, .unit = unit_};
    // True while ShowSpeedUnit writes the target.
    bool converting_ = false;
};

}  // namespace velra::ui::gear
