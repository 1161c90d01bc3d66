// The tyre box of the gear table window: a size picked from the list or any
// ISO size typed gives its computed circumference, listed or not; text that
// is no size is named under the box and changes nothing; a circumference
// typed in its own field is said to be a typed roll-out. In Japanese and in
// English, with the summary's count of gears in English plural forms.
#include "tests/widgets/gear_files_fixture.h"

#include <QAccessible>

namespace velra::test {
namespace {

using Column = ui::gear::GearTableModel::Column;

class GearTyreBoxTest : public GearFilesTest {
  protected:
    QComboBox* Tyres() { return Child<QComboBox>("tyres"); }
    QLabel* TyreMessage() { return Child<QLabel>("tyresMessage"); }

    // Types over the box's text and ends with `done`: Enter, or Tab to
    // leave the box.
    void TypeTyre(const QString& text, Qt::Key done = Qt::Key_Return) {
        QComboBox* box = Tyres();
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, done);
    }

    // The development of 50×11, "9.53" on the fixture's 2096 mm.
    QString DevelopmentOf50x11() {
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            if (Table()->model()->headerData(row, Qt::Vertical).toString() == S("50×11"))
                return Cell(row, Column::Development);
        ADD_FAILURE() << "no row 50×11";
        return {};
    }
};

struct TypedTyre {
    const char* name;
    const char* typed;
    Qt::Key done;
    const char* circumference;  // the field's text after it
    const char* development;    // of 50×11, in metres
    const char* shown;          // the box's text after it
    const char* message;        // under the box; empty for none
};

void PrintTo(const TypedTyre& c, std::ostream* os) { *os << c.name; }

class GearTyreBoxTyped : public GearTyreBoxTest, public ::testing::WithParamInterface<TypedTyre> {};

TEST_P(GearTyreBoxTyped, TakesTheSizeTypedOrSaysWhyNot) {
    const TypedTyre& c = GetParam();
    ASSERT_EQ(DevelopmentOf50x11(), S("9.53"));  // 50 ÷ 11 × 2.096 m = 9.527
    TypeTyre(S(c.typed), c.done);
    EXPECT_EQ(Edit("circumference")->text(), S(c.circumference));
    EXPECT_EQ(DevelopmentOf50x11(), S(c.development));
    EXPECT_EQ(Tyres()->currentText(), S(c.shown));
    EXPECT_EQ(TyreMessage()->isVisible(), *c.message != '\0');
    EXPECT_EQ(TyreMessage()->text(), S(c.message));
    // A screen reader hears the message with the box, which keeps its name.
    EXPECT_EQ(Tyres()->accessibleDescription(), S(c.message));
    EXPECT_EQ(Tyres()->accessibleName(), S("タイヤサイズ"));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GearTyreBoxTyped,
    ::testing::Values(
        // π × (622 + 2 × 37) = π × 696 = 2186.55 → 2187 mm; 50 ÷ 11 × 2.187
        // = 9.9409 m. The listed entry, never 37-590 (π × 664 = 2086 mm).
        TypedTyre{"Listed", "37-622", Qt::Key_Return, "2187", "9.94",
                  "37-622 (700×35C, 28×1.40, 28×1 5/8×1 3/8)   2187 mm", ""},
        // Not listed: π × 704 = 2211.68 → 2212 mm; 50 ÷ 11 × 2.212 = 10.0545.
        TypedTyre{"NotListed", "41-622", Qt::Key_Return, "2212", "10.05", "41-622   2212 mm", ""},
        // Leaving the box reads it as Enter does.
        TypedTyre{"ReadOnLeaving", "41-622", Qt::Key_Tab, "2212", "10.05", "41-622   2212 mm", ""},
        TypedTyre{"NotASize", "abc", Qt::Key_Return, "2096", "9.53", "abc",
                  "タイヤサイズは「幅-ビード径」で入力してください (例: 37-622)"},
        TypedTyre{"NoStandardBeadSeat", "37-623", Qt::Key_Return, "2096", "9.53", "37-623",
                  "ビード径は 635, 630, 622, 597, 590, 584, 571, 559, 540, 507, 490, 457, 451, "
                  "406, 355, 349, 305, 203 mm のどれかにしてください"},
        TypedTyre{"TooWide", "131-622", Qt::Key_Return, "2096", "9.53", "131-622",
                  "タイヤ幅は16～130 mmで入力してください"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GearTyreBoxTest, ATypedCircumferenceIsSaidToBeARollOut) {
    EXPECT_EQ(Tyres()->currentText(), S("(周長を直接入力: 2096 mm)"));
    TypeTyre(S("37-622"));
    ASSERT_EQ(Edit("circumference")->text(), S("2187"));
    // Down the list to the next entry: 38-622, π × 698 = 2192.83 → 2193 mm.
    QTest::keyClick(Tyres(), Qt::Key_Down);
    EXPECT_EQ(Tyres()->currentText(), S("38-622 (700×38C)   2193 mm"));
    EXPECT_EQ(Edit("circumference")->text(), S("2193"));

    // 50 ÷ 11 × 2.150 = 9.7727 m.
    Type("circumference", S("2150"));
    EXPECT_EQ(Tyres()->currentIndex(), -1);
    EXPECT_EQ(Tyres()->currentText(), S("(周長を直接入力: 2150 mm)"));
    EXPECT_EQ(DevelopmentOf50x11(), S("9.77"));
    // A roll-out that a listed size also gives is still the rider's own.
    Type("circumference", S("2187"));
    EXPECT_EQ(Tyres()->currentText(), S("(周長を直接入力: 2187 mm)"));
    // A field that is not valid changes nothing beside it.
    Type("circumference", S("21"));
    EXPECT_EQ(Tyres()->currentText(), S("(周長を直接入力: 2187 mm)"));
}

// Alt+Y reaches the box with its text selected, so a size typed replaces it.
TEST_F(GearTyreBoxTest, TheAccessKeyReachesTheBox) {
    QApplication::setActiveWindow(Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    Edit("cadence")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), Tyres());
    QTest::keyClicks(QApplication::focusWidget(), S("41-622"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Tyres()->currentText(), S("41-622   2212 mm"));
}

TEST_F(GearTyreBoxTest, AProblemGoesWhenASizeIsTaken) {
    TypeTyre(S("abc"));
    ASSERT_TRUE(TyreMessage()->isVisible());
    TypeTyre(S("41-622"));
    EXPECT_FALSE(TyreMessage()->isVisible());
    EXPECT_TRUE(Tyres()->accessibleDescription().isEmpty());
    EXPECT_EQ(Edit("circumference")->text(), S("2212"));
}

// The box's size is kept with the window's settings and comes back with it.
TEST_F(GearTyreBoxTest, TheSizeComesBackWithTheWindow) {
    TypeTyre(S("41-622"));
    Window()->close();
    form1.reset();
    ShowMainWindow();
    Open();
    EXPECT_EQ(Tyres()->currentText(), S("41-622   2212 mm"));
    EXPECT_EQ(Edit("circumference")->text(), S("2212"));
}

class GearTyreBoxInEnglish : public GearTyreBoxTest {
  protected:
    QLocale WindowLocale() const override {
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
};

TEST_F(GearTyreBoxInEnglish, SaysItInEnglish) {
    EXPECT_EQ(Tyres()->currentText(), S("(typed roll-out: 2096 mm)"));
    TypeTyre(S("abc"));
    EXPECT_EQ(TyreMessage()->text(), S("Type the size as width-BSD, e.g. 37-622"));
    TypeTyre(S("15-622"));
    EXPECT_EQ(TyreMessage()->text(), S("The tyre's width must be 16–130 mm"));
}

// The summary counts distinct gears in the plural forms of English.
TEST_F(GearTyreBoxInEnglish, CountsGearsInPluralForms) {
    const auto summary = [this] { return Child<QLabel>("summary")->text(); };
    Type("chainrings", S("50"));
    Type("sprockets", S("11"));
    EXPECT_TRUE(summary().endsWith(S(" / 1 distinct gear"))) << summary().toStdString();
    // 80 and 20 teeth on 11–28: the rings' ranges, 2.86–7.27 and 0.71–1.82,
    // do not meet, and each sprocket is over 2 % from the next (28 ÷ 24 and
    // 12 ÷ 11 and the rest): 20 gears, none a near-duplicate.
    Type("chainrings", S("80-20"));
    Type("sprockets", S("11-12-13-14-15-17-19-21-24-28"));
    EXPECT_TRUE(summary().contains(S(" / 20 distinct gears / "))) << summary().toStdString();
}

}  // namespace
}  // namespace velra::test
