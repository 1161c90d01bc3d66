/*
 * Tests the spin field's value, stepping, keys and focus handling. The pure value tests build a
 * bare TSpinField with no parent. The rest use the fixture: a shown window with the field bounded
 * 1 to 60 and a plain edit before it in the tab order. Start sets the text before counting
 * textChanged signals, so Changes() counts only what the test's own action causes. beeps_ counts
 * every beep, and several tests expect it to stay at zero.
 */
#include "tests/widgets/spin_field_fixture.h"

#include <QAccessible>

namespace velra::ui::test {
namespace {

// --- Value, bounds and stepping -------------------------------------------

TEST(SpinFieldValue, SetValueShowsTheClampedValue) {
    // The rows with min greater than max fix the clamping order. A value below the minimum takes
    // the minimum and is not checked against the maximum, so 7 shows "10". Otherwise a value above
    // the maximum takes the maximum, so 10 and 12 both show "5". Bounds of 0 and 0 leave every
    // value as it is.
    struct Row {
        std::int32_t min, max, value;
        const char* shown;
    };
    const Row rows[] = {
        {1, 60, 0, "1"},
        {1, 60, 61, "60"},
        {1, 60, 30, "30"},
        {0, 0, -7, "-7"},
        {0, 0, 2147483647, "2147483647"},
        {10, 5, 7, "10"},
        {10, 5, 12, "5"},
        {10, 5, 10, "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.min) + ".." + std::to_string(row.max) + " <- " +
                     std::to_string(row.value));
        // A fresh field for each row, so that no bound or text carries over from the row before.
        TSpinField field;
        field.SetMinValue(row.min);
        field.SetMaxValue(row.max);
        field.SetValue(row.value);
        EXPECT_EQ(field.text(), QString::fromUtf8(row.shown));
    }
}

TEST(SpinFieldValue, WritingTheShownValueChangesNothing) {
    TSpinField field;
    field.SetMinValue(1);
    field.SetMaxValue(60);
    field.SetValue(60);
    // The selection is checked at the end: it survives only if the text was left as it stood.
    field.selectAll();
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    field.SetValue(60);
    // 75 clamps to 60, the text already shown, so it counts as no change.
    field.SetValue(75);  // clamps to the 60 already shown
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(field.selectedText(), u"60"_s);
    field.SetValue(59);
    EXPECT_EQ(changes.count(), 1);
}

// Value() rewrites the text only when it cannot be read as a number, and then it uses the minimum.
// A readable number is returned as it is, even beyond the bounds: " 42" keeps its leading space,
// "$1F" reads as 31, and "75" stays above the maximum of 60.
TEST(SpinFieldValue, ReadingRepairsOnlyATextThatIsNoNumber) {
    struct Row {
        const char* text;
        std::int32_t value;
        const char* textAfter;
        int changes;
    };
    const Row rows[] = {
        {"", 1, "1", 1},       {"abc", 1, "1", 1},    {"12a", 1, "1", 1},
        {" 42", 42, " 42", 0}, {"$1F", 31, "$1F", 0}, {"75", 75, "75", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TSpinField field;
        field.SetMinValue(1);
        field.SetMaxValue(60);
        field.setText(QString::fromUtf8(row.text));
        // The spy starts after setText, so the only changes it counts are repairs made by Value().
        QSignalSpy changes(&field, &QLineEdit::textChanged);
        EXPECT_EQ(field.Value(), row.value);
        EXPECT_EQ(field.text(), QString::fromUtf8(row.textAfter));
        EXPECT_EQ(changes.count(), row.changes);
    }
}

TEST_F(SpinFieldTest, StepsByArrowsAndArrowKeysOnly) {
    struct Row {
        const char* name;
        std::function<void()> act;
        std::int32_t min, max, increment;
        const char* start;
        const char* shown;
        int changes;
    };
    // Each row carries its action as a closure. UpArrow() and DownArrow() are called when the rows
    // are built, which is after SetUp created the field.
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [this, k, m] { QTest::keyClick(field_, k, m); };
    };
    const auto click = [](QAbstractButton* arrow) {
        return [arrow] { QTest::mouseClick(arrow, Qt::LeftButton); };
    };
    // "up from a bad text" makes two changes: "x" is first repaired to the minimum "1", then
    // stepped to "2". With bounds of 0 and 0 nothing clamps, so 2147483647 plus 1 wraps to
    // -2147483648.
    const Row rows[] = {
        {"Up", key(Qt::Key_Up), 1, 60, 1, "30", "31", 1},
        {"Down", key(Qt::Key_Down), 1, 60, 1, "30", "29", 1},
        {"Shift+Up", key(Qt::Key_Up, Qt::ShiftModifier), 1, 60, 1, "30", "31", 1},
        {"Ctrl+Down", key(Qt::Key_Down, Qt::ControlModifier), 1, 60, 1, "30", "29", 1},
        {"PageUp", key(Qt::Key_PageUp), 1, 60, 1, "30", "30", 0},
        {"up arrow", click(UpArrow()), 1, 60, 5, "30", "35", 1},
        {"down arrow", click(DownArrow()), 1, 60, 5, "30", "25", 1},
        {"up at the upper bound", key(Qt::Key_Up), 1, 60, 1, "60", "60", 0},
        {"down arrow at the lower bound", click(DownArrow()), 1, 60, 1, "1", "1", 0},
        {"up from a bad text", click(UpArrow()), 1, 60, 1, "x", "2", 2},
        {"up past the largest number", key(Qt::Key_Up), 0, 0, 1, "2147483647", "-2147483648", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        field_->SetMinValue(row.min);
        field_->SetMaxValue(row.max);
        // The increment is set before Start, so it applies to both the arrow rows (30 to 35 and 30
        // to 25) and the key rows.
        field_->SetIncrement(row.increment);
        Start(QString::fromUtf8(row.start));
        row.act();
        EXPECT_EQ(field_->text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(Changes(), row.changes);
    }
    // No beep in any row, not even for the rows that stand at a bound and do not step.
    EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(SpinFieldTest, ReadOnlyFieldBeepsInsteadOfStepping) {
    field_->setReadOnly(true);
    Start(u"30"_s);
    QTest::keyClick(field_, Qt::Key_Up);
    QTest::mouseClick(DownArrow(), Qt::LeftButton);
    EXPECT_EQ(field_->text(), u"30"_s);
    EXPECT_EQ(Changes(), 0);
    // One beep for the Up key and one for the down arrow click.
    EXPECT_EQ(beeps_.Count(), 2);
}

TEST_F(SpinFieldTest, HeldUpKeyStopsChangingAtTheBound) {
    Start(u"59"_s);
    QTest::keyPress(field_, Qt::Key_Up);
    for (int i = 0; i < 4; ++i) {
        // The last argument marks this as an auto-repeated press. From 59 the first press reaches
        // 60, and every repeat at the bound changes nothing, so exactly one change is counted.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(field_, &repeat);
    }
    QTest::keyRelease(field_, Qt::Key_Up);
    EXPECT_EQ(field_->text(), u"60"_s);
    EXPECT_EQ(Changes(), 1);
}

// --- Keys and typed characters --------------------------------------------

TEST_F(SpinFieldTest, TypedBytesPassIsValidCharBeforeTheOwner) {
    // ownerSees holds the bytes passed to OnKeyPress. Letters, the colon and Enter beep and never
    // reach the owner. Delete reaches no owner, yet it still removes the character after the
    // caret. Ctrl+V reaches the owner as code 22 but pastes nothing.
    struct Row {
        const char* name;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QByteArray ownerSees;
        int beeps;
        const char* textAfter;
    };
    const Row rows[] = {
        {"letter", Qt::Key_A, u"a"_s, {}, "", 1, "12"},
        {"colon", Qt::Key_Colon, u":"_s, {}, "", 1, "12"},
        {"Enter", Qt::Key_Return, u"\r"_s, {}, "", 1, "12"},
        {"digit", Qt::Key_5, u"5"_s, {}, "5", 0, "152"},
        {"space", Qt::Key_Space, u" "_s, {}, " ", 0, "1 2"},
        {"decimal separator", Qt::Key_Period, u"."_s, {}, ".", 0, "1.2"},
        {"Backspace", Qt::Key_Backspace, u"\b"_s, {}, "\b", 0, "2"},
        {"Japanese character", Qt::Key_unknown, u"あ"_s, {}, "\xE3\x81\x82", 0, "1あ2"},
        {"Delete, which X11 reports as DEL", Qt::Key_Delete, u"\x7F"_s, {}, "", 0, "1"},
        {"Ctrl+V, typed as code 22", Qt::Key_V, u"v"_s, Qt::ControlModifier, "\x16", 0, "12"},
    };
    // The clipboard holds "42", so any paste that got through would show in textAfter.
    QApplication::clipboard()->setText(u"42"_s);
    QByteArray seen;
    // The hook records each byte and leaves it unchanged, so the field goes on to insert it.
    field_->OnKeyPress = [&seen](char& key) { seen.append(key); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        const int beepsBefore = beeps_.Count();
        field_->setText(u"12"_s);
        // The caret stands between "1" and "2": a digit gives "152", Backspace gives "2" and
        // Delete gives "1".
        field_->setCursorPosition(1);
        Type(field_, row.key, row.text, row.modifiers);
        EXPECT_EQ(seen, row.ownerSees);
        EXPECT_EQ(beeps_.Count() - beepsBefore, row.beeps);
        EXPECT_EQ(field_->text(), QString::fromUtf8(row.textAfter));
    }
}

TEST_F(SpinFieldTest, OwnerKeyPressDecidesWhatIsInserted) {
    struct Row {
        const char* name;
        char replacement;
        const char* textAfter;
    };
    // The lambda holds a reference to row, which lives for the whole iteration in which the key is
    // clicked.
    for (const Row& row : {Row{"replaced", '7', "172"}, Row{"discarded", '\0', "12"}}) {
        SCOPED_TRACE(row.name);
        // A '7' replacement is inserted in place of the typed 5, giving "172". A '\0' drops the
        // key, leaving "12".
        field_->OnKeyPress = [&row](char& key) { key = row.replacement; };
        field_->setText(u"12"_s);
        field_->setCursorPosition(1);
        QTest::keyClick(field_, Qt::Key_5);
        EXPECT_EQ(field_->text(), QString::fromUtf8(row.textAfter));
    }
}

// The main window's owners discard every key and every typed byte.
TEST_F(SpinFieldTest, OwnersThatDiscardEveryKeyLeaveOnlyTheArrowKeys) {
    QString textWhenOwnerSawUp;
    // Setting key to 0 discards the key. Up is still seen here with the text already "13", so the
    // step comes before the owner is asked.
    field_->OnKeyDown = [this, &textWhenOwnerSawUp](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Up) textWhenOwnerSawUp = field_->text();
        key = 0;
    };
    field_->OnKeyPress = [](char& key) { key = '\0'; };
    QApplication::clipboard()->setText(u"42"_s);
    Start(u"12"_s);
    QTest::keyClick(field_, Qt::Key_Up);
    EXPECT_EQ(textWhenOwnerSawUp, u"13"_s);
    field_->setCursorPosition(1);
    // The space, the minus sign and the digit are dropped by the owner. The letter beeps, which
    // gives the single beep checked below.
    QTest::keyClicks(field_, u"5 -a"_s);
    QTest::keyClick(field_, Qt::Key_Backspace);
    QTest::keyClick(field_, Qt::Key_Delete);
    QTest::keyClick(field_, Qt::Key_End);
    QTest::keyClick(field_, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field_->text(), u"13"_s);
    // End was discarded too, so the caret stays where it was put.
    EXPECT_EQ(field_->cursorPosition(), 1);
    EXPECT_EQ(beeps_.Count(), 1);  // the letter, refused before the owner saw it
    QTest::keyClick(field_, Qt::Key_Down);
    EXPECT_EQ(field_->text(), u"12"_s);
    // Two changes: the Up step to 13 and the Down step back to 12.
    EXPECT_EQ(Changes(), 2);
}

// --- Clipboard and other routes for text -----------------------------------

TEST_F(SpinFieldTest, PasteAndCutKeysAreRefused) {
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Row rows[] = {
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
    };
    // Each row reloads the clipboard and the text and selects all. A cut would have put "37" on
    // the clipboard, and a paste would have made the text "42".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QApplication::clipboard()->setText(u"42"_s);
        Start(u"37"_s);
        field_->selectAll();
        QTest::keyClick(field_, row.key, row.modifiers);
        EXPECT_EQ(field_->text(), u"37"_s);
        EXPECT_EQ(Changes(), 0);
        EXPECT_EQ(QApplication::clipboard()->text(), u"42"_s);
    }
}

TEST_F(SpinFieldTest, CopyKeysStillCopy) {
    for (const auto& [name, key] :
         {std::pair{"Ctrl+C", Qt::Key_C}, std::pair{"Ctrl+Insert", Qt::Key_Insert}}) {
        SCOPED_TRACE(name);
        QApplication::clipboard()->setText(u"42"_s);
        field_->setText(u"37"_s);
        field_->selectAll();
        // Both copy keys are sent with Control held, so the second row is Ctrl+Insert.
        QTest::keyClick(field_, key, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), u"37"_s);
    }
}

// A middle click pasting the X11 selection is refused too: the offscreen
// platform has no selection, so the end-to-end journeys check it.
TEST_F(SpinFieldTest, RightClickOffersNoEditMenu) {
    QApplication::clipboard()->setText(u"42"_s);
    Start(u"37"_s);
    // The menu request is sent straight to the field, and the test expects no popup to open.
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 13),
                                  field_->mapToGlobal(QPoint(5, 13)));
    QApplication::sendEvent(field_, &menuRequest);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(field_->text(), u"37"_s);
}

TEST_F(SpinFieldTest, DraggedTextFindsNoTarget) {
    Start(u"37"_s);
    QMimeData mime;
    mime.setText(u"42"_s);
    // The point is mapped into window coordinates, because the event goes to the window's QWindow
    // and must find the field from there.
    QDragEnterEvent enter(field_->mapTo(&window_, QPoint(5, 13)), Qt::CopyAction, &mime,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.windowHandle(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(field_->text(), u"37"_s);
}

TEST_F(SpinFieldTest, AssistiveTechnologyReadsButCannotEdit) {
    Start(u"37"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field_);
    ASSERT_NE(accessible, nullptr);
    // No editable text interface, so assistive tools can read the text but have no way to write
    // it.
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
              u"37"_s);
    EXPECT_EQ(accessible->text(QAccessible::Value), u"37"_s);
    EXPECT_EQ(Changes(), 0);
}

TEST_F(SpinFieldTest, InputMethodIsOff) {
    // The platform's input method asks this of the focus widget before it
    // composes anything for it.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(field_, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
}

// --- Focus ----------------------------------------------------------------

TEST_F(SpinFieldTest, ArrivingFocusSelectsAllUnlessALeftPressPlacesTheCaret) {
    // A press on an arrow focuses the field only for the left button, and then it selects all, as
    // Tab does. A right press in the text also selects all, while a left press there places the
    // caret and selects nothing.
    struct Row {
        const char* name;
        QWidget* pressed;  // none: the focus comes by Tab
        Qt::MouseButton button;
        QPoint at;
        bool focused;
        bool selectsAll;
    };
    const QPoint inText(8, 13);
    const Row rows[] = {
        {"Tab", nullptr, Qt::NoButton, {}, true, true},
        {"up arrow left press", UpArrow(), Qt::LeftButton, {}, true, true},
        {"down arrow left press", DownArrow(), Qt::LeftButton, {}, true, true},
        {"up arrow right press", UpArrow(), Qt::RightButton, {}, false, false},
        {"down arrow middle press", DownArrow(), Qt::MiddleButton, {}, false, false},
        {"right press in the text", field_, Qt::RightButton, inText, true, true},
        {"left press in the text", field_, Qt::LeftButton, inText, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        field_->setText(u"37"_s);
        // The focus goes back to the other edit, so that each row sees the focus arrive anew.
        other_->setFocus();
        if (row.pressed == nullptr)
            QTest::keyClick(other_, Qt::Key_Tab);
        else
            QTest::mousePress(row.pressed, row.button, {}, row.at);
        EXPECT_EQ(field_->hasFocus(), row.focused);
        EXPECT_EQ(field_->selectedText(), row.selectsAll ? u"37"_s : u""_s);
        // The release comes after the checks, so they see the state just after the press.
        if (row.pressed != nullptr) QTest::mouseRelease(row.pressed, row.button, {}, row.at);
    }
}

TEST_F(SpinFieldTest, LeavingTheFieldBringsItsTextWithinTheBounds) {
    struct Row {
        const char* text;
        const char* textAfter;
        int changes;
    };
    // On leaving, the text is clamped (75 to 60, 0 to 1) or repaired ("abc" to 1). A text already
    // within the bounds is not rewritten and counts no change.
    for (const Row& row :
         {Row{"75", "60", 1}, Row{"0", "1", 1}, Row{"abc", "1", 1}, Row{"30", "30", 0}}) {
        SCOPED_TRACE(row.text);
        // The focus is given first and Start comes after it, so the count covers only the leave.
        field_->setFocus();
        Start(QString::fromUtf8(row.text));
        other_->setFocus();
        EXPECT_EQ(field_->text(), QString::fromUtf8(row.textAfter));
        EXPECT_EQ(Changes(), row.changes);
    }
}

TEST_F(SpinFieldTest, AnotherWindowTakingTheFocusLeavesTheTextAlone) {
    field_->setFocus();
    Start(u"75"_s);
    QWidget otherWindow;
    otherWindow.show();
    otherWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    // The field lost the focus, yet the out-of-bounds "75" is kept: losing the active window is
    // not treated as leaving the field.
    EXPECT_FALSE(field_->hasFocus());
    EXPECT_EQ(field_->text(), u"75"_s);
    EXPECT_EQ(Changes(), 0);
}
// --- Text placement and the caret -------------------------------------------

// Where the caret stands, from Qt's cursor rectangle, which is centred on it
// horizontally and starts at the top of the line.
QPoint Caret(QWidget* field) {
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QApplication::sendEvent(field, &query);
    const QRect cursor = query.value(Qt::ImCursorRectangle).toRect();
    // Half the width gives the caret's x. At a width of 4 at x 10, that is 12.
    return {cursor.x() + cursor.width() / 2, cursor.y()};
}

TEST_F(SpinFieldTest, TextStartsAtTheTopLeftOfTheClientAreaAtAnyHeight) {
    field_->setText(QStringLiteral("37"));
    field_->setCursorPosition(0);
    // The arrows stand at the top of the client area, inside the border.
    const int border = field_->Button()->y();
    ASSERT_GT(border, 0);
    EXPECT_EQ(Caret(field_), QPoint(border, border));
    // From a height of 27 to 45 is 18 pixels more, so a vertically centred line would sit 9 pixels
    // lower.
    field_->resize(49, 45);  // a centred line would move down by 9 pixels
    EXPECT_EQ(Caret(field_), QPoint(border, border));
}

TEST_F(SpinFieldTest, AStepLeavesTheCaretAtTheStartWithNothingSelected) {
    struct Row {
        const char* name;
        std::function<void()> step;
    };
    // The last row clicks the arrow while the other edit has the focus. Arriving that way selects
    // all, and the step must still leave nothing selected.
    const Row rows[] = {
        {"Up key after Tab",
         [this] {
             QTest::keyClick(other_, Qt::Key_Tab);
             QTest::keyClick(field_, Qt::Key_Up);
         }},
        {"Down key after End",
         [this] {
             field_->setFocus();
             field_->end(false);
             QTest::keyClick(field_, Qt::Key_Down);
         }},
        {"up arrow clicked from another field",
         [this] { QTest::mouseClick(UpArrow(), Qt::LeftButton); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the other edit and the text "37", and it must count exactly one
        // step.
        other_->setFocus();
        Start(QStringLiteral("37"));
        row.step();
        EXPECT_EQ(Changes(), 1);
        EXPECT_TRUE(field_->hasFocus());
        EXPECT_EQ(field_->cursorPosition(), 0);
        EXPECT_FALSE(field_->hasSelectedText());
    }
}

TEST_F(SpinFieldTest, MenuBarRoundTripIsNoVisit) {
    // The menu bar takes the focus and gives it back with this reason.
    const auto roundTrip = [this] {
        other_->setFocus(Qt::MenuBarFocusReason);
        field_->setFocus(Qt::MenuBarFocusReason);
    };
    // The field takes its Tab arrival before the text is set, so the round trips below are the
    // only focus moves being tested.
    field_->setFocus(Qt::TabFocusReason);
    Start(QStringLiteral("75"));  // beyond the bounds: a leave would make it "60"
    field_->setCursorPosition(1);
    roundTrip();
    EXPECT_EQ(field_->text(), QStringLiteral("75"));
    EXPECT_EQ(field_->cursorPosition(), 1);
    EXPECT_FALSE(field_->hasSelectedText());
    field_->setSelection(0, 2);
    roundTrip();
    EXPECT_EQ(field_->selectedText(), QStringLiteral("75"));
    EXPECT_EQ(Changes(), 0);
    // Shift+Tab is a real leave, so the kept "75" is now clamped to 60.
    QTest::keyClick(field_, Qt::Key_Tab, Qt::ShiftModifier);  // a real leave
    EXPECT_EQ(field_->text(), QStringLiteral("60"));
}

}  // namespace
}  // namespace velra::ui::test
