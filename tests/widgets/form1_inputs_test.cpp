// The circumference and speed fields, the warnings about empty inputs, the
// hint of the cadence readout and the locale's decimal separator, with real
// widgets and real key and mouse events.
#include "core/common/decimal_separator.h"
#include "tests/widgets/form1_fixture.h"
#include "tests/widgets/widget_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>

namespace velra::test {
namespace {

using namespace Qt::StringLiterals;

using enum Control;

// The warning the circumference check shows; the tests compare against it whenever an edit would
// leave the field starting with a zero.
constexpr const char* kLeadingZero = "1から9999までの値を入力してください";

// Answers the next warning with `key` (Return for OK) or, without a key, with
// the window's close box, and records its text.
void AnswerWarning(std::string* text, std::optional<Qt::Key> key = Qt::Key_Return) {
    // Registered before the key that opens the box; the tests read `text` right after that key
    // call returns, so the box is answered while the key is handled.
    ExpectModal([text, key](QWidget* box) {
        // A window that is not a message box still gets answered, and a marker text makes the
        // comparison fail readably.
        auto* message = qobject_cast<QMessageBox*>(box);
        *text = message != nullptr ? message->text().toStdString() : "(not a message box)";
        if (key) {
            QTest::keyClick(box, *key);
        } else {
            // Closing through the window handle takes the close-box path instead of pressing a
            // button.
            box->windowHandle()->close();
        }
    });
}

class CircumferenceTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        edit = W<QLineEdit>(Edit1);
        edit->setFocus();
    }
    QLineEdit* edit = nullptr;
};

TEST_F(CircumferenceTest, LeadingZeroTypedInFrontIsRefusedOnOk) {
    edit->setText(u"209"_s);
    // Cursor at the front, so the 0 key would make 0209.
    edit->setCursorPosition(0);
    std::string warned;
    AnswerWarning(&warned);
    QTest::keyClick(edit, Qt::Key_0);
    EXPECT_EQ(warned, kLeadingZero);
    // OK puts back the text from before the key, and the last accepted text stays 209.
    EXPECT_EQ(edit->text(), u"209"_s);
    EXPECT_EQ(form.Handlers().LastCircumferenceText, "209");
}

TEST_F(CircumferenceTest, RefusedTextStaysWhenTheBoxIsClosed) {
    edit->setText(u"209"_s);
    edit->setCursorPosition(0);
    std::string warned;
    AnswerWarning(&warned, std::nullopt);
    QTest::keyClick(edit, Qt::Key_0);
    EXPECT_EQ(warned, kLeadingZero);
    // Closing the box leaves the refused 0209 in the field, but it is not taken as the accepted
    // text.
    EXPECT_EQ(edit->text(), u"0209"_s);
    EXPECT_EQ(form.Handlers().LastCircumferenceText, "209");
}

TEST_F(CircumferenceTest, DeletingTheFirstDigitIsCheckedToo) {
    edit->setText(u"1050"_s);
    edit->setCursorPosition(0);
    std::string warned;
    AnswerWarning(&warned);
    // Delete at the front turns 1050 into 050, which starts with a zero and is refused like a
    // typed zero.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(warned, kLeadingZero);
    EXPECT_EQ(edit->text(), u"1050"_s);
}

TEST_F(CircumferenceTest, EmptiedFieldComesBackEmpty) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(edit->text(), u""_s);
    // An emptied field is accepted without a warning.
    EXPECT_EQ(form.Handlers().LastCircumferenceText, "");
    std::string warned;
    AnswerWarning(&warned);
    // Typing 0 into the empty field would give 0, so it is refused and the field is empty again.
    QTest::keyClick(edit, Qt::Key_0);
    EXPECT_EQ(edit->text(), u""_s);
}

TEST_F(CircumferenceTest, FifthDigitIsKeptOutWithoutACheck) {
    // The field already holds four digits, its maxLength, so the line edit drops the fifth key
    // before any check runs.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);  // the watchdog fails the test on any box
    EXPECT_EQ(edit->text(), u"2090"_s);
}

TEST_F(CircumferenceTest, PastedTextGoesThroughTheCheck) {
    QApplication::clipboard()->setText(u"0123"_s);
    edit->selectAll();
    std::string warned;
    AnswerWarning(&warned);
    // Shift+Insert pastes 0123 over the selected 2090; the paste is refused as a whole and 2090
    // comes back.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(warned, kLeadingZero);
    EXPECT_EQ(edit->text(), u"2090"_s);
}

TEST_F(Form1Test, OnlyDigitsBackspaceAndLowerCaseDAreTyped) {
    for (Control c : {Edit1, Edit2}) {
        auto* edit = W<QLineEdit>(c);
        edit->setFocus();
        edit->clear();
        // Of these keys only the lower-case d is kept; the upper-case D and the rest are dropped.
        QTest::keyClicks(edit, u"x.- D+d"_s);
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier,
                           QString::fromUtf8("\xC3\xA9"));
        QApplication::sendEvent(edit, &accented);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // a control character as well
        // 15 and then Backspace leave d1.
        QTest::keyClicks(edit, u"15"_s);
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), u"d1"_s) << ControlName(c);
        // Ctrl+Backspace types DEL, which is dropped; Ctrl+H types a backspace.
        QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), u"d1"_s) << ControlName(c);
        QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), u"d"_s) << ControlName(c);
        // A key event carrying several characters keeps only those that pass.
        QKeyEvent several(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"2x.3"_s);
        QApplication::sendEvent(edit, &several);
        // 2 and 3 pass while x and the point are dropped, so d becomes d23.
        EXPECT_EQ(edit->text(), u"d23"_s) << ControlName(c);
    }
}

TEST_F(Form1Test, SpeedTakesZerosWithoutAWord) {
    auto* edit = W<QLineEdit>(Edit2);
    edit->setFocus();
    // The speed field has no leading-zero check: each text is kept as typed and no box opens.
    for (const char* speed : {"0", "00", "05"}) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(speed));
        EXPECT_EQ(edit->text().toStdString(), speed);
    }
}

// One case: the texts put into both fields, the warning expected and the control that should take
// the focus once OK is pressed; name also names the instance.
struct EmptyCase {
    const char* name;
    const char* circumference;
    const char* speed;
    const char* message;
    Control focusOnOk;
};

// gtest prints a parameter through this overload, so failures show the case name instead of raw
// bytes.
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptyInputTest : public Form1Test, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyInputTest, WarnsAndMovesTheFocusOnlyAfterOk) {
    QApplication::setActiveWindow(&form);
    W<QLineEdit>(Edit1)->setText(QString::fromUtf8(GetParam().circumference));
    W<QLineEdit>(Edit2)->setText(QString::fromUtf8(GetParam().speed));
    // The first round closes the box, the second presses OK; only the OK round moves the focus to
    // the empty field.
    for (bool ok : {false, true}) {
        // rse5 takes the focus before each click, so a move away from it can be seen.
        W(rse5)->setFocus();
        std::string warned;
        AnswerWarning(&warned, ok ? std::optional(Qt::Key_Return) : std::nullopt);
        QTest::mouseClick(W(StaticText5), Qt::LeftButton);
        EXPECT_EQ(warned, GetParam().message);
        // The main window's own focused control: under the offscreen platform
        // no window manager gives the activation back after the box.
        EXPECT_EQ(form.focusWidget(), ok ? W(GetParam().focusOnOk) : W(rse5)) << "ok " << ok;
        // A refused click leaves both readouts empty as at start.
        EXPECT_EQ(Text(rpm), "");
        EXPECT_EQ(Text(Label5), "");
    }
}

// The lambda names the instances Both, Circumference and Speed.
INSTANTIATE_TEST_SUITE_P(
    Form1, EmptyInputTest,
    ::testing::Values(EmptyCase{"Both", "", "", "タイヤ周長と走行速度が入力されていません", Edit1},
                      EmptyCase{"Circumference", "", "30", "タイヤ周長が入力されていません", Edit1},
                      EmptyCase{"Speed", "2090", "", "走行速度が入力されていません", Edit2}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Form1Test, CadenceHintShowsAfterAPauseAndHidesAgain) {
    QApplication::setActiveWindow(&form);
    // 52×11: 500000 / (2090 × 4.72) = 50.68… is cut to 50.6, where 500000 is 30 km/h in mm per
    // minute.
    QTest::mouseClick(W(StaticText1), Qt::LeftButton);
    ASSERT_EQ(W(rpm)->toolTip().toStdString(), "rpm=50.6");
    QTest::mouseMove(W(rpm), W(rpm)->rect().center());
    // After 300 ms the hint is not up yet; it must appear within the next 1.5 s, still show 1.5 s
    // later and be gone within 3 s after that.
    QTest::qWait(300);
    EXPECT_FALSE(QToolTip::isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1500));
    EXPECT_EQ(QToolTip::text().toStdString(), "rpm=50.6");
    QTest::qWait(1500);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

TEST_F(Form1Test, NoMenuOfTheProgramsOwnOnRightClick) {
    for (Control c : {Edit1, Edit2, fse1, rse9, StaticText3}) {
        bool opened = false;
        // The timer fires during the 100 ms wait below; any popup open then is recorded and
        // closed, so the next control starts without one.
        QTimer::singleShot(50, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        // The event goes straight to the control at (5, 5), as a right click there would deliver
        // it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                W(c)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(W(c), &event);
        QTest::qWait(100);
        EXPECT_FALSE(opened) << ControlName(c);
    }
}

TEST_F(Form1Test, DecimalSeparatorFollowsTheLocale) {
    // Qt's default locale turns German and the window is told through a LocaleChange event;
    // DecimalSeparator() then gives the comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&form, &change);
    EXPECT_EQ(DecimalSeparator(), ',');
    // The numbers already shown change their separator and stay readable.
    EXPECT_EQ(Text(StaticText2), "4,33");
    // StaticText2 is 52 against the eighth sprocket, 12: 52 / 12 = 4.333…
    QTest::mouseClick(W(StaticText2), Qt::LeftButton);
    EXPECT_EQ(Text(rpm), "55,2");  // 500000 / (2090 × 4.33) = 55.25…
    EXPECT_EQ(W(rpm)->toolTip().toStdString(), "rpm=55,2");
    W<ui::TSpinField>(fse1)->SetValue(46);
    EXPECT_EQ(Text(StaticText5), "3,06");  // 46 / 15
    QTest::mouseClick(W(StaticText1), Qt::LeftButton);
    // StaticText1 is now 46×11 = 4.1818…
    EXPECT_EQ(Text(StaticText1), "4,18");
    EXPECT_EQ(Text(rpm), "57,2");  // 500000 / (2090 × 4.18) = 57.23…
    // The C locale comes back and the same event is sent again, so the shown numbers return to the
    // point and later tests start in the C locale.
    QLocale::setDefault(QLocale::c());
    QApplication::sendEvent(&form, &change);
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(Text(StaticText1), "4.18");
    EXPECT_EQ(Text(rpm), "57.2");
}

}  // namespace
}  // namespace velra::test
