#pragma once
// The "取り付け" panel: for set-up A, and for B while comparing, the
// chainstay and the rear derailleur the rider has, and the fit figures the
// window hands it for them: chain length, derailleur checks, skid patches.
// It reads its fields through the core and computes nothing.
#include "core/gear/fit/figures.h"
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
    // its fields, which look alike in both boxes.
    FitColumn(const QString& name, const Captions& captions, char separator, QWidget* parent);

    // The last valid inputs; these are what the figures show.
    const velra::gear::FitInputs& Inputs() const { return inputs_; }
    // Shows `inputs` in the fields when they are valid; invalid ones are
    // ignored, so that a damaged setting cannot reach the figures.
    void SetInputs(const velra::gear::FitInputs& inputs);
    // None without a valid set-up.
    void ShowFigures(const std::optional<velra::gear::FitFigures>& figures);

  signals:
    void InputsChanged();

  private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* message = nullptr;
    };
    // A caption with its access key and unit, the field, and the message
    // row under it.
    Field AddField(const QString& objectName, const QString& caption,
                   const QString& accessibleName);
    void AddRow(QLabel* caption, QWidget* control);
    void ShowInputs();
    // Reads every field, says under each what is wrong with its text and,
    // when all are valid, takes them as the new inputs and announces them.
    void ReadControls();
    // Shows a field's problem, or none, under it and to a screen reader.
    void ShowProblem(const Field& field, const std::optional<velra::gear::FitProblem>& problem);
    // Only a typed derailleur takes the typed limits.
    void EnableTypedFields();

    QString name_;
    char separator_;
    QGridLayout* grid_ = nullptr;
    velra::gear::FitInputs inputs_;
    Field chainstay_;
    QComboBox* derailleur_ = nullptr;
    Field largestSprocket_;
    Field capacity_;
    QLabel* figures_ = nullptr;
};

class FitPanel : public QWidget {
    Q_OBJECT
  public:
    explicit FitPanel(char separator, QWidget* parent = nullptr);

    FitColumn& A() { return *a_; }
    FitColumn& B() { return *b_; }
    const FitColumn& A() const { return *a_; }
    const FitColumn& B() const { return *b_; }
    // B's box is shown while the window compares.
    void ShowB(bool shown);

  signals:
    void InputsChanged();

  private:
    FitColumn* a_ = nullptr;
    FitColumn* b_ = nullptr;
};

}  // namespace velra::ui::gear
