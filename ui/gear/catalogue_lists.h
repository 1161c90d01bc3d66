#pragma once
// The catalogue lists beside the set-up fields, filled from the core's
// catalogues: each entry shows its label and its sequence, in the
// catalogue's order after the first entry, which stands for none. The state
// says which entry is chosen.
#include "core/gear/catalogue/catalogue.h"

#include <QString>

#include <cstddef>
#include <optional>

class QComboBox;

namespace velra::ui::gear {

void FillCranksets(QComboBox& list);
void FillCassettes(QComboBox& list);
// The internal-gear hubs, by their place in the catalogue, after "(なし)";
// their ratios written with `separator`, the window's decimal separator.
void FillHubs(QComboBox& list, char separator);

// The hub chosen, by its place in Hubs(); none for "(なし)".
std::optional<std::size_t> ChosenHub(const QComboBox& hubs);
// Chooses the catalogue's hub at `hub`, "(なし)" for none.
void ChooseHub(QComboBox& hubs, std::optional<std::size_t> hub);
// Selects the catalogue's entry at `entry`, as a kept choice names it; the
// first entry for none. Emits nothing.
void SelectEntry(QComboBox& list, std::optional<std::size_t> entry);
// The chosen entry's place in its catalogue, none for the first entry.
std::optional<std::size_t> ChosenEntry(const QComboBox& list);

}  // namespace velra::ui::gear
