#pragma once
// The climbing panel: the rider's climbing inputs as the state holds them,
// and the report it is handed for them: the speed, the one-line answer and
// the small table over gradients. It reports what the rider types and picks
// as actions and computes nothing; the core reads the typed inputs, in
// metric or imperial units, into SI.
#include "core/gear/climb/report.h"
#include "core/gear/setup.h"
#include "core/gear/state/actions.h"
#include "core/gear/table/figures.h"
#include "core/gear/view/view.h"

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

    // The core's report for the inputs and set-up A's gears, its speeds in
    // `unit`; while comparing, the report for B's gears in `unitB` as well,
    // its answer under A's.
    void ShowReport(const velra::gear::ClimbReport& report, velra::gear::SpeedUnit unit,
                    const std::optional<velra::gear::ClimbReport>& reportB,
                    velra::gear::SpeedUnit unitB);
    // The inputs as the state holds them, in their units, and what is wrong
    // with each.
    void Show(const velra::gear::ClimbEntry& entry, const velra::gear::ClimbFormView& view);

  signals:
    void Acted(const velra::gear::Action& action);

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
    // The unit labels and spoken names of the fields, in `units`.
    void ShowUnits(velra::gear::UnitSystem units);

    velra::gear::UnitSystem units_ = velra::gear::UnitSystem::Metric;
    // The problems last shown, none before the first.
    std::optional<std::array<std::optional<velra::gear::ClimbProblem>, kFieldCount>> problems_;
    std::array<QLineEdit*, kFieldCount> edits_{};
    std::array<QLabel*, kFieldCount> captions_{};
    std::array<QLabel*, kFieldCount> unitLabels_{};
    std::array<QLabel*, kFieldCount> messages_{};
    QComboBox* position_ = nullptr;
    QComboBox* surface_ = nullptr;
    QLabel* speed_ = nullptr;
    QLabel* answer_ = nullptr;
    QLabel* answerB_ = nullptr;
    QTableWidget* gradients_ = nullptr;
    char separator_;
};

}  // namespace velra::ui::gear
