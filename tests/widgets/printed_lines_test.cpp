// The printed page's header lines: broken to the page's width, never cut;
// and the fit line that goes under each set-up, in both languages.
#include "ui/gear/printed_lines.h"
#include "core/gear/fit/figures.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace velra::test {
namespace {

using ui::gear::WrappedLines;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

QString WithoutSpaces(QString text) { return text.remove(QLatin1Char(' ')); }

struct WrapCase {
    const char* name;
    const char* text;
    double width;
};

class WrappedLinesTest : public ::testing::TestWithParam<WrapCase> {};

// Every line fits the width, and the lines together say the whole text:
// only the spaces at the breaks go.
TEST_P(WrappedLinesTest, EachLineFitsAndNothingIsLost) {
    QFont font;
    font.setPixelSize(11);
    const QString text = S(GetParam().text);
    const double width = GetParam().width;
    const QStringList lines = WrappedLines(text, font, width);
    ASSERT_FALSE(lines.isEmpty());
    const QFontMetricsF metrics(font);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    EXPECT_EQ(WithoutSpaces(lines.join(QString())), WithoutSpaces(text));
    // A text that does not fit in one line is broken.
    EXPECT_EQ(lines.size() > 1, metrics.horizontalAdvance(text) > width);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedLinesTest,
    ::testing::Values(
        WrapCase{"Short", "A: 50-34", 700},
        // A set-up line of a triple and thirteen sprockets on a narrow page.
        WrapCase{"JapaneseSetUp",
                 "A: チェーンリング 48-36-26 / スプロケット 10-11-12-13-14-15-17-19-21-24-28-"
                 "32-36 / 周長 2096 mm / クランク 172.5 mm / 90 rpm / 30.0 km/h",
                 300},
        WrapCase{"EnglishSetUp",
                 "A: chainrings 48-36-26 / sprockets 10-11-12-13-14-15-17-19-21-24-28-32-36 / "
                 "circumference 2096 mm / crank 172.5 mm / 90 rpm / 30.0 km/h",
                 300},
        // A word wider than the line is broken inside.
        WrapCase{"OneLongWord", "10-11-12-13-14-15-17-19-21-24-28-32-36-40-45-51", 60}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The fit figures of a set-up in the one line that the printed page (and
// its PDF) lists under the set-up, worked by hand:
// - 50-34 × 11-34 at a 410 mm chainstay. The formula: 2 × 410 / 25.4 +
//   (50 + 34) / 4 + 1 = 54.283 in, 108.57 links, 110. The wrap: pitch radii
//   12.7 / (2 sin(180° / N)) of 101.13 and 68.82 mm, 32.31 mm apart; the
//   spans √(410² − 32.31²) = 408.72 mm, 4.52° off square, so 50 × 189.04 /
//   360 + 34 × 170.96 / 360 + 2 × 408.72 / 12.7 = 106.77 links snug, + 2 =
//   108.77, 110. Capacity (50 − 34) + (34 − 11) = 39 T: over a typed
//   derailleur's 36 T by 3, and its 34 T sprocket over a 32 T limit by 2.
// - 47 × 17 at 410 mm, a fixed gear: 97.27 links snug, so 98, for which the
//   axle moves back 4.66 mm, 4.7; 17 ÷ gcd(47, 17) = 17 skid patches, and
//   34 with either foot forward as 47 is odd.
TEST(PrintedFitLine, GivesTheFitFiguresUnderTheSetUp) {
    gear::Setup compact;
    compact.chainrings = {50, 34};
    compact.sprockets = {11, 34};
    gear::Setup fixed;
    fixed.chainrings = {47};
    fixed.sprockets = {17};
    const gear::FitInputs plain{.chainstayTenthMm = 4100};
    const gear::FitInputs typed{
        .chainstayTenthMm = 4100,
        .derailleur = gear::TypedDerailleur{.largestSprocketMax = 32, .capacity = 36}};
    struct Case {
        const char* name;
        gear::Setup setup;
        gear::FitInputs inputs;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {"compact", compact, plain,
         "A: チェーン（巻き付け法）: 110 リンク / チェーン（公式）: 110 リンク / "
         "必要なキャパシティ: 39 T",
         "A: Chain (wrap): 110 links / Chain (formula): 110 links / Capacity needed: 39 t"},
        {"compact with a typed derailleur", compact, typed,
         "A: チェーン（巻き付け法）: 110 リンク / チェーン（公式）: 110 リンク / "
         "キャパシティ 39 T / 上限 36 T: 3 T 超過 / 最大スプロケット 34 T / 上限 32 T: 2 T 超過",
         "A: Chain (wrap): 110 links / Chain (formula): 110 links / Capacity 39 t / limit 36 t: "
         "over by 3 t / Largest sprocket 34 t / limit 32 t: over by 2 t"},
        {"fixed gear", fixed, plain,
         "A: 最短のチェーン: 98 リンク（後ろ軸を 4.7 mm 後ろへ） / スキッドパッチ: 17 か所（左右"
         "どちらの足でも 34 か所）",
         "A: Shortest chain: 98 links (axle 4.7 mm further back) / Skid patches: 17 (34 "
         "skidding with either foot forward)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gear::FitFigures figures = gear::FitFiguresOf(c.setup, c.inputs);
        for (const bool english : {false, true}) {
            ui::gear::UseLanguage(english ? gear::Language::English : gear::Language::Japanese);
            EXPECT_EQ(ui::gear::FitLine(QStringLiteral("A"), figures, '.'),
                      S(english ? c.english : c.japanese));
        }
        ui::gear::UseLanguageOfLocale();
    }
}

}  // namespace
}  // namespace velra::test
