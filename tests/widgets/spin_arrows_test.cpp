// The arrow buttons of the spin field: auto-repeat, geometry and glyphs.
#include "tests/widgets/spin_field_fixture.h"

#include <QElapsedTimer>

namespace velra::ui::test {
namespace {

// --- Held arrow buttons ---------------------------------------------------

TEST_F(SpinFieldTest, ShortPressStepsOnce) {
    Start(u"10"_s);
    QTest::mousePress(UpArrow(), Qt::LeftButton);
    RunEventsFor(200ms);
    QTest::mouseRelease(UpArrow(), Qt::LeftButton);
    EXPECT_EQ(field_->text(), u"11"_s);
    EXPECT_EQ(Changes(), 1);
}

// A 1.05 s hold steps at 400, 500, ..., 1000 ms and once more at the
// release, eight steps. Each step's time is taken, so that a
// machine too busy to release on time is told apart from a wrong timer.
TEST_F(SpinFieldTest, HoldingRepeatsEveryTenthOfASecondAfterTheFirstDelay) {
    Start(u"10"_s);
    QElapsedTimer clock;
    std::vector<qint64> stepsAt;
    QObject::connect(field_, &QLineEdit::textChanged, field_,
                     [&] { stepsAt.push_back(clock.elapsed()); });
    clock.start();
    QTest::mousePress(UpArrow(), Qt::LeftButton);
    RunEventsFor(1050ms);
    const qint64 releasedAt = clock.elapsed();
    QTest::mouseRelease(UpArrow(), Qt::LeftButton);

    ASSERT_GE(stepsAt.size(), 2u);
    // Timer steps, then the release: the k-th timer step never comes before
    // 400 + 100 k ms (a busy machine may only make it late).
    for (std::size_t k = 0; k + 1 < stepsAt.size(); ++k)
        EXPECT_GE(stepsAt[k], 400 + 100 * static_cast<qint64>(k) - 2) << "timer step " << k;
    EXPECT_GE(stepsAt.back(), releasedAt);
    EXPECT_EQ(field_->text(), QString::number(10 + static_cast<int>(stepsAt.size())));
    const bool onTime = releasedAt < 1090 && stepsAt[stepsAt.size() - 2] < 1040;
    if (onTime) {
        EXPECT_EQ(Changes(), 8) << "released at " << releasedAt << " ms";
    } else {
        // Too busy to release before the 1100 ms tick: every tick due by
        // 1000 ms came, and none before its time.
        const auto timerSteps = static_cast<qint64>(stepsAt.size()) - 1;
        EXPECT_GE(timerSteps, 7) << "released at " << releasedAt << " ms";
        EXPECT_LE(timerSteps, 1 + (releasedAt - 400) / 100)
            << "released at " << releasedAt << " ms";
    }
}

TEST_F(SpinFieldTest, HeldArrowClicksOnlyWhileThePointerIsOverIt) {
    const QPoint outside(-20, 5);
    Start(u"10"_s);
    QTest::mousePress(DownArrow(), Qt::LeftButton);
    RunEventsFor(650ms);
    const int beforeLeaving = Changes();
    EXPECT_GE(beforeLeaving, 2);
    QTest::mouseMove(DownArrow(), outside);
    RunEventsFor(300ms);
    EXPECT_EQ(Changes(), beforeLeaving);
    // Back inside, the clicks go on at the repeat rate, without a new first delay.
    QTest::mouseMove(DownArrow(), DownArrow()->rect().center());
    RunEventsFor(250ms);
    const int beforeRelease = Changes();
    EXPECT_GT(beforeRelease, beforeLeaving);
    QTest::mouseMove(DownArrow(), outside);
    QTest::mouseRelease(DownArrow(), Qt::LeftButton, {}, outside);
    RunEventsFor(200ms);
    EXPECT_EQ(Changes(), beforeRelease);
    EXPECT_EQ(field_->text(), QString::number(10 - beforeRelease));
}

// Shows where the caret is drawn.
class CaretProbe : public TSpinField {
  public:
    using QLineEdit::cursorRect;
    using TSpinField::TSpinField;
};

class ThrowingField : public TSpinField {
  public:
    using TSpinField::TSpinField;
    void UpClick() override {
        if (failing) throw std::runtime_error("step failed");
        TSpinField::UpClick();
    }
    bool failing = true;
};

TEST_F(SpinFieldTest, FailedRepeatClickStopsTheTimerAndReachesTheErrorBox) {
    auto* field = new ThrowingField(&window_);
    field->setGeometry(10, 40, 49, 27);
    field->show();
    std::string shown;
    velra::test::ExpectModal([&shown](QWidget* box) {
        shown = qobject_cast<QMessageBox*>(box)->text().toStdString();
        box->close();
    });
    QSignalSpy changes(field, &QLineEdit::textChanged);
    QAbstractButton* up = field->Button()->UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    RunEventsFor(650ms);
    field->failing = false;
    RunEventsFor(300ms);  // a timer still running would step now
    QTest::mouseMove(up, QPoint(-20, 5));
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-20, 5));
    EXPECT_EQ(shown, "step failed.");
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(SpinFieldTest, ModalBoxOpenedByARepeatClickEndsTheHold) {
    Start(u"10"_s);
    bool boxShown = false;
    QObject::connect(field_, &QLineEdit::textChanged, field_, [this, &boxShown] {
        if (std::exchange(boxShown, true)) return;
        QMessageBox::warning(&window_, u"warning"_s, u"stepped"_s);
    });
    velra::test::ExpectModal([](QWidget* box) { QTimer::singleShot(300ms, box, &QWidget::close); });
    QTest::mousePress(UpArrow(), Qt::LeftButton);
    RunEventsFor(1000ms);
    QTest::mouseRelease(UpArrow(), Qt::LeftButton);
    EXPECT_FALSE(UpArrow()->isDown());
    EXPECT_EQ(field_->text(), u"11"_s);
    EXPECT_EQ(Changes(), 1);
}

// --- Geometry and look ----------------------------------------------------

TEST_F(SpinFieldTest, ArrowsSitInsideTheBorderAndTheTextStopsBeforeThem) {
    struct Row {
        const char* name;
        const char* style;
        bool frame;
        QRect pair, up, down;
    };
    const Row rows[] = {
        // Inside the border the pair stands at field width - 20 and is
        // field height - 5 high: a 2-pixel sunken border leaves a 45 × 23
        // client area with the pair at client left 29, top 0.
        {"2-pixel border", "Windows", true, {31, 2, 15, 22}, {0, 0, 15, 11}, {0, 10, 15, 12}},
        {"1-pixel border", "Fusion", true, {30, 1, 15, 22}, {0, 0, 15, 11}, {0, 10, 15, 12}},
        {"no border", "Fusion", false, {34, 0, 15, 27}, {0, 0, 15, 13}, {0, 12, 15, 15}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromUtf8(row.style)));
        ASSERT_NE(style, nullptr);
        CaretProbe field(&window_);
        field.setFrame(row.frame);
        field.setGeometry(10, 40, 49, 27);
        field.show();
        field.setStyle(style.get());  // on a shown field, so that the arrows move with it
        EXPECT_EQ(field.size(), QSize(49, 27));
        EXPECT_EQ(field.Button()->geometry(), row.pair);
        EXPECT_EQ(field.Button()->UpButton()->geometry(), row.up);
        EXPECT_EQ(field.Button()->DownButton()->geometry(), row.down);
        field.setText(u"88888888"_s);
        field.end(false);
        field.grab();  // the edit scrolls its text to the caret when it paints
        // The rectangle is the input method's, some pixels wider than the caret.
        EXPECT_LT(field.cursorRect().center().x(), row.pair.left());
    }
}

TEST_F(SpinFieldTest, HeightNeverHidesTheText) {
    // Fusion draws a one-pixel frame above and below the text.
    field_->resize(49, 4);
    EXPECT_GE(field_->height(), field_->fontMetrics().height() + 2);
    QFont large = field_->font();
    large.setPixelSize(40);
    field_->setFont(large);
    EXPECT_GE(field_->height(), QFontMetrics(large).height() + 2);
    EXPECT_EQ(field_->width(), 49);
}

TEST(SpinArrowsGlyphs, DefaultGlyphsAreBlackTrianglesOnATransparentGround) {
    TSpinArrows arrows;
    struct Row {
        const char* name;
        QAbstractButton* button;
        std::array<int, 6> inkPerRow;
    };
    const Row rows[] = {
        {"up", arrows.UpButton(), {0, 1, 3, 5, 7, 0}},
        {"down", arrows.DownButton(), {0, 7, 5, 3, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = row.button->icon().pixmap(QSize(9, 6)).toImage();
        ASSERT_EQ(image.size(), QSize(9, 6));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool ink =
                    2 * std::abs(x - 4) + 1 <= row.inkPerRow[static_cast<std::size_t>(y)];
                const QRgb pixel = image.pixel(x, y);
                EXPECT_EQ(qAlpha(pixel), ink ? 255 : 0) << x << "," << y;
                if (ink) {
                    EXPECT_EQ(qGray(pixel), 0) << x << "," << y;
                }
            }
    }
}

}  // namespace
}  // namespace velra::ui::test
