// The shift pattern beside the chart: a rung per gear in the order it is
// ridden, the front shift's rung in bold with its compensating rear shifts,
// B's ladder under A's while comparing, and the reason where a set-up has
// none. The ladder of 50-34 with 11-34 12-speed is worked out by hand in
// docs/gear-table.md: 34 × 34 … 34 × 15, then 50 × 19 (750/646 − 1 =
// 16.1 %, two rear shifts) … 50 × 11.
#include "core/gear/pattern/pattern.h"
#include "core/gear/table/figures.h"
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/ladder_view.h"
#include "ui/gear/translation.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QTableWidget>

namespace velra::test {
namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kTwelve = "11-12-13-14-15-17-19-21-24-27-30-34";

QStringList RowTexts(const QTableWidget& rungs, int row) {
    QStringList texts;
    for (int column = 0; column < rungs.columnCount(); ++column)
        texts << rungs.item(row, column)->text();
    return texts;
}

class GearLadderTest : public GearWindowTest {
  protected:
    void SetUp() override {
        GearWindowTest::SetUp();
        Open();
        Type("chainrings", S("50-34"));
        Type("sprockets", S(kTwelve));
        Window()->findChild<QAction*>(QStringLiteral("showChart"))->setChecked(true);
    }

    QTableWidget* Rungs(const char* ladder) {
        return Child<QWidget>(ladder)->findChild<QTableWidget*>(QStringLiteral("ladderRungs"));
    }
};

TEST_F(GearLadderTest, EachGearARungTheFrontShiftInBold) {
    QTableWidget* rungs = Rungs("ladderA");
    ASSERT_NE(rungs, nullptr);
    EXPECT_TRUE(rungs->isVisible());
    EXPECT_FALSE(Child<QWidget>("ladderB")->isVisible());
    ASSERT_EQ(rungs->rowCount(), 15);
    EXPECT_EQ(RowTexts(*rungs, 0), (QStringList{S("34×34"), S("1.00"), QString(), QString()}));
    // 34 × 15: 17/15 − 1 = 13.3 %, reached by a rear shift.
    EXPECT_EQ(RowTexts(*rungs, 7), (QStringList{S("34×15"), S("2.27"), S("13.3"), QString()}));
    EXPECT_FALSE(rungs->item(7, 0)->font().bold());
    EXPECT_EQ(RowTexts(*rungs, 8), (QStringList{S("50×19"), S("2.63"), S("16.1"),
                                               S("34→50、リアを 2 段軽く")}));
    EXPECT_TRUE(rungs->item(8, 3)->font().bold());
    EXPECT_EQ(RowTexts(*rungs, 14), (QStringList{S("50×11"), S("4.55"), S("9.1"), QString()}));
    EXPECT_EQ(rungs->horizontalHeaderItem(3)->text(), S("フロント変速"));
}

TEST_F(GearLadderTest, NamedForAScreenReaderAndWalkedByTheKeyboard) {
    QTableWidget* rungs = Rungs("ladderA");
    ASSERT_NE(rungs, nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rungs);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), S("変速パターン"));
    EXPECT_NE(rungs->focusPolicy() & Qt::TabFocus, 0);
    rungs->setFocus();
    rungs->setCurrentCell(7, 0);
    QTest::keyClick(rungs, Qt::Key_Down);
    EXPECT_EQ(rungs->currentRow(), 8);
}

// While comparing, B's ladder stands under A's, each named by its set-up;
// one ring of B has no front shift to place and says so.
TEST_F(GearLadderTest, BothSetupsWhileComparingAndAReasonForNone) {
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    QLineEdit* ringsB =
        Child<QWidget>("setupB")->findChild<QLineEdit*>(QStringLiteral("chainrings"));
    ASSERT_NE(ringsB, nullptr);
    ringsB->setFocus();
    ringsB->selectAll();
    QTest::keyClick(ringsB, Qt::Key_Delete);
    QTest::keyClicks(ringsB, S("40"));
    auto* ladderB = Child<QWidget>("ladderB");
    EXPECT_TRUE(ladderB->isVisible());
    auto* refusal = ladderB->findChild<QLabel*>(QStringLiteral("ladderRefusal"));
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(refusal->text(),
              S("変速パターンは、チェーンリングが2枚か3枚の外装変速の設定にだけあります。"
                "この設定はチェーンリングが1枚です"));
    EXPECT_FALSE(Rungs("ladderB")->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Rungs("ladderA"))->text(QAccessible::Name),
              S("変速パターン — 設定 A"));
    EXPECT_EQ(Rungs("ladderA")->rowCount(), 15);

    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    EXPECT_FALSE(ladderB->isVisible());
}

// In English, with a comma locale's separator.
TEST(GearLadderView, EnglishWithTheWindowsSeparator) {
    ui::gear::UseLanguage(gear::Language::English);
    gear::Setup setup;
    setup.chainrings = {50, 34};
    setup.sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30, 34};
    const gear::PatternOrRefusal pattern = gear::ShiftPatternOf(setup, gear::ComputeTable(setup));
    ui::gear::LadderView view(',');
    view.ShowPattern(S("Shift pattern"), pattern);
    ui::gear::UseLanguage(gear::Language::Japanese);
    auto* rungs = view.findChild<QTableWidget*>(QStringLiteral("ladderRungs"));
    ASSERT_NE(rungs, nullptr);
    EXPECT_EQ(rungs->horizontalHeaderItem(1)->text(), S("Ratio"));
    EXPECT_EQ(rungs->horizontalHeaderItem(2)->text(), S("Step (%)"));
    EXPECT_EQ(RowTexts(*rungs, 8), (QStringList{S("50×19"), S("2,63"), S("16,1"),
                                               S("34→50, rear 2 sprockets easier")}));
}

}  // namespace
}  // namespace velra::test
