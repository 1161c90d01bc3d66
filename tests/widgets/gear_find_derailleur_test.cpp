// The find panel's derailleur choice with real widgets: a class picked by the
// keyboard leaves only drivetrains within its limits, clearing it brings the
// others back, and when none fits, the nearest are listed with the limit each
// misses. The limits are the derailleur data's, read by hand.
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/find/find.h"
#include "core/gear/fit/figures.h"
#include "tests/widgets/find_panel_fixture.h"
#include "ui/gear/find_panel.h"
#include "ui/gear/find_rows_model.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>

namespace velra::ui::gear {
namespace {

using namespace Qt::Literals::StringLiterals;
using velra::gear::DerailleurLimits;

// A class's limits as the derailleur data gives them.
struct ClassLimits {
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

    // The list's entry of a class: after "none", the classes in the
    // catalogue's order.
    static int EntryOf(const char* key) {
        const std::optional<int> index = velra::gear::DerailleurClassIndex(key);
        EXPECT_TRUE(index.has_value()) << key;
        return 1 + index.value_or(-1);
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
            if (!Within(NeedsOf(Model().At(row).setup), limits)) ++outside;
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
//   39 T, no front difference given. On 11 % the best doubles turning 70 rpm
//   mostly need a 36 T sprocket or over 39 T of capacity.
// - 7–8 speed, road, double, short cage: largest sprocket "26-28" (the class
//   is checked against 26, which every derailleur of it takes), capacity 28 T,
//   front difference 14 T. On 6 % the best doubles include 52-36 and 48-32,
//   16 T apart.
const ClassCase kClasses[] = {
    {"11s-road-2x-medium-cap39",
     {34, 39, std::nullopt},
     u"スプロケット ≤ 34 T、キャパシティ 39 T",
     11},
    {"7-8s-road-2x-short-cap28",
     {26, 28, 14},
     u"スプロケット ≤ 26～28 T、キャパシティ 28 T、前の歯数差 ≤ 14 T",
     6},
};

TEST_F(FindDerailleurTest, AClassLeavesOnlyWhatItTakesAndNoneBringsTheOthersBack) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.key);
        panel.SetChoices(Doubles(70));
        panel.SetContext(Climb(c.gradientPercent), velra::gear::Setup{});
        WaitForSearch(panel);
        ASSERT_EQ(Derailleurs()->currentIndex(), 0);
        ASSERT_GT(Model().rowCount(), 0);
        EXPECT_GT(RowsOutside(c.limits), 0) << "the class would filter nothing";

        const int entry = EntryOf(c.key);
        // The caption shows the rider the limits that the data gives.
        const QString caption = Derailleurs()->itemText(entry);
        EXPECT_TRUE(caption.contains(QString::fromUtf16(c.captionLimits))) << caption.toStdString();
        Pick(entry);
        ASSERT_TRUE(panel.ShownInputs().has_value());
        EXPECT_EQ(panel.ShownInputs()->derailleur,
                  (DerailleurLimits{c.limits.capacity, c.limits.largestSprocket,
                                    c.limits.frontDifference}));
        EXPECT_EQ(panel.Choices().derailleurClass, entry - 1);
        ASSERT_GT(Model().rowCount(), 0);
        EXPECT_TRUE(Line("findRanking").startsWith(u"並び順"_s))
            << Line("findRanking").toStdString();
        for (int row = 0; row < Model().rowCount(); ++row) {
            SCOPED_TRACE(Cell(row, FindRowsModel::Drivetrain).toStdString());
            const Needs needs = NeedsOf(Model().At(row).setup);
            EXPECT_LE(needs.largestSprocket, c.limits.largestSprocket);
            EXPECT_LE(needs.capacity, c.limits.capacity);
            if (c.limits.frontDifference) {
                EXPECT_LE(needs.frontDifference, *c.limits.frontDifference);
            }
            EXPECT_EQ(Cell(row, FindRowsModel::Capacity), QString::number(needs.capacity));
            EXPECT_EQ(Cell(row, FindRowsModel::Misses), QString());
        }

        // Back to no class: the drivetrains it did not take return.
        Pick(0);
        ASSERT_TRUE(panel.ShownInputs().has_value());
        EXPECT_EQ(panel.ShownInputs()->derailleur, std::nullopt);
        EXPECT_EQ(panel.Choices().derailleurClass, std::nullopt);
        EXPECT_GT(RowsOutside(c.limits), 0);
    }
}

// 11 % at no less than 75 rpm: no double within 34 T and 39 T turns it, so
// the nearest are listed, and a drivetrain over a limit says by how much.
TEST_F(FindDerailleurTest, WhenNoneFitsTheNearestSayWhichLimitEachIsOver) {
    const ClassLimits limits{34, 39, std::nullopt};
    panel.SetChoices(Doubles(75));
    panel.SetContext(Climb(11), velra::gear::Setup{});
    WaitForSearch(panel);
    Pick(EntryOf("11s-road-2x-medium-cap39"));
    EXPECT_TRUE(Line("findCounts").contains(u"通りのうち 0 通り"_s))
        << Line("findCounts").toStdString();
    EXPECT_TRUE(Line("findRanking").contains(u"最も近い 10 通り"_s))
        << Line("findRanking").toStdString();
    ASSERT_EQ(Model().rowCount(), 10);
    int over = 0;
    for (int row = 0; row < Model().rowCount(); ++row) {
        SCOPED_TRACE(Cell(row, FindRowsModel::Drivetrain).toStdString());
        const Needs needs = NeedsOf(Model().At(row).setup);
        const QString misses = Cell(row, FindRowsModel::Misses);
        // Every one misses something: where it fits, the climb or the speed.
        EXPECT_FALSE(misses.isEmpty());
        const QString sprocket =
            u"最大スプロケット %1 T（34 T を %2 T 超える）"_s.arg(needs.largestSprocket)
                .arg(needs.largestSprocket - limits.largestSprocket);
        const QString capacity = u"キャパシティ %1 T（39 T を %2 T 超える）"_s.arg(needs.capacity)
                                     .arg(needs.capacity - limits.capacity);
        EXPECT_EQ(misses.contains(sprocket), needs.largestSprocket > limits.largestSprocket)
            << misses.toStdString();
        EXPECT_EQ(misses.contains(capacity), needs.capacity > limits.capacity)
            << misses.toStdString();
        if (!Within(needs, limits)) ++over;
    }
    // The list reaches past the class's limits for its nearest.
    EXPECT_GT(over, 0);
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
