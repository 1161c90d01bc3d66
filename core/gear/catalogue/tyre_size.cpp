// The tyre model, the captions of a size and the size a rider types.
#include "core/gear/catalogue/tyres.h"

#include <algorithm>
#include <charconv>

namespace velra::gear {

namespace {

std::string_view TrimmedOfSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool AllAsciiDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits too many for an int leave 0, which is neither a width nor a
// diameter, so such a size is out of range as it should be.
int DigitsValue(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

int Circumference(const Tyre& t) { return TyreCircumferenceMm({t.widthMm, t.bsdMm}); }

std::string IsoSize(const Tyre& t) {
    return std::to_string(t.widthMm) + '-' + std::to_string(t.bsdMm);
}

std::string Label(const Tyre& t) {
    std::string label = IsoSize(t);
    if (t.tradeNames.empty()) return label;
    label += " (";
    std::string_view rest = t.tradeNames;
    for (auto cut = rest.find("; "); cut != std::string_view::npos; cut = rest.find("; ")) {
        label.append(rest.substr(0, cut)).append(", ");
        rest.remove_prefix(cut + 2);
    }
    label.append(rest).append(")");
    return label;
}

const Tyre* FindTyre(int widthMm, int bsdMm) {
    const auto tyres = Tyres();
    const auto found = std::find_if(tyres.begin(), tyres.end(), [&](const Tyre& t) {
        return t.widthMm == widthMm && t.bsdMm == bsdMm;
    });
    return found == tyres.end() ? nullptr : &*found;
}

Tyre TyreOfSize(int widthMm, int bsdMm) {
    if (const Tyre* listed = FindTyre(widthMm, bsdMm)) return *listed;
    return Tyre{widthMm, bsdMm, {}, {}};
}

std::variant<TyreSize, TyreSizeProblem> ParseIsoSize(std::string_view text) {
    const std::string_view size = TrimmedOfSpaces(text);
    const auto dash = size.find('-');
    if (dash == std::string_view::npos) return TyreSizeProblem{TyreSizeProblem::Kind::NotASize};
    const std::string_view width = size.substr(0, dash);
    const std::string_view bsd = size.substr(dash + 1);
    // A second '-' or any other character leaves a part that is not all digits.
    if (!AllAsciiDigits(width) || !AllAsciiDigits(bsd))
        return TyreSizeProblem{TyreSizeProblem::Kind::NotASize};
    const int widthMm = DigitsValue(width);
    const int bsdMm = DigitsValue(bsd);
    if (!kTyreWidthMm.contains(widthMm))
        return TyreSizeProblem{.kind = TyreSizeProblem::Kind::WidthOutOfRange,
                               .widths = kTyreWidthMm};
    const auto bsds = BeadSeatDiametersMm();
    if (std::find(bsds.begin(), bsds.end(), bsdMm) == bsds.end())
        return TyreSizeProblem{.kind = TyreSizeProblem::Kind::BsdNotStandard, .bsds = bsds};
    return TyreSize{widthMm, bsdMm};
}

}  // namespace velra::gear
