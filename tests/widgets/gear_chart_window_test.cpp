// The gear chart in the gear table window: shown from the View menu, drawn
// from the set-up, its dots named for assistive technology, and its
// selection linked both ways with the table.
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/chart_view.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <set>

namespace velra::test {
namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearChartTest : public GearWindowTest {
  protected:
    ui::gear::ChartView* ShowChart() {
        Open();
        Type("chainrings", S("50-34"));
        Type("sprockets", S("11-14-17"));
        Type("circumference", S("2096"));
        Window()->findChild<QAction*>(QStringLiteral("showChart"))->setChecked(true);
        auto* chart = Child<ui::gear::ChartView>("gearChart");
        EXPECT_TRUE(chart->isVisible());
        return chart;
    }

    // The names of the chart's accessible children, as a screen reader reads them.
    static std::set<QString> DotNames(ui::gear::ChartView* chart) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(chart);
        std::set<QString> names;
        for (int i = 0; i < view->childCount(); ++i)
            names.insert(view->child(i)->text(QAccessible::Name));
        return names;
    }

    // The vertical header of the table's current row: "50×17".
    QString CurrentGear() {
        const QModelIndex current = Table()->selectionModel()->currentIndex();
        return Table()->model()->headerData(current.row(), Qt::Vertical).toString();
    }
};

TEST_F(GearChartTest, ShownFromTheViewMenuWithADotPerGear) {
    ui::gear::ChartView* chart = ShowChart();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(chart);
    EXPECT_EQ(view->role(), QAccessible::Chart);
    EXPECT_FALSE(view->text(QAccessible::Name).isEmpty());
    // 50 and 34 on 11, 14 and 17 at 2096 ÷ π ÷ 25.4 = 26.2668 in per unit
    // of ratio: 34/17 = 2 → 52.5, 34/14 → 63.8, 50/17 → 77.3, 34/11 → 81.2,
    // 50/14 → 93.8, 50/11 → 119.4.
    EXPECT_EQ(DotNames(chart),
              (std::set<QString>{S("50×11 119.4 in"), S("50×14 93.8 in"), S("50×17 77.3 in"),
                                 S("34×11 81.2 in"), S("34×14 63.8 in"), S("34×17 52.5 in")}));
    // Each dot has its place on screen, inside the chart.
    const QRect chartOnScreen(chart->mapToGlobal(QPoint(0, 0)), chart->size());
    for (int i = 0; i < view->childCount(); ++i)
        EXPECT_TRUE(chartOnScreen.contains(view->child(i)->rect())) << i;

    // On development: 50/17 × 2.096 = 6.1647 → 6.16 m.
    auto* axis = Child<QComboBox>("chartAxis");
    axis->setFocus();
    QTest::keyClick(axis, Qt::Key_Down);
    EXPECT_EQ(chart->Chart().axis, gear::ChartAxis::Development);
    EXPECT_EQ(DotNames(chart).count(S("50×17 6.16 m")), 1u);

    // The look-up's target becomes the chart's line.
    EXPECT_FALSE(chart->Chart().targetX.has_value());
    Type("target", S("30"));
    EXPECT_TRUE(chart->Chart().targetX.has_value());
}

TEST_F(GearChartTest, SelectionIsLinkedBothWays) {
    ui::gear::ChartView* chart = ShowChart();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(chart);
    // A click on a dot selects its row.
    for (int dot = 0; dot < static_cast<int>(chart->Chart().dots.size()); ++dot) {
        if (ui::gear::ChartDotName(chart->Chart().dots[static_cast<std::size_t>(dot)]) !=
            S("50×14 93.8 in"))
            continue;
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->DotRect(dot).center().toPoint());
        EXPECT_EQ(CurrentGear(), S("50×14"));
        EXPECT_TRUE(view->child(dot)->state().selected);
    }
    // A row selected in the table is the chart's selected dot.
    for (int row = 0; row < Table()->model()->rowCount(); ++row) {
        if (Table()->model()->headerData(row, Qt::Vertical).toString() != S("34×17")) continue;
        Table()->selectRow(row);
    }
    ASSERT_TRUE(chart->Selected().has_value());
    const gear::ChartDot* selected = nullptr;
    for (const gear::ChartDot& dot : chart->Chart().dots)
        if (ui::gear::ChartGear{dot.setupIndex, dot.row} == *chart->Selected()) selected = &dot;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(ui::gear::ChartDotName(*selected), S("34×17 52.5 in"));
    // A click beside every dot changes nothing.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(CurrentGear(), S("34×17"));
}

// The chart paints on the palette's base in either theme, with dots that
// keep their contrast, and at a fractional scale fills the device pixels.
TEST_F(GearChartTest, FollowsThePaletteAtFractionalScales) {
    ui::gear::ChartView* chart = ShowChart();
    const auto render = [chart](const QPalette& palette, double scale) {
        chart->setPalette(palette);
        QImage image(chart->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        chart->Render(painter, chart->size());
        return image;
    };
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    // The dot of 50 × 11, the highest gear, in device pixels.
    int highest = 0;
    for (int dot = 0; dot < static_cast<int>(chart->Chart().dots.size()); ++dot)
        if (ui::gear::ChartDotName(chart->Chart().dots[static_cast<std::size_t>(dot)]) ==
            S("50×11 119.4 in"))
            highest = dot;
    const QPointF centre = chart->DotRect(highest).center();

    for (const double scale : {1.25, 1.5, 2.0}) {
        const QImage onLight = render(light, scale);
        const QImage onDark = render(dark, scale);
        EXPECT_EQ(onLight.size(), (chart->size() * scale)) << scale;
        EXPECT_EQ(QColor(onLight.pixel(1, 1)), QColor(Qt::white)) << scale;
        EXPECT_EQ(QColor(onDark.pixel(1, 1)), QColor(0x20, 0x20, 0x20)) << scale;
        const QPoint device = (centre * scale).toPoint();
        const QColor dotLight = onLight.pixelColor(device);
        const QColor dotDark = onDark.pixelColor(device);
        // A coloured dot on either base, lighter on the dark one.
        EXPECT_NE(dotLight, QColor(Qt::white)) << scale;
        EXPECT_GT(dotDark.lightness(), dotLight.lightness()) << scale;
    }
}

// On screen each dot is copied from a picture of its kind; printed, it is
// drawn as an outline. Both show every dot, and the legend's, in the same
// colours: the centre of each filled dot in its mark's colour, of each hollow
// one in the base.
TEST_F(GearChartTest, TheScreenShowsTheDotsAsPrinted) {
    ui::gear::ChartView* chart = ShowChart();
    const QImage onScreen = chart->grab().toImage();
    QImage printed(chart->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&printed);
    chart->Render(painter, chart->size());
    painter.end();
    ASSERT_EQ(onScreen.size(), printed.size());
    const QColor base = chart->palette().color(QPalette::Base);
    int filled = 0;
    int hollow = 0;
    for (int dot = 0; dot < static_cast<int>(chart->Chart().dots.size()); ++dot) {
        const QPoint centre = chart->DotRect(dot).center().toPoint();
        const QColor colour = printed.pixelColor(centre);
        EXPECT_EQ(onScreen.pixelColor(centre), colour) << "dot " << dot;
        ++(colour == base ? hollow : filled);
    }
    // The set-up has cross-chained gears, drawn hollow, and others.
    EXPECT_GT(filled, 0);
    EXPECT_GT(hollow, 0);
    // The legend's dots, and everything else, differ by no more than the
    // half pixel a copied dot may move: as many pixels of the mark colours.
    const auto marked = [&](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).saturation() > 200) ++count;
        return count;
    };
    EXPECT_NEAR(marked(onScreen), marked(printed), marked(printed) / 10);
}

// A screen reader hears a dot in the window's language: set-up B's third
// gear of a hub on 40×18 is "3速" in Japanese and "gear 3" in English.
TEST(GearChartDotNames, InTheWindowsLanguage) {
    gear::ChartDot dot;
    dot.setupPrefix = "B ";
    dot.chainring = 40;
    dot.sprocket = 18;
    dot.hubGear = 2;
    dot.figureText = "2.45 m";
    ui::gear::UseLanguage(gear::Language::English);
    const QString english = ui::gear::ChartDotName(dot);
    ui::gear::UseLanguage(gear::Language::Japanese);
    EXPECT_EQ(english, S("B 40×18 gear 3 2.45 m"));
    EXPECT_EQ(ui::gear::ChartDotName(dot), S("B 40×18 3速 2.45 m"));
}

}  // namespace
}  // namespace velra::test
