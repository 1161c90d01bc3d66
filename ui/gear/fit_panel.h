#pragma once
// The "取り付け" panel: for set-up A, and for B while comparing, the
// chainstay and the rear derailleur the rider has, and the fit figures the
// window hands it for them: chain length, derailleur checks, skid patches.
// It reads its fields through the core and computes nothing.
#include "core/gear/fit/figures.h"
#include "core/gear/state/actions.h"
#include "core/gear/view/view.h"
#include "core/gear/fit/inputs.h"

#include <QGroupBox>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace velra::ui::gear {

// One set-up's fit inputs and figures.
class FitColumn : public QGroupBox {
    Q_OBJECT
  public:
    // The captions beside the fields, with access keys that differ
    // between the boxes: both are in view while comparing.
    struct Captions {
        QString chainstay, derailleur, largestSprocket, capacity;
    };

    // `name` heads the box ("設定 A") and starts the accessible names of
    // its fields, which look alike in both boxes; `side` is the set-up the
    // box's inputs go with.
    FitColumn(const QString& name, velra::gear::Side side, const Captions& captions,
              char separator, QWidget* parent);

    // The inputs as the state holds them and what is wrong with each; the
    // figures for them, none without a valid set-up.
    void Show(const velra::gear::FitEntry& entry, const velra::gear::FitFormView& view,
              const std::optional<velra::gear::FitFigures>& figures);

  signals:
    void Acted(const velra::gear::Action& action);

  private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };
    // A caption with its access key and unit, the field, and the message
    // row under it.
    Field AddField(velra::gear::FitText text, const QString& objectName, const QString& caption,
                   const QString& accessibleName);
    void AddRow(QLabel* caption, QWidget* control);
    // Shows a field's problem, or none, under it and to a screen reader.
    void ShowProblem(const Field& field, const std::optional<velra::gear::FitProblem>& problem);

    QString name_;
    velra::gear::Side side_;
    char separator_;
    QGridLayout* grid_ = nullptr;
    std::array<Field, velra::gear::kFitTextCount> fields_;
    QComboBox* derailleur_ = nullptr;
    QLabel* figures_ = nullptr;
};

class FitPanel : public QWidget {
    Q_OBJECT
  public:
    explicit FitPanel(char separator, QWidget* parent = nullptr);

    FitColumn& A() { return *a_; }
    FitColumn& B() { return *b_; }
    // B's box is shown while the window compares.
    void ShowB(bool shown);

  signals:
    void Acted(const velra::gear::Action& action);

  private:
    FitColumn* a_ = nullptr;
    FitColumn* b_ = nullptr;
};

}  // namespace velra::ui::gear
