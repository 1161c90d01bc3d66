#include "ui/common/wrapped_label.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QString>

namespace velra::ui {
namespace {

// The heights a label remembers must follow every change of what it lays
// out: the reference is a plain word-wrapped QLabel, which measures anew each
// time, given the same text, font and flags.
class WrappedLabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plain_.setWordWrap(true);
        for (QLabel* label : {static_cast<QLabel*>(&wrapped_), &plain_})
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    void SetText(const QString& text) {
        wrapped_.setText(text);
        plain_.setText(text);
    }

    void ExpectSameHeights() {
        for (const int width : kWidths)
            EXPECT_EQ(wrapped_.heightForWidth(width), plain_.heightForWidth(width))
                << "width " << width;
    }

    static constexpr int kWidths[] = {60, 120, 400};
    // Wraps to several lines at the narrower widths, one line at 400 pixels
    // in any usual font.
    const QString kShort = QStringLiteral("one line");
    const QString kLong = QStringLiteral(
        "many words that wrap onto more lines than one at a width "
        "of sixty pixels and of a hundred and twenty");
    WrappedLabel wrapped_;
    QLabel plain_;
};

TEST_F(WrappedLabelTest, WrapsAsAPlainLabel) {
    SetText(kLong);
    // Its layout asks it for its height at the width it gets.
    EXPECT_TRUE(wrapped_.wordWrap());
    EXPECT_TRUE(wrapped_.hasHeightForWidth());
    ExpectSameHeights();
    // Asked again, from what it remembers.
    ExpectSameHeights();
}

TEST_F(WrappedLabelTest, MeasuresANewTextAgain) {
    SetText(kShort);
    ExpectSameHeights();
    const int oneLine = wrapped_.heightForWidth(60);
    SetText(kLong);
    ExpectSameHeights();
    EXPECT_GT(wrapped_.heightForWidth(60), oneLine);
    SetText(kShort);
    ExpectSameHeights();
}

TEST_F(WrappedLabelTest, MeasuresAgainInANewFontOrMargin) {
    SetText(kLong);
    ExpectSameHeights();
    const int before = wrapped_.heightForWidth(120);
    QFont larger = wrapped_.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    for (QLabel* label : {static_cast<QLabel*>(&wrapped_), &plain_}) label->setFont(larger);
    ExpectSameHeights();
    EXPECT_GT(wrapped_.heightForWidth(120), before);
    for (QLabel* label : {static_cast<QLabel*>(&wrapped_), &plain_})
        label->setContentsMargins(10, 10, 10, 10);
    ExpectSameHeights();
}

}  // namespace
}  // namespace velra::ui
