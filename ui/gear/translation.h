#pragma once
// The gear window's language: its English texts, compiled from the Qt
// Linguist catalogue into the program, or its Japanese ones, with Qt's own
// Japanese catalogue for the texts that Qt writes in it. The main window is
// untouched: its own texts are not written through the translation
// mechanism, and Qt's catalogue answers only for the parts of Qt that the
// gear window shows.
namespace velra::ui::gear {

// Called as a gear window is built: the English catalogue is in use exactly
// while the UI language is English, and Qt's Japanese catalogue otherwise.
void UseTranslationOfLocale();

// The same with the language given: the gear commands of the command line
// speak the terminal's language, which they are told.
void UseTranslation(bool english);

}  // namespace velra::ui::gear
