// The gear window's numbers under every test locale, opened from the real
// main window, which hands it the locale's decimal separator: typed numbers
// read with the locale's mark and with a point, every keystroke kept, a text
// that is no number refused with its reason and nothing recomputed, and every
// figure of the window written with the locale's separator.
#include "tests/support/test_locales.h"
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/chart_view.h"
#include "ui/gear/climb_panel.h"
#include "ui/gear/compare_models.h"
#include "ui/gear/lookup_panel.h"
#include "ui/gear/setup_form.h"

#include <QAccessible>
#include <QAction>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace velra::test {
namespace {

using Column = ui::gear::GearTableModel::Column;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearWindowInLocale : public GearWindowTest, public ::testing::WithParamInterface<TestLocale> {
  protected:
    // The main window takes its separator from Qt's default locale, as the
    // program does at start; the C library's locale follows the test's too.
    void SetUp() override {
        ASSERT_TRUE(scope_.active())
            << GetParam().name << " is not generated: run scripts/locales.sh";
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().name)));
        GearWindowTest::SetUp();
        Open();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    bool Comma() const { return GetParam().separator == ','; }
    // "4.72" as the locale writes it: "4,72" under de_DE and fr_FR.
    QString L(const char* text) const { return QString::fromStdString(InLocale(text, GetParam())); }
    // The separator the locale does not use: no figure may show it.
    QChar OtherMark() const { return QLatin1Char(Comma() ? '.' : ','); }

    ui::gear::SetupForm* FormA() {
        for (auto* form : Window()->findChildren<ui::gear::SetupForm*>())
            if (form->objectName() != QStringLiteral("setupB")) return form;
        ADD_FAILURE() << "no set-up A";
        return nullptr;
    }
    ui::gear::ClimbPanel* Climb() { return Window()->findChild<ui::gear::ClimbPanel*>(); }

    // A climbing field by the name it is announced by, "勾配", before its
    // unit.
    QLineEdit* ClimbEdit(const QString& name) {
        for (auto* edit : Climb()->findChildren<QLineEdit*>())
            if (edit->accessibleName().section(QStringLiteral(" ("), 0, 0) == name) return edit;
        ADD_FAILURE() << "no climbing field " << name.toStdString();
        return nullptr;
    }
    // The message under a field: a set-up field's and the target's by their
    // object names, a climbing field's by its description.
    QLabel* MessageOf(QLineEdit* edit) {
        if (edit->parentWidget() == Climb()) {
            for (auto* label : Climb()->findChildren<QLabel*>())
                if (label->accessibleDescription() ==
                    edit->accessibleName().section(S(" ("), 0, 0) + S("の入力エラー"))
                    return label;
            return nullptr;
        }
        return edit->parentWidget()->findChild<QLabel*>(edit->objectName() +
                                                        QStringLiteral("Message"));
    }

    // Everything the window shows for its figures, to prove that a refused
    // text recomputed nothing.
    std::vector<QString> Shown() {
        std::vector<QString> shown;
        for (int c = 0; c < Column::ColumnCount; ++c)
            for (const QString& text : ColumnTexts(c)) shown.push_back(text);
        // The summary's figures: a refused text puts a note above them.
        shown.push_back(Child<QLabel>("summary")->text().section(QLatin1Char('\n'), -1));
        shown.push_back(Child<QLabel>("nearest")->text());
        for (auto* label : Climb()->findChildren<QLabel*>()) shown.push_back(label->text());
        return shown;
    }

  private:
    LocaleScope scope_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, GearWindowInLocale, ::testing::ValuesIn(kTestLocales),
                         LocaleTestName);

// Where a typed number goes, read back from what the window took.
enum class Taker { Speed, Circumference, Cadence, Target, Gradient, Cda };

struct TypedNumber {
    const char* name;
    Taker field;
    const char* text;
    // What the window takes under a point locale and under a comma locale;
    // none where the text is refused.
    std::optional<double> point;
    std::optional<double> comma;
};

constexpr TypedNumber kTypedNumbers[] = {
    // The look-up's target: "5,5" is 5.5 under a comma and no number under a
    // point, never 55.
    {"TargetComma", Taker::Target, "5,5", std::nullopt, 5.5},
    {"TargetPoint", Taker::Target, "5.5", 5.5, 5.5},
    // The climbing gradient: "7.5" is 7.5 % everywhere, never 75.
    {"GradientComma", Taker::Gradient, "7,5", std::nullopt, 7.5},
    {"GradientPoint", Taker::Gradient, "7.5", 7.5, 7.5},
    {"CdaComma", Taker::Cda, "0,35", std::nullopt, 0.35},
    // The speed in km/h.
    {"SpeedComma", Taker::Speed, "27,5", std::nullopt, 27.5},
    {"SpeedPoint", Taker::Speed, "27.5", 27.5, 27.5},
    // Whole numbers: a decimal of zeros is the whole number; a point is no
    // thousands separator: "2.096" is refused, not 2096 or 2.
    {"CadenceWithZero", Taker::Cadence, "95.0", 95, 95},
    {"CadenceCommaZero", Taker::Cadence, "95,0", std::nullopt, 95},
    {"CircumferenceThousands", Taker::Circumference, "2.096", std::nullopt, std::nullopt},
    {"CircumferenceHalf", Taker::Circumference, "2096,5", std::nullopt, std::nullopt},
};

TEST_P(GearWindowInLocale, TypedNumbersReadTheLocalesMarkAndAPointAndNothingElse) {
    Type("chainrings", S("50"));
    Type("sprockets", S("11-13-15-17-19-21-23-25"));
    Type("circumference", S("2096"));
    auto* kind = Child<QComboBox>("targetKind");
    kind->setCurrentIndex(kind->findText(S("展開 (m)")));
    // A set-up's value, none (NaN) while a field holds no valid text.
    const auto setupValue = [&](const std::function<double(const gear::Setup&)>& value) {
        const auto setup = FormA()->CurrentSetup();
        return setup ? value(*setup) : std::nan("");
    };
    const std::map<Taker, std::pair<QLineEdit*, std::function<double()>>> fields{
        {Taker::Speed,
         {Edit("speed"),
          [&] { return setupValue([](const gear::Setup& s) { return s.speedMilli / 1000.0; }); }}},
        {Taker::Circumference,
         {Edit("circumference"),
          [&] {
              return setupValue(
                  [](const gear::Setup& s) { return static_cast<double>(s.circumferenceMm); });
          }}},
        {Taker::Cadence,
         {Edit("cadence"),
          [&] {
              return setupValue(
                  [](const gear::Setup& s) { return static_cast<double>(s.cadenceRpm); });
          }}},
        {Taker::Target,
         {Edit("target"),
          [&] {
              const auto target = gear::ReadTarget(State().target.text, State().separator).value;
              return target ? *target : std::nan("");
          }}},
        {Taker::Gradient,
         {ClimbEdit(S("勾配")), [&] { return State().climb.valid.gradientPercent; }}},
        {Taker::Cda, {ClimbEdit(S("CdA")), [&] { return State().climb.valid.cdaM2; }}},
    };
    for (const TypedNumber& c : kTypedNumbers) {
        SCOPED_TRACE(c.name);
        const auto& [edit, taken] = fields.at(c.field);
        const QString text = S(c.text);
        // All but the last key, then the last: a refused text must leave the
        // window as the keys before it did.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text.chopped(1));
        const std::vector<QString> shown = Shown();
        QTest::keyClicks(edit, text.right(1));

        EXPECT_EQ(edit->text(), text);
        const std::optional<double> expected = Comma() ? c.comma : c.point;
        QLabel* message = MessageOf(edit);
        ASSERT_NE(message, nullptr);
        if (expected) {
            EXPECT_EQ(taken(), *expected);
            EXPECT_TRUE(SaysNothing(*message)) << message->text().toStdString();
        } else {
            // The field says why; the window keeps what it showed.
            EXPECT_TRUE(message->isVisible());
            EXPECT_FALSE(message->text().isEmpty());
            EXPECT_EQ(edit->accessibleDescription(), message->text());
            EXPECT_EQ(Shown(), shown);
        }
    }
}

// "5,5" under ja_JP and C: the reason under the target names the point as
// the decimal mark; under de_DE and fr_FR, where "5,5" is 5.5, "5,5,5" has
// two marks.
TEST_P(GearWindowInLocale, ATargetThatIsNoNumberSaysWhyAndRecomputesNothing) {
    Type("chainrings", S("50"));
    Type("sprockets", S("11-13-15-17-19-21-23-25"));
    Type("circumference", S("2096"));
    Type("target", Comma() ? S("5,5") : S("5"));
    const std::vector<QString> shown = Shown();
    QTest::keyClicks(Edit("target"), S(",5"));
    auto* message = Child<QLabel>("targetMessage");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(),
              Comma() ? S("数として読めません（小数点は「,」か「.」）。正の数を入力してください")
                      : S("数として読めません（小数点は「.」）。正の数を入力してください"));
    EXPECT_EQ(Shown(), shown);
    EXPECT_FALSE(Child<QLabel>("nearest")->text().isEmpty());
}

// Typed into every number field of the window, A's, B's, the look-up's and
// the climbing panel's, each key stays where it was typed; the field says
// what is wrong.
TEST_P(GearWindowInLocale, NoFieldDropsATypedCharacter) {
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    std::vector<QLineEdit*> edits;
    for (const char* name : {"chainrings", "sprockets", "circumference", "cadence", "speed"}) {
        edits.push_back(Edit(name));
        edits.push_back(Child<QWidget>("setupB")->findChild<QLineEdit*>(QString::fromLatin1(name)));
    }
    edits.push_back(Edit("target"));
    for (auto* edit : Climb()->findChildren<QLineEdit*>()) edits.push_back(edit);
    ASSERT_EQ(edits.size(), 10u + 1u + 11u);
    // Letters, both marks, signs, a space and an exponent, then a fullwidth
    // digit as a Japanese input method commits it.
    const QString keys = S("a1,5.5-+ e");
    const QString fullwidthFive = S("\xEF\xBC\x95");
    for (QLineEdit* edit : edits) {
        SCOPED_TRACE(edit->accessibleName().toStdString());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
        QInputMethodEvent committed;
        committed.setCommitString(fullwidthFive);
        QApplication::sendEvent(edit, &committed);
        EXPECT_EQ(edit->text(), keys + fullwidthFive);
        QLabel* message = MessageOf(edit);
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(edit->accessibleDescription(), message->text());
    }
}

TEST_P(GearWindowInLocale, EveryFigureShowsTheLocalesSeparator) {
    Type("chainrings", S("50-34"));
    Type("sprockets", S("11-14-17"));
    Type("circumference", S("2096"));
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    Window()->findChild<QAction*>(QStringLiteral("showChart"))->setChecked(true);
    auto* setupB = Child<QWidget>("setupB");
    for (const auto& [name, text] :
         {std::pair{"chainrings", "40"}, {"sprockets", "10-12-14-17"}, {"circumference", "2096"}}) {
        QLineEdit* edit = setupB->findChild<QLineEdit*>(QString::fromLatin1(name));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, S(text));
    }
    auto* kind = Child<QComboBox>("targetKind");
    kind->setCurrentIndex(kind->findText(S("展開 (m)")));
    Type("target", L("5.5"));
    auto* axis = Child<QComboBox>("chartAxis");
    axis->setCurrentIndex(axis->findText(S("ギア展開")));
    emit axis->activated(axis->currentIndex());

    // Hand-worked figures (see the compare and chart tests): 50/17 = 2.94,
    // 77.3 in and 6.16 m, the third gear up A's ladder 2, 2.43, 2.94.
    EXPECT_EQ(Cell(2, Column::Ratio), L("2.94"));
    EXPECT_EQ(Cell(2, Column::GearInches), L("77.3"));
    EXPECT_EQ(Cell(2, Column::Development), L("6.16"));
    // Lowest 34/17: 2 × 2096 ÷ π ÷ 25.4 = 52.53 in, 2 × 2.096 m × 5400 = 22.64
    // km/h; highest 50/11: 119.39 in, 51.45 km/h; 4.5455 ÷ 2 = 227 %; six
    // gears over 2 % apart; largest step 3 ÷ 11 = 27.3 %.
    EXPECT_EQ(Child<QLabel>("summary")->text(),
              L("最も軽いギア 52.5 in・22.6 km/h / 最も重いギア 119.4 in・51.4 km/h / "
                "レンジ 227 % / 実質 6 段 / 最大ステップ 27.3 %"));
    // Development of 34/14 = 5.0903 m, 7.4 % under 5.5; 50/17 = 6.1647, 12.1 %
    // over; 34/11 = 6.4785, 17.8 % over.
    EXPECT_EQ(Child<QLabel>("nearest")->text(),
              L("近いギア: 34×14 (-7.4 %)、50×17 (+12.1 %)、34×11 (+17.8 %)"));
    // B's 40/17 against A's 34/14 (see the compare test).
    auto* compared = Child<QTableView>("compareTable")->model();
    EXPECT_EQ(compared->index(0, 1).data().toString(), L("61.8"));
    using CompareColumn = ui::gear::CompareGearsModel::Column;
    EXPECT_EQ(compared->index(0, CompareColumn::Difference).data().toString(), L("-3.1"));
    EXPECT_TRUE(compared->index(0, CompareColumn::ClimbB)
                    .data()
                    .toString()
                    .contains(QLatin1Char(GetParam().separator)));
    EXPECT_EQ(Child<QTableView>("compareSummary")->model()->index(4, 0).data().toString(),
              L("27.3"));
    EXPECT_EQ(ClimbEdit(S("CdA"))->text(), L("0.32"));
    EXPECT_EQ(ClimbEdit(S("Crr"))->text(), L("0.004"));
    EXPECT_EQ(Child<QComboBox>("crank")->currentText(), L("170.0"));

    // Every text that shows a figure: the figure columns of every row take
    // the separator (a whole ratio, "2", has none to show), and no text of
    // the window the other mark.
    for (int c = Column::GearInches; c <= Column::ClimbCadence; ++c)
        for (const QString& text : ColumnTexts(c)) {
            if (c == Column::Step && text.isEmpty()) continue;
            EXPECT_TRUE(text.contains(QLatin1Char(GetParam().separator))) << text.toStdString();
        }
    std::vector<QString> texts;
    for (int c = 0; c < Column::ColumnCount; ++c)
        for (const QString& text : ColumnTexts(c)) texts.push_back(text);
    for (const char* table : {"compareTable", "compareSummary"}) {
        QAbstractItemModel* model = Child<QTableView>(table)->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                texts.push_back(model->index(r, c).data().toString());
    }
    texts.push_back(Child<QLabel>("summary")->text());
    texts.push_back(Child<QLabel>("nearest")->text());
    for (auto* label : Climb()->findChildren<QLabel*>()) texts.push_back(label->text());
    for (auto* edit : Climb()->findChildren<QLineEdit*>()) texts.push_back(edit->text());
    for (auto* grid : Climb()->findChildren<QTableWidget*>())
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) texts.push_back(grid->item(r, c)->text());
    // The tyres' trade names, "28×1.10", are names printed on tyres, not
    // figures of the window.
    for (auto* list : Window()->findChildren<QComboBox*>())
        if (list->objectName() != QStringLiteral("tyres"))
            for (int i = 0; i < list->count(); ++i) texts.push_back(list->itemText(i));
    const gear::ChartGeometry& chart = Child<ui::gear::ChartView>("gearChart")->Chart();
    for (const gear::ChartTick& tick : chart.ticks)
        texts.push_back(QString::fromStdString(tick.label));
    for (const gear::ChartTick& tick : chart.speedTicks)
        texts.push_back(QString::fromStdString(tick.label));
    QAccessibleInterface* dots =
        QAccessible::queryAccessibleInterface(Child<ui::gear::ChartView>("gearChart"));
    ASSERT_EQ(dots->childCount(), 6 + 4);
    for (int i = 0; i < dots->childCount(); ++i) {
        const QString name = dots->child(i)->text(QAccessible::Name);
        EXPECT_TRUE(name.contains(QLatin1Char(GetParam().separator))) << name.toStdString();
        texts.push_back(name);
    }
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(OtherMark())) << text.toStdString();
}

// The window writes a set-up into set-up B as it shows numbers: the typed
// speed and the crank with the locale's separator.
TEST_P(GearWindowInLocale, FieldsTheWindowWritesTakeTheSeparator) {
    Type("speed", L("27.5"));
    auto* crank = Child<QComboBox>("crank");
    crank->setCurrentIndex(crank->findData(1725));
    EXPECT_EQ(crank->currentText(), L("172.5"));
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    QTest::mouseClick(Child<QPushButton>("copyAToB"), Qt::LeftButton);
    auto* setupB = Child<QWidget>("setupB");
    EXPECT_EQ(setupB->findChild<QLineEdit*>(QStringLiteral("speed"))->text(), L("27.5"));
    EXPECT_EQ(setupB->findChild<QComboBox*>(QStringLiteral("crank"))->currentText(), L("172.5"));
}

// The tyre box says what the circumference field holds as the window writes
// it: a whole number typed with a decimal of zeros in the locale's mark is
// that number of millimetres, and the roll-out is said without the zeros.
TEST_P(GearWindowInLocale, TheTyreBoxWritesATypedRollOutAsTheWindowWritesNumbers) {
    Type("circumference", L("2150.0"));
    const auto setup = FormA()->CurrentSetup();
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->circumferenceMm, 2150);
    EXPECT_FALSE(setup->tyre.has_value());
    EXPECT_EQ(Child<QComboBox>("tyres")->currentText(), S("(周長を直接入力: 2150 mm)"));
}

// A range in a message is written as the window writes numbers.
TEST_P(GearWindowInLocale, AMessageWritesItsRangeWithTheSeparator) {
    QLineEdit* cda = ClimbEdit(S("CdA"));
    cda->setFocus();
    cda->selectAll();
    QTest::keyClicks(cda, S("2"));
    EXPECT_EQ(MessageOf(cda)->text(), L("0.1～1.2 m² の範囲で入力してください"));
    QLineEdit* gradient = ClimbEdit(S("勾配"));
    gradient->setFocus();
    gradient->selectAll();
    QTest::keyClicks(gradient, L("7.55"));
    EXPECT_EQ(MessageOf(gradient)->text(),
              S("小数は1桁までです。-20～30 % の範囲で入力してください"));
}

}  // namespace
}  // namespace velra::test
