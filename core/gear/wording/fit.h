#pragma once
// The fit checks' words in a language: a derailleur class as its list names
// it, the names of the figures and the verdict on a limit, and the figures
// of a set-up a line each, written with the separator asked for. The fit
// panel, its printed lines, the command line's fit table and the web page
// show these.
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/fit/figures.h"
#include "core/gear/texts/language.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velra::gear {

// "11速 ロード 2×、ミディアムケージ: スプロケット ≤ 34 T、キャパシティ 39 T",
// "スプロケット 50～52 T" for a class that works down to a largest sprocket
// only, and "（目安）" for typical figures.
std::string DerailleurClassCaption(const DerailleurClass& derailleur, Language language);

// The fit's figures as the panel and the command line's table name them.
enum class FitItem : std::uint8_t {
    WrapChain,
    FormulaChain,
    ShortestChain,
    CapacityNeeded,
    Capacity,
    LargestSprocket,
    FrontDifference,
    SkidPatches,
};
// "チェーン（公式）".
std::string FitItemName(FitItem item, Language language);
// "収まる", "2 T 超過".
std::string FitVerdict(const LimitCheck& check, Language language);

// The figures of one set-up, a line each, in the panel's order: the chain by
// the wrap and by the formula or the snug single-speed chain, the
// derailleur's checks, the skid patches.
std::vector<std::string> FitFigureLines(const FitFigures& figures, char separator,
                                        Language language);
// The figures in one line named `name` ("A"), as a printed page lists it
// under the set-up.
std::string FitLine(std::string_view name, const FitFigures& figures, char separator,
                    Language language);
// A and B side by side: the chain's links and the capacity needed.
std::vector<std::string> FitComparisonLines(const FitFigures& a, const FitFigures& b,
                                            Language language);

}  // namespace velra::gear
