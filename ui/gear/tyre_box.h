#pragma once
// The tyre box beside the circumference field: the catalogue's tyre sizes,
// and any ISO size the rider types into it. It shows the size that the
// circumference comes from, or says that the circumference is a roll-out the
// rider typed. Typed text is read as a size only once the rider is done with
// it (Enter, or leaving the box), and never completed into another entry, so
// "37-622" is 37-622 and nothing else; text that is no size is named under
// the box and changes nothing.
#include "core/gear/catalogue/tyres.h"
#include "core/gear/setup.h"

#include <QObject>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;

namespace velra::ui::gear {

class TyreBox : public QObject {
    Q_OBJECT
  public:
    // Fills `box` with the catalogue and makes it take typed sizes;
    // `message` is the label under it for text that is no size. Its
    // circumferences are written as the window writes numbers, with
    // `separator`.
    TyreBox(QComboBox& box, QLabel& message, char separator);

    // The size the circumference comes from; none for a typed roll-out.
    const std::optional<velra::gear::TyreSize>& Chosen() const { return chosen_; }

    // Shows `size` as chosen; with none, that `circumferenceMm` (the field's
    // valid value) is a typed roll-out. Emits nothing.
    void Show(const std::optional<velra::gear::TyreSize>& size, int circumferenceMm);

  signals:
    // The rider picked a size from the list or typed one.
    void SizeChosen(const velra::gear::TyreSize& size);

  private:
    void Take(const velra::gear::TyreSize& size);
    void ReadTyped();
    // A circumference in millimetres as the window writes it.
    QString MillimetreText(int circumferenceMm) const;
    // "37-622 (700×35C, …)   2187 mm": the size, its trade names and the
    // circumference it gives.
    QString Caption(const velra::gear::Tyre& tyre) const;
    void ShowChoice(int circumferenceMm);
    // Shows why the typed text is no size; an empty text hides the message.
    void ShowProblem(const QString& problem);

    QComboBox& box_;
    QLabel& message_;
    char separator_;
    std::optional<velra::gear::TyreSize> chosen_;
    // Whether the rider typed into the box since it last showed a choice:
    // leaving the box reads only what was typed.
    bool typed_ = false;
};

}  // namespace velra::ui::gear
