#pragma once
// A word of the gear tool in a language, looked up in the catalogue by its
// Japanese text, and the filling of a text's places ("%1", "%n").
#include "core/gear/texts/language.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velra::gear {

// `japanese` in `language`. Looked up by the Japanese text and, where one
// text has two meanings, by its note. A text the catalogue lacks comes back
// as it was given; a source check keeps every looked-up text in the
// catalogue.
std::string_view Word(std::string_view japanese, Language language);
std::string_view Word(std::string_view japanese, std::string_view note, Language language);

// A text that counts: its form for `count` in `language`, with "%n" written
// as the count.
std::string Counted(std::string_view japanese, int count, Language language);
std::string Counted(std::string_view japanese, std::string_view note, int count, Language language);

// `pattern` with "%1" to "%9" replaced by the texts given, in one pass: a
// text given that holds "%2" stays as it is. A "%" before anything else
// (a percent sign) is kept.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> texts);

// `parts` one after another with `separator` between them: a list of names
// joined with the language's "、", a line's parts with " / ".
std::string Joined(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace velra::gear
