#pragma once
// The catalogue lists beside the set-up fields, filled from the core's
// catalogues: each entry shows its label and its sequence and holds the text
// it writes into its field; the first entry stands for none. A list follows
// its field: the entry that writes the field's text is shown selected.
#include "core/gear/catalogue/catalogue.h"

#include <QString>

#include <cstddef>
#include <optional>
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

// Writes the chosen entry's text into `field`; the first entry writes nothing.
void TakeEntry(const QComboBox& list, QLineEdit& field);

// Keeps the current entry while it writes `value`; else selects the first
// entry that does, or the first entry. Emits nothing: the field has not
// changed by it.
void SelectMatching(QComboBox& list, const QString& value);
// Selects the catalogue's entry at `entry`, as a kept choice names it; the
// first entry for none. Emits nothing.
void SelectEntry(QComboBox& list, std::optional<std::size_t> entry);
// The chosen entry's place in its catalogue, none for the first entry.
std::optional<std::size_t> ChosenEntry(const QComboBox& list);

}  // namespace velra::ui::gear
