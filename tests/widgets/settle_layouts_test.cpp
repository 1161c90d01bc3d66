#include "ui/common/settle_layouts.h"

#include "tests/widgets/event_counter.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace velra::ui {
namespace {

// A window with a label beside it and, four widgets down, a label of its
// own width (a stretch takes the rest of its row).
class SettleLayoutsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        near_ = new QLabel(QStringLiteral("near"), &window_);
        layout->addWidget(near_);
        QWidget* parent = &window_;
        QLayout* parentLayout = layout;
        for (int level = 0; level < kLevels; ++level) {
            auto* box = new QWidget(parent);
            parentLayout->addWidget(box);
            boxes_[level] = box;
            parent = box;
            parentLayout = new QVBoxLayout(box);
        }
        auto* row = new QHBoxLayout;
        deep_ = new QLabel(QStringLiteral("deep"), parent);
        row->addWidget(deep_);
        row->addStretch(1);
        static_cast<QVBoxLayout*>(parentLayout)->addLayout(row);
        window_.resize(600, 400);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        RunUntilIdle();
        requests_.Watch(window_);
    }

    // The nearer label first, as a keystroke's changes come: the window's
    // own request is then the first one waiting.
    void ChangeBoth() {
        near_->setText(QStringLiteral("near, now longer"));
        deep_->setText(QStringLiteral("deep, and now a good deal longer than it was"));
    }

    static constexpr int kLevels = 4;
    QWidget window_;
    QLabel* near_ = nullptr;
    QLabel* deep_ = nullptr;
    QWidget* boxes_[kLevels] = {};
    EventCounter requests_{QEvent::LayoutRequest};
};

TEST_F(SettleLayoutsTest, LaysEveryLevelOutInOneCall) {
    ChangeBoth();
    ASSERT_LT(deep_->width(), deep_->sizeHint().width()) << "nothing to lay out";
    SettleLayouts(window_);
    // No event loop has run.
    EXPECT_EQ(deep_->width(), deep_->sizeHint().width());
    EXPECT_EQ(near_->width(), window_.contentsRect().width() -
                                  window_.layout()->contentsMargins().left() -
                                  window_.layout()->contentsMargins().right());
}

TEST_F(SettleLayoutsTest, LaysTheWindowOutOnce) {
    ChangeBoth();
    SettleLayouts(window_);
    RunUntilIdle();
    EXPECT_EQ(requests_.Of(window_), 1);
    EXPECT_EQ(deep_->width(), deep_->sizeHint().width());
}

// What the call saves: left to the event loop, the window is laid out when
// its own request comes round and again when the deep label's reaches it,
// one level per round.
TEST_F(SettleLayoutsTest, WithoutItTheWindowIsLaidOutTwice) {
    ChangeBoth();
    RunUntilIdle();
    EXPECT_EQ(requests_.Of(window_), 2);
}

TEST_F(SettleLayoutsTest, LeavesAWindowWithNothingWaitingAlone) {
    SettleLayouts(window_);
    RunUntilIdle();
    EXPECT_EQ(requests_.Of(window_), 0);
}

}  // namespace
}  // namespace velra::ui
