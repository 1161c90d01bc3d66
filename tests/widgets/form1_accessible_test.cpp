// The main window as assistive technology sees it: every control named, the
// ratio cells as buttons whose press action is a click, the names following
// what the controls show.
#include "tests/widgets/form1_fixture.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/main_window/repeat_button.h"
#include "ui/main_window/spin_arrows.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

#include <map>
#include <set>
#include <vector>

namespace velra::test {
namespace {

using enum Control;

// Returns the interface Qt's accessibility layer gives the object; the helpers below use it
// without a null check, so every control they query must have one.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

std::string Name(QObject* object) {
    return Accessible(object)->text(QAccessible::Name).toStdString();
}

// Every object below `root` in the accessible tree, depth first.
void Walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& out) {
    // Children are read by index up to childCount(); a null child is skipped with its whole
    // subtree, and each other child is added before its own children.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr) continue;
        out.push_back(child);
        Walk(child, out);
    }
}

// Presses a cell through its accessible action and lets the click arrive.
void Press(QWidget* cell) {
    // A failed ASSERT here returns only from Press, so the calling test carries on and its later
    // expectations report the missing press as well.
    QAccessibleActionInterface* action = Accessible(cell)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

TEST_F(Form1Test, EveryAccessibleNameIsUniqueAndNotEmpty) {
    std::vector<QAccessibleInterface*> all;
    Walk(Accessible(&form), all);
    ASSERT_GT(all.size(), 51U);  // at least the named controls
    // Counts each name over the whole walk, so the loop after it can report every name seen more
    // than once, with the name as the message.
    std::map<std::string, int> seen;
    for (QAccessibleInterface* a : all) {
        // A menu separator is drawn only; nothing announces or selects it.
        if (a->role() == QAccessible::Separator) continue;
        const std::string name = a->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(name.empty()) << "unnamed " << a->object()->metaObject()->className() << " "
                                   << a->object()->objectName().toStdString();
        ++seen[name];
    }
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

TEST_F(Form1Test, ControlsAreNamedForWhatTheyAre) {
    // A cell's name is its front and rear tooth counts and the ratio as the cell shows it:
    // StaticText9 is 52 / 21 = 2.476…, cut to 2.47.
    const std::vector<std::pair<Control, std::string>> cases{
        {fse1, "フロント 1 歯数"},
        {fse3, "フロント 3 歯数"},
        {rse1, "リア 1 歯数"},
        {rse9, "リア 9 歯数"},
        {fexa, "クランクセット プリセット"},
        {rexa, "カセット プリセット"},
        {Edit1, "タイヤ周長 (mm)"},
        {Edit2, "速度 (km/h)"},
        {rpm, "ケイデンス"},
        {Label5, "ギア比"},
        {Label6, "組み合わせ"},
        {RadioButton3, "9s"},
        {StaticText1, "52×11 4.72"},
        {StaticText9, "52×21 2.47"},
        {StaticText21, "30×13 2.30"},
        {StaticText27, "30×21 1.42"},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(Name(W(control)), name) << ControlName(control);
    // The arrow buttons of a spin field take the field's name with a word added for their
    // direction.
    auto* arrows = W<ui::TSpinField>(rse4)->Button();
    EXPECT_EQ(Name(arrows->UpButton()), "リア 4 歯数 増やす");
    EXPECT_EQ(Name(arrows->DownButton()), "リア 4 歯数 減らす");
}

TEST_F(Form1Test, CellIsAButtonOutOfTheTabOrder) {
    // Cells 1 to 27 are the whole grid, three chainrings by nine sprockets.
    for (int n = 1; n <= 27; ++n) {
        QAccessibleInterface* cell = Accessible(W(Cell(n)));
        EXPECT_EQ(cell->role(), QAccessible::Button) << n;
        // Not focusable, so Tab never lands on a cell; the single press action is how assistive
        // technology works them.
        EXPECT_FALSE(cell->state().focusable) << n;
        ASSERT_NE(cell->actionInterface(), nullptr);
        EXPECT_EQ(cell->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    EXPECT_EQ(Accessible(W(rpm))->role(), QAccessible::StaticText);  // not pressable
}

TEST_F(Form1Test, PressActionDoesWhatAClickDoes) {
    // StaticText27 is 30×21: 30 / 21 = 1.428… shows 1.42, and 500000 / (2090 × 1.42) = 168.47… is
    // cut to 168.4; 500000 is the 30 km/h of the speed field in mm per minute.
    Press(W(StaticText27));
    EXPECT_EQ(Text(rpm), "168.4");
    EXPECT_EQ(W(rpm)->toolTip().toStdString(), "rpm=168.4");
    EXPECT_EQ(Text(Label5), "1.42");
    EXPECT_EQ(Text(Label6), "30-21");
    // A readout's accessible name is its label followed by the value it shows, and changes with
    // it.
    EXPECT_EQ(Name(W(rpm)), "ケイデンス 168.4");
    EXPECT_EQ(Name(W(Label5)), "ギア比 1.42");
    EXPECT_EQ(Name(W(Label6)), "組み合わせ 30-21");

    // The warning of an empty speed, as for a click, with the focus moved on OK.
    W<QLineEdit>(Edit2)->clear();
    std::string shown;
    // The handler is registered before the press that opens the box.
    ExpectModal([&](QWidget* box) {
        shown = qobject_cast<QMessageBox*>(box)->text().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Press(W(StaticText1));
    // Waits until the registered handler has been used before reading what it recorded.
    QTRY_COMPARE(PendingModals(), 0);
    EXPECT_EQ(shown, "走行速度が入力されていません");
    // The refused press leaves the earlier cadence in place.
    EXPECT_EQ(Text(rpm), "168.4");
}

TEST_F(Form1Test, NamesFollowTheShownTexts) {
    W<ui::TSpinField>(fse1)->SetValue(46);
    // 46 / 11 = 4.1818… is cut, not rounded, to 4.18.
    EXPECT_EQ(Name(W(StaticText1)), "46×11 4.18");
    W<ui::TSpinField>(rse9)->SetValue(12);
    EXPECT_EQ(Name(W(StaticText1)), "46×12 3.83");  // 46 / 12 = 3.833…
    // StaticText19 is chainring 3 against the ninth sprocket, now 12; the exact 2.5 is shown
    // without a trailing zero.
    EXPECT_EQ(Name(W(StaticText19)), "30×12 2.5");
    QTest::mouseClick(W(StaticText19), Qt::LeftButton);
    // 500000 / (2090 × 2.5) = 95.69…
    EXPECT_EQ(Name(W(rpm)), "ケイデンス 95.6");
    EXPECT_EQ(Name(W(Label6)), "組み合わせ 30-12");
}

}  // namespace
}  // namespace velra::test
