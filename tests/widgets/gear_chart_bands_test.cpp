// The gear chart's cadence bands in the window: picked from the keyboard
// beside the axis picker, each gear a bar that names, selects and lights its
// row as its dot does, and what the bars leave uncovered said under them.
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/chart_view.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace velra::test {
namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearChartBandsTest : public GearWindowTest {
  protected:
    // 40 on 11, 16, 24 on a 2000 mm wheel: at 70–100 rpm, 0.12 km/h per
    // ratio × rpm, 40/24 runs 14.0 to 20.0 km/h, 40/16 21.0 to 30.0 and
    // 40/11 336/11 = 30.5 to 480/11 = 43.6.
    ui::gear::ChartView* ShowBands() {
        Open();
        Type("chainrings", S("40"));
        Type("sprockets", S("11-16-24"));
        Type("circumference", S("2000"));
        Window()->findChild<QAction*>(QStringLiteral("showChart"))->setChecked(true);
        auto* mode = Child<QComboBox>("chartMode");
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        return Child<ui::gear::ChartView>("gearChart");
    }

    int DotNamed(ui::gear::ChartView* chart, const QString& name) {
        for (int dot = 0; dot < static_cast<int>(chart->Chart().dots.size()); ++dot)
            if (ui::gear::ChartDotName(chart->Chart().dots[static_cast<std::size_t>(dot)]) == name)
                return dot;
        ADD_FAILURE() << name.toStdString();
        return 0;
    }
};

TEST_F(GearChartBandsTest, PickedFromTheKeyboardAndKept) {
    ui::gear::ChartView* chart = ShowBands();
    auto* mode = Child<QComboBox>("chartMode");
    EXPECT_TRUE(mode->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(mode->accessibleName().isEmpty());
    EXPECT_EQ(State().chartMode, gear::ChartMode::CadenceBands);
    EXPECT_EQ(chart->Chart().mode, gear::ChartMode::CadenceBands);
    EXPECT_EQ(chart->Chart().bars.size(), 3u);
    // The gear figure's axis has no say over bars on a speed axis.
    EXPECT_FALSE(Child<QComboBox>("chartAxis")->isEnabled());

    QTest::keyClick(mode, Qt::Key_Up);
    EXPECT_EQ(chart->Chart().mode, gear::ChartMode::Dots);
    EXPECT_TRUE(Child<QComboBox>("chartAxis")->isEnabled());
    EXPECT_FALSE(Child<QLabel>("chartGaps")->isVisible());
}

TEST_F(GearChartBandsTest, GapsAreNamedUnderTheChart) {
    ShowBands();
    ASSERT_EQ(ui::gear::WindowLanguage(), gear::Language::Japanese);
    auto* gaps = Child<QLabel>("chartGaps");
    EXPECT_TRUE(gaps->isVisible());
    EXPECT_EQ(gaps->text(), S("70～100 rpm では 20.0～21.0 km/h を出せるギアがありません\n"
                              "70～100 rpm では 30.0～30.5 km/h を出せるギアがありません"));
    // A band of 70 to 110 rpm closes the first gap (40/24 reaches 22.0) and
    // the second (40/16 reaches 33.0): every speed from 14.0 to 48.0 km/h.
    for (auto* edit : Window()->findChildren<QLineEdit*>())
        if (edit->accessibleName().startsWith(S("ケイデンス上限"))) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, S("110"));
        }
    EXPECT_EQ(gaps->text(), S("70～110 rpm では 14.0～48.0 km/h のどの速度にもギアがあります"));
}

TEST_F(GearChartBandsTest, ABarNamesAndSelectsItsRow) {
    ui::gear::ChartView* chart = ShowBands();
    const int dot = DotNamed(chart, S("40×16 21.0–30.0 km/h"));
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->DotRect(dot).center().toPoint());
    const QModelIndex current = Table()->selectionModel()->currentIndex();
    EXPECT_EQ(Table()->model()->headerData(current.row(), Qt::Vertical).toString(), S("40×16"));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(chart);
    EXPECT_TRUE(view->child(dot)->state().selected);
    // On an axis of 12 to 50 km/h a speed v lies ln(v ÷ 12) ÷ ln(50 ÷ 12)
    // along: 40/16 from 0.39213 (21) to 0.64206 (30), 40/11 from 0.65468
    // (30.55) to 0.90461 (43.64). Every bar of a band is as wide,
    // ln(100 ÷ 70) ÷ ln(50 ÷ 12) = 0.24993, and 40/11's starts
    // (0.65468 − 0.39213) ÷ 0.24993 = 1.05049 bar widths right of 40/16's.
    const QRectF bar = chart->DotRect(dot);
    const QRectF fastest = chart->DotRect(DotNamed(chart, S("40×11 30.5–43.6 km/h")));
    EXPECT_NEAR(fastest.width(), bar.width(), 1e-6);
    EXPECT_NEAR(fastest.left() - bar.left(), 1.05049 * bar.width(), 0.5);
    // The faster bar is drawn above.
    EXPECT_LT(fastest.bottom(), bar.top());

    // Painted: the middle of the bar is no longer the base colour.
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    chart->Render(painter, chart->size());
    painter.end();
    EXPECT_NE(image.pixelColor(bar.center().toPoint()), chart->palette().color(QPalette::Base));
}

}  // namespace
}  // namespace velra::test
