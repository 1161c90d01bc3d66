/*
 * Translates the tool's Japanese texts into English through a sorted index of the catalogue, and
 * fills the places of texts. Index gathers every entry of the three parts once, on first use, and
 * sorts pointers to them by Japanese text and then note. Find binary-searches that index for an
 * exact match of both. Word and Counted call Find only for English, and fall back to the Japanese
 * text when no entry matches; Counted then writes the count in place of "%n". Format and Joined
 * put texts together without any look-up.
 */
#include "core/gear/texts/words.h"

#include "core/gear/texts/catalogue.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace velra::gear {

std::vector<std::span<const Entry>> Catalogue() {
    return {WindowWords(), PanelWords(), ProblemWords()};
}

namespace {

bool Before(const Entry* a, const Entry* b) {
    // The note is part of the key, so one Japanese text with two different notes gives two entries
    // that are each found. An entry with an empty note is found only by an empty note.
    return std::tie(a->japanese, a->note) < std::tie(b->japanese, b->note);
}

// Every entry, ordered by its Japanese text and note, for a binary search.
const std::vector<const Entry*>& Index() {
    // Built once, on the first call; C++ runs a function-local static's initialisation only once,
    // even with several threads.
    static const std::vector<const Entry*> index = [] {
        std::vector<const Entry*> entries;
        for (const std::span<const Entry> part : Catalogue())
            for (const Entry& entry : part) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), Before);
        return entries;
    }();
    return index;
}

const Entry* Find(std::string_view japanese, std::string_view note) {
    // Only japanese and note need to be filled in, because Before reads nothing else.
    const Entry key{japanese, {}, note};
    const auto& index = Index();
    const auto found = std::lower_bound(index.begin(), index.end(), &key, Before);
    // lower_bound gives the first entry not ordered before the key, so both fields must still be
    // compared; otherwise a neighbouring entry would come back.
    if (found == index.end() || (*found)->japanese != japanese || (*found)->note != note)
        return nullptr;
    return *found;
}

std::string WithCount(std::string_view text, int count) {
    std::string counted;
    const std::string number = std::to_string(count);
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only "%n" is replaced. A lone "%", or one at the very end, is copied as it is.
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 'n') {
            counted += number;
            ++at;
        } else {
            counted += text[at];
        }
    }
    return counted;
}

}  // namespace

std::string_view Word(std::string_view japanese, Language language) {
    return Word(japanese, {}, language);
}

std::string_view Word(std::string_view japanese, std::string_view note, Language language) {
    if (language == Language::Japanese) return japanese;
    const Entry* entry = Find(japanese, note);
    return entry ? entry->english : japanese;
}

std::string Counted(std::string_view japanese, int count, Language language) {
    return Counted(japanese, {}, count, language);
}

std::string Counted(std::string_view japanese, std::string_view note, int count,
                    Language language) {
    std::string_view text = japanese;
    if (language == Language::English) {
        if (const Entry* entry = Find(japanese, note))
            text =
                count == 1 || entry->englishPlural.empty() ? entry->english : entry->englishPlural;
    }
    return WithCount(text, count);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> texts) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // `place` is computed for every character but is used only after `next` is known to be '1'
        // to '9' and inside the texts given; "%3" with two texts stays as written.
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && place < texts.size()) {
            filled += *(texts.begin() + place);
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

}  // namespace velra::gear
