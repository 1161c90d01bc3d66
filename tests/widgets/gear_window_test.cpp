// The gear table window on the real main window: opened from the menu, fed
// from the main window's set-up, refusing bad input, sorting, remembering
// its state and speaking to assistive technology.
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/translation.h"
#include "ui/main_window/form_widgets.h"
#include "ui/main_window/spin_field.h"

#include <QAccessible>
#include <QBrush>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <set>

namespace velra::test {
namespace {

using Column = ui::gear::GearTableModel::Column;
using velra::Control;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Every text a control of the main window shows, to prove that reading its
// set-up changed nothing there.
std::vector<QString> MainWindowTexts(ui::TForm1& form1) {
    std::vector<QString> texts;
    for (int i = 0; i < kControlCount; ++i) {
        QWidget* w = form1.ControlWidget(static_cast<Control>(i));
        if (auto* edit = qobject_cast<QLineEdit*>(w)) texts.push_back(edit->text());
        if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back(label->text());
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            texts.push_back(radio->isChecked() ? S("on") : S("off"));
        texts.push_back(w->isVisible() ? S("shown") : S("hidden"));
    }
    return texts;
}

TEST_F(GearWindowTest, IsNotBuiltAtStartAndItsCommandStandsAboveExit) {
    EXPECT_EQ(Window(), nullptr);
    QMenu* menu = form1->menuBar()->findChild<QMenu*>(QStringLiteral("velra400"));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text();
    EXPECT_EQ(items, (QStringList{S("ギア表(&G)..."), S("終了(&X)")}));
}

TEST_F(GearWindowTest, OpensByTheMenuAccessKeysAndTheCommandRaisesTheSameWindow) {
    QApplication::setActiveWindow(form1.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
    QTest::keyClick(form1.get(), Qt::Key_V, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+V opened no menu";
    QTest::keyClick(menu, Qt::Key_G);
    ui::gear::GearWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), S("ギア表 — velra"));
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Open(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form1->findChildren<ui::gear::GearWindow*>().size(), 1);
}

TEST_F(GearWindowTest, ClosesWithTheMainWindow) {
    ui::gear::GearWindow* window = Open();
    form1->Exit1()->trigger();
    EXPECT_FALSE(form1->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GearWindowTest, TakesTheFieldsThatTheMainWindowsModesShowAndChangesNothingThere) {
    // Double and 7s: the double list's first entry 53-42 and the 7-speed
    // list's first entry 11～28 are applied; then the second ring becomes 39.
    QTest::mouseClick(form1->ControlWidget(Control::RadioButton2), Qt::LeftButton);
    QTest::mouseClick(form1->ControlWidget(Control::RadioButton5), Qt::LeftButton);
    qobject_cast<ui::TSpinField*>(form1->ControlWidget(Control::fse2))->SetValue(39);
    qobject_cast<QLineEdit*>(form1->ControlWidget(Control::Edit1))->setText(S("2100"));
    const std::vector<QString> before = MainWindowTexts(*form1);

    Open();
    EXPECT_EQ(Edit("chainrings")->text(), S("53-39"));
    EXPECT_EQ(Edit("sprockets")->text(), S("11-13-15-18-21-24-28"));
    EXPECT_EQ(Edit("circumference")->text(), S("2100"));
    EXPECT_EQ(Edit("speed")->text(), S("30"));
    EXPECT_EQ(Table()->model()->rowCount(), 2 * 7);
    EXPECT_EQ(MainWindowTexts(*form1), before);

    // Back to triple, which applies 52-42-30; an empty circumference is not
    // a number, so the window keeps its own.
    QTest::mouseClick(form1->ControlWidget(Control::RadioButton1), Qt::LeftButton);
    qobject_cast<QLineEdit*>(form1->ControlWidget(Control::Edit1))->setText(QString());
    QTest::mouseClick(Child<QPushButton>("importButton"), Qt::LeftButton);
    EXPECT_EQ(Edit("chainrings")->text(), S("52-42-30"));
    EXPECT_EQ(Edit("circumference")->text(), S("2100"));
    EXPECT_EQ(Table()->model()->rowCount(), 3 * 7);
}

TEST_F(GearWindowTest, ShowsTheCoresFiguresForATypedSetUp) {
    Open();
    Type("chainrings", S("50"));
    Type("sprockets", S("17"));
    Type("circumference", S("2096"));
    ASSERT_EQ(Table()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, Column::Ratio), S("2.94"));  // 50 / 17 = 2.9411…
    // 2.941176 × 2096 / π / 25.4 = 77.255 in
    EXPECT_EQ(Cell(0, Column::GearInches), S("77.3"));
    // 2.941176 × 2.096 m = 6.1647 m
    EXPECT_EQ(Cell(0, Column::Development), S("6.16"));
    EXPECT_EQ(Table()->model()->headerData(0, Qt::Vertical).toString(), S("50×17"));
    const QString tip =
        Table()->model()->headerData(Column::Ratio, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(S("小数第2位に四捨五入"))) << tip.toStdString();
    EXPECT_TRUE(
        Table()->model()->headerData(Column::Speed, Qt::Horizontal).toString().contains(S("km/h")));
}

// A field holding a valid text, then keys that make it invalid with no
// other valid text on the way: "\b" is Backspace, "\x01" Home, "\x7f" Delete.
struct BadInput {
    const char* name;
    const char* field;
    const char* valid;
    const char* keys;
    const char* range;  // part of the message beside the field
};

void PrintTo(const BadInput& bad, std::ostream* os) { *os << bad.name; }

void Press(QLineEdit* edit, const QString& keys) {
    for (const QChar key : keys) {
        if (key == u'\b') {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (key == u'\x01') {
            QTest::keyClick(edit, Qt::Key_Home);
        } else if (key == u'\x7f') {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, QString(key));
        }
    }
}

class GearWindowBadInput : public GearWindowTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(GearWindowBadInput, ShowsTheValidRangeAndKeepsTheLastFigures) {
    const BadInput& bad = GetParam();
    Open();
    const QSize windowSize = Window()->size();
    Type(bad.field, S(bad.valid));
    const QString message = QString::fromLatin1(bad.field) + QStringLiteral("Message");
    auto* label = Child<QLabel>(message.toLatin1().constData());
    EXPECT_TRUE(SaysNothing(*label));
    std::vector<std::vector<QString>> before;
    for (int c = 0; c < Column::ColumnCount; ++c) before.push_back(ColumnTexts(c));
    const QString summary = Child<QLabel>("summary")->text();
    std::vector<QString> choices;
    for (QComboBox* list : Window()->findChildren<QComboBox*>())
        choices.push_back(list->currentText());

    Press(Edit(bad.field), S(bad.keys));
    // The pending layout runs: a message that needs more room than the window
    // has would widen it here (the valid text typed above passed through
    // invalid ones too).
    QApplication::processEvents();
    EXPECT_EQ(Window()->width(), windowSize.width());
    EXPECT_EQ(Window()->height(), windowSize.height());
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->text().contains(S(bad.range))) << label->text().toStdString();
    EXPECT_EQ(Edit(bad.field)->accessibleDescription(), label->text());
    for (int c = 0; c < Column::ColumnCount; ++c)
        EXPECT_EQ(ColumnTexts(c), before[static_cast<std::size_t>(c)]) << "column " << c;
    // The same figures, under a note that they are the last valid set-up's.
    const QString summaryAfter = Child<QLabel>("summary")->text();
    EXPECT_EQ(summaryAfter.section(QLatin1Char('\n'), -1), summary);
    EXPECT_TRUE(summaryAfter.startsWith(S("入力に誤りがあるため"))) << summaryAfter.toStdString();
    std::vector<QString> choicesAfter;
    for (QComboBox* list : Window()->findChildren<QComboBox*>())
        choicesAfter.push_back(list->currentText());
    EXPECT_EQ(choicesAfter, choices);

    // Undoing the last key makes the field valid again and takes the
    // message away.
    Type(bad.field, S(bad.valid));
    EXPECT_TRUE(SaysNothing(*label));
    EXPECT_EQ(Child<QLabel>("summary")->text(), summary);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GearWindowBadInput,
    ::testing::Values(BadInput{"ChainringTooSmall", "chainrings", "50-34", "-5", "10～80"},
                      BadInput{"NoChainring", "chainrings", "50", "\b\b", "10～80"},
                      BadInput{"SprocketTooSmall", "sprockets", "11-12", "-8", "9～60"},
                      BadInput{"CircumferenceTooShort", "circumference", "2096", "\b", "500～3500"},
                      BadInput{"CadenceTooLow", "cadence", "90", "\b", "30～200"},
                      BadInput{"NoSpeed", "speed", "1", "\b", "1～120"},
                      BadInput{"SpeedBelowOne", "speed", "10.5", "\x01\x7f", "1～120"},
                      BadInput{"SpeedAboveLimit", "speed", "30", "0", "1～120"}),
    [](const ::testing::TestParamInfo<BadInput>& param) { return std::string(param.param.name); });

// No key is refused, not even one that can never make a list: the field
// keeps what was typed, its message says what it takes, and the figures stay.
TEST_F(GearWindowTest, KeystrokesAreKeptAndABadListIsMarked) {
    Open();
    Type("chainrings", S("50"));
    const std::vector<QString> ratios = ColumnTexts(Column::Ratio);
    Type("chainrings", S("50x34"));
    EXPECT_EQ(Edit("chainrings")->text(), S("50x34"));
    EXPECT_TRUE(Child<QLabel>("chainringsMessage")->isVisible());
    EXPECT_EQ(ColumnTexts(Column::Ratio), ratios);
}

// Figures that stay while a field is refused never look current: each text a
// rider might type by mistake greys the table, and the summary says first
// that its figures are the last valid set-up's, naming it. Typed key by key,
// that set-up is the one of the last valid keystroke: 99 rpm on the way to
// "99999999999", one ring of 52 on the way to "52/36". A valid text brings
// the figures back to current.
TEST_F(GearWindowTest, WhileAFieldIsRefusedTheFiguresSayTheyAreTheLastValidSetUps) {
    Open();
    Type("chainrings", S("50-34"));
    Type("sprockets", S("11-14-17"));
    Type("circumference", S("2096"));
    Type("cadence", S("90"));
    const QString current = Child<QLabel>("summary")->text();
    ASSERT_FALSE(current.isEmpty());
    const QVariant currentInk = Table()->model()->index(0, Column::Ratio).data(Qt::ForegroundRole);
    EXPECT_FALSE(currentInk.isValid());
    struct Mistake {
        const char* field;
        const char* text;
        const char* named;
    };
    const QString note = S("入力に誤りがあるため、数値は最後の正しい設定のものです — A: ");
    for (const Mistake& m :
         {Mistake{"cadence", "99999999999",
                  "チェーンリング 50-34 / スプロケット 11-14-17 / 周長 2096 mm / クランク 170.0 mm "
                  "/ 99 rpm / 30 km/h"},
          Mistake{"chainrings", "52/36",
                  "チェーンリング 52 / スプロケット 11-14-17 / 周長 2096 mm / クランク 170.0 mm "
                  "/ 90 rpm / 30 km/h"},
          Mistake{"circumference", "2096.5",
                  "チェーンリング 50-34 / スプロケット 11-14-17 / 周長 2096 mm / クランク 170.0 mm "
                  "/ 90 rpm / 30 km/h"}}) {
        SCOPED_TRACE(m.text);
        Type(m.field, S(m.text));
        const QStringList lines = Child<QLabel>("summary")->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], note + S(m.named));
        EXPECT_TRUE(lines[1].startsWith(S("最も軽いギア "))) << lines[1].toStdString();
        const QVariant ink = Table()->model()->index(0, Column::Ratio).data(Qt::ForegroundRole);
        ASSERT_TRUE(ink.isValid());
        EXPECT_EQ(ink.value<QBrush>().color(),
                  QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        // Put right: current again.
        Type(m.field, S(std::string_view(m.field) == "chainrings"      ? "50-34"
                        : std::string_view(m.field) == "circumference" ? "2096"
                                                                       : "90"));
        EXPECT_EQ(Child<QLabel>("summary")->text(), current);
        EXPECT_FALSE(Table()->model()->index(0, Column::Ratio).data(Qt::ForegroundRole).isValid());
    }
}

// "11-34" is two sprockets, and the table shows two; the field says so under
// it, untinted, with the step and the catalogue's cassettes of that range.
// Two sprockets a rider may mean say nothing.
TEST_F(GearWindowTest, TwoSprocketsFarApartAreSaidToBeTwoWithTheCassettesOfThatRange) {
    Open();
    Type("chainrings", S("50-34"));
    Type("sprockets", S("11-34"));
    EXPECT_EQ(Table()->model()->rowCount(), 4);
    auto* message = Child<QLabel>("sprocketsMessage");
    EXPECT_FALSE(message->isHidden());
    const QString text = message->text();
    EXPECT_TRUE(
        text.startsWith(S("11 T と 34 T の 2 枚のスプロケットとして計算しています"
                          "（ステップ 209 %）。カタログの 11～34 のカセット: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(S("9s 11～34"))) << text.toStdString();
    EXPECT_EQ(text.count(S("、")), 6) << text.toStdString();
    EXPECT_EQ(Edit("sprockets")->accessibleDescription(), text);
    // Not tinted as a refused field: the text reads.
    EXPECT_NE(Edit("sprockets")->palette().color(QPalette::Base), QColor(0xff, 0xe4, 0xe4));

    Type("sprockets", S("16-18"));
    QWidget* other = Edit("cadence");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(message->isHidden() || message->text().isEmpty());
    EXPECT_TRUE(Edit("sprockets")->accessibleDescription().isEmpty());
}

TEST_F(GearWindowTest, CataloguesFillTheFieldsAndTypedTeethAreRecognised) {
    Open();
    auto* tyres = Child<QComboBox>("tyres");
    tyres->setFocus();
    tyres->lineEdit()->selectAll();
    QTest::keyClicks(tyres, S("28-622"));
    QTest::keyClick(tyres, Qt::Key_Return);
    EXPECT_TRUE(tyres->currentText().startsWith(S("28-622 (700×28C, 28×1.10)")));
    EXPECT_EQ(Edit("circumference")->text(), S("2130"));  // π × (622 + 2 × 28) = 2129.9998
    // A typed circumference names no tyre, though a 35-590 tyre rolls 2073 mm
    // (π × 660 = 2073.45): the box says it is a typed roll-out.
    Type("circumference", S("2073"));
    EXPECT_EQ(tyres->currentIndex(), -1);
    EXPECT_EQ(tyres->currentText(), S("(周長を直接入力: 2073 mm)"));

    Type("chainrings", S("34-50"));
    EXPECT_TRUE(Child<QComboBox>("cranksets")->currentText().startsWith(S("2× 50-34")))
        << Child<QComboBox>("cranksets")->currentText().toStdString();
    Type("chainrings", S("34-49"));
    EXPECT_EQ(Child<QComboBox>("cranksets")->currentIndex(), 0);
}

TEST_F(GearWindowTest, SortsNumericallyByHeaderClickAndByKeyboard) {
    Open();
    Type("chainrings", S("50"));
    Type("sprockets", S("9-10-11-12"));
    // The gear ladder by default: lowest ratio first.
    EXPECT_EQ(ColumnTexts(Column::Sprocket),
              (std::vector<QString>{S("12"), S("11"), S("10"), S("9")}));

    // The steps to the next harder gear: 12 → 11 is 12 ÷ 11 − 1 = 9.1 %,
    // 11 → 10 is 10.0 % and 10 → 9 is 11.1 %; the hardest gear, 9, has none
    // and sorts first. By number; a text sort would put "10.0" before "9.1".
    QHeaderView* header = Table()->horizontalHeader();
    const QPoint stepHeader(header->sectionViewportPosition(Column::Step) + 5, 5);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, stepHeader);
    EXPECT_EQ(ColumnValues(Column::Sprocket), (std::vector<double>{9, 12, 11, 10}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, stepHeader);
    EXPECT_EQ(ColumnValues(Column::Sprocket), (std::vector<double>{10, 11, 12, 9}));
    EXPECT_EQ(Child<QComboBox>("sortColumn")->currentIndex(), Column::Step);

    auto* column = Child<QComboBox>("sortColumn");
    column->setFocus();
    QTest::keyClick(column, Qt::Key_Home);  // chainring
    QTest::keyClick(column, Qt::Key_Down);  // sprocket
    QTest::keyClick(column, Qt::Key_Down);  // ratio
    auto* order = Child<QComboBox>("sortOrder");
    order->setFocus();
    QTest::keyClick(order, Qt::Key_Up);  // ascending
    EXPECT_EQ(header->sortIndicatorSection(), Column::Ratio);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(ColumnValues(Column::Sprocket), (std::vector<double>{12, 11, 10, 9}));
    // The teeth columns are not shown, but the list still sorts by them.
    ASSERT_TRUE(header->isSectionHidden(Column::Sprocket));
    column->setFocus();
    QTest::keyClick(column, Qt::Key_Up);  // sprocket
    EXPECT_EQ(header->sortIndicatorSection(), Column::Sprocket);
    EXPECT_EQ(ColumnValues(Column::Sprocket), (std::vector<double>{9, 10, 11, 12}));
}

// The ratio shows two decimals, rounded half away from zero on the exact
// value, and sorts by the exact value: 50/17 = 2.9412 and 47/16 = 2.9375
// both show 2.94 but sort apart.
TEST_F(GearWindowTest, TheRatioIsRoundedToTwoDecimalsAndSortsByItsExactValue) {
    Open();
    Type("chainrings", S("50-47"));
    Type("sprockets", S("11-16-17"));
    // The ladder: 47/17 = 2.7647, 47/16 = 2.9375, 50/17 = 2.9412,
    // 50/16 = 3.125 (a tie, away from zero), 47/11 = 4.2727, 50/11 = 4.5455.
    EXPECT_EQ(ColumnTexts(Column::Ratio), (std::vector<QString>{S("2.76"), S("2.94"), S("2.94"),
                                                                S("3.13"), S("4.27"), S("4.55")}));
    QHeaderView* header = Table()->horizontalHeader();
    const QPoint ratioHeader(header->sectionViewportPosition(Column::Ratio) + 5, 5);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, ratioHeader);
    if (header->sortIndicatorOrder() != Qt::DescendingOrder)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, ratioHeader);
    ASSERT_EQ(header->sortIndicatorSection(), Column::Ratio);
    ASSERT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Sorted by the texts, the two 2.94 would keep the ladder's order.
    std::vector<QString> gears;
    for (int row = 0; row < Table()->model()->rowCount(); ++row)
        gears.push_back(Table()->model()->headerData(row, Qt::Vertical).toString());
    EXPECT_EQ(gears, (std::vector<QString>{S("50×11"), S("47×11"), S("50×16"), S("50×17"),
                                           S("47×16"), S("47×17")}));
}

TEST_F(GearWindowTest, GroupsByChainringInsteadOfTheLadder) {
    Open();
    Type("chainrings", S("50-34"));
    Type("sprockets", S("11-14-17"));
    // Ladder: 34/17 = 2.0, 34/14 = 2.43, 50/17 = 2.94, 34/11 = 3.09, 50/14 = 3.57, 50/11 = 4.55
    EXPECT_EQ(ColumnValues(Column::Chainring), (std::vector<double>{34, 34, 50, 34, 50, 50}));
    auto* group = Child<QCheckBox>("groupByChainring");
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Space);
    EXPECT_EQ(ColumnValues(Column::Chainring), (std::vector<double>{34, 34, 34, 50, 50, 50}));
    EXPECT_EQ(ColumnValues(Column::Sprocket), (std::vector<double>{17, 14, 11, 17, 14, 11}));
}

TEST_F(GearWindowTest, TargetHighlightsAndListsTheThreeNearestGears) {
    Open();
    Type("chainrings", S("50"));
    Type("sprockets", S("11-13-15-17-19-21-23-25"));
    Type("circumference", S("2096"));
    auto* kind = Child<QComboBox>("targetKind");
    kind->setCurrentIndex(kind->findText(S("ギアインチ (in)")));
    Type("target", S("70"));
    // 50/s × 2096 / π / 25.4: 19 → 69.12 (−1.25 %), 17 → 77.26 (+10.36 %),
    // 21 → 62.54 (−10.66 %); the next, 23, is 18.4 % away.
    std::set<QString> highlighted;
    for (int row = 0; row < Table()->model()->rowCount(); ++row) {
        const QModelIndex index = Table()->model()->index(row, 0);
        if (index.data(ui::gear::GearTableModel::HighlightRole).toBool())
            highlighted.insert(Table()->model()->headerData(row, Qt::Vertical).toString());
    }
    EXPECT_EQ(highlighted, (std::set<QString>{S("50×19"), S("50×17"), S("50×21")}));
    EXPECT_EQ(Child<QLabel>("nearest")->text(),
              S("近いギア: 50×19 (-1.3 %)、50×17 (+10.4 %)、50×21 (-10.7 %)"));

    // Zero is no target: the field says so as the set-up's fields do, and the
    // highlight goes.
    Type("target", S("0"));
    auto* message = Child<QLabel>("targetMessage");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(Edit("target")->accessibleDescription(), message->text());
    EXPECT_NE(Edit("target")->palette().color(QPalette::Base),
              Edit("chainrings")->palette().color(QPalette::Base));
    EXPECT_FALSE(Child<QLabel>("nearest")->isVisible());
    Type("target", S("70"));
    EXPECT_FALSE(message->isVisible());
    EXPECT_TRUE(Edit("target")->accessibleDescription().isEmpty());

    // A target speed is in the set-up's unit, and the kind says which.
    EXPECT_EQ(kind->itemText(0), S("速度 (km/h)"));
    auto* unit = Child<QComboBox>("unit");
    unit->setCurrentIndex(unit->findText(S("mph")));
    EXPECT_EQ(kind->itemText(0), S("速度 (mph)"));
}

TEST_F(GearWindowTest, RemembersItsStateWhileTheMainWindowStartsAsAlways) {
    ui::gear::GearWindow* window = Open();
    Type("chainrings", S("48-32"));
    auto* cassettes = Child<QComboBox>("cassettes");
    const int twelve = cassettes->findText(S("12s"), Qt::MatchStartsWith);
    ASSERT_GT(twelve, 0);
    cassettes->setFocus();
    cassettes->setCurrentIndex(twelve);
    emit cassettes->activated(twelve);
    const QString chosen = cassettes->currentText();
    const QString sprockets = Edit("sprockets")->text();
    auto* unit = Child<QComboBox>("unit");
    unit->setCurrentIndex(unit->findText(S("mph")));
    Child<QCheckBox>("groupByChainring")->setChecked(true);
    Table()->sortByColumn(Column::Speed, Qt::DescendingOrder);
    const QSize size = window->minimumSizeHint() + QSize(60, 40);
    window->resize(size);
    window->close();

    form1.reset();
    versionInfo.reset();
    ShowMainWindow();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(qobject_cast<ui::TSpinField*>(form1->ControlWidget(Control::fse1))->text(), S("52"));
    EXPECT_TRUE(
        qobject_cast<QRadioButton*>(form1->ControlWidget(Control::RadioButton1))->isChecked());

    window = Open();
    EXPECT_EQ(Edit("chainrings")->text(), S("48-32"));
    EXPECT_EQ(Edit("sprockets")->text(), sprockets);
    EXPECT_EQ(Child<QComboBox>("cassettes")->currentText(), chosen);
    EXPECT_EQ(Child<QComboBox>("unit")->currentText(), S("mph"));
    EXPECT_TRUE(Child<QCheckBox>("groupByChainring")->isChecked());
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorSection(), Column::Speed);
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(window->size(), size);
}

// The settings keep numbers and the hub with a point: what was kept under a
// comma locale is found again under a point locale, and shown with its point.
TEST_F(GearWindowTest, WhatIsKeptUnderACommaLocaleComesBackUnderAPoint) {
    // The C locale comes back however the test ends.
    const std::unique_ptr<void, void (*)(void*)> backToC(
        this, [](void*) { QLocale::setDefault(QLocale::c()); });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    form1.reset();
    ShowMainWindow();
    ui::gear::GearWindow* window = Open();
    Type("chainrings", S("40"));
    Type("sprockets", S("18"));
    Type("speed", S("27,5"));
    auto* hub = Child<QComboBox>("hub");
    const int eight = hub->findText(S("8s 0,527～1,615"), Qt::MatchStartsWith);
    ASSERT_GT(eight, 0);
    hub->setCurrentIndex(eight);
    window->close();

    QLocale::setDefault(QLocale::c());
    form1.reset();
    versionInfo.reset();
    ShowMainWindow();
    Open();
    EXPECT_EQ(Edit("speed")->text(), S("27.5"));
    EXPECT_TRUE(Child<QComboBox>("hub")->currentText().startsWith(S("8s 0.527～1.615")))
        << Child<QComboBox>("hub")->currentText().toStdString();
    EXPECT_EQ(Table()->model()->rowCount(), 8);
}

// What a screen reader announces a control by. On Linux a combo box's own
// name is its current text, and it is announced by the label it belongs to.
QString AccessibleName(QWidget* w) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
    if (!qobject_cast<QComboBox*>(w)) return control->text(QAccessible::Name);
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

TEST_F(GearWindowTest, EveryControlIsATabStopWithItsOwnAccessibleName) {
    ui::gear::GearWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::set<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>())
        // A widget that hands its focus on (a tab widget to its tab bar) is
        // reached as that other widget.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && !w->focusProxy())
            stops.insert(w);
    std::set<QString> names;
    for (QWidget* w : stops) {
        const QString name = AccessibleName(w);
        EXPECT_FALSE(name.isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name.toStdString();
    }
    // Tab visits every stop and comes back round.
    Edit("chainrings")->setFocus();
    std::set<QWidget*> visited;
    std::vector<QWidget*> sequence;
    for (std::size_t i = 0; i < 2 * stops.size(); ++i) {
        visited.insert(QApplication::focusWidget());
        sequence.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, stops);
    // In the order the window shows them: down the table's column, the
    // sort controls above the table and the chart's axis under it, then the
    // side panels beside it.
    const auto place = [&](QWidget* w) {
        return std::find(sequence.begin(), sequence.end(), w) - sequence.begin();
    };
    auto* panels = Child<QTabWidget>("sidePanels");
    const std::vector<QWidget*> visualOrder{Edit("chainrings"),
                                            Child<QWidget>("target"),
                                            Child<QWidget>("groupByChainring"),
                                            Child<QWidget>("sortColumn"),
                                            Child<QWidget>("sortOrder"),
                                            Table(),
                                            Child<QWidget>("chartAxis"),
                                            panels->tabBar(),
                                            panels->widget(0)->findChildren<QLineEdit*>().front()};
    std::string visits;
    for (std::size_t i = 0; i < stops.size(); ++i)
        visits += sequence[i]->metaObject()->className() + std::string(" ") +
                  sequence[i]->objectName().toStdString() + ", ";
    for (std::size_t i = 1; i < visualOrder.size(); ++i)
        EXPECT_LT(place(visualOrder[i - 1]), place(visualOrder[i]))
            << visualOrder[i - 1]->objectName().toStdString() << " before "
            << visualOrder[i]->objectName().toStdString() << " in " << visits;

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), Column::ColumnCount);
    EXPECT_EQ(table->tableInterface()->rowCount(), Table()->model()->rowCount());
    QAccessibleTableCellInterface* cell =
        table->tableInterface()->cellAt(0, 0)->tableCellInterface();
    // Qt makes new header cells on every call and leaves them to the caller,
    // who can free them only through the accessibility registry.
    const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
    const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
    EXPECT_EQ(columnHeaders.size(), 1);
    EXPECT_EQ(rowHeaders.size(), 1);
    if (!columnHeaders.isEmpty()) {
        EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name), S("チェーンリング (T)"));
    }
    if (!rowHeaders.isEmpty()) {
        EXPECT_FALSE(rowHeaders.front()->text(QAccessible::Name).isEmpty());
    }
    for (QAccessibleInterface* header : columnHeaders + rowHeaders)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
}

TEST_F(GearWindowTest, SpeaksEnglishUnderAnEnglishLocaleAndTheMainWindowStaysJapanese) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::gear::GearWindow* window = Open();
    EXPECT_EQ(window->windowTitle(), S("Gear table — velra"));
    EXPECT_EQ(Table()->model()->headerData(Column::Ratio, Qt::Horizontal).toString(), S("Ratio"));
    EXPECT_EQ(Child<QPushButton>("importButton")->text(), S("Take from the main window"));
    // Every caption of the window in English, with English access keys: a
    // Japanese "(&R)" left in a translation reads as a stray "(R)".
    std::vector<QString> captions;
    for (const QLabel* label : window->findChildren<QLabel*>()) captions.push_back(label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions.push_back(button->text());
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i) captions.push_back(list->itemText(i));
    }
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        for (int c = 0; c < table->model()->columnCount(); ++c)
            captions.push_back(table->model()->headerData(c, Qt::Horizontal).toString());
    }
    for (const QString& caption : captions) {
        EXPECT_FALSE(caption.contains(S("(&"))) << caption.toStdString();
        const bool japanese = std::any_of(caption.begin(), caption.end(), [](QChar ch) {
            return ch.unicode() >= 0x3040 && ch.unicode() <= 0x9fff;  // kana and kanji
        });
        EXPECT_FALSE(japanese) << caption.toStdString();
    }
    EXPECT_EQ(form1->Exit1()->text(), S("終了(&X)"));
    EXPECT_EQ(form1->GearTable1()->text(), S("ギア表(&G)..."));
    QLocale::setDefault(QLocale::c());
    ui::gear::UseLanguageOfLocale();
}

// Counts the changes of language that an object is told of.
class LanguageChanges : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ++count;
        return false;
    }
};

// The standard buttons of the window's questions, like its file and print
// dialogs, are written by Qt: they speak the window's language, Japanese
// unless the locale's language is English. What else Qt says, such as the
// action that a screen reader names on a ratio cell of the main window, stays
// as it was before any gear window opened. The texts are those of Qt's own
// catalogues.
TEST_F(GearWindowTest, QtsOwnTextsSpeakTheWindowsLanguage) {
    ASSERT_TRUE(
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + S("/qtbase_ja.qm")))
        << "Qt's catalogues (qt6-translations-l10n) are not installed";
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(form1->ControlWidget(Control::StaticText1));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->actionInterface(), nullptr);
    const auto pressName = [&] {
        return cell->actionInterface()->localizedActionName(
            QAccessibleActionInterface::pressAction());
    };
    const QString pressBefore = pressName();
    const QStringList japanese{S("保存"), S("変更を破棄"), S("キャンセル")};
    const QString japaneseFileName = S("ファイル名(&N):");
    // The main window is told of a change of language only when Qt's
    // Japanese catalogue is taken away again, for English. Installed, it
    // changes none of the texts already shown, and telling every widget of
    // the main window would have them all repaint while the gear window opens.
    const struct {
        QLocale locale;
        QStringList saveDiscardCancel;
        QString fileName;
        bool mainWindowTold;
    } cases[] = {
        {QLocale::c(), japanese, japaneseFileName, false},
        {QLocale(QLocale::German, QLocale::Germany), japanese, japaneseFileName, false},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {S("Save"), S("Discard"), S("Cancel")},
         S("File &name:"),
         true},
        {QLocale(QLocale::Japanese, QLocale::Japan), japanese, japaneseFileName, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // Each main window builds its own gear window, which takes the
        // language of the locale it is built in.
        ShowMainWindow();
        LanguageChanges told;
        form1->installEventFilter(&told);
        ui::gear::GearWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(told.count > 0, c.mainWindowTold) << told.count;
        QMessageBox question(QMessageBox::Question, window->windowTitle(), QString(),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                             window);
        const QStringList shown{question.button(QMessageBox::Save)->text(),
                                question.button(QMessageBox::Discard)->text(),
                                question.button(QMessageBox::Cancel)->text()};
        EXPECT_EQ(shown.join(S(" / ")), c.saveDiscardCancel.join(S(" / ")));
        QFileDialog dialog(window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(dialog.labelText(QFileDialog::FileName), c.fileName);
    }
    // The first case's main window is gone; its last successor is asked.
    cell = QAccessible::queryAccessibleInterface(form1->ControlWidget(Control::StaticText1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(pressName(), pressBefore);
    EXPECT_EQ(pressBefore, S("Press"));
    QLocale::setDefault(QLocale::c());
    ui::gear::UseLanguageOfLocale();
}

}  // namespace
}  // namespace velra::test
