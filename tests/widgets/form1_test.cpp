// The main window with real widgets and real Qt Test events.
#include "ui/main_window/form1.h"
#include "core/common/number_text.h"
#include "core/main_window/layout.h"
#include "core/main_window/presets.h"
#include "tests/widgets/form1_fixture.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/main_window/form_widgets.h"
#include "ui/main_window/spin_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace velra::test {
namespace {

using namespace Qt::StringLiterals;

using enum Control;

// Checks the window against kForm1Layout entry by entry: position, size, parent, font pixel size,
// visibility and shown text.
TEST_F(Form1Test, EveryControlStandsAtItsStoredPlaceWithItsText) {
    EXPECT_EQ(form.centralWidget()->size(), QSize(465, 361));
    EXPECT_EQ(form.windowTitle(), u"velra401"_s);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());  // fixed size
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const ControlLayout& layout : kForm1Layout) {
        const QString name = ui::ToQString(layout.name);
        SCOPED_TRACE(layout.name);
        auto* w = form.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr);
        // Radio buttons may grow to the right to show their whole caption;
        // caption labels are sized to their text and keep their right edge.
        const bool captionLabel = layout.kind == Kind::Label && !layout.text.empty();
        // QRect::right() is the last pixel column, so right() + 1 is the right edge: left 10 and
        // width 50 give right() 59, and 59 + 1 = 10 + 50.
        if (captionLabel) {
            EXPECT_EQ(w->geometry().right() + 1, layout.left + layout.width);
            EXPECT_EQ(w->size(), w->sizeHint());
        } else {
            // Every other control keeps its stored top-left corner and height.
            EXPECT_EQ(w->pos(), QPoint(layout.left, layout.top));
            EXPECT_EQ(w->height(), layout.height);
        }
        if (qobject_cast<QRadioButton*>(w)) {
            // A radio button is at least its stored width and at least as wide as its caption
            // needs.
            EXPECT_GE(w->width(), std::max(layout.width, w->sizeHint().width()));
        } else if (!captionLabel) {
            EXPECT_EQ(w->width(), layout.width);
        }
        // An entry with no parent sits directly on the widget named client.
        const QString parent = layout.parent.empty() ? u"client"_s : ui::ToQString(layout.parent);
        EXPECT_EQ(w->parentWidget()->objectName(), parent);
        EXPECT_EQ(w->font().pixelSize(), layout.fontPixels);
        EXPECT_FALSE(w->isHidden());
        QString shown;
        // Each kind shows its text through its own getter; a widget of none of these kinds
        // compares an empty string.
        if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown = edit->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        // List widgets are left out of the text comparison.
        if (!qobject_cast<QListWidget*>(w)) {
            EXPECT_EQ(shown.toStdString(), std::string(layout.text));
        }
    }
}

TEST_F(Form1Test, StartStateShowsTheComputedGridWithoutRunningAnything) {
    for (int n = 1; n <= 27; ++n) {
        // Cells run down each column from sprocket 9 to sprocket 1: n = 1 is column 1 with
        // sprocket 9, n = 9 column 1 with sprocket 1, n = 10 column 2 with sprocket 9, and n = 27
        // column 3 with sprocket 1.
        const int column = (n - 1) / 9 + 1, sprocket = 10 - ((n - 1) % 9 + 1);
        EXPECT_EQ(Text(Cell(n)), RatioText(Value(Fse(column)), Value(Rse(sprocket)))) << n;
        // Cells show a pointing hand and take no focus, in line with their place outside the Tab
        // order.
        EXPECT_EQ(W(Cell(n))->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(W(Cell(n))->focusPolicy(), Qt::NoFocus);
    }
    // 52 / 11 = 4.727… and 30 / 13 = 2.307… are both cut to two decimals.
    EXPECT_EQ(Text(StaticText1), "4.72");
    EXPECT_EQ(Text(StaticText21), "2.30");
    // No readout is filled until a cell is clicked.
    EXPECT_EQ(Text(rpm), "");
    EXPECT_EQ(Text(Label5), "");
    EXPECT_EQ(Text(Label6), "");
    EXPECT_EQ(Text(Edit1), "2090");
    EXPECT_EQ(Text(Edit2), "30");
    // Four digits of circumference and three of speed.
    EXPECT_EQ(W<QLineEdit>(Edit1)->maxLength(), 4);
    EXPECT_EQ(W<QLineEdit>(Edit2)->maxLength(), 3);
    for (Control c : {Edit1, Edit2}) EXPECT_FALSE(W(c)->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(Selected(fexa), 0);
    EXPECT_EQ(Selected(rexa), 0);
    EXPECT_EQ(W<QListWidget>(fexa)->count(), 6);
    EXPECT_EQ(W<QListWidget>(rexa)->count(), 12);
    EXPECT_TRUE(W<QRadioButton>(RadioButton1)->isChecked());
    EXPECT_TRUE(W<QRadioButton>(RadioButton3)->isChecked());
    EXPECT_EQ(form.Handlers().LastCircumferenceText, "2090");
}

TEST_F(Form1Test, TabWalksTheStopsInTheirOrder) {
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.focusWidget(), W(RadioButton1));  // the first stop has the focus at start
    EXPECT_EQ(W<QListWidget>(fexa)->visualItemRect(W<QListWidget>(fexa)->item(1)).height(), 12);
    W(RadioButton1)->setFocus(Qt::TabFocusReason);
    // 19 entries: the 18 stops and then RadioButton1 again, which shows that the walk wraps round.
    const std::vector<std::string> expected{
        "RadioButton1", "fexa", "RadioButton3", "rexa", "Edit1",       "Edit2", "rse1",
        "rse2",         "rse3", "rse4",         "rse5", "rse6",        "rse7",  "rse8",
        "rse9",         "fse1", "fse2",         "fse3", "RadioButton1"};
    std::vector<std::string> walked;
    // Records the focused widget and then sends Tab to it, so each entry is where the focus stood
    // before that press.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        walked.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, expected);
}

// The stops that Tab (or Shift+Tab) visits from the first radio button,
// once round.
std::vector<std::string> Walk(Qt::KeyboardModifiers modifiers, std::size_t stops) {
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < stops; ++i) {
        walked.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    return walked;
}

TEST_F(Form1Test, OnlyTheRadioButtonThatIsOnIsATabStop) {
    QApplication::setActiveWindow(&form);
    W(RadioButton1)->setFocus(Qt::TabFocusReason);
    // Shift+Tab gives the forward order reversed.
    EXPECT_EQ(
        Walk(Qt::ShiftModifier, 19),
        (std::vector<std::string>{"RadioButton1", "fse3", "fse2", "fse1", "rse9", "rse8", "rse7",
                                  "rse6", "rse5", "rse4", "rse3", "rse2", "rse1", "Edit2", "Edit1",
                                  "rexa", "RadioButton3", "fexa", "RadioButton1"}));

    QTest::mouseClick(W(RadioButton2), Qt::LeftButton);  // double: fse3 hides
    QTest::mouseClick(W(RadioButton5), Qt::LeftButton);  // 7s: rse9 and rse8 hide
    // With double and 7s on, the stops are 15 plus the wrap: the hidden fse3, rse8 and rse9 drop
    // out, and RadioButton2 and RadioButton5 stand for their groups.
    W(RadioButton2)->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> forward{
        "RadioButton2", "fexa", "RadioButton5", "rexa", "Edit1", "Edit2", "rse1", "rse2",
        "rse3",         "rse4", "rse5",         "rse6", "rse7",  "fse1",  "fse2", "RadioButton2"};
    EXPECT_EQ(Walk({}, forward.size()), forward);
    W(rexa)->setFocus(Qt::TabFocusReason);
    // Shift+Tab from the cassette list goes to the button that is on in the group before it.
    QTest::keyClick(W(rexa), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), W(RadioButton5));

    // The arrow keys still move among the sisters, and the tab stop follows.
    QTest::keyClick(W(RadioButton5), Qt::Key_Up);
    EXPECT_TRUE(W<QRadioButton>(RadioButton4)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), W(RadioButton4));
    W(fexa)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(W(fexa), Qt::Key_Tab);
    // Tab from the crankset list now reaches RadioButton4, the sister just turned on.
    EXPECT_EQ(QApplication::focusWidget(), W(RadioButton4));
}

// Alt alone, or a menu opened and closed, and then Esc: the spin field that
// had the focus has it again as it was, with nothing selected or repaired;
// an edit keeps its selection.
TEST_F(Form1Test, MenuBarRoundTripLeavesTheFieldAsItWas) {
    QApplication::setActiveWindow(&form);
    auto* spin = W<ui::TSpinField>(rse5);
    // Two ways round the menu bar, each run against the same spin field set up in the loop below.
    const std::vector<std::pair<const char*, std::function<void()>>> trips{
        {"Alt, Esc",
         [&] {
             QTest::keyClick(spin, Qt::Key_Alt);
             ASSERT_EQ(QApplication::focusWidget(), form.menuBar());
             QTest::keyClick(form.menuBar(), Qt::Key_Escape);
         }},
        {"Alt+V, Esc, Esc",
         [&] {
             QTest::keyClick(spin, Qt::Key_V, Qt::AltModifier);
             QWidget* menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr);
             QTest::keyClick(menu, Qt::Key_Escape);
             // If the first Escape leaves the focus on the menu bar, a second one gives it back.
             if (QApplication::focusWidget() == form.menuBar())
                 QTest::keyClick(form.menuBar(), Qt::Key_Escape);
         }},
    };
    for (const auto& [name, trip] : trips) {
        SCOPED_TRACE(name);
        spin->setFocus(Qt::TabFocusReason);
        spin->setText(QStringLiteral("75"));  // beyond the bounds: leaving would make it "60"
        spin->setCursorPosition(1);
        // Any repair of the out-of-range 75 would emit textChanged, so a count of zero shows that
        // the field was never left.
        QSignalSpy changes(spin, &QLineEdit::textChanged);
        trip();
        EXPECT_EQ(QApplication::focusWidget(), spin);
        EXPECT_EQ(spin->text(), QStringLiteral("75"));
        EXPECT_EQ(spin->cursorPosition(), 1);
        EXPECT_FALSE(spin->hasSelectedText());
        EXPECT_EQ(changes.count(), 0);
        // Puts back 15, the start value of rse5, before the next trip.
        spin->SetValue(15);
    }
    // An edit keeps its selection as well.
    auto* edit = W<QLineEdit>(Edit1);
    edit->setFocus(Qt::TabFocusReason);
    // Two characters from index 1 of 2090, which are 09.
    edit->setSelection(1, 2);
    QTest::keyClick(edit, Qt::Key_Alt);
    QTest::keyClick(form.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("09"));
}

TEST_F(Form1Test, StateSetFromCodeRaisesNoClick) {
    auto* fexaBox = W<ui::TListBox>(fexa);
    auto* radio = W<ui::TRadioButton>(RadioButton2);
    QSignalSpy listClicks(fexaBox, &ui::TListBox::Click);
    QSignalSpy radioClicks(radio, &ui::TRadioButton::Click);
    // Setting an index, clearing it with -1 and turning a radio on from code must raise no Click,
    // so no cascade runs.
    fexaBox->SetItemIndex(3);
    fexaBox->SetItemIndex(-1);
    radio->setChecked(true);
    EXPECT_EQ(listClicks.count(), 0);
    EXPECT_EQ(radioClicks.count(), 0);
}

TEST_F(Form1Test, ListPickByMouseAndByKeyboardRunsTheCascade) {
    ClickRow(fexa, 3);  // 46-34-24
    EXPECT_EQ(Selected(fexa), 3);
    // Row 3 fills the three chainrings with 46, 34 and 24, and the grid follows: StaticText19 is
    // chainring 3 against sprocket 9, 24×11.
    EXPECT_EQ(Value(fse1), 46);
    EXPECT_EQ(Value(fse3), 24);
    EXPECT_EQ(Text(StaticText19), RatioText(24, 11));
    // The handlers keep the row that was picked.
    EXPECT_EQ(form.Handlers().TripleIndex, 3);

    W(rexa)->setFocus();
    QTest::keyClick(W(rexa), Qt::Key_Down);  // 11～23
    EXPECT_EQ(Selected(rexa), 1);
    // The first sprocket field takes the largest cog of 11～23, and StaticText9 is chainring 1
    // against it, 46×23.
    EXPECT_EQ(Value(rse1), 23);
    EXPECT_EQ(Text(StaticText9), RatioText(46, 23));
    QTest::keyClick(W(rexa), Qt::Key_End);  // 14～25
    EXPECT_EQ(Selected(rexa), 11);
    // The last of the twelve rows, index 11; its smallest cog goes to the ninth field.
    EXPECT_EQ(Value(rse9), 14);
    EXPECT_EQ(form.Handlers().Cassette9Index, 11);
}

TEST_F(Form1Test, UserCannotDeselectAnEntry) {
    auto* box = W<ui::TListBox>(fexa);
    box->setFocus();
    const QRect first = box->visualItemRect(box->item(0));
    // Ctrl+click and Ctrl+Space on the selected row leave it selected and run no handler.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
    EXPECT_EQ(Selected(fexa), 0);
    QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Selected(fexa), 0);
    EXPECT_EQ(form.Handlers().TripleIndex, 0);
}

TEST_F(Form1Test, RadioSwitchByMouseAndByArrowKey) {
    auto* doubleButton = W<QRadioButton>(RadioButton2);
    QTest::mouseClick(doubleButton, Qt::LeftButton);
    // Double hides the third chainring and its column of cells; the list switches to the double
    // presets and applies the first.
    EXPECT_TRUE(W(fse3)->isHidden());
    EXPECT_TRUE(W(StaticText19)->isHidden());
    EXPECT_EQ(W<QListWidget>(fexa)->item(0)->text().toStdString(), "53-42");
    EXPECT_EQ(Value(fse1), 53);
    // A click on the button already on runs nothing.
    W<ui::TSpinField>(fse1)->SetValue(50);
    // fse1 keeps 50, so no preset was applied again.
    QTest::mouseClick(doubleButton, Qt::LeftButton);
    EXPECT_EQ(Value(fse1), 50);

    auto* nine = W<QRadioButton>(RadioButton3);
    nine->setFocus();
    QTest::keyClick(nine, Qt::Key_Down);  // 8s
    EXPECT_TRUE(W<QRadioButton>(RadioButton4)->isChecked());
    // 8s hides only the ninth sprocket; the list goes back to row 0 and the first sprocket field
    // takes its largest cog.
    EXPECT_TRUE(W(rse9)->isHidden());
    EXPECT_FALSE(W(rse8)->isHidden());
    EXPECT_EQ(Selected(rexa), 0);
    EXPECT_EQ(Value(rse1), 28);  // 8-speed 11～28
}

TEST_F(Form1Test, UpKeyStepsAToothCountAndTypingChangesNothing) {
    auto* spin = W<ui::TSpinField>(rse5);
    spin->setFocus();
    // Up steps 15 to 16, giving 52 / 16 = 3.25 exactly, and the cassette list's selection is
    // cleared.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(Value(rse5), 16);
    EXPECT_EQ(Text(StaticText5), "3.25");  // 52 / 16
    EXPECT_EQ(Selected(rexa), -1);
    // Typed digits, Delete and Backspace all leave the text at 16.
    QTest::keyClicks(spin, u"7"_s);
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClick(spin, Qt::Key_Backspace);
    EXPECT_EQ(spin->text(), u"16"_s);
}

TEST_F(Form1Test, CellClickShowsTheCadence) {
    // 30×21: 30 / 21 = 1.428… shows 1.42, and 500000 / (2090 × 1.42) = 168.47… is cut to 168.4;
    // Label6 writes the pair as front-rear.
    QTest::mouseClick(W(StaticText27), Qt::LeftButton);
    EXPECT_EQ(Text(rpm), "168.4");
    EXPECT_EQ(W(rpm)->toolTip().toStdString(), "rpm=168.4");
    EXPECT_EQ(Text(Label5), "1.42");
    EXPECT_EQ(Text(Label6), "30-21");
}

// The readouts start 4 × 12 at x = 107 and grow to the right with their
// text, never below that size.
TEST_F(Form1Test, ReadoutsGrowToTheRightFromTheirStoredSize) {
    // Both readouts are empty at start and keep their stored 4 × 12.
    for (Control c : {Label5, Label6}) EXPECT_EQ(W(c)->size(), QSize(4, 12)) << ControlName(c);
    QTest::mouseClick(W(StaticText27), Qt::LeftButton);
    for (Control c : {Label5, Label6}) {
        SCOPED_TRACE(std::string(ControlName(c)));
        EXPECT_EQ(W(c)->x(), 107);
        // The width is the text's size hint but never below 4, and the left edge stays at 107.
        EXPECT_EQ(W(c)->width(), std::max(4, W(c)->sizeHint().width()));
        EXPECT_GT(W(c)->width(), 4);  // "1.42" and "30-21" are wider than 4 pixels
        EXPECT_GE(W(c)->height(), 12);
    }
}

TEST_F(Form1Test, FailureInACellClickIsShownAndChangesNoReadout) {
    // A good click first, so the readouts hold 50.6 and 52-11 before the failing one.
    QTest::mouseClick(W(StaticText1), Qt::LeftButton);
    // d passes the key filter but is not a number, so the next click fails and shows the box
    // below.
    W<QLineEdit>(Edit1)->setText(u"d"_s);
    std::string shown;
    ExpectModal([&](QWidget* box) {
        shown = qobject_cast<QMessageBox*>(box)->text().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(W(StaticText2), Qt::LeftButton);
    EXPECT_EQ(shown, "バリアントの型変換が不正です.");
    // The failed click leaves the readouts of the earlier click in place.
    EXPECT_EQ(Text(rpm), "50.6");
    EXPECT_EQ(Text(Label6), "52-11");
    // The next event runs as usual.
    W<QLineEdit>(Edit1)->setText(u"2090"_s);
    // StaticText3 is 52 against sprocket 7, 13: 52 / 13 = 4, and 500000 / (2090 × 4) = 59.80… is
    // shown as 59.8.
    QTest::mouseClick(W(StaticText3), Qt::LeftButton);
    EXPECT_EQ(Text(rpm), "59.8");
}

}  // namespace
}  // namespace velra::test
