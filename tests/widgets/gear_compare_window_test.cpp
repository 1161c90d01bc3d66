// "比較" in the gear table window: set-up B beside A, the comparison table
// and summary from the core, both set-ups on the chart, copy and swap, and
// both set-ups kept in a file.
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/chart_view.h"
#include "ui/gear/climb_panel.h"
#include "ui/gear/compare_models.h"
#include "ui/gear/setup_file_menu.h"
#include "ui/gear/texts.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>

#include <set>

namespace velra::test {
namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearCompareTest : public GearWindowTest {
  protected:
    void SetUp() override {
        GearWindowTest::SetUp();
        Open();
        Type("chainrings", S("50-34"));
        Type("sprockets", S("11-14-17"));
        Type("circumference", S("2096"));
        Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
        ASSERT_TRUE(Child<QWidget>("comparePanel")->isVisible());
    }

    QLineEdit* EditB(const char* name) {
        return Child<QWidget>("setupB")->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void TypeB(const char* field, const QString& text) {
        QLineEdit* edit = EditB(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    std::vector<QString> Row(const char* table, int row) {
        QAbstractItemModel* model = Child<QTableView>(table)->model();
        std::vector<QString> texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts.push_back(model->index(row, column).data().toString());
        return texts;
    }
    // A row of the comparison table without B's climbing cadence, which
    // has tests of its own.
    std::vector<QString> GearsRow(int row) {
        std::vector<QString> texts = Row("compareTable", row);
        texts.erase(texts.begin() + ui::gear::CompareGearsModel::ClimbB);
        return texts;
    }
    QString ClimbOfB(int row) {
        return Row("compareTable", row).at(ui::gear::CompareGearsModel::ClimbB);
    }
};

TEST_F(GearCompareTest, ComparesBWithA) {
    TypeB("chainrings", S("40"));
    TypeB("sprockets", S("10-12-14-17"));
    TypeB("circumference", S("2096"));
    // A: 34/17 = 2, 34/14 = 2.4286, 50/17 = 2.9412, 34/11 = 3.0909,
    // 50/14 = 3.5714, 50/11 = 4.5455; one unit of ratio is 26.2668 in.
    // B's ladder: 40/17 → 61.8 in, nearest 34/14: 560/578 − 1 = −3.1 %;
    // 40/14 → 75.0, nearest 50/17: 680/700 − 1 = −2.9 %;
    // 40/12 → 87.6, nearest 50/14: 560/600 − 1 = −6.7 %;
    // 40/10 → 105.1, nearest 50/14: 4 ÷ 3.5714 − 1 = +12.0 %.
    EXPECT_EQ(GearsRow(0),
              (std::vector<QString>{S("40×17"), S("61.8"), S("34×14"), S("63.8"), S("-3.1")}));
    EXPECT_EQ(GearsRow(1),
              (std::vector<QString>{S("40×14"), S("75.0"), S("50×17"), S("77.3"), S("-2.9")}));
    EXPECT_EQ(GearsRow(2),
              (std::vector<QString>{S("40×12"), S("87.6"), S("50×14"), S("93.8"), S("-6.7")}));
    EXPECT_EQ(GearsRow(3),
              (std::vector<QString>{S("40×10"), S("105.1"), S("50×14"), S("93.8"), S("+12.0")}));
    // Lowest 52.5 and 61.8; highest 119.4 and 105.1; range 4.5455 ÷ 2 = 227 %
    // and 17 ÷ 10 = 170 %; six and four distinct gears; largest steps 3/11 =
    // 27.3 % and 3/14 = 21.4 %; mean steps (2 × 21.43 + 2 × 27.27) ÷ 4 = 24.4
    // and (20 + 16.67 + 21.43) ÷ 3 = 19.4.
    EXPECT_EQ(Row("compareSummary", 0), (std::vector<QString>{S("52.5"), S("61.8"), S("+9.3")}));
    EXPECT_EQ(Row("compareSummary", 1), (std::vector<QString>{S("119.4"), S("105.1"), S("-14.3")}));
    EXPECT_EQ(Row("compareSummary", 2), (std::vector<QString>{S("227"), S("170"), S("-57")}));
    EXPECT_EQ(Row("compareSummary", 3), (std::vector<QString>{S("6"), S("4"), S("-2")}));
    EXPECT_EQ(Row("compareSummary", 4), (std::vector<QString>{S("27.3"), S("21.4"), S("-5.9")}));
    EXPECT_EQ(Row("compareSummary", 5), (std::vector<QString>{S("24.4"), S("19.4"), S("-5.0")}));

    // Both on the chart, B below A.
    Window()->findChild<QAction*>(QStringLiteral("showChart"))->setChecked(true);
    const gear::ChartGeometry& chart = Child<ui::gear::ChartView>("gearChart")->Chart();
    ASSERT_EQ(chart.lanes.size(), 3u);
    EXPECT_EQ(chart.lanes[2].label, "B 40T");
    EXPECT_EQ(chart.dots.size(), 10u);

    // A dot of B selects its row of the comparison, and back.
    auto* view = Child<ui::gear::ChartView>("gearChart");
    auto* compare = Child<QTableView>("compareTable");
    for (int dot = 0; dot < static_cast<int>(chart.dots.size()); ++dot) {
        if (ui::gear::ChartDotName(chart.dots[static_cast<std::size_t>(dot)]) !=
            S("B 40×10 105.1 in"))
            continue;
        QTest::mouseClick(view, Qt::LeftButton, {}, view->DotRect(dot).center().toPoint());
    }
    EXPECT_EQ(compare->selectionModel()->currentIndex().row(), 3);
    compare->selectRow(0);
    ASSERT_TRUE(view->Selected().has_value());
    EXPECT_EQ(view->Selected()->setupIndex, 1);
    bool named = false;
    for (const gear::ChartDot& dot : chart.dots)
        if (ui::gear::ChartGear{dot.setupIndex, dot.row} == *view->Selected())
            named = ui::gear::ChartDotName(dot) == S("B 40×17 61.8 in");
    EXPECT_TRUE(named);
}

// What a screen reader announces a control by: on Linux a combo box by the
// label it belongs to, anything else by its own name.
QString AnnouncedName(QWidget* w) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
    if (!qobject_cast<QComboBox*>(w)) return control->text(QAccessible::Name);
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// With the comparison shown the window's parts are taller than a laptop
// screen; the window still fits its screen's height (here the test
// platform's small one) and the parts scroll up and down into view, never
// sideways.
TEST_F(GearCompareTest, WindowFitsItsScreen) {
    EXPECT_LE(Window()->height(), Window()->screen()->availableSize().height());
    auto* scroll = Child<QScrollArea>("clientScroll");
    EXPECT_GE(scroll->viewport()->width(), scroll->widget()->minimumSizeHint().width());
    QWidget* summary = Child<QWidget>("compareSummary");
    scroll->ensureWidgetVisible(summary);
    const QRect shown = scroll->viewport()->rect();
    EXPECT_TRUE(
        shown.intersects(QRect(summary->mapTo(scroll->viewport(), QPoint()), summary->size())));
}

// Every line of the summary, the mean step last, is in view without
// scrolling inside the summary.
TEST_F(GearCompareTest, SummaryShowsEveryLine) {
    auto* summary = Child<QTableView>("compareSummary");
    const int last = summary->model()->rowCount() - 1;
    // Lowest, highest, range, distinct, largest step, mean step, and the
    // easiest gear's cadence on the climb.
    ASSERT_EQ(last, 6);
    EXPECT_GE(summary->rowViewportPosition(0), 0);
    EXPECT_LE(summary->rowViewportPosition(last) + summary->rowHeight(last),
              summary->viewport()->height());
}

TEST_F(GearCompareTest, EveryControlOfAAndBHasItsOwnName) {
    std::set<QString> names;
    for (QWidget* w : Window()->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(Window())) continue;
        const QString name = AnnouncedName(w);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name.toStdString();
    }
    EXPECT_EQ(names.count(S("設定 B: チェーンリングの歯数")), 1u);
}

// B's fields and lists are announced as B's, by their own captions without
// the access keys: a Japanese "(&B)" would be read out as "(B)".
TEST_F(GearCompareTest, BsControlsAreAnnouncedAsBsWithoutTheirKeys) {
    auto* formB = Child<QWidget>("setupB");
    int controls = 0;
    for (QWidget* w : formB->findChildren<QWidget*>()) {
        // The tyre box's own line edit is the box.
        if (qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) continue;
        ++controls;
        const QString name = AnnouncedName(w);
        EXPECT_TRUE(name.startsWith(S("設定 B: "))) << name.toStdString();
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("\\([A-Z0-9]\\)|&"))))
            << name.toStdString();
    }
    // Five typed fields, three catalogue lists, crank, hub and unit.
    EXPECT_EQ(controls, 11);
    // "チェーンリング(&B) (T):" said without its key.
    for (const QLabel* label : formB->findChildren<QLabel*>()) {
        if (label->buddy() == EditB("chainrings")) {
            EXPECT_EQ(label->accessibleName(), S("設定 B: チェーンリング (T):"));
        }
    }
}

TEST_F(GearCompareTest, CopiesAToBAndSwaps) {
    QTest::mouseClick(Child<QPushButton>("copyAToB"), Qt::LeftButton);
    EXPECT_EQ(EditB("chainrings")->text(), S("50-34"));
    EXPECT_EQ(EditB("sprockets")->text(), S("11-14-17"));
    // Identical set-ups: every gear of B is its own nearest gear of A.
    EXPECT_EQ(Row("compareTable", 0).back(), S("0.0"));

    TypeB("chainrings", S("40"));
    QTest::mouseClick(Child<QPushButton>("swapAB"), Qt::LeftButton);
    EXPECT_EQ(Edit("chainrings")->text(), S("40"));
    EXPECT_EQ(EditB("chainrings")->text(), S("50-34"));
    EXPECT_EQ(Cell(0, ui::gear::GearTableModel::Chainring), S("40"));
}

// B climbs the climbing panel's climb with the same rider: a copy of A turns
// each gear as A's table says, and the easiest gears turn alike; B's answer
// stands under A's, each named. An easier B turns its easiest gear faster.
TEST_F(GearCompareTest, BClimbsTheSameClimbBesideA) {
    using Column = ui::gear::GearTableModel::Column;
    QTest::mouseClick(Child<QPushButton>("copyAToB"), Qt::LeftButton);
    const int rows = Table()->model()->rowCount();
    ASSERT_EQ(Child<QTableView>("compareTable")->model()->rowCount(), rows);
    for (int row = 0; row < rows; ++row) {
        EXPECT_FALSE(ClimbOfB(row).isEmpty()) << row;
        EXPECT_EQ(ClimbOfB(row), Cell(row, Column::ClimbCadence)) << row;
    }
    EXPECT_EQ(Child<QTableView>("compareTable")
                  ->model()
                  ->headerData(ui::gear::CompareGearsModel::ClimbB, Qt::Horizontal)
                  .toString(),
              S("B 登坂ケイデンス"));
    // The easiest gear, 34 × 17, first on A's ladder.
    const std::vector<QString> cadence = Row("compareSummary", 6);
    EXPECT_EQ(cadence.at(0), Cell(0, Column::ClimbCadence).section(u' ', 0, 0));
    EXPECT_EQ(cadence.at(1), cadence.at(0));
    EXPECT_EQ(cadence.at(2), S("0.0"));

    auto* panel = Window()->findChild<ui::gear::ClimbPanel*>();
    ASSERT_NE(panel, nullptr);
    auto* answerB = panel->findChild<QLabel*>(QStringLiteral("climbAnswerB"));
    ASSERT_NE(answerB, nullptr);
    EXPECT_FALSE(answerB->isHidden());
    const QString prefixB = S("設定 B：");
    ASSERT_TRUE(answerB->text().startsWith(prefixB)) << answerB->text().toStdString();
    QString answerA;
    for (QLabel* label : panel->findChildren<QLabel*>())
        if (label != answerB && label->text().startsWith(S("設定 A："))) answerA = label->text();
    EXPECT_EQ(answerA.mid(prefixB.size()), answerB->text().mid(prefixB.size()));

    // B with a 30 ring on the same sprockets: its easiest gear, 30 × 17,
    // turns 34 ÷ 30 as fast as A's 34 × 17 at the same speed.
    TypeB("chainrings", S("30"));
    const std::vector<QString> easier = Row("compareSummary", 6);
    EXPECT_NEAR(easier.at(1).toDouble(), easier.at(0).toDouble() * 34 / 30, 0.15);

    // Without the comparison only A's answer stands, unnamed.
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    EXPECT_TRUE(answerB->isHidden());
}

// A refused field of B: the comparison keeps B's last valid figures, greyed
// under a note naming that set-up, until the field is put right.
TEST_F(GearCompareTest, ARefusedFieldOfBSaysTheComparisonIsItsLastValidSetUps) {
    TypeB("chainrings", S("40"));
    TypeB("sprockets", S("10-12-14-17"));
    TypeB("cadence", S("90"));
    auto* note = Child<QLabel>("compareStale");
    EXPECT_TRUE(note->isHidden());
    const std::vector<QString> before = Row("compareTable", 0);
    TypeB("cadence", S("99999999999"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().startsWith(
        S("入力に誤りがあるため、数値は最後の正しい設定のものです — B: チェーンリング 40 / "
          "スプロケット 10-12-14-17 / ")))
        << note->text().toStdString();
    EXPECT_EQ(Row("compareTable", 0), before);
    EXPECT_TRUE(
        Child<QTableView>("compareTable")->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(Child<QTableView>("compareSummary")
                    ->model()
                    ->index(0, 0)
                    .data(Qt::ForegroundRole)
                    .isValid());
    TypeB("cadence", S("90"));
    EXPECT_TRUE(note->isHidden());
    // A refused field of A: the nearest gears of A and the differences are
    // A's last valid set-up's, and the comparison says so too.
    Type("chainrings", S("50/34"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().startsWith(
        S("入力に誤りがあるため、数値は最後の正しい設定のものです — A: チェーンリング 50 / ")))
        << note->text().toStdString();
    Type("chainrings", S("50-34"));
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(
        Child<QTableView>("compareTable")->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
}

TEST_F(GearCompareTest, BothSetupsKeptInAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.velragear"));
    TypeB("chainrings", S("40"));
    TypeB("cadence", S("85"));
    ASSERT_TRUE(Window()->Files().SaveTo(path));

    // Without the comparison the window holds only A.
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    TypeB("chainrings", S("44"));
    Type("chainrings", S("48-32"));
    ASSERT_TRUE(Window()->Files().OpenFile(path));
    EXPECT_TRUE(Child<QWidget>("comparePanel")->isVisible());
    EXPECT_EQ(Edit("chainrings")->text(), S("50-34"));
    EXPECT_EQ(EditB("chainrings")->text(), S("40"));
    EXPECT_EQ(EditB("cadence")->text(), S("85"));
    EXPECT_FALSE(Window()->Files().HasUnsavedChanges());
}

}  // namespace
}  // namespace velra::test
