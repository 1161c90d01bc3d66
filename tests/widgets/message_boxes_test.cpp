/*
 * Tests the warning and error boxes by announcing each box before the call that opens it. The
 * callback given to ExpectModal runs while the box is open: it records the box into a SeenBox,
 * then closes it by a click, a key or a close request. The test then checks what the call returned
 * and what the box showed. ExpectBox must come before ShowWarning or ShowErrorBox, because those
 * calls return only once the box has closed. OtherWindow checks that an open box keeps input from
 * other windows, and the last tests cover failures caught by Guarded and by the application
 * object.
 */
#include "ui/common/message_boxes.h"

#include "core/common/failures.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/common/event_guard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>

namespace velra::ui {
namespace {

using test::ExpectModal;

// What a box looked like while it was open.
struct SeenBox {
    // Stays false when no box opened, so a test that checks it tells an announced but unopened box
    // from one that opened.
    bool opened = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QRect frame;
    int textWidth = 0;
};

// Announces the next box: records it, then closes it with `close`.
void ExpectBox(SeenBox& seen, std::function<void(QMessageBox&)> close) {
    // `seen` is captured by reference, so the SeenBox must outlive the box; each test keeps it
    // local across the call that shows the box.
    ExpectModal([&seen, close = std::move(close)](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal->metaObject()->className();
        // Keys go to the active window; activation may lag behind the show.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        seen.opened = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        seen.frame = box->frameGeometry();
        seen.textWidth = box->width();  // the text is narrower still
        close(*box);
    });
}

// Sends the key to the box's window, which is why ExpectBox first waits for the box to become the
// active window.
void PressKey(QMessageBox& box, Qt::Key key) { QTest::keyClick(box.windowHandle(), key); }

// A second top-level window, to see that a modal box keeps input away from it.
struct OtherWindow {
    // Waits until the button is exposed, so the first Click lands on a shown window.
    OtherWindow() {
        button.resize(120, 40);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        button.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&button));
    }
    // (60, 20) is the centre of the 120 × 40 button set in the constructor.
    void Click() { QTest::mouseClick(button.windowHandle(), Qt::LeftButton, {}, QPoint(60, 20)); }

    QPushButton button{QStringLiteral("other")};
    // Counts `clicked` signals; tests compare it against 1 to tell whether a click made while a
    // box was open got through.
    int clicks = 0;
};

// One way to close the warning, with the value ShowWarning must then return.
struct WarningCloseCase {
    const char* name;
    std::function<void(QMessageBox&)> close;
    int expected;
};

class WarningCloses : public ::testing::TestWithParam<WarningCloseCase> {};

TEST_P(WarningCloses, ReturnsOneForTheOkButtonAndTwoForTheCloseBox) {
    SeenBox seen;
    ExpectBox(seen, GetParam().close);
    EXPECT_EQ(ShowWarning("x"), GetParam().expected);
    EXPECT_TRUE(seen.opened);
}

// Escape returns kWarningOk just as the OK button does; only a close request, from the window
// system or a direct close(), returns kWarningClosed. The last lambda turns each case's `name`
// into the test's name.
INSTANTIATE_TEST_SUITE_P(
    ShowWarning, WarningCloses,
    ::testing::Values(
        WarningCloseCase{
            "OkClick",
            [](QMessageBox& box) { QTest::mouseClick(box.buttons().at(0), Qt::LeftButton); },
            kWarningOk},
        WarningCloseCase{"Return", [](QMessageBox& box) { PressKey(box, Qt::Key_Return); },
                         kWarningOk},
        WarningCloseCase{"KeypadEnter", [](QMessageBox& box) { PressKey(box, Qt::Key_Enter); },
                         kWarningOk},
        WarningCloseCase{"Escape", [](QMessageBox& box) { PressKey(box, Qt::Key_Escape); },
                         kWarningOk},
        // The window system's close request, as the title-bar close box or
        // Alt+F4 under a window manager sends it.
        WarningCloseCase{"CloseBox", [](QMessageBox& box) { box.windowHandle()->close(); },
                         kWarningClosed},
        WarningCloseCase{"CloseCall", [](QMessageBox& box) { box.close(); }, kWarningClosed}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ShowWarning, ShowsTheMessageUnderItsCaptionWithTheWarningIconAndOneOkButton) {
    SeenBox seen;
    ExpectBox(seen, [](QMessageBox& box) { PressKey(box, Qt::Key_Return); });
    ShowWarning("タイヤ周長を入力してください");
    EXPECT_EQ(seen.title, QStringLiteral("警告"));
    EXPECT_EQ(seen.text, QStringLiteral("タイヤ周長を入力してください"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

TEST(ShowWarning, CentresItsOkButtonBelowTheMessage) {
    SeenBox seen;
    int offCentre = -1;
    ExpectBox(seen, [&offCentre](QMessageBox& box) {
        const QAbstractButton* ok = box.buttons().front();
        // The OK button's centre, mapped into box coordinates, against half the box width. It
        // starts at −1, so EXPECT_GE fails if the callback never ran, and 2 px allows for
        // rounding.
        offCentre = std::abs(ok->mapTo(&box, ok->rect().center()).x() - box.width() / 2);
        PressKey(box, Qt::Key_Return);
    });
    ShowWarning("タイヤ周長が入力されていません");
    EXPECT_GE(offCentre, 0);
    EXPECT_LE(offCentre, 2);
}

TEST(ShowWarning, WrapsALongMessageWithinHalfTheScreenAndCentresTheBox) {
    // Forty-four characters repeated 12 times gives 528, enough that the box must wrap the text.
    const std::string sentence = "the quick brown fox jumps over the lazy dog ";
    std::string message;
    for (int i = 0; i < 12; ++i) message += sentence;
    SeenBox seen;
    ExpectBox(seen, [](QMessageBox& box) { PressKey(box, Qt::Key_Escape); });
    ShowWarning(message);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // textWidth holds the whole box width, so if the box fits half the screen, its text does too.
    EXPECT_LE(seen.textWidth, screen.width() / 2);
    // The frame includes the window decorations and is compared with the screen's available area,
    // within 1 px of rounding.
    EXPECT_NEAR(seen.frame.center().x(), screen.center().x(), 1);
    EXPECT_NEAR(seen.frame.center().y(), screen.center().y(), 1);
}

TEST(ShowWarning, OtherWindowsTakeNoInputWhileItIsOpen) {
    OtherWindow other;
    // A click before any box proves the click path works, so a count still at 1 afterwards can
    // only mean the box blocked the second click.
    other.Click();
    ASSERT_EQ(other.clicks, 1) << "the click does not reach the window even without a box";
    ExpectModal([&other](QWidget* box) {
        // This click is made while the box is open and must not raise the count.
        other.Click();
        box->close();
    });
    ShowWarning("x");
    EXPECT_EQ(other.clicks, 1);
}

struct ErrorTextCase {
    const char* name;
    std::function<void()> raise;
    const char* expected;
};

class ErrorBoxTexts : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxTexts, ShowsTheMessageWithTheStopIconUnderTheApplicationTitle) {
    SeenBox seen;
    ExpectBox(seen, [](QMessageBox& box) { PressKey(box, Qt::Key_Return); });
    try {
        GetParam().raise();
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
    }
    EXPECT_EQ(seen.text, QString::fromUtf8(GetParam().expected));
    // The title rule applied to this test program's file name.
    EXPECT_EQ(seen.title, QStringLiteral("widget_tests"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

// A full stop is appended unless the text already ends with "!". A non-Velra std::exception shows
// its what() under the same rule.
INSTANTIATE_TEST_SUITE_P(
    ShowErrorBox, ErrorBoxTexts,
    ::testing::Values(
        ErrorTextCase{"JapaneseMessageGetsAFullStop",
                      [] { throw Exception("バリアントの型変換が不正です"); },
                      "バリアントの型変換が不正です."},
        ErrorTextCase{"ExclamationStaysAsItIs", [] { throw Exception("abc!"); }, "abc!"},
        ErrorTextCase{"ForeignExceptionShowsWhat", [] { throw std::range_error("abc"); }, "abc."}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ShowErrorBox, DropsASilentFailure) {
    // No box is announced, so one that opens fails the test.
    ShowErrorBox(EAbort());
    // Confirms that no modal box was left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ShowErrorBox, ShowsEvenASilentFailureWhenAskedTo) {
    SeenBox seen;
    ExpectBox(seen, [](QMessageBox& box) { PressKey(box, Qt::Key_Return); });
    // SilentFailures::Show overrides the dropping tested just above.
    ShowErrorBox(EAbort(), SilentFailures::Show);
    EXPECT_TRUE(seen.opened);
}

TEST(ShowErrorBox, KeepsOtherWindowsFromInputAndActivatesThePreviousWindowAfterwards) {
    OtherWindow other;
    // Makes the other window the active one, so it is the window that must become active again
    // once the box closes.
    other.button.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other.button));
    other.Click();
    ExpectModal([&other](QWidget* box) {
        other.Click();
        // Keys go to the active window, so the Return waits until the box is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    ShowErrorBox(std::runtime_error("x"));
    EXPECT_EQ(other.clicks, 1);
    // Once the box has closed, activation returns to the window that was active before it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other.button));
}

// A handler connected through Guarded, as the windows connect theirs: it
// throws what `raise` throws on its first run and counts its runs.
struct GuardCase {
    const char* name;
    std::function<void()> raise;
    const char* boxText;  // nullptr: no box
};

class GuardedHandler : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardedHandler, ShowsWhatEscapesAndTheNextEventStillRuns) {
    QPushButton button;
    int runs = 0;
    // The first click throws inside Guarded. The second click must still run the handler, so runs
    // reaching 2 shows the failure did not break the connection.
    QObject::connect(&button, &QPushButton::clicked, [&runs] {
        Guarded([&runs] {
            if (++runs == 1) GetParam().raise();
        });
    });
    SeenBox seen;
    // A box is announced only for cases that expect one; in the SilentFailure case an unannounced
    // box would fail the test.
    if (GetParam().boxText != nullptr)
        ExpectBox(seen, [](QMessageBox& box) { PressKey(box, Qt::Key_Return); });
    button.click();
    button.click();
    EXPECT_EQ(runs, 2);
    // When boxText is nullptr, fromUtf8 gives an empty string, which matches the never-filled
    // `seen.text`.
    EXPECT_EQ(seen.text, QString::fromUtf8(GetParam().boxText));
}

// A thrown int is not a std::exception, so the box shows the generic unknown-error text with its
// full stop.
INSTANTIATE_TEST_SUITE_P(
    Guard, GuardedHandler,
    ::testing::Values(GuardCase{"VelraFailure", [] { throw Exception("ゼロ除算"); }, "ゼロ除算."},
                      GuardCase{"StandardFailure", [] { throw std::out_of_range("index"); },
                                "index."},
                      GuardCase{"NonStandardThrow", [] { throw 42; }, "不明なエラーです."},
                      GuardCase{"SilentFailure", [] { throw EAbort(); }, nullptr}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A failure thrown by a widget's own event code, outside any handler, is
// caught by the application object and shown the same way.
class FailingKeys : public QWidget {
  public:
    // Counts every key press, including the one that throws.
    int presses = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override {
        // Throws only on the first press, so the second press shows the widget is still receiving
        // events.
        if (++presses == 1) throw Exception("キー処理の失敗");
    }
};

TEST(Application, ShowsAFailureEscapingAnEventAndGoesOn) {
    FailingKeys widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    SeenBox seen;
    ExpectBox(seen, [](QMessageBox& box) { PressKey(box, Qt::Key_Return); });
    // Key A throws and opens the box, which ExpectBox closes. Key B must then still reach the
    // widget, which brings presses to 2.
    QTest::keyClick(&widget, Qt::Key_A);
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_EQ(seen.text, QStringLiteral("キー処理の失敗."));
    EXPECT_EQ(widget.presses, 2);
}

}  // namespace
}  // namespace velra::ui
