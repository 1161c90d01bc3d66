#pragma once
// The gear window's language: its words come from the core's catalogue in
// that language, and in Japanese Qt's own Japanese catalogue gives the
// standard buttons and dialogs the window shows the same language. The main
// window is untouched: its texts are its own, and Qt's catalogue answers only
// for the parts of Qt that the gear window shows.
#include "core/gear/texts/language.h"

namespace velra::ui::gear {

// The language of the window's words from now on; the gear commands of the
// command line speak the terminal's, which they are told.
void UseLanguage(velra::gear::Language language);
velra::gear::Language WindowLanguage();

// Called as a gear window is built: English exactly while the UI language is
// English, and Japanese otherwise.
void UseLanguageOfLocale();

}  // namespace velra::ui::gear
