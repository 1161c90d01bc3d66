// Trade names as riders type them, matched to the listed sizes they name.
#include "core/common/text.h"
#include "core/gear/catalogue/tyres.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velra::gear {

namespace {

constexpr std::string_view kTimes = "×";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A part of a name ("2.40", "35C", "1 5/8"), lower case, single spaces, no
// spaces at its ends, and a decimal without the zeros after its first place.
std::string PartText(std::string_view part) {
    std::string text;
    for (const char c : part) {
        if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
        text += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    std::string canonical;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            canonical += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
        std::string number = text.substr(i, end - i);
        if (const auto point = number.find('.'); point != std::string::npos)
            while (number.size() > point + 2 && number.back() == '0') number.pop_back();
        canonical += number;
        i = end;
    }
    return canonical;
}

// The parts of a name between its "×" (or "x"), each as PartText writes it.
std::vector<std::string> Parts(std::string_view name) {
    const std::string halfWidth = HalfWidth(name);
    const std::string_view typed = halfWidth;
    std::string text;
    for (std::size_t i = 0; i < typed.size();) {
        if (typed.substr(i).starts_with(kTimes)) {
            text += 'x';
            i += kTimes.size();
        } else {
            text += typed[i++];
        }
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("xX", start);
        parts.push_back(PartText(std::string_view(text).substr(start, end - start)));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A listed part and the texts that write it: itself, and for a range
// ("1.9-2.0") either of its ends.
bool Writes(std::string_view typed, std::string_view listed) {
    if (typed == listed) return true;
    const auto dash = listed.find('-');
    return dash != std::string_view::npos &&
           (typed == listed.substr(0, dash) || typed == listed.substr(dash + 1));
}

bool Names(const std::vector<std::string>& typed, std::string_view listedName) {
    const std::string_view name = listedName.substr(0, listedName.find('('));
    const std::vector<std::string> listed = Parts(name);
    if (listed.size() != typed.size()) return false;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (!Writes(typed[i], listed[i])) return false;
    return true;
}

}  // namespace

std::vector<TyreSize> SizesOfTradeName(std::string_view text) {
    // "(one maker)" and the like say who writes the name, not the name.
    const std::vector<std::string> typed = Parts(text.substr(0, text.find('(')));
    if (std::any_of(typed.begin(), typed.end(), [](const std::string& part) { return part.empty(); }))
        return {};
    std::vector<TyreSize> sizes;
    for (const Tyre& tyre : Tyres()) {
        std::string_view names = tyre.tradeNames;
        while (!names.empty()) {
            const auto end = names.find("; ");
            if (Names(typed, names.substr(0, end))) {
                sizes.push_back({tyre.widthMm, tyre.bsdMm});
                break;
            }
            names = end == std::string_view::npos ? std::string_view() : names.substr(end + 2);
        }
    }
    return sizes;
}

std::variant<TyreSize, TyreSizeProblem> ReadTyreText(std::string_view text) {
    auto iso = ParseIsoSize(text);
    if (std::holds_alternative<TyreSize>(iso) ||
        std::get<TyreSizeProblem>(iso).kind != TyreSizeProblem::Kind::NotASize)
        return iso;
    std::vector<TyreSize> named = SizesOfTradeName(text);
    if (named.empty()) return iso;
    if (named.size() == 1) return named.front();
    return TyreSizeProblem{.kind = TyreSizeProblem::Kind::AmbiguousName, .candidates = std::move(named)};
}

}  // namespace velra::gear
