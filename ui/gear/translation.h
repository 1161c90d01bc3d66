#pragma once
// The gear table's English texts, compiled from the Qt Linguist catalogue
// into the program. The main window's own texts stay Japanese: they are not
// written through the translation mechanism.
namespace velra::ui::gear {

// Called as a gear window is built: the English catalogue is in use exactly
// while the UI language is English.
void UseTranslationOfLocale();

}  // namespace velra::ui::gear
