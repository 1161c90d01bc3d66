// The printed page's header lines: broken to the page's width, never cut.
#include "ui/gear/printed_lines.h"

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

}  // namespace
}  // namespace velra::test
