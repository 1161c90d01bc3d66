#include "ui/common/steady_tab_widget.h"

#include "tests/widgets/event_counter.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace velra::ui {
namespace {

// A window holding tabs whose first page has a line of figures that change
// and a line that stays, over a stretch.
template <typename Tabs>
class TabsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        tabs_ = new Tabs(&window_);
        layout->addWidget(tabs_);
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        figures_ = new QLabel(QStringLiteral("50×11  4.55"), page);
        still_ = new QLabel(QStringLiteral("a line that stays"), page);
        pageLayout->addWidget(figures_);
        pageLayout->addWidget(still_);
        pageLayout->addStretch(1);
        tabs_->addTab(page, QStringLiteral("climb"));
        tabs_->addTab(new QWidget, QStringLiteral("fit"));
        window_.resize(400, 300);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        RunUntilIdle();
        for (QWidget* watched : std::initializer_list<QWidget*>{tabs_, figures_, still_})
            paints_.Watch(*watched);
    }

    // As a keystroke changes a figure: the label asks for a layout pass.
    void ChangeTheFigures() {
        figures_->setText(QStringLiteral("60×11  5.45"));
        RunUntilIdle();
    }

    QWidget window_;
    QTabWidget* tabs_ = nullptr;
    QLabel* figures_ = nullptr;
    QLabel* still_ = nullptr;
    EventCounter paints_{QEvent::Paint};
};

using SteadyTabsTest = TabsTest<SteadyTabWidget>;
using QtTabsTest = TabsTest<QTabWidget>;

TEST_F(SteadyTabsTest, AChangedFigureRepaintsOnlyItself) {
    ChangeTheFigures();
    EXPECT_GE(paints_.Of(*figures_), 1);
    // The tabs are painted under the label alone: it has no background.
    EXPECT_EQ(paints_.Of(*still_), 0);
}

// What it saves: Qt's tab widget repaints all of itself and its page.
TEST_F(QtTabsTest, AChangedFigureRepaintsTheWholePage) {
    ChangeTheFigures();
    EXPECT_GE(paints_.Of(*still_), 1);
}

TEST_F(SteadyTabsTest, APageThatGrowsGetsTheRoom) {
    const int before = tabs_->height();
    QString lines;
    for (int line = 0; line < 40; ++line) lines += QStringLiteral("line %1\n").arg(line);
    figures_->setText(lines);
    RunUntilIdle();
    EXPECT_GT(tabs_->height(), before);
    EXPECT_GE(figures_->height(), figures_->sizeHint().height());
    // The page below the tab bar, not over it.
    EXPECT_GE(tabs_->currentWidget()->mapTo(tabs_, QPoint(0, 0)).y(),
              tabs_->tabBar()->geometry().bottom());
}

TEST_F(SteadyTabsTest, ALongerTabTitleWidensTheTabBar) {
    tabs_->tabBar()->setTabText(1, QStringLiteral("fit, with a much longer title than before"));
    RunUntilIdle();
    EXPECT_EQ(tabs_->tabBar()->width(),
              std::min(tabs_->tabBar()->sizeHint().width(), tabs_->width()));
}

TEST_F(SteadyTabsTest, ShowsAPageThatGrewWhileHidden) {
    window_.hide();
    QString lines;
    for (int line = 0; line < 40; ++line) lines += QStringLiteral("line %1\n").arg(line);
    figures_->setText(lines);
    RunUntilIdle();
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    RunUntilIdle();
    EXPECT_GE(figures_->height(), figures_->sizeHint().height());
}

}  // namespace
}  // namespace velra::ui
