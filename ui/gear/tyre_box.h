#pragma once
// The tyre box beside the circumference field: the catalogue's tyre sizes,
// and any ISO size the rider types into it. It shows the size that the
// circumference comes from, or says that the circumference is a roll-out the
// rider typed. Typed text is handed on only once the rider is done with it
// (Enter, or leaving the box), and never completed into another entry, so
// "37-622" is 37-622 and nothing else; the core reads it, and text that is
// no size stays in the box with the reason under it.
#include "core/gear/catalogue/tyres.h"
#include "core/gear/setup.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>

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

    // Shows `size` as chosen; with none, that `circumferenceMm` (the field's
    // valid value) is a typed roll-out. Text the rider is typing stays.
    void Show(const std::optional<velra::gear::TyreSize>& size, int circumferenceMm);
    // Shows text the rider typed that is no size, and why.
    void ShowTyped(const QString& text, const QString& problem);

  signals:
    // The rider picked a size from the list.
    void SizeChosen(const velra::gear::TyreSize& size);
    // The rider is done typing into the box.
    void TextTyped(const QString& text);

  private:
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
    // The size and circumference the box shows as chosen.
    std::optional<std::pair<std::optional<velra::gear::TyreSize>, int>> shown_;
    // Whether the rider typed into the box since it last showed a choice:
    // leaving the box hands on only what was typed.
    bool typed_ = false;
};

}  // namespace velra::ui::gear
