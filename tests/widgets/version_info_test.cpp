/*
 * Tests the About box and its menu wiring on the real main window: which keys and clicks close it,
 * where it opens, its fixed size, controls, fonts and the program icon. Each open goes through
 * OpenAbout, which queues an answer with ExpectModal before About1Click, so the answer runs while
 * the box is open. The MenuCommands fixture wires the commands with a factory that counts its
 * calls and always returns one shared TVersionInfo. This lets tests check when the box is asked
 * for and that each open reuses it.
 */
#include "app/version_info.h"

#include "app/menu_commands.h"
#include "app/program_icon.h"
#include "app/release_info.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/main_window/form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <string>

namespace velra::app {
namespace {

using test::ExpectModal;

// Looks the button up by the same object name that the ControlCase rows use; findChild gives null
// when no child matches.
QPushButton* Button1(QWidget* box) {
    return box->findChild<QPushButton*>(QStringLiteral("Button1"));
}

// Opens the box as the menu command does and hands it to `whileOpen`, which
// must leave it closed; if it does not, the box is closed here so that the
// test fails instead of hanging.
void OpenAbout(TVersionInfo& box, std::function<void(TVersionInfo&)> whileOpen) {
    // The answer is queued before the box opens, because the watchdog takes the front answer only
    // once the box is the active modal widget; whileOpen is moved into it, as the queue keeps the
    // answer until then.
    ExpectModal([&box, whileOpen = std::move(whileOpen)](QWidget* modal) {
        EXPECT_EQ(modal, &box);
        // Keys go to the active window; activation may lag behind the show.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        whileOpen(box);
        // Whatever whileOpen left undone, done(0) ends the box so that About1Click can return and
        // the next test starts with it closed.
        if (box.isVisible()) {
            ADD_FAILURE() << "the About box is still open";
            box.done(0);
        }
    });
    About1Click(box);
}

// `closes` says whether `key` alone should shut the box; `name` becomes the test's suffix.
struct KeyCase {
    const char* name;
    Qt::Key key;
    bool closes;
};

class VersionInfoKeys : public ::testing::TestWithParam<KeyCase> {};

// Enter and Space act on the focused button, so the focus is asserted first. For Escape,
// stayedOpen becomes true and closes is false, so the expectation is true == !false; the extra
// Return then closes the box so OpenAbout records no failure.
TEST_P(VersionInfoKeys, EnterAndSpaceClickTheFocusedButtonButEscDoesNothing) {
    TVersionInfo box;
    bool stayedOpen = false;
    OpenAbout(box, [&stayedOpen](TVersionInfo& open) {
        ASSERT_EQ(QApplication::focusWidget(), Button1(&open));
        // Sent to the window, so the key takes the path a user's key press would.
        QTest::keyClick(open.windowHandle(), GetParam().key);
        stayedOpen = open.isVisible();
        if (stayedOpen) QTest::keyClick(open.windowHandle(), Qt::Key_Return);
    });
    EXPECT_EQ(stayedOpen, !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(VersionInfo, VersionInfoKeys,
                         ::testing::Values(KeyCase{"Return", Qt::Key_Return, true},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, true},
                                           KeyCase{"Space", Qt::Key_Space, true},
                                           KeyCase{"Escape", Qt::Key_Escape, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The same box is opened twice, so this also checks that a box closed by its button opens again;
// QWindow::close stands for the title bar's close request.
TEST(VersionInfo, ClosesByItsButtonAndByTheWindowSystemsCloseRequest) {
    TVersionInfo box;
    OpenAbout(box, [](TVersionInfo& open) { QTest::mouseClick(Button1(&open), Qt::LeftButton); });
    OpenAbout(box, [](TVersionInfo& open) { open.windowHandle()->close(); });
    EXPECT_FALSE(box.isVisible());
}

// The first opening must centre the frame on the screen's available area, within one pixel for
// halving an odd size; the second must keep the position set by the move.
TEST(VersionInfo, CentresTheFirstTimeAndReopensWhereItWasMoved) {
    TVersionInfo box;
    QPoint first;
    OpenAbout(box, [&first](TVersionInfo& open) {
        first = open.frameGeometry().center();
        // Moved by the window system, as a user drags it, not by code.
        open.windowHandle()->setPosition(40, 50);
        // The window system reports the move as an event of its own.
        EXPECT_TRUE(QTest::qWaitFor([&open] {
            // Polled because the move arrives later as its own event; checking at once would see
            // the old place.
            return open.geometry().topLeft() == QPoint(40, 50);
        })) << "the box never learnt of its move";
        open.Button1Click();
    });
    // availableGeometry leaves out the desktop's panels, so this is the centre a dialog is meant
    // to take.
    const QPoint desktop = box.screen()->availableGeometry().center();
    EXPECT_NEAR(first.x(), desktop.x(), 1);
    EXPECT_NEAR(first.y(), desktop.y(), 1);
    QPoint second;
    OpenAbout(box, [&second](TVersionInfo& open) {
        // Read from the window handle, the same coordinates the move was given in.
        second = open.windowHandle()->position();
        open.Button1Click();
    });
    EXPECT_EQ(second, QPoint(40, 50));
}

// Equal minimum and maximum sizes fix the client area at 203 by 83, and of the title bar buttons
// only the close button is allowed.
TEST(VersionInfo, HasItsCaptionFixedClientSizeAndOnlyACloseButton) {
    TVersionInfo box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.minimumSize(), QSize(203, 83));
    EXPECT_EQ(box.maximumSize(), QSize(203, 83));
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// For a QLabel, `geometry`'s size is only a lower bound; every other control must match it
// exactly.
struct ControlCase {
    const char* name;
    QRect geometry;  // a label may grow past its size to fit its text
    std::string text;
};

class VersionInfoControls : public ::testing::TestWithParam<ControlCase> {};

// Image1 has empty text, so its measured text size is zero and always fits; the last check keeps
// each control wholly inside the box's client area.
TEST_P(VersionInfoControls, StandAtTheirPlaceWithTheirWholeTextInsideTheBox) {
    TVersionInfo box;
    auto* control = box.findChild<QWidget*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), GetParam().geometry.topLeft());
    if (qobject_cast<QLabel*>(control) != nullptr) {
        EXPECT_GE(control->width(), GetParam().geometry.width());
        EXPECT_GE(control->height(), GetParam().geometry.height());
    } else {
        EXPECT_EQ(control->size(), GetParam().geometry.size());
    }
    EXPECT_EQ(control->property("text").toString(), QString::fromStdString(GetParam().text));
    // size(0, text) measures the text as one unwrapped line in the control's own font.
    const QSize textSize = control->fontMetrics().size(0, control->property("text").toString());
    EXPECT_LE(textSize.width(), control->width());
    EXPECT_LE(textSize.height(), control->height());
    EXPECT_TRUE(box.rect().contains(control->geometry()));
}

// Label2's expected text is built from kVersion, so the row follows the build's version.
INSTANTIATE_TEST_SUITE_P(VersionInfo, VersionInfoControls,
                         ::testing::Values(ControlCase{"Image1", QRect(8, 8, 32, 32), ""},
                                           ControlCase{"Label1", QRect(48, 4, 70, 17), "velra4.01"},
                                           // The free second line names the build's version.
                                           ControlCase{
                                               "Label2", QRect(48, 26, 144, 12),
                                               std::string("自転車ギア比計算機 ") + kVersion},
                                           ControlCase{"Button1", QRect(48, 48, 105, 25), "OK"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// QFontInfo reports the family that was actually matched, so a fallback face when IPAPGothic is
// missing fails the test; Label2 and Button1 must carry exactly the box's font.
TEST(VersionInfo, TitleIsInABoldJapaneseFaceAndTheRestInTheWindowFont) {
    TVersionInfo box;
    const auto* label1 = box.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label1, nullptr);
    EXPECT_EQ(QFontInfo(label1->font()).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(label1->font().pixelSize(), 17);
    EXPECT_TRUE(label1->font().bold());
    EXPECT_EQ(QFontInfo(box.font()).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(box.font().pixelSize(), 12);
    for (const char* name : {"Label2", "Button1"})
        EXPECT_EQ(box.findChild<QWidget*>(QString::fromLatin1(name))->font(), box.font()) << name;
}

// Every icon size is the bicycle: transparent around it, drawn in black, red and grey.
TEST(VersionInfo, ProgramIconIsABlackRedAndGreyPictureOnTransparencyAtBothSizes) {
    const QIcon icon = ProgramIcon();
    // A pixel counts as black when its value is below 40, as red when red is above 180 and green
    // and blue are below 60, and as grey when its saturation is below 20 and its value is between
    // 100 and 200; for example, (128,128,128) is grey. Transparent pixels are skipped.
    for (const int size : {32, 16}) {
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        bool black = false, red = false, grey = false;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() == 0) continue;
                black |= c.value() < 40;
                red |= c.red() > 180 && c.green() < 60 && c.blue() < 60;
                grey |= c.saturation() < 20 && c.value() > 100 && c.value() < 200;
            }
        EXPECT_TRUE(black && red && grey) << size;
    }
    TVersionInfo box;
    const auto* image1 = box.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image1, nullptr);
    // Image1 must show exactly the 32-pixel picture of the icon.
    EXPECT_EQ(image1->pixmap().toImage(), icon.pixmap(32, 32).toImage());
}

// The menu wiring of the entry point, on the real main window.
class MenuCommands : public ::testing::Test {
  protected:
    // The box factory only counts calls and hands back the fixture's box. The window is shown and
    // exposed first so that clicks on its menu bar are delivered.
    void SetUp() override {
        ConnectMenuCommands(
            form1,
            [this]() -> TVersionInfo& {
                ++boxRequests;
                return versionInfo;
            },
            [](ui::TForm1&) -> QMainWindow* { return nullptr; });
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    }

    // A click on "velra401(&V)" in the main window's menu bar, which opens
    // that menu unless a modal box keeps the click away.
    void ClickProgramMenu() {
        QMenuBar* bar = form1.menuBar();
        // The first action of the bar is the program menu; its centre is mapped into form1's
        // coordinates, since the click goes to form1's window.
        const QPoint item = bar->actionGeometry(bar->actions().at(0)).center();
        // Clicked through the window handle so that Qt's modal blocking decides whether the menu
        // opens.
        QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&form1, item));
    }

    ui::TForm1 form1;
    TVersionInfo versionInfo;
    // Calls to the box factory, read by the tests.
    int boxRequests = 0;
};

// The entry point builds the box when it is first asked for; neither the
// wiring nor the main window's show may ask for it.
TEST_F(MenuCommands, TheAboutBoxIsAskedForOnlyWhenTheCommandRuns) {
    EXPECT_EQ(boxRequests, 0);
    ExpectModal([](QWidget* modal) { QTest::keyClick(modal->windowHandle(), Qt::Key_Return); });
    form1.About1()->trigger();
    EXPECT_EQ(boxRequests, 1);
}

// menuOpened starts true so that an answer that never runs fails the check. A popup left open
// after the click would mean the modal box let the main window take input.
TEST_F(MenuCommands, AboutOpensTheSameBoxEachTimeAndTheMainWindowTakesNoInputMeanwhile) {
    for (int i = 0; i < 2; ++i) {
        bool menuOpened = true;
        ExpectModal([this, &menuOpened](QWidget* modal) {
            EXPECT_EQ(modal, &versionInfo);
            ClickProgramMenu();
            menuOpened = QApplication::activePopupWidget() != nullptr;
            // The menu click may move activation, and keys only reach the active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
        });
        form1.About1()->trigger();
        EXPECT_FALSE(menuOpened);
    }
    EXPECT_TRUE(form1.isVisible());
}

// Triggering Exit must close the main window; there is no confirmation box, as no answer is
// queued.
TEST_F(MenuCommands, ExitClosesTheMainWindow) {
    form1.Exit1()->trigger();
    EXPECT_FALSE(form1.isVisible());
}

}  // namespace
}  // namespace velra::app
