// The climbing panel with real widgets and typed keys: inputs out of range
// are marked and never reach the figures, presets fill their value, and the
// figures are the core's report for the gears, handed to the panel as the
// window hands it.
#include "ui/gear/climb_panel.h"
#include "tests/widgets/panel_harness.h"
#include "ui/gear/texts.h"

#include "ui/gear/translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <vector>

// Readable QString values in failure messages.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace velra::ui::gear {
namespace {

using namespace Qt::Literals::StringLiterals;

using velra::gear::ClimbInputs;

// A field's accessible name says its unit after its name, "勾配 (%)"; it is
// found by its name alone.
template <class Widget>
Widget* Named(const QWidget& panel, const QString& name) {
    Widget* found = nullptr;
    for (Widget* w : panel.findChildren<Widget*>())
        if (w->accessibleName() == name || w->accessibleName().startsWith(name + u" ("_s)) {
            EXPECT_EQ(found, nullptr) << "two controls named " << name.toStdString();
            found = w;
        }
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

// Gears of a chainring in the order given, with their ratios, as the table
// makes its rows.
std::vector<velra::gear::GearRow> Gears(int chainring, std::initializer_list<int> sprockets) {
    std::vector<velra::gear::GearRow> rows;
    for (int s : sprockets) {
        velra::gear::GearRow row;
        row.chainring = chainring;
        row.sprocket = s;
        const velra::gear::GearRatio ratio = velra::gear::RatioOf(chainring, s);
        row.ratioNumerator = ratio.numerator;
        row.ratioDenominator = ratio.denominator;
        rows.push_back(row);
    }
    return rows;
}

// Replaces a field's text by typing, as the user does.
void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

class ClimbPanelTest : public ::testing::Test {
  protected:
    ClimbPanelTest() {
        // The report for the panel's inputs on 34 × 11, 17, 25 and 32 with a
        // 2100 mm wheel, as the window hands it after every change.
        harness.OnShown([this] {
            if (Inputs() != lastTaken) {
                lastTaken = Inputs();
                if (typing) emitted.push_back(lastTaken);
            }
            ShowReport();
        });
        harness.Show();
        panel.show();
    }

    void ShowReport() {
        panel.ShowReport(
            velra::gear::ComputeClimb(Inputs(), Gears(34, {11, 17, 25, 32}), 2100, unit), unit,
            std::nullopt, unit);
    }
    // The inputs the panel's figures are for.
    const ClimbInputs& Inputs() { return harness.State().climb.valid; }
    // Inputs from outside: a file's or the settings'.
    void SetInputs(const ClimbInputs& inputs) {
        typing = false;
        velra::gear::forms::ShowClimbInputs(harness.State().climb, inputs, '.');
        harness.Show();
        typing = true;
    }
    // The units follow set-up A's speed unit.
    void SetUnitSystem(velra::gear::UnitSystem units) {
        typing = false;
        velra::gear::State& state = harness.State();
        velra::gear::forms::PickUnit(state.a,
                                     units == velra::gear::UnitSystem::Imperial
                                         ? velra::gear::SpeedUnit::Mph
                                         : velra::gear::SpeedUnit::Kmh,
                                     '.');
        velra::gear::forms::FollowUnitOfA(state);
        harness.Show();
        typing = true;
    }
    void SetUnit(velra::gear::SpeedUnit shown) {
        unit = shown;
        ShowReport();
    }

    // Labels that show figures are told apart by their description.
    QString Text(const QString& description) {
        for (auto* label : panel.findChildren<QLabel*>())
            if (label->accessibleDescription() == description) return label->text();
        ADD_FAILURE() << "no label described as " << description.toStdString();
        return {};
    }

    // The window hands its parts the main window's separator: a point here.
    ClimbPanel panel{'.'};
    PanelHarness<ClimbPanel> harness{panel};
    velra::gear::SpeedUnit unit = velra::gear::SpeedUnit::Kmh;
    // The inputs taken as the rider typed and picked, one by one.
    std::vector<ClimbInputs> emitted;
    ClimbInputs lastTaken;
    bool typing = true;
};

TEST_F(ClimbPanelTest, StartsWithTheDefaultsAndTheirPresets) {
    EXPECT_EQ(Inputs(), ClimbInputs{});
    EXPECT_EQ(Named<QLineEdit>(panel, u"勾配"_s)->text(), u"6"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"出力"_s)->text(), u"200"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"CdA"_s)->text(), u"0.32"_s);
    EXPECT_EQ(Named<QComboBox>(panel, u"姿勢"_s)->currentText(), u"ブラケット（0.32 m²）"_s);
    EXPECT_EQ(Named<QComboBox>(panel, u"タイヤと路面"_s)->currentText(),
              u"ロード用タイヤ（0.004）"_s);
    EXPECT_EQ(Named<QComboBox>(panel, u"姿勢"_s)->itemText(0), u"上体を起こす（0.55 m²）"_s);
    EXPECT_EQ(Named<QComboBox>(panel, u"タイヤと路面"_s)->itemText(3), u"オフロード（0.012）"_s);
    EXPECT_TRUE(Text(u"登坂速度"_s).startsWith(u"速度 "_s)) << Text(u"登坂速度"_s).toStdString();
    EXPECT_FALSE(Text(u"答え"_s).isEmpty());
    EXPECT_EQ(Named<QTableWidget>(panel, u"勾配ごとの速度とケイデンス"_s)->rowCount(), 11);
}

TEST_F(ClimbPanelTest, EveryControlHasItsOwnAccessibleNameAndTakesTheFocusByTab) {
    QSet<QString> names;
    int controls = 0;
    for (QWidget* w : panel.findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QTableWidget*>(w))
            continue;
        ++controls;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(names.contains(w->accessibleName())) << w->accessibleName().toStdString();
        names.insert(w->accessibleName());
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->accessibleName().toStdString();
    }
    // Eleven fields, two preset lists and the gradient table.
    EXPECT_EQ(controls, 14);
}

// Down the first column, then down the second, then into the small table.
TEST_F(ClimbPanelTest, TabFollowsTheColumnsOnTheScreen) {
    // Each field by its name and unit; Crr has no unit.
    const QStringList expected{u"勾配 (%)"_s,
                               u"出力 (W)"_s,
                               u"体重 (kg)"_s,
                               u"車体重量 (kg)"_s,
                               u"向かい風 (m/s)"_s,
                               u"標高 (m)"_s,
                               u"気温 (°C)"_s,
                               u"姿勢"_s,
                               u"CdA (m²)"_s,
                               u"タイヤと路面"_s,
                               u"Crr"_s,
                               u"ケイデンス下限 (rpm)"_s,
                               u"ケイデンス上限 (rpm)"_s,
                               u"勾配ごとの速度とケイデンス"_s};
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    Named<QLineEdit>(panel, expected.front())->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        visited << QApplication::focusWidget()->accessibleName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

// Typing goes through valid values on its way ("3" before "31"); the key
// that makes the value invalid changes nothing but the message.
TEST_F(ClimbPanelTest, AValueOutOfRangeIsMarkedAndNeverReachesTheFigures) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    const std::vector<Case> cases{
        {"勾配", "31", "-20～30 % の範囲で入力してください"},
        // A sign alone is no number yet: the message says so, then the range.
        {"勾配", "-", "数として読めません（小数点は「.」）。-20～30 % の範囲で入力してください"},
        {"出力", "2500", "0～2000 W の範囲で入力してください"},
        {"体重", "", "20～200 kg の範囲で入力してください"},
        {"Crr", "0.0001", "0.001～0.05 の範囲で入力してください"},
        {"向かい風", "21", "-20～20 m/s の範囲で入力してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        QLineEdit* edit = Named<QLineEdit>(panel, QString::fromUtf8(c.field));
        const QString before = edit->text();
        const QString typed = QString::fromUtf8(c.typed);
        edit->setFocus();
        edit->selectAll();
        if (!typed.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, typed.chopped(1));
        }
        const ClimbInputs taken = Inputs();
        const std::size_t announced = emitted.size();
        const QString speed = Text(u"登坂速度"_s);
        const QString answer = Text(u"答え"_s);

        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, typed.right(1));
        EXPECT_EQ(edit->text(), typed);
        EXPECT_EQ(Text(QString::fromUtf8(c.field) + u"の入力エラー"_s),
                  QString::fromUtf8(c.message));
        EXPECT_EQ(edit->accessibleDescription(), QString::fromUtf8(c.message));
        EXPECT_EQ(Inputs(), taken);
        EXPECT_EQ(emitted.size(), announced);
        EXPECT_EQ(Text(u"登坂速度"_s), speed);
        EXPECT_EQ(Text(u"答え"_s), answer);
        Type(edit, before);
        EXPECT_EQ(Text(QString::fromUtf8(c.field) + u"の入力エラー"_s), QString());
        EXPECT_EQ(edit->accessibleDescription(), QString());
        EXPECT_EQ(Inputs(), ClimbInputs{});
    }
}

TEST_F(ClimbPanelTest, AValidValueIsTakenAndAnnounced) {
    const QString speed = Text(u"登坂速度"_s);
    Type(Named<QLineEdit>(panel, u"勾配"_s), u"12.5"_s);
    ASSERT_FALSE(emitted.empty());
    EXPECT_EQ(emitted.back().gradientPercent, 12.5);
    EXPECT_EQ(Inputs().gradientPercent, 12.5);
    EXPECT_NE(Text(u"登坂速度"_s), speed);
}

TEST_F(ClimbPanelTest, AnUpsideDownBandIsMarkedAtItsUpperEnd) {
    Type(Named<QLineEdit>(panel, u"ケイデンス下限"_s), u"100"_s);
    EXPECT_EQ(Text(u"ケイデンス上限の入力エラー"_s), u"下限より大きくしてください"_s);
    EXPECT_EQ(Text(u"ケイデンス下限の入力エラー"_s), QString());
    EXPECT_EQ(Inputs().cadenceLowRpm, 70);
    Type(Named<QLineEdit>(panel, u"ケイデンス上限"_s), u"110"_s);
    EXPECT_EQ(Text(u"ケイデンス上限の入力エラー"_s), QString());
    EXPECT_EQ(Inputs().cadenceLowRpm, 100);
    EXPECT_EQ(Inputs().cadenceHighRpm, 110);
}

TEST_F(ClimbPanelTest, APresetFillsItsValueAndATypedValueLeavesThePresets) {
    QComboBox* position = Named<QComboBox>(panel, u"姿勢"_s);
    position->setFocus();
    QTest::keyClick(position, Qt::Key_Down);  // hoods → drops
    EXPECT_EQ(Named<QLineEdit>(panel, u"CdA"_s)->text(), u"0.28"_s);
    EXPECT_EQ(Inputs().cdaM2, 0.28);
    ASSERT_FALSE(emitted.empty());
    EXPECT_EQ(emitted.back().cdaM2, 0.28);

    Type(Named<QLineEdit>(panel, u"Crr"_s), u"0.005"_s);
    EXPECT_EQ(Inputs().crr, 0.005);
    EXPECT_EQ(Named<QComboBox>(panel, u"タイヤと路面"_s)->currentText(), u"数値で指定"_s);
}

// 79 kg, CdA 0.32, Crr 0.004 at 1.2249991559 kg/m³: these powers hold
// 5 m/s on 4 % and 2.5 m/s on 10 % (worked out by hand in the core tests).
// On 34 × s with 2100 mm the cadence is 60000·v ÷ (2100 × 34 ÷ s).
TEST_F(ClimbPanelTest, ShowsTheCoresAnswerForTheGearsGiven) {
    ClimbInputs inputs;
    inputs.gradientPercent = 4;
    inputs.powerW = 200.687421214733;
    SetInputs(inputs);
    EXPECT_EQ(Text(u"登坂速度"_s), u"速度 18.0 km/h"_s);
    // 34 × 17 turns at 4.2017 × 17 = 71.4 rpm, nearest to 85.
    EXPECT_EQ(Text(u"答え"_s), u"34×17 が最適: 71.4 rpm"_s);

    inputs.gradientPercent = 10;
    inputs.powerW = 208.897427219591;
    SetInputs(inputs);
    // 34 × 32 at 2.1008 × 32 = 67.2 rpm; 70 rpm needs 33.32 → 34 teeth at
    // the back or 32.65 → 32 at the front.
    EXPECT_EQ(
        Text(u"答え"_s),
        u"最も軽い 34×32 でも 67.2 rpm で帯より低い。リア 34T 以上かフロント 32T 以下が必要です"_s);
    const auto* table = Named<QTableWidget>(panel, u"勾配ごとの速度とケイデンス"_s);
    EXPECT_EQ(table->item(5, 0)->text(), u"10"_s);
    EXPECT_EQ(table->item(5, 1)->text(), u"9.0"_s);
    EXPECT_EQ(table->item(5, 2)->text(), u"67.2"_s);
    EXPECT_EQ(table->item(5, 3)->text(), u"帯より低い"_s);
    // On the flat the easiest gear spins above the band: a harder gear serves.
    EXPECT_EQ(table->item(0, 3)->text(), u"帯より高い"_s);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), u"速度 (km/h)"_s);

    // 9 km/h ÷ 1.609344 = 5.592 mph.
    SetUnit(velra::gear::SpeedUnit::Mph);
    EXPECT_EQ(Text(u"登坂速度"_s), u"速度 5.6 mph"_s);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), u"速度 (mph)"_s);
    EXPECT_EQ(table->item(5, 1)->text(), u"5.6"_s);
    EXPECT_TRUE(emitted.empty()) << "values set from outside are not the panel's own changes";
}

// A hub's gears share their teeth: the answer names the hub gear. The
// figures are worked out by hand in the core's climbing tests with a hub:
// 42 × 16 × 0.527 on 2187 mm turns 73.9 rpm at the defaults; 34 × 16 × 0.75
// on 2100 mm turns 44.8 rpm at 2.5 m/s on 10 %, and 25 teeth at the back or
// 21 at the front bring it to 70 rpm.
TEST_F(ClimbPanelTest, TheAnswerNamesTheHubGear) {
    const auto showHub = [this](const ClimbInputs& inputs, int chainring, int sprocket,
                                int circumferenceMm, std::vector<int> hub) {
        velra::gear::Setup setup;
        setup.chainrings = {chainring};
        setup.sprockets = {sprocket};
        setup.circumferenceMm = circumferenceMm;
        setup.hubRatioMilli = std::move(hub);
        SetInputs(inputs);
        panel.ShowReport(velra::gear::ComputeClimb(inputs, velra::gear::ComputeTable(setup).rows,
                                                   circumferenceMm, unit),
                         unit, std::nullopt, unit);
    };
    showHub(ClimbInputs{}, 42, 16, 2187, {527, 644, 748, 851, 1000, 1223, 1419, 1615});
    EXPECT_EQ(Text(u"答え"_s), u"42×16 1速 が最適: 73.9 rpm"_s);

    ClimbInputs steep;
    steep.gradientPercent = 10;
    steep.powerW = 208.897427219591;  // 2.5 m/s, as above
    showHub(steep, 34, 16, 2100, {750, 1000, 1333});
    EXPECT_EQ(Text(u"答え"_s),
              u"最も軽い 34×16 1速 でも 44.8 rpm で帯より低い。リア 25T 以上かフロント 21T "
              u"以下が必要です"_s);
}

TEST_F(ClimbPanelTest, ZeroPowerOnADescentNeedsNoPedalling) {
    Type(Named<QLineEdit>(panel, u"出力"_s), u"0"_s);
    Type(Named<QLineEdit>(panel, u"勾配"_s), u"-10"_s);
    EXPECT_TRUE(Text(u"答え"_s).startsWith(u"ペダルをこがなくても "_s))
        << Text(u"答え"_s).toStdString();
    Type(Named<QLineEdit>(panel, u"勾配"_s), u"5"_s);
    EXPECT_EQ(Text(u"答え"_s), u"この出力では進めません"_s);
}

TEST_F(ClimbPanelTest, InvalidInputsFromOutsideAreIgnored) {
    ClimbInputs broken;
    broken.gradientPercent = 99;
    SetInputs(broken);
    EXPECT_EQ(Inputs(), ClimbInputs{});
    EXPECT_EQ(Named<QLineEdit>(panel, u"勾配"_s)->text(), u"6"_s);
}

// With mph chosen the masses are shown and typed in pounds, the wind in
// mph, the altitude in feet and the temperature in °F; the inputs stay SI.
// 1 lb = 0.45359237 kg, 1 ft = 0.3048 m, 1 mph = 1609.344 m ÷ 3600 s =
// 0.44704 m/s, °F = °C × 9/5 + 32, exactly.
TEST_F(ClimbPanelTest, InImperialUnitsTheFieldsShowAndTakePoundsMphFeetAndFahrenheit) {
    SetUnitSystem(velra::gear::UnitSystem::Imperial);
    // The defaults, converted and nothing reinterpreted: 70 ÷ 0.45359237 =
    // 154.32 lb, 9 ÷ 0.45359237 = 19.84 lb, 15 × 9/5 + 32 = 59 °F.
    const std::vector<std::pair<QString, QString>> shown{
        {u"体重"_s, u"154.3"_s}, {u"車体重量"_s, u"19.8"_s}, {u"向かい風"_s, u"0"_s},
        {u"標高"_s, u"0"_s},     {u"気温"_s, u"59"_s},       {u"勾配"_s, u"6"_s},
    };
    for (const auto& [field, text] : shown)
        EXPECT_EQ(Named<QLineEdit>(panel, field)->text(), text) << field.toStdString();
    int pounds = 0;
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        pounds += label->text() == u"lb"_s ? 1 : 0;
        EXPECT_NE(label->text(), u"kg"_s);
        EXPECT_NE(label->text(), u"°C"_s);
    }
    EXPECT_EQ(pounds, 2);
    EXPECT_EQ(Inputs(), ClimbInputs{});
    EXPECT_TRUE(emitted.empty());

    // 165 × 0.45359237 = 74.84274 kg, kept as 74.84; 1200 × 0.3048 =
    // 365.76 m, kept as 365.8; (60 − 32) × 5/9 = 15.556 °C, kept as 15.6;
    // −2.5 × 0.44704 = −1.1176 m/s, kept as −1.12.
    Type(Named<QLineEdit>(panel, u"体重"_s), u"165"_s);
    Type(Named<QLineEdit>(panel, u"標高"_s), u"1200"_s);
    Type(Named<QLineEdit>(panel, u"気温"_s), u"60"_s);
    Type(Named<QLineEdit>(panel, u"向かい風"_s), u"-2.5"_s);
    EXPECT_EQ(Inputs().riderMassKg, 74.84);
    EXPECT_EQ(Inputs().altitudeM, 365.8);
    EXPECT_EQ(Inputs().temperatureC, 15.6);
    EXPECT_EQ(Inputs().headWindMs, -1.12);

    // The range in pounds, rounded inwards: 20 kg = 44.0925 lb and 200 kg
    // = 440.9245 lb, so 44.1～440.9 lb; 441 lb = 200.03 kg is refused.
    Type(Named<QLineEdit>(panel, u"体重"_s), u"441"_s);
    EXPECT_EQ(Text(u"体重の入力エラー"_s), u"44.1～440.9 lb の範囲で入力してください"_s);
    EXPECT_EQ(Inputs().riderMassKg, 74.84);
    Type(Named<QLineEdit>(panel, u"体重"_s), u"165"_s);

    // Back in metric the values are shown in kg, m and °C and stay what was
    // typed (74.84 kg shown as 74.8), and in imperial again as typed.
    SetUnitSystem(velra::gear::UnitSystem::Metric);
    EXPECT_EQ(Named<QLineEdit>(panel, u"体重"_s)->text(), u"74.8"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"標高"_s)->text(), u"366"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"気温"_s)->text(), u"16"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"向かい風"_s)->text(), u"-1.1"_s);
    EXPECT_EQ(Inputs().riderMassKg, 74.84);
    EXPECT_EQ(Inputs().temperatureC, 15.6);
    SetUnitSystem(velra::gear::UnitSystem::Imperial);
    EXPECT_EQ(Named<QLineEdit>(panel, u"体重"_s)->text(), u"165"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"標高"_s)->text(), u"1200"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"気温"_s)->text(), u"60"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"向かい風"_s)->text(), u"-2.5"_s);
}

// A valid value that waits for another field to be valid is converted with
// its field, never read again in the new unit nor dropped; a text that is
// no value gives way to the value the model has.
TEST_F(ClimbPanelTest, ASwitchOfUnitsConvertsAValueThatWaitsForAnotherField) {
    // Each key of "80" and "300" would be taken but for the gradient.
    Type(Named<QLineEdit>(panel, u"勾配"_s), u"x"_s);
    Type(Named<QLineEdit>(panel, u"体重"_s), u"80"_s);
    Type(Named<QLineEdit>(panel, u"気温"_s), u"300"_s);
    EXPECT_EQ(Inputs(), ClimbInputs{});
    SetUnitSystem(velra::gear::UnitSystem::Imperial);
    // 80 ÷ 0.45359237 = 176.370 lb; 300 °C is no temperature, and 300 °F
    // would be another one: the field shows 15 °C = 59 °F.
    EXPECT_EQ(Named<QLineEdit>(panel, u"体重"_s)->text(), u"176.4"_s);
    EXPECT_EQ(Named<QLineEdit>(panel, u"気温"_s)->text(), u"59"_s);
    EXPECT_EQ(Text(u"勾配の入力エラー"_s),
              u"数として読めません（小数点は「.」）。-20～30 % の範囲で入力してください"_s);
    EXPECT_EQ(Inputs(), ClimbInputs{});
    Type(Named<QLineEdit>(panel, u"勾配"_s), u"8"_s);
    EXPECT_EQ(Inputs().gradientPercent, 8);
    EXPECT_EQ(Inputs().riderMassKg, 80);
    EXPECT_EQ(Inputs().temperatureC, 15);
}

TEST(ClimbPanelEnglish, ShowsTheEnglishTextsUnderAnEnglishLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    UseLanguageOfLocale();
    {
        ClimbPanel panel('.');
        PanelHarness<ClimbPanel> harness(panel);
        ClimbInputs inputs;
        inputs.gradientPercent = 4;
        inputs.powerW = 200.687421214733;  // 5 m/s, as above
        velra::gear::forms::ShowClimbInputs(harness.State().climb, inputs, '.');
        harness.Show();
        panel.ShowReport(velra::gear::ComputeClimb(inputs, Gears(34, {11, 17, 25, 32}), 2100,
                                                   velra::gear::SpeedUnit::Kmh),
                         velra::gear::SpeedUnit::Kmh, std::nullopt, velra::gear::SpeedUnit::Kmh);
        EXPECT_EQ(Named<QLineEdit>(panel, u"Gradient"_s)->accessibleName(), u"Gradient (%)"_s);
        const auto labels = panel.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->accessibleDescription() == u"Answer"_s &&
                   label->text() == u"Best gear 34×17: 71.4 rpm"_s;
        }));
        EXPECT_EQ(Named<QComboBox>(panel, u"Position"_s)->currentText(), u"Hoods (0.32 m²)"_s);
        EXPECT_NE(Named<QLineEdit>(panel, u"Gradient"_s), nullptr);
        // A text that is no value says why in English, in the singular and
        // the plural.
        panel.show();
        Type(Named<QLineEdit>(panel, u"Gradient"_s), u"7.55"_s);
        EXPECT_EQ(Named<QLineEdit>(panel, u"Gradient"_s)->accessibleDescription(),
                  u"At most 1 decimal. Enter a value in -20–30 %"_s);
        Type(Named<QLineEdit>(panel, u"CdA"_s), u"0.3255"_s);
        EXPECT_EQ(Named<QLineEdit>(panel, u"CdA"_s)->accessibleDescription(),
                  u"At most 3 decimals. Enter a value in 0.1–1.2 m²"_s);
        Type(Named<QLineEdit>(panel, u"Power"_s), u"2OO"_s);
        EXPECT_EQ(Named<QLineEdit>(panel, u"Power"_s)->accessibleDescription(),
                  u"Not a whole number. Enter a value in 0–2000 W"_s);
    }
    QLocale::setDefault(before);
    UseLanguageOfLocale();
}

// A file's climbing input with too many decimals gives the same Japanese
// reason as a field's text, but in English it follows the input's path and
// value, in lower case, where under a field it is a sentence of its own.
TEST(ClimbPanelEnglish, AFilesInputSaysItsDecimalsAfterItsValue) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    UseLanguageOfLocale();
    using Kind = velra::gear::SetupFileProblem::Kind;
    EXPECT_EQ(SetupFileProblemText({.kind = Kind::TooPrecise,
                                    .path = "climb.gradientPercent",
                                    .shownValue = "6.05",
                                    .limit = 1},
                                   '.'),
              u"climb.gradientPercent = 6.05: at most 1 decimal"_s);
    EXPECT_EQ(
        SetupFileProblemText(
            {.kind = Kind::TooPrecise, .path = "climb.crr", .shownValue = "0.00455", .limit = 4},
            '.'),
        u"climb.crr = 0.00455: at most 4 decimals"_s);
    QLocale::setDefault(before);
    UseLanguageOfLocale();
}

}  // namespace
}  // namespace velra::ui::gear
