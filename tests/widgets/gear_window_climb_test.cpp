// The climbing panel inside the gear table window: its figures in the table's
// "登坂ケイデンス" column, and its inputs remembered with the window.
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/climb_panel.h"

#include <QAccessible>

#include <algorithm>
#include <vector>

namespace velra::test {
namespace {

using namespace Qt::Literals::StringLiterals;
using Column = ui::gear::GearTableModel::Column;

class GearWindowClimbTest : public GearWindowTest {
  protected:
    ui::gear::ClimbPanel* Panel() { return Window()->findChild<ui::gear::ClimbPanel*>(); }

    // The panel's fields go by their accessible names, which end in their
    // units: "勾配 (%)".
    void TypeInto(const QString& field, const QString& text) {
        for (auto* edit : Panel()->findChildren<QLineEdit*>())
            if (edit->accessibleName().section(u" ("_s, 0, 0) == field) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
                return;
            }
        ADD_FAILURE() << "no field " << field.toStdString();
    }
    QString ClimbText(const QString& field) {
        for (auto* edit : Panel()->findChildren<QLineEdit*>())
            if (edit->accessibleName().section(u" ("_s, 0, 0) == field) return edit->text();
        ADD_FAILURE() << "no field " << field.toStdString();
        return {};
    }
    void ChooseUnit(const QString& unit) {
        auto* box = Child<QComboBox>("unit");
        box->setCurrentIndex(box->findText(unit));
    }

    // The column's cells in the view's order: "71.4" or "85.0 帯内".
    std::vector<QString> ClimbColumn() {
        std::vector<QString> cells;
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            cells.push_back(Cell(row, Column::ClimbCadence));
        return cells;
    }
};

double Rpm(const QString& cell) { return cell.split(u' ').at(0).toDouble(); }

TEST_F(GearWindowClimbTest, TheColumnShowsEachGearsCadenceAndMarksTheBand) {
    Open();
    EXPECT_EQ(Table()->model()->headerData(Column::ClimbCadence, Qt::Horizontal).toString(),
              u"登坂ケイデンス"_s);
    const std::vector<QString> at6 = ClimbColumn();
    ASSERT_FALSE(at6.empty());
    int inBand = 0;
    for (const QString& cell : at6) {
        const QStringList parts = cell.split(u' ');
        bool ok = false;
        const double rpm = parts.at(0).toDouble(&ok);
        ASSERT_TRUE(ok) << cell.toStdString();
        // The default band is 70–100 rpm.
        const bool marked = parts.size() == 2 && parts.at(1) == u"帯内"_s;
        EXPECT_EQ(marked, rpm >= 70 && rpm <= 100) << cell.toStdString();
        inBand += marked ? 1 : 0;
    }
    EXPECT_GT(inBand, 0);

    // Steeper at the same power: slower, so every gear turns more slowly.
    TypeInto(u"勾配"_s, u"12"_s);
    const std::vector<QString> at12 = ClimbColumn();
    ASSERT_EQ(at12.size(), at6.size());
    for (std::size_t i = 0; i < at6.size(); ++i) EXPECT_LT(Rpm(at12[i]), Rpm(at6[i])) << i;

    // Zero power uphill: nobody pedals, so the column is empty.
    TypeInto(u"出力"_s, u"0"_s);
    for (const QString& cell : ClimbColumn()) EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
}

TEST_F(GearWindowClimbTest, ANewSetUpGetsItsOwnClimbingCadences) {
    Open();
    const std::vector<QString> before = ClimbColumn();
    // One gear, much easier than any of the main window's: it spins faster
    // at the same climbing speed than the easiest gear did.
    Type("chainrings", u"22"_s);
    Type("sprockets", u"36"_s);
    const std::vector<QString> after = ClimbColumn();
    ASSERT_EQ(after.size(), 1U);
    double fastest = 0;
    for (const QString& cell : before) fastest = std::max(fastest, Rpm(cell));
    EXPECT_GT(Rpm(after.front()), fastest);
}

// Alt+G and Alt+E reach the panel from anywhere in the window; no other
// control of the window uses these keys.
TEST_F(GearWindowClimbTest, AccessKeysReachTheGradientAndThePower) {
    ui::gear::GearWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Edit("chainrings")->setFocus();
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), u"勾配 (%)"_s);
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), u"出力 (W)"_s);
    // Typed at once after the key, as a keyboard user would.
    QTest::keyClicks(QApplication::focusWidget(), u"300"_s);
    EXPECT_EQ(State().climb.valid.powerW, 300);
}

TEST_F(GearWindowClimbTest, TheInputsAreRememberedWithTheWindow) {
    ui::gear::GearWindow* window = Open();
    TypeInto(u"勾配"_s, u"7.5"_s);
    TypeInto(u"出力"_s, u"250"_s);
    TypeInto(u"ケイデンス下限"_s, u"80"_s);
    window->close();

    form1.reset();
    versionInfo.reset();
    ShowMainWindow();
    Open();
    EXPECT_EQ(State().climb.valid.gradientPercent, 7.5);
    EXPECT_EQ(State().climb.valid.powerW, 250);
    EXPECT_EQ(State().climb.valid.cadenceLowRpm, 80);
    EXPECT_EQ(State().climb.valid.riderMassKg, 70);
}

// Choosing mph converts the typed speed and a target speed, never reads
// them again as mph, and the climbing panel follows in pounds; km/h again
// shows what was typed. 30 ÷ 1.609344 = 18.641 mph, shown as 18.6; back
// from 18.6 mph it would be 18.6 × 1.609344 = 29.934, shown as 29.9, so the
// window keeps the typed "30". 25 ÷ 1.609344 = 15.534 mph; 70 kg ÷
// 0.45359237 = 154.32 lb.
TEST_F(GearWindowClimbTest, ChoosingMphConvertsTheTypedSpeedsAndTheClimbingInputs) {
    Open();
    Type("speed", u"30"_s);
    auto* kind = Child<QComboBox>("targetKind");
    kind->setCurrentIndex(0);
    ASSERT_EQ(kind->currentText(), u"速度 (km/h)"_s);
    Type("target", u"25"_s);

    ChooseUnit(u"mph"_s);
    EXPECT_EQ(Edit("speed")->text(), u"18.6"_s);
    EXPECT_EQ(Edit("target")->text(), u"15.5"_s);
    EXPECT_EQ(kind->currentText(), u"速度 (mph)"_s);
    EXPECT_EQ(ClimbText(u"体重"_s), u"154.3"_s);
    EXPECT_EQ(State().climb.valid.riderMassKg, 70);

    ChooseUnit(u"km/h"_s);
    EXPECT_EQ(Edit("speed")->text(), u"30"_s);
    EXPECT_EQ(Edit("target")->text(), u"25"_s);
    EXPECT_EQ(ClimbText(u"体重"_s), u"70"_s);

    // A speed typed in mph is the one converted: 20 × 1.609344 = 32.18688.
    ChooseUnit(u"mph"_s);
    Type("speed", u"20"_s);
    ChooseUnit(u"km/h"_s);
    EXPECT_EQ(Edit("speed")->text(), u"32.2"_s);
}

// A screen reader names each field and list by its own caption, with the
// unit, which follows the units shown; nothing in the panel is labelled by
// the tab's title.
TEST_F(GearWindowClimbTest, EachControlIsLabelledByItsOwnCaptionWithItsUnit) {
    Open();
    const auto labelsOf = [](QWidget* w) {
        QStringList names;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
        for (const auto& [label, relation] : control->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
        return names;
    };
    // In Tab's order, from the gradient: the first column, then the second.
    const auto spoken = [&] {
        QStringList names;
        QWidget* w = Panel()->findChildren<QLineEdit*>().front();
        for (int i = 0; i < 100 && names.size() < 13; ++i, w = w->nextInFocusChain()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) continue;
            const QStringList labels = labelsOf(w);
            EXPECT_EQ(labels.size(), 1) << labels.join(u" | "_s).toStdString();
            names << labels.join(u" | "_s);
        }
        return names;
    };
    EXPECT_EQ(spoken(),
              (QStringList{u"勾配 (%)"_s, u"出力 (W)"_s, u"体重 (kg)"_s, u"車体重量 (kg)"_s,
                           u"向かい風 (m/s)"_s, u"標高 (m)"_s, u"気温 (°C)"_s, u"姿勢"_s,
                           u"CdA (m²)"_s, u"タイヤと路面"_s, u"Crr"_s, u"ケイデンス下限 (rpm)"_s,
                           u"ケイデンス上限 (rpm)"_s}));
    // The set-up's unit in miles per hour shows the panel in imperial units.
    auto* unit = Child<QComboBox>("unit");
    unit->setCurrentIndex(unit->findText(u"mph"_s));
    EXPECT_EQ(spoken().mid(2, 5),
              (QStringList{u"体重 (lb)"_s, u"車体重量 (lb)"_s, u"向かい風 (mph)"_s, u"標高 (ft)"_s,
                           u"気温 (°F)"_s}));
    // No label of the panel says the tab's title.
    for (QLabel* label : Panel()->findChildren<QLabel*>()) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
        EXPECT_NE(shown->text(QAccessible::Name), u"登坂"_s) << label->text().toStdString();
    }
}

}  // namespace
}  // namespace velra::test
