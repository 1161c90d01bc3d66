// Trade names as riders type them: each to the listed size it names, several
// sizes refused with them all, and what names none refused as before.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/gear/catalogue/tyres.h"

namespace velra::gear {
namespace {

TEST(TyreNames, ATradeNameTypedAnyWayReadsAsTheSizeItNames) {
    struct Case {
        std::string_view typed;
        TyreSize size;
    };
    // Sizes read off the list of tyres by hand.
    const Case cases[] = {
        {"700x28C", {28, 622}},
        {"700×28c", {28, 622}},
        {"  700 X 28C ", {28, 622}},
        {"27.5x2.25", {57, 584}},
        {"650Bx47", {47, 584}},
        {"650b × 47", {47, 584}},
        {"26x1.95", {50, 559}},
        {"28x1 5/8 x1 3/8", {37, 622}},
        {"28×1.10", {28, 622}},
        {"28x1.1", {28, 622}},
        // Full-width digits and times read as ASCII.
        {"７００ｘ２８Ｃ", {28, 622}},
        // A decimal is not a fraction: 26×1 is 23-571, never a 559.
        {"26x1", {23, 571}},
        // What a list says of who writes a name may be typed along.
        {"700×28C (road)", {28, 622}},
        // An ISO size is read first.
        {"37-622", {37, 622}},
    };
    for (const Case& c : cases) {
        const auto read = ReadTyreText(c.typed);
        ASSERT_TRUE(std::holds_alternative<TyreSize>(read)) << c.typed;
        EXPECT_EQ(std::get<TyreSize>(read), c.size) << c.typed;
    }
}

TEST(TyreNames, ANameOfSeveralSizesIsRefusedWithThemAllAndNoneIsPicked) {
    struct Case {
        std::string_view typed;
        std::vector<TyreSize> candidates;
    };
    const Case cases[] = {
        // One maker's 700×35C is 35-622, the others' 37-622.
        {"700x35C", {{35, 622}, {37, 622}}},
        {"29x2.4", {{61, 622}, {62, 622}}},
        {"26x1.0", {{23, 559}, {25, 559}}},
    };
    for (const Case& c : cases) {
        const auto read = ReadTyreText(c.typed);
        ASSERT_TRUE(std::holds_alternative<TyreSizeProblem>(read)) << c.typed;
        const auto& problem = std::get<TyreSizeProblem>(read);
        EXPECT_EQ(problem.kind, TyreSizeProblem::Kind::AmbiguousName) << c.typed;
        EXPECT_EQ(problem.candidates, c.candidates) << c.typed;
    }
}

TEST(TyreNames, WhatNamesNoSizeIsRefusedAsNoSize) {
    for (const std::string_view typed : {"700x99C", "x", "700x", "", "29", "<b>700x28C</b>",
                                         "700x28Cx", "28 x 1 5/8 x"}) {
        const auto read = ReadTyreText(typed);
        ASSERT_TRUE(std::holds_alternative<TyreSizeProblem>(read)) << typed;
        EXPECT_EQ(std::get<TyreSizeProblem>(read).kind, TyreSizeProblem::Kind::NotASize) << typed;
    }
    // An ISO size's own problems are kept.
    EXPECT_EQ(std::get<TyreSizeProblem>(ReadTyreText("12-622")).kind,
              TyreSizeProblem::Kind::WidthOutOfRange);
}

TEST(TyreNames, EveryListedNameIncludesItsOwnSize) {
    for (const Tyre& tyre : Tyres()) {
        std::string_view names = tyre.tradeNames;
        while (!names.empty()) {
            const auto end = names.find("; ");
            const std::string_view name = names.substr(0, end);
            const std::vector<TyreSize> sizes = SizesOfTradeName(name);
            EXPECT_NE(std::find(sizes.begin(), sizes.end(), TyreSize{tyre.widthMm, tyre.bsdMm}),
                      sizes.end())
                << name;
            names = end == std::string_view::npos ? std::string_view() : names.substr(end + 2);
        }
    }
}

}  // namespace
}  // namespace velra::gear
