// The find panel's derailleur choice with real widgets: a class picked by the
// keyboard leaves only drivetrains it takes, of its speeds and within its
// limits, clearing it brings the others back, and when none of those
// qualifies, the nearest are still drivetrains it takes. The speeds and
// limits are the derailleur data's, read by hand.
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/find/find.h"
#include "core/gear/fit/figures.h"
#include "tests/widgets/find_panel_fixture.h"
#include "ui/gear/find_panel.h"
#include "ui/gear/find_rows_model.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>

namespace velra::ui::gear {
namespace {

using namespace Qt::Literals::StringLiterals;

// A class's speeds and limits as the derailleur data gives them, for two
// rings.
struct ClassLimits {
    velra::gear::IntRange speeds{0, 0};
    int largestSprocket = 0;
    int capacity = 0;
    std::optional<int> frontDifference;
};

// What a derailleur must take of a drivetrain, from its teeth.
struct Needs {
    int largestSprocket = 0;
    int frontDifference = 0;
    // (largest − smallest ring) + (largest − smallest sprocket).
    int capacity = 0;
};

Needs NeedsOf(const velra::gear::Setup& setup) {
    const auto [ringMin, ringMax] =
        std::minmax_element(setup.chainrings.begin(), setup.chainrings.end());
    const auto [sprocketMin, sprocketMax] =
        std::minmax_element(setup.sprockets.begin(), setup.sprockets.end());
    const int front = *ringMax - *ringMin;
    return {*sprocketMax, front, front + *sprocketMax - *sprocketMin};
}

bool Within(const Needs& needs, const ClassLimits& limits) {
    return needs.largestSprocket <= limits.largestSprocket && needs.capacity <= limits.capacity &&
           (!limits.frontDifference || needs.frontDifference <= *limits.frontDifference);
}

bool Takes(const ClassLimits& limits, const velra::gear::Setup& setup) {
    return limits.speeds.contains(static_cast<int>(setup.sprockets.size())) &&
           Within(NeedsOf(setup), limits);
}

// Two rings with a rear derailleur, every cassette: the lowest cadence on
// the climb and the top speed pick the wide ones or the close ones.
velra::gear::FindChoices Doubles(int lowestCadenceRpm) {
    velra::gear::FindChoices choices;
    choices.lowestCadenceRpm = lowestCadenceRpm;
    choices.topSpeedMilli = 50000;
    choices.topCadenceRpm = 100;
    choices.rings = 2;
    choices.drive = velra::gear::DriveKind::Derailleur;
    return choices;
}

velra::gear::ClimbInputs Climb(double gradientPercent) {
    velra::gear::ClimbInputs climb;
    climb.gradientPercent = gradientPercent;
    return climb;
}

class FindDerailleurTest : public FindPanelTest {
  protected:
    QComboBox* Derailleurs() { return Named<QComboBox>(panel, u"リアディレイラーの種類"_s); }
    const FindRowsModel& Model() { return *static_cast<const FindRowsModel*>(Rows()->model()); }
    QString Line(const char* name) {
        return panel.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    // The list's entry of a class, which holds its place in the catalogue.
    int EntryOf(const char* key) {
        const std::optional<int> index = velra::gear::DerailleurClassIndex(key);
        EXPECT_TRUE(index.has_value()) << key;
        return Derailleurs()->findData(index.value_or(-1));
    }

    // Moves the closed list to `entry` with the arrow keys, as a rider does;
    // each step searches again, and the last search is waited for.
    void Pick(int entry) {
        QComboBox* list = Derailleurs();
        list->setFocus();
        while (list->currentIndex() < entry) QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > entry) QTest::keyClick(list, Qt::Key_Up);
        ASSERT_EQ(list->currentIndex(), entry);
        WaitForSearch(panel);
    }

    int RowsOutside(const ClassLimits& limits) {
        int outside = 0;
        for (int row = 0; row < Model().rowCount(); ++row)
            if (!Takes(limits, Model().At(row).setup)) ++outside;
        return outside;
    }
};

struct ClassCase {
    const char* key;
    ClassLimits limits;
    // How its caption tells the rider the data's limits.
    const char16_t* captionLimits;
    // A climb on which the best drivetrains without the class include some
    // that the class does not take.
    double gradientPercent;
};

// From the derailleur data:
// - 11 speed, road, double, medium cage: largest sprocket 34 T, capacity
//   39 T, no front difference given. On 9 % the best doubles turning 70 rpm
//   are mostly 12-speed ones.
// - 7–8 speed, road, double, short cage: largest sprocket "26-28" (the class
//   is checked against 26, which every derailleur of it takes), capacity 28 T,
//   front difference 14 T. On 6 % the best doubles have more speeds.
const ClassCase kClasses[] = {
    {"11s-road-2x-medium-cap39",
     {{11, 11}, 34, 39, std::nullopt},
     u"スプロケット ≤ 34 T、キャパシティ 39 T",
     9},
    {"7-8s-road-2x-short-cap28",
     {{7, 8}, 26, 28, 14},
     u"スプロケット ≤ 26～28 T、キャパシティ 28 T、前の歯数差 ≤ 14 T",
     6},
};

TEST_F(FindDerailleurTest, AClassLeavesOnlyWhatItTakesAndNoneBringsTheOthersBack) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.key);
        SetChoices(Doubles(70));
        SetContext(Climb(c.gradientPercent), velra::gear::Setup{});
        WaitForSearch(panel);
        ASSERT_EQ(Derailleurs()->currentIndex(), 0);
        ASSERT_GT(Model().rowCount(), 0);
        EXPECT_GT(RowsOutside(c.limits), 0) << "the class would filter nothing";

        const int entry = EntryOf(c.key);
        ASSERT_GT(entry, 0);
        const int place = Derailleurs()->itemData(entry).toInt();
        // The caption shows the rider the limits that the data gives.
        const QString caption = Derailleurs()->itemText(entry);
        EXPECT_TRUE(caption.contains(QString::fromUtf16(c.captionLimits))) << caption.toStdString();
        Pick(entry);
        ASSERT_TRUE(panel.ShownInputs().has_value());
        EXPECT_EQ(panel.ShownInputs()->derailleurClass, place);
        EXPECT_EQ(panel.ShownInputs()->derailleur, std::nullopt);
        EXPECT_EQ(Choices().derailleurClass, place);
        ASSERT_GT(Model().rowCount(), 0);
        EXPECT_TRUE(Line("findRanking").startsWith(u"並び順"_s))
            << Line("findRanking").toStdString();
        // The combinations the class does not take are left out, and said so.
        EXPECT_TRUE(Line("findCounts").contains(u"合うリアディレイラーの種類がない"_s))
            << Line("findCounts").toStdString();
        for (int row = 0; row < Model().rowCount(); ++row) {
            SCOPED_TRACE(Cell(row, FindRowsModel::Drivetrain).toStdString());
            const velra::gear::Setup& setup = Model().At(row).setup;
            const Needs needs = NeedsOf(setup);
            EXPECT_TRUE(c.limits.speeds.contains(static_cast<int>(setup.sprockets.size())));
            EXPECT_EQ(setup.chainrings.size(), 2u);
            EXPECT_LE(needs.largestSprocket, c.limits.largestSprocket);
            EXPECT_LE(needs.capacity, c.limits.capacity);
            if (c.limits.frontDifference) {
                EXPECT_LE(needs.frontDifference, *c.limits.frontDifference);
            }
            EXPECT_EQ(Cell(row, FindRowsModel::Capacity), QString::number(needs.capacity));
            EXPECT_EQ(Cell(row, FindRowsModel::Derailleur), caption);
            EXPECT_EQ(Cell(row, FindRowsModel::Misses), QString());
        }

        // Back to no class: the drivetrains it did not take return.
        Pick(0);
        ASSERT_TRUE(panel.ShownInputs().has_value());
        EXPECT_EQ(panel.ShownInputs()->derailleurClass, std::nullopt);
        EXPECT_EQ(Choices().derailleurClass, std::nullopt);
        EXPECT_GT(RowsOutside(c.limits), 0);
    }
}

// Only the classes that give a largest sprocket and a capacity are offered:
// the 11-speed road short cage gives no largest sprocket, so it takes
// nothing, while the medium one is there.
TEST_F(FindDerailleurTest, OnlyClassesThatRateAreOffered) {
    for (int entry = 1; entry < Derailleurs()->count(); ++entry) {
        const int place = Derailleurs()->itemData(entry).toInt();
        EXPECT_TRUE(velra::gear::DerailleurClasses()[static_cast<std::size_t>(place)].Rates());
    }
    EXPECT_EQ(EntryOf("11s-road-2x-short-cap35"), -1);
    EXPECT_GT(EntryOf("11s-road-2x-medium-cap39"), 0);
}

// 11 % at no less than 75 rpm: no 11-speed double within 34 T and 39 T
// turns it, so the nearest are listed; they are drivetrains the class
// takes, each missing the climb or the speed, none a limit of the class.
TEST_F(FindDerailleurTest, WhenNoneQualifiesTheNearestAreStillWhatTheClassTakes) {
    const ClassLimits limits{{11, 11}, 34, 39, std::nullopt};
    SetChoices(Doubles(75));
    SetContext(Climb(11), velra::gear::Setup{});
    WaitForSearch(panel);
    Pick(EntryOf("11s-road-2x-medium-cap39"));
    EXPECT_TRUE(Line("findCounts").contains(u"通りを除き、0 通りが条件を満たします"_s))
        << Line("findCounts").toStdString();
    EXPECT_TRUE(Line("findRanking").contains(u"最も近い 10 通り"_s))
        << Line("findRanking").toStdString();
    ASSERT_EQ(Model().rowCount(), 10);
    for (int row = 0; row < Model().rowCount(); ++row) {
        SCOPED_TRACE(Cell(row, FindRowsModel::Drivetrain).toStdString());
        EXPECT_TRUE(Takes(limits, Model().At(row).setup));
        const QString misses = Cell(row, FindRowsModel::Misses);
        EXPECT_FALSE(misses.isEmpty());
        EXPECT_FALSE(misses.contains(u"キャパシティ"_s)) << misses.toStdString();
        EXPECT_FALSE(misses.contains(u"最大スプロケット"_s)) << misses.toStdString();
    }
}

// Three rings and 12 speeds: no derailleur class takes a triple with 12
// speeds, so every combination is left out and the list is empty, saying
// why rather than how it is ranked.
TEST_F(FindDerailleurTest, FiltersNoClassTakesListNothingAndSayWhy) {
    velra::gear::FindChoices choices = Doubles(70);
    choices.rings = 3;
    choices.speeds = 12;
    SetChoices(choices);
    SetContext(Climb(6), velra::gear::Setup{});
    WaitForSearch(panel);
    EXPECT_EQ(Model().rowCount(), 0);
    EXPECT_TRUE(Line("findCounts").contains(u"通りを除き、0 通りが条件を満たします"_s))
        << Line("findCounts").toStdString();
    EXPECT_EQ(Line("findRanking"),
              u"この指定の組み合わせには、合うリアディレイラーの種類がありません。"_s);
}

// The switch, pressed with the keyboard, lists the triples with 12 speeds
// that no class takes (the data has no 12-speed class for three rings),
// each marked with what no class covers: the three rings, or before them
// the uses of parts no 12-speed class is made for; pressed again, they are
// left out again. The choice is kept with the others.
TEST_F(FindDerailleurTest, TheSwitchListsWhatNoClassTakesMarkedWithWhatNoneCovers) {
    velra::gear::FindChoices choices = Doubles(70);
    choices.rings = 3;
    choices.speeds = 12;
    SetChoices(choices);
    SetContext(Climb(6), velra::gear::Setup{});
    WaitForSearch(panel);
    ASSERT_EQ(Model().rowCount(), 0);
    auto* any = panel.findChild<QCheckBox*>(u"findAnyCombination"_s);
    ASSERT_NE(any, nullptr);
    EXPECT_FALSE(any->isChecked());
    EXPECT_FALSE(any->text().isEmpty());

    any->setFocus();
    QTest::keyClick(any, Qt::Key_Space);
    WaitForSearch(panel);
    EXPECT_TRUE(any->isChecked());
    EXPECT_TRUE(Choices().anyCombination);
    ASSERT_TRUE(panel.ShownInputs().has_value());
    EXPECT_TRUE(panel.ShownInputs()->anyCombination);
    ASSERT_GT(Model().rowCount(), 0);
    EXPECT_TRUE(Line("findCounts").contains(u"印を付けて示します"_s))
        << Line("findCounts").toStdString();
    for (int row = 0; row < Model().rowCount(); ++row) {
        SCOPED_TRACE(Cell(row, FindRowsModel::Drivetrain).toStdString());
        EXPECT_EQ(Model().At(row).setup.chainrings.size(), 3u);
        const QString mark = Cell(row, FindRowsModel::Derailleur);
        EXPECT_TRUE(mark == u"チェーンリング 3 枚に合う種類なし"_s ||
                    (mark.startsWith(u"用途（"_s) && mark.endsWith(u"）に合う種類なし"_s)))
            << mark.toStdString();
    }

    QTest::keyClick(any, Qt::Key_Space);
    WaitForSearch(panel);
    EXPECT_FALSE(Choices().anyCombination);
    EXPECT_EQ(Model().rowCount(), 0);
}

// The line over the list counts the combinations no class takes, left out
// or listed with their marks, in either language; with none such it reads
// as it always did.
TEST(FindCounts, SayHowManyNoClassTakes) {
    velra::gear::FindResult result;
    result.climbSpeed = {76, 1};
    result.neededRangePercent = {460, 0};
    result.candidates = 749;
    result.untaken = 498;
    result.qualifying = 120;
    struct Case {
        bool english;
        bool listed;
        int untaken;
        QString line;
    };
    const Case cases[] = {
        {false, false, 498,
         u"登坂 7.6 km/h、必要なレンジ 460 %。749 通りのうち、合うリアディレイラーの種類がない "
         u"498 通りを除き、120 通りが条件を満たします。"_s},
        {false, true, 498,
         u"登坂 7.6 km/h、必要なレンジ 460 %。749 通りのうち 120 通りが条件を満たします。"
         u"合うリアディレイラーの種類がない 498 通りも含め、印を付けて示します。"_s},
        {false, false, 0,
         u"登坂 7.6 km/h、必要なレンジ 460 %。749 通りのうち 120 通りが条件を満たします。"_s},
        {true, false, 498,
         u"Climbing at 7.6 km/h, range needed 460 %. 120 of 749 drivetrains qualify; the 498 "
         u"that no rear derailleur class takes are left out."_s},
        {true, true, 498,
         u"Climbing at 7.6 km/h, range needed 460 %. 120 of 749 drivetrains qualify, counting "
         u"the 498 that no rear derailleur class takes, which are marked."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        UseLanguage(c.english ? velra::gear::Language::English : velra::gear::Language::Japanese);
        result.untaken = c.untaken;
        result.untakenListed = c.listed;
        EXPECT_EQ(FindPanel::CountsText(result, velra::gear::SpeedUnit::Kmh, '.'), c.line);
    }
    UseLanguageOfLocale();
}

// A combination no class takes is marked with what no class covers, its
// figure for the check or the uses of its parts, each once; a hub has no
// rear derailleur.
TEST(FindMarks, SayWhatNoClassCovers) {
    using velra::gear::ClassCheck;
    using velra::gear::Uncovered;
    using velra::gear::Use;
    struct Case {
        Uncovered uncovered;
        QString japanese;
        QString english;
    };
    const Case cases[] = {
        {{ClassCheck::Speeds, 13, std::nullopt, Use::Road},
         u"13速に合う種類なし"_s,
         u"No class for 13 speeds"_s},
        {{ClassCheck::Use, 0, Use::Mtb, Use::Road},
         u"用途（MTB、ロード）に合う種類なし"_s,
         u"No class for the use (mtb, road)"_s},
        {{ClassCheck::Use, 0, Use::Other, Use::Other},
         u"用途（その他）に合う種類なし"_s,
         u"No class for the use (Other)"_s},
        {{ClassCheck::Rings, 3, Use::Road, Use::Road},
         u"チェーンリング 3 枚に合う種類なし"_s,
         u"No class for 3 chainrings"_s},
        {{ClassCheck::LargestSprocket, 25, Use::Road, Use::Road},
         u"最大スプロケット 25 T に合う種類なし"_s,
         u"No class for a largest sprocket of 25 t"_s},
        {{ClassCheck::Capacity, 42, Use::Gravel, Use::Road},
         u"キャパシティ 42 T に足りる種類なし"_s,
         u"No class with 42 t of capacity"_s},
        {{ClassCheck::FrontDifference, 14, Use::Mtb, Use::Mtb},
         u"前の歯数差 14 T に合う種類なし"_s,
         u"No class for a front difference of 14 t"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.japanese.toStdString());
        velra::gear::FoundDrivetrain found;
        found.uncovered = c.uncovered;
        UseLanguage(velra::gear::Language::Japanese);
        EXPECT_EQ(FindRowsModel::DerailleurText(found), c.japanese);
        UseLanguage(velra::gear::Language::English);
        EXPECT_EQ(FindRowsModel::DerailleurText(found), c.english);
    }
    UseLanguageOfLocale();
    EXPECT_EQ(FindRowsModel::DerailleurText(velra::gear::FoundDrivetrain{}), u"—"_s);
}

// The find list's misses of a derailleur's limits name each limit as the
// fit panel names the same check, and write its teeth as the panel does.
// 50-34 × 11-34 needs (50 − 34) + (34 − 11) = 39 T of capacity, takes a
// 34 T sprocket and has a front difference of 16 T: against 36 T, 32 T and
// 12 T it is over by 3, 2 and 4 T.
TEST(FindMisses, NameADerailleursLimitsAsTheFitPanel) {
    using velra::gear::FindConstraint;
    velra::gear::FoundDrivetrain found;
    found.shortfalls = {{FindConstraint::Capacity, {39, 0}, {36, 0}, {3, 0}},
                        {FindConstraint::LargestSprocket, {34, 0}, {32, 0}, {2, 0}},
                        {FindConstraint::FrontDifference, {16, 0}, {12, 0}, {4, 0}}};
    velra::gear::Setup setup;
    setup.chainrings = {50, 34};
    setup.sprockets = {11, 34};
    const velra::gear::FitFigures fit = velra::gear::FitFiguresOf(
        setup,
        {.chainstayTenthMm = 4100,
         .derailleur = velra::gear::TypedDerailleur{.largestSprocketMax = 32, .capacity = 36}});
    struct Case {
        bool english;
        QString misses;
        QStringList fitChecks;
    };
    const Case cases[] = {
        {false,
         u"キャパシティ 39 T（36 T を 3 T 超える）、最大スプロケット 34 T（32 T を 2 T 超える）、"
         u"前の歯数差 16 T（12 T を 4 T 超える）"_s,
         {u"キャパシティ 39 T / 上限 36 T: 3 T 超過"_s,
          u"最大スプロケット 34 T / 上限 32 T: 2 T 超過"_s}},
        {true,
         u"Capacity 39 t (3 t over 36 t), Largest sprocket 34 t (2 t over 32 t), "
         u"Front difference 16 t (4 t over 12 t)"_s,
         {u"Capacity 39 t / limit 36 t: over by 3 t"_s,
          u"Largest sprocket 34 t / limit 32 t: over by 2 t"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Japanese");
        UseLanguage(c.english ? velra::gear::Language::English : velra::gear::Language::Japanese);
        EXPECT_EQ(FindRowsModel::MissesText(found, velra::gear::SpeedUnit::Kmh, '.'), c.misses);
        const QStringList lines = FitFigureLines(fit, '.');
        for (const QString& check : c.fitChecks)
            EXPECT_TRUE(lines.contains(check)) << lines.join(u" | "_s).toStdString();
    }
    UseLanguageOfLocale();
}

}  // namespace
}  // namespace velra::ui::gear
