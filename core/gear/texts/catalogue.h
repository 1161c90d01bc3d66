#pragma once
// The gear tool's words as data: each written once in Japanese, the source
// by which the code looks it up, and once in English. The window, the
// command line and the web page all take their words from here.
#include <span>
#include <string_view>
#include <vector>

namespace velra::gear {

struct Entry {
    std::string_view japanese;
    std::string_view english;
    // What this entry means, where one Japanese text stands for two things
    // that English words apart ("クロス": the chart's legend, a row's mark).
    std::string_view note = {};
    // For a text that counts ("%n"): the English for a count other than
    // one; `english` is then the form for one. Japanese has one form.
    std::string_view englishPlural = {};
};

// The words of the window's frame, its table, chart, comparison, look-up,
// menus and set-up form (words_window.cpp); of its side panels: climbing,
// fit and find (words_panels.cpp); and of what went wrong: a refused value,
// file or setting (words_problems.cpp).
std::span<const Entry> WindowWords();
std::span<const Entry> PanelWords();
std::span<const Entry> ProblemWords();

// Every entry of the catalogue, part after part.
std::vector<std::span<const Entry>> Catalogue();

}  // namespace velra::gear
