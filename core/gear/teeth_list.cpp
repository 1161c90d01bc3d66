/*
 * Checks and reads a typed list of tooth counts. CheckTeethList sorts a text into invalid, not yet
 * finished, or acceptable. ParseTeethList first turns full-width characters into ASCII, then
 * accepts only an acceptable text. It reads the counts with the same splitter the check used, so
 * the numbers returned are exactly the ones that were checked. TeethText writes a list back with
 * "-" between counts.
 */
#include "core/gear/teeth_list.h"

#include "core/common/text.h"

namespace velra::gear {

namespace {

bool IsSeparator(char c) { return c == '-' || c == ',' || c == ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The runs of digits between separators.
std::vector<std::string_view> Counts(std::string_view text) {
    std::vector<std::string_view> counts;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && IsSeparator(text[start])) ++start;
        std::size_t end = start;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        if (end > start) counts.push_back(text.substr(start, end - start));
        start = end;
    }
    return counts;
}

int Value(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

ListState CheckTeethList(std::string_view text, int maxCount, IntRange teeth) {
    for (const char c : text)
        if (!IsDigit(c) && !IsSeparator(c)) return ListState::Invalid;
    const std::vector<std::string_view> counts = Counts(text);
    // This is tested before the range, so a text with too many counts is invalid even when every
    // count is in range.
    if (counts.size() > static_cast<std::size_t>(maxCount)) return ListState::Invalid;
    if (counts.empty()) return ListState::Intermediate;
    // The digit limit is the length of teeth.max in decimal: with a maximum of 60, "123" is
    // invalid while "7" is intermediate. The limit also keeps Value's sum well inside an int.
    const std::size_t longest = std::to_string(teeth.max).size();
    for (const std::string_view count : counts) {
        if (count.size() > longest) return ListState::Invalid;
        if (!teeth.contains(Value(count))) return ListState::Intermediate;
    }
    return ListState::Acceptable;
}

std::optional<std::vector<int>> ParseTeethList(std::string_view typed, int maxCount,
                                               IntRange teeth) {
    // "５２－３６" is 52-36 as a Japanese input method types it.
    const std::string halfWidth = HalfWidth(typed);
    const std::string_view text = halfWidth;
    if (CheckTeethList(text, maxCount, teeth) != ListState::Acceptable) return std::nullopt;
    std::vector<int> values;
    for (const std::string_view count : Counts(text)) values.push_back(Value(count));
    return values;
}

std::string TeethText(const std::vector<int>& teeth) {
    std::string text;
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        if (i > 0) text += '-';
        text += std::to_string(teeth[i]);
    }
    return text;
}

}  // namespace velra::gear
