#pragma once
// The climbing panel: the rider's climbing inputs, and the report it is handed
// for them: the speed, the one-line answer and the small table over
// gradients. It emits only its own input changes and computes nothing; the
// core reads the typed inputs, in metric or imperial units, into SI.
#include "core/gear/climb/report.h"
#include "core/gear/setup.h"
#include "core/gear/table/figures.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace velra::ui::gear {

// A plain widget, not a titled box: the tab that holds it names it, and a
// box's title would be announced as every field's label.
class ClimbPanel : public QWidget {
    Q_OBJECT

  public:
    // Numbers are shown, and read, with `separator`, the window's decimal
    // separator; a point is read as well.
    explicit ClimbPanel(char separator, QWidget* parent = nullptr);

    // The core's report for the inputs and the window's gears, its speeds
    // in `unit`.
    void ShowReport(const velra::gear::ClimbReport& report, velra::gear::SpeedUnit unit);

    // The last valid inputs; these are what the figures show.
    const velra::gear::ClimbInputs& Inputs() const { return inputs_; }
    // Shows `inputs` in the controls when they are valid; invalid ones are
    // ignored, so that a damaged setting cannot reach the model.
    void SetInputs(const velra::gear::ClimbInputs& inputs);
    // Shows and reads the inputs in `units` (metric at first): the fields
    // whose unit changes show their values converted, and no value changes.
    void SetUnitSystem(velra::gear::UnitSystem units);

  signals:
    void InputsChanged(const velra::gear::ClimbInputs& inputs);

  private:
    // The panel's texts (climb_panel_texts.cpp).
    static QString FieldLabel(velra::gear::ClimbField field);
    // The label beside a field or list: its name with its access key.
    static QString FieldCaption(velra::gear::ClimbField field);
    static QString PositionCaption();
    static QString SurfaceCaption();
    static QString UnitLabel(velra::gear::ClimbField field, velra::gear::UnitSystem units);
    // What a screen reader says for a field and its caption: its name with
    // its unit, "勾配 (%)".
    static QString SpokenName(velra::gear::ClimbField field, velra::gear::UnitSystem units);
    static QString PositionName(velra::gear::Position position);
    static QString SurfaceName(velra::gear::Surface surface);
    static QString CustomValueName();
    static QString BandText(velra::gear::BandPlace place);
    QString SpeedText(const velra::gear::ClimbReport& report, velra::gear::SpeedUnit unit) const;
    QString AnswerText(const velra::gear::ClimbReport& report, velra::gear::SpeedUnit unit) const;
    // An input's value as its field and the presets show it, in the
    // panel's units.
    QString ValueText(velra::gear::ClimbField field, double value) const;

    static constexpr std::size_t kFieldCount = velra::gear::kClimbFieldRanges.size();

    QLineEdit* Edit(velra::gear::ClimbField field) const;
    void BuildInputs();
    void BuildFigures();
    void ShowInputs();
    // Shows an SI value in its field, as the text that stands for it, with
    // no message.
    void ShowInput(velra::gear::ClimbField field, double value);
    // Reads every control, marks the ones whose text is no valid value and,
    // when all are valid, takes them as the new inputs and announces them.
    void ReadControls();
    // A preset's value, or none for the typed entry.
    void PickPreset(velra::gear::ClimbField field, std::optional<double> value);
    void SelectPresets();

    velra::gear::ClimbInputs inputs_;
    velra::gear::UnitSystem units_ = velra::gear::UnitSystem::Metric;
    // What a field shows for which SI value. While its text is the one
    // shown, the field keeps that value: 70 kg shown as "154.3" lb stay
    // 70 kg, although "154.3" typed reads as 69.99 kg. Only an edit
    // changes an input.
    struct Shown {
        QString text;
        double value = 0;
    };
    std::array<Shown, kFieldCount> shown_{};

    std::array<QLineEdit*, kFieldCount> edits_{};
    std::array<QLabel*, kFieldCount> captions_{};
    std::array<QLabel*, kFieldCount> unitLabels_{};
    std::array<QLabel*, kFieldCount> messages_{};
    QComboBox* position_ = nullptr;
    QComboBox* surface_ = nullptr;
    QLabel* speed_ = nullptr;
    QLabel* answer_ = nullptr;
    QTableWidget* gradients_ = nullptr;
    char separator_;
};

}  // namespace velra::ui::gear
