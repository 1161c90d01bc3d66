#pragma once
// The catalogue lists beside the set-up fields, filled from the core's
// catalogues: each entry shows its label and its sequence and holds the text
// it writes into its field; the first entry stands for none. A list follows
// its field: the entry that writes the field's text is shown selected.
#include "core/gear/catalogue/catalogue.h"

#include <QString>

#include <span>

class QComboBox;
class QLineEdit;

namespace velra::ui::gear {

void FillCranksets(QComboBox& list);
void FillCassettes(QComboBox& list);
// The internal-gear hubs, by their place in the catalogue, after "(なし)";
// their ratios written with `separator`, the window's decimal separator.
void FillHubs(QComboBox& list, char separator);

// The hub chosen; none for "(なし)".
const velra::gear::Hub* ChosenHub(const QComboBox& hubs);
// Chooses the catalogue's hub of these ratios, "(なし)" for none.
void ChooseHub(QComboBox& hubs, std::span<const int> ratioMilli);
// The chosen hub as the settings keep it, its text written with a point
// whatever the window's separator, so that it is found again after the
// locale changes; empty for none.
QString KeptHub(const QComboBox& hubs);
// Chooses the hub kept as `kept`; "(なし)" for a text no hub has.
void ChooseKeptHub(QComboBox& hubs, const QString& kept);

// Writes the chosen entry's text into `field`; the first entry writes nothing.
void TakeEntry(const QComboBox& list, QLineEdit& field);

// Keeps the current entry while it writes `value`; else selects the first
// entry that does, or the first entry. Emits nothing: the field has not
// changed by it.
void SelectMatching(QComboBox& list, const QString& value);
// Selects the entry of this text, as a kept choice names it; the first
// entry for a text no entry shows. Emits nothing.
void SelectShown(QComboBox& list, const QString& text);
// The chosen entry's text, empty for the first entry.
QString ChosenText(const QComboBox& list);

}  // namespace velra::ui::gear
