// The fit panel ("取り付け") in the gear window: the chain and derailleur
// figures for the typed chainstay and the chosen derailleur, messages for
// bad text, set-up B while comparing, and the keys that reach it.
#include "core/gear/catalogue/derailleurs.h"
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/fit_panel.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

#include <algorithm>

namespace velra::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// 50-34 with 11-34 on a 415 mm chainstay, worked by hand (see
// tests/core/gear/fit_setup_test.cpp): 110 links by the wrap and by the
// formula, and (50 − 34) + (34 − 11) = 39 T of capacity.

class GearWindowFitTest : public GearWindowTest {
  protected:
    ui::gear::FitPanel* Panel() { return Window()->findChild<ui::gear::FitPanel*>(); }
    ui::gear::FitColumn& A() { return Panel()->A(); }
    ui::gear::FitColumn& B() { return Panel()->B(); }

    ui::gear::GearWindow* OpenCompact() {
        ui::gear::GearWindow* window = Open();
        Type("chainrings", u"50-34"_s);
        Type("sprockets", u"11-12-13-14-15-17-19-21-24-27-30-34"_s);
        auto* tabs = Child<QTabWidget>("sidePanels");
        tabs->setCurrentWidget(Panel());
        return window;
    }

    static QLineEdit* FieldOf(ui::gear::FitColumn& column, const char* name) {
        auto* edit = column.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    static void TypeInto(ui::gear::FitColumn& column, const char* name, const QString& text) {
        QLineEdit* edit = FieldOf(column, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static QString Figures(ui::gear::FitColumn& column) {
        return column.findChild<QLabel*>(u"fitFigures"_s)->text();
    }
    static QLabel* MessageOf(ui::gear::FitColumn& column, const char* name) {
        return column.findChild<QLabel*>(QString::fromLatin1(name) + u"Message"_s);
    }
    // Picks the list's entry as a rider does, by the keyboard's choice.
    static void Choose(ui::gear::FitColumn& column, int entry) {
        auto* list = column.findChild<QComboBox*>(u"derailleur"_s);
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    }
    // The list's entry of the one class of these speeds, use and cage: after
    // "none", the classes in the catalogue's order.
    static int EntryOf(int speeds, gear::DerailleurUse use, gear::Cage cage) {
        const auto classes = gear::DerailleurClasses();
        const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
            return c.speeds == gear::IntRange{speeds, speeds} && c.use == use &&
                   c.frontRings == gear::FrontRings::Two && c.cage == cage;
        });
        return 1 + static_cast<int>(found - classes.begin());
    }
};

TEST_F(GearWindowFitTest, TypingAChainstayShowsTheLinks) {
    OpenCompact();
    TypeInto(A(), "chainstay", u"415"_s);
    EXPECT_EQ(State().a.fit.valid.chainstayTenthMm, 4150);
    const QString figures = Figures(A());
    EXPECT_TRUE(figures.contains(u"チェーン（巻き付け法）: 110 リンク"_s)) << figures.toStdString();
    EXPECT_TRUE(figures.contains(u"チェーン（公式）: 110 リンク"_s)) << figures.toStdString();
    EXPECT_TRUE(figures.contains(u"必要なキャパシティ: 39 T"_s)) << figures.toStdString();
    // 2 × (2 × 600 ÷ 25.4 + 21 + 1) = 138.5 → 140 links by the formula.
    TypeInto(A(), "chainstay", u"600"_s);
    EXPECT_TRUE(Figures(A()).contains(u"チェーン（公式）: 140 リンク"_s))
        << Figures(A()).toStdString();
}

TEST_F(GearWindowFitTest, ABadChainstaySaysSoAndChangesNothing) {
    OpenCompact();
    TypeInto(A(), "chainstay", u"415"_s);
    const QString before = Figures(A());
    // Typed key by key: no text on the way is a valid chainstay either.
    for (const QString& text : {u"299.9"_s, u"41a"_s, u"29.95"_s, QString()}) {
        SCOPED_TRACE(text.toStdString());
        TypeInto(A(), "chainstay", text);
        QLabel* message = MessageOf(A(), "chainstay");
        EXPECT_FALSE(message->isHidden());
        EXPECT_TRUE(
            message->text().contains(u"チェーンステー長は300～600 mmの範囲で入力してください"_s))
            << message->text().toStdString();
        EXPECT_EQ(FieldOf(A(), "chainstay")->accessibleDescription(), message->text());
        EXPECT_EQ(State().a.fit.valid.chainstayTenthMm, 4150);
        EXPECT_EQ(Figures(A()), before);
    }
    TypeInto(A(), "chainstay", u"415.5"_s);
    EXPECT_TRUE(MessageOf(A(), "chainstay")->isHidden());
    EXPECT_EQ(State().a.fit.valid.chainstayTenthMm, 4155);
}

TEST_F(GearWindowFitTest, ADerailleurClassShowsFitsOrOverBy) {
    OpenCompact();
    // 11 speed road double, medium cage: 34 T, 39 T: both fit.
    Choose(A(), EntryOf(11, gear::DerailleurUse::Road, gear::Cage::Medium));
    QString figures = Figures(A());
    EXPECT_TRUE(figures.contains(u"キャパシティ 39 T / 上限 39 T: 収まる"_s))
        << figures.toStdString();
    EXPECT_TRUE(figures.contains(u"最大スプロケット 34 T / 上限 34 T: 収まる"_s))
        << figures.toStdString();
    // 10 speed road double, medium cage: 32 T, 35 T: 4 T and 2 T over.
    Choose(A(), EntryOf(10, gear::DerailleurUse::Road, gear::Cage::Medium));
    figures = Figures(A());
    EXPECT_TRUE(figures.contains(u"キャパシティ 39 T / 上限 35 T: 4 T 超過"_s))
        << figures.toStdString();
    EXPECT_TRUE(figures.contains(u"最大スプロケット 34 T / 上限 32 T: 2 T 超過"_s))
        << figures.toStdString();

    // The rider's own: the typed fields open, and a bad one says so.
    const int typed = 1 + static_cast<int>(gear::DerailleurClasses().size());
    EXPECT_FALSE(FieldOf(A(), "capacity")->isEnabled());
    Choose(A(), typed);
    EXPECT_TRUE(FieldOf(A(), "capacity")->isEnabled());
    TypeInto(A(), "largestSprocketMax", u"30"_s);
    TypeInto(A(), "capacity", u"38"_s);
    figures = Figures(A());
    // 39 − 38 = 1 T and 34 − 30 = 4 T over.
    EXPECT_TRUE(figures.contains(u"キャパシティ 39 T / 上限 38 T: 1 T 超過"_s))
        << figures.toStdString();
    EXPECT_TRUE(figures.contains(u"最大スプロケット 34 T / 上限 30 T: 4 T 超過"_s))
        << figures.toStdString();
    TypeInto(A(), "capacity", u"38.5"_s);
    EXPECT_FALSE(MessageOf(A(), "capacity")->isHidden());
    EXPECT_EQ(Figures(A()), figures);
}

// The greyed limit fields show the limits that apply: a class's (the
// derailleur data's 11-speed road medium cage, 34 T and 39 T; 10-speed, 32 T
// and 35 T), nothing without a derailleur; the rider's own typed figures come
// back with the rider's own derailleur.
TEST_F(GearWindowFitTest, TheGreyedLimitsShowTheFiguresThatApply) {
    OpenCompact();
    const int typed = 1 + static_cast<int>(gear::DerailleurClasses().size());
    Choose(A(), typed);
    TypeInto(A(), "largestSprocketMax", u"36"_s);
    TypeInto(A(), "capacity", u"41"_s);
    struct Shown {
        int entry;
        const char16_t* sprocket;
        const char16_t* capacity;
    };
    for (const Shown& s :
         {Shown{EntryOf(11, gear::DerailleurUse::Road, gear::Cage::Medium), u"34", u"39"},
          Shown{EntryOf(10, gear::DerailleurUse::Road, gear::Cage::Medium), u"32", u"35"},
          Shown{0, u"", u""}, Shown{typed, u"36", u"41"}}) {
        SCOPED_TRACE(s.entry);
        Choose(A(), s.entry);
        EXPECT_EQ(FieldOf(A(), "largestSprocketMax")->text(), QString::fromUtf16(s.sprocket));
        EXPECT_EQ(FieldOf(A(), "capacity")->text(), QString::fromUtf16(s.capacity));
    }
    EXPECT_TRUE(FieldOf(A(), "capacity")->isEnabled());
}

TEST_F(GearWindowFitTest, SetUpBInTheComparison) {
    OpenCompact();
    TypeInto(A(), "chainstay", u"415"_s);
    EXPECT_TRUE(B().isHidden());
    Child<QAction>("showCompare")->setChecked(true);
    EXPECT_FALSE(B().isHidden());
    // B: a 48 × 16 fixed gear on 405 mm, 98 links by hand; 48 ÷ 16 = 3, so
    // one skid patch, two with either foot forward.
    QWidget* formB = Child<QWidget>("setupB");
    for (const auto& [name, text] : {std::pair{"chainrings", u"48"_s}, {"sprockets", u"16"_s}}) {
        auto* edit = formB->findChild<QLineEdit*>(QString::fromLatin1(name));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    TypeInto(B(), "chainstay", u"405"_s);
    const QString figures = Figures(B());
    EXPECT_TRUE(figures.contains(u"最短のチェーン: 98 リンク（後ろ軸を 9 mm 後ろへ）"_s))
        << figures.toStdString();
    EXPECT_TRUE(figures.contains(u"スキッドパッチ: 1 か所（左右どちらの足でも 2 か所）"_s))
        << figures.toStdString();
    const QString compared = Child<QLabel>("compareFit")->text();
    EXPECT_TRUE(compared.contains(u"チェーン: A 110 リンク / B 98 リンク"_s))
        << compared.toStdString();
    EXPECT_TRUE(compared.contains(u"必要なキャパシティ: A 39 T / B なし"_s))
        << compared.toStdString();
}

// Alt+M shows the panel, and Alt+G then reaches its chainstay.
TEST_F(GearWindowFitTest, AccessKeysReachThePanel) {
    ui::gear::GearWindow* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Edit("chainrings")->setFocus();
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(Child<QTabWidget>("sidePanels")->currentWidget(), Panel());
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), FieldOf(A(), "chainstay"));
}

TEST_F(GearWindowFitTest, TheInputsAreRememberedWithTheWindow) {
    ui::gear::GearWindow* window = OpenCompact();
    TypeInto(A(), "chainstay", u"432.5"_s);
    Choose(A(), EntryOf(11, gear::DerailleurUse::Road, gear::Cage::Medium));
    window->close();

    form1.reset();
    versionInfo.reset();
    ShowMainWindow();
    Open();
    EXPECT_EQ(State().a.fit.valid.chainstayTenthMm, 4325);
    EXPECT_EQ(State().a.fit.valid.derailleur,
              gear::DerailleurChoice(gear::CatalogueDerailleur{
                  EntryOf(11, gear::DerailleurUse::Road, gear::Cage::Medium) - 1}));
    EXPECT_EQ(FieldOf(A(), "chainstay")->text(), u"432.5"_s);
}

// The first class of the list is rated "26 or 28" teeth: the caption joins
// the two as the window's language joins a range's ends.
// The catalogue's first row, "7-8 road 2x short, largest sprocket 26-28,
// capacity 28, front difference 14", from a single source: every limit it
// gives, its range of sprockets in the window's language, and the word
// "typical".
TEST(GearFitCaptions, ReadAsTheCatalogueRowInTheWindowsLanguage) {
    const gear::DerailleurClass& older = gear::DerailleurClasses()[0];
    ui::gear::UseLanguage(gear::Language::English);
    const QString english = ui::gear::DerailleurClassCaption(older);
    ui::gear::UseLanguage(gear::Language::Japanese);
    const QString japanese = ui::gear::DerailleurClassCaption(older);
    EXPECT_EQ(english,
              u"7–8s road 2×, short cage: sprocket ≤ 26–28 t, capacity 28 t, "
              u"front difference ≤ 14 t (typical)"_s);
    EXPECT_EQ(japanese,
              u"7～8速 ロード 2×、ショートケージ: スプロケット ≤ 26～28 T、キャパシティ 28 T、"
              u"前の歯数差 ≤ 14 T（目安）"_s);
}

}  // namespace
}  // namespace velra::test
