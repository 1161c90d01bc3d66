// The side panels' sentences as the window, the command line and the web
// page share them: the climbing answer, the fit's lines and what a search
// found, in both languages and with both decimal marks. Each expected text
// is the catalogue's entry with its places filled in by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gear/wording/climb.h"
#include "core/gear/wording/find.h"
#include "core/gear/wording/find_rows.h"
#include "core/gear/wording/fit.h"

namespace velra::gear {
namespace {

// Each case below picks its language and its decimal mark separately, so English is checked with
// ',' and Japanese with '.' as well as the other way round.
constexpr auto kEnglish = Language::English;
constexpr auto kJapanese = Language::Japanese;

// The answer always points at gear 0, the only gear ReportWith puts in a report, so the wording
// reads the named gear from there. Leaving a needed size as nullopt drops that alternative from
// the sentence.
ClimbAnswer AnswerOf(ClimbAnswer::Kind kind, std::optional<int> sprocketNeeded = std::nullopt,
                     std::optional<int> chainringNeeded = std::nullopt) {
    ClimbAnswer answer;
    answer.kind = kind;
    answer.gear = 0;
    answer.sprocketNeeded = sprocketNeeded;
    answer.chainringNeeded = chainringNeeded;
    return answer;
}

// The speed is kept as 84 tenths, which ClimbSpeedText writes as "8.4" or "8,4". The unit comes
// from the caller, not the report.
ClimbReport ReportWith(GearCadence gear, ClimbAnswer answer) {
    ClimbReport report;
    report.speedInUnit = {84, 1};
    report.gears = {gear};
    report.answer = answer;
    return report;
}

TEST(PanelWording, TheClimbingAnswerNamesTheGearAndWhatTheSetUpLacks) {
    using Kind = ClimbAnswer::Kind;
    // The two reports differ only in the gear's last field and its rpm. With true the answer reads
    // "Best gear"; with false the same BestGear kind reads "Closest gear … (outside the band)".
    const ClimbReport best =
        ReportWith({39, 21, std::nullopt, {745, 1}, true}, AnswerOf(Kind::BestGear));
    const ClimbReport nearest =
        ReportWith({39, 21, std::nullopt, {1032, 1}, false}, AnswerOf(Kind::BestGear));
    // With both a sprocket (32) and a chainring (30) needed, the sentence offers both as
    // alternatives. The hub case below gives only a sprocket, so its sentence stops after the
    // rear.
    const ClimbReport lacking = ReportWith({34, 28, std::nullopt, {582, 1}, false},
                                           AnswerOf(Kind::NeedsEasierGear, 32, 30));
    // A hub's gear is named by its place, counted from one.
    const ClimbReport hub =
        ReportWith({34, 20, 2, {582, 1}, false}, AnswerOf(Kind::NeedsEasierGear, 23));
    // Coasting and standing reports carry no gears. Coasting still shows its speed of 52.3 in the
    // unit passed in. Standing needs no figures at all.
    ClimbReport coasting;
    coasting.speedInUnit = {523, 1};
    coasting.answer = AnswerOf(Kind::NoPedallingNeeded);
    ClimbReport standing;
    standing.answer = AnswerOf(Kind::Standing);
    // The report is held by reference, so each case shares the reports built above rather than
    // copying them.
    struct Case {
        const ClimbReport& report;
        SpeedUnit unit;
        char separator;
        Language language;
        std::string answer;
    };
    // A default ClimbReport has no answer, and its expected text is empty rather than a sentence
    // with blanks.
    const Case cases[] = {
        {best, SpeedUnit::Kmh, '.', kEnglish, "Best gear 39×21: 74.5 rpm"},
        {best, SpeedUnit::Kmh, ',', kJapanese, "39×21 が最適: 74,5 rpm"},
        {nearest, SpeedUnit::Kmh, ',', kEnglish,
         "Closest gear 39×21: 103,2 rpm (outside the band)"},
        {nearest, SpeedUnit::Kmh, '.', kJapanese, "39×21 が最も近い: 103.2 rpm（帯の外）"},
        {lacking, SpeedUnit::Kmh, '.', kEnglish,
         "Even the easiest gear, 34×28, turns only 58.2 rpm, below the band. It needs a largest "
         "sprocket of 32T or more, or a smallest chainring of 30T or fewer."},
        {lacking, SpeedUnit::Kmh, ',', kJapanese,
         "最も軽い 34×28 でも 58,2 rpm で帯より低い。リア 32T 以上かフロント 30T 以下が必要です"},
        {hub, SpeedUnit::Kmh, ',', kEnglish,
         "Even the easiest gear, 34×20 gear 3, turns only 58,2 rpm, below the band. It needs a "
         "largest sprocket of 23T or more."},
        {hub, SpeedUnit::Kmh, '.', kJapanese,
         "最も軽い 34×20 3速 でも 58.2 rpm で帯より低い。リア 23T 以上が必要です"},
        {coasting, SpeedUnit::Mph, '.', kEnglish, "No pedalling needed: 52.3 mph freewheeling"},
        {coasting, SpeedUnit::Mph, ',', kJapanese, "ペダルをこがなくても 52,3 mph で進みます"},
        {standing, SpeedUnit::Kmh, '.', kJapanese, "この出力では進めません"},
        // Pedalling with no gears given: no answer, and no line.
        {ClimbReport{}, SpeedUnit::Kmh, '.', kEnglish, ""},
    };
    // ClimbAnswerText is given the report, unit, mark and language, and each case fixes all four.
    for (const Case& c : cases)
        EXPECT_EQ(ClimbAnswerText(c.report, c.unit, c.separator, c.language), c.answer);
    // The speed line uses the report's speedInUnit whatever its answer, so the best-gear report
    // serves for both units.
    EXPECT_EQ(ClimbSpeedText(best, SpeedUnit::Kmh, ',', kEnglish), "Speed 8,4 km/h");
    EXPECT_EQ(ClimbSpeedText(best, SpeedUnit::Mph, '.', kJapanese), "速度 8.4 mph");
}

// The unit in brackets follows the unit system: kg for metric, lb for imperial. A dimensionless
// input such as Crr gets no brackets.
TEST(PanelWording, AClimbingInputIsSpokenWithItsUnitWhereItHasOne) {
    EXPECT_EQ(ClimbFieldSpokenName(ClimbField::RiderMass, UnitSystem::Metric, kEnglish),
              "Rider mass (kg)");
    EXPECT_EQ(ClimbFieldSpokenName(ClimbField::RiderMass, UnitSystem::Imperial, kJapanese),
              "体重 (lb)");
    EXPECT_EQ(ClimbFieldSpokenName(ClimbField::Crr, UnitSystem::Metric, kEnglish), "Crr");
}

TEST(PanelWording, TheFitLineListsEachFigureAndJudgesEachLimit) {
    FitFigures derailleur;
    // Only the whole link counts appear in the line (110 and 108). The snug and exact fractional
    // figures are not written.
    derailleur.wrap = WrapChain{.snugLinks = 107.6, .links = 110};
    derailleur.formula = FormulaChain{.exactLinks = 107.1, .links = 108};
    // Against the derailleur's own capacity the figure needed is no line of
    // its own.
    derailleur.capacityNeeded = 41;
    derailleur.derailleur = DerailleurFit{};
    // 41 teeth needed against a limit of 39 is over by 2, and the line says so in teeth.
    derailleur.derailleur->capacity =
        LimitCheck{.needed = 41, .limit = 39, .fits = false, .overBy = 2};
    // A needed size equal to its limit counts as fitting, not as over by 0.
    derailleur.derailleur->largestSprocket =
        LimitCheck{.needed = 34, .limit = 34, .fits = true, .overBy = 0};
    // A single-speed set-up has no derailleur checks. It lists the chain and skid patches instead,
    // and its axle move of 125 tenths is written as 12.5 mm.
    FitFigures fixed;
    fixed.singleSpeed = SingleSpeedChain{.snugLinks = 97.3, .links = 98, .axleMoveTenthMm = 125};
    fixed.skid = SkidPatches{.single = 17, .ambidextrous = 34};
    struct Case {
        const FitFigures& figures;
        char separator;
        Language language;
        std::string line;
    };
    const Case cases[] = {
        {derailleur, '.', kEnglish,
         "A: Chain (wrap): 110 links / Chain (formula): 108 links / Capacity 41 t / limit 39 t: "
         "over by 2 t / Largest sprocket 34 t / limit 34 t: fits"},
        {derailleur, ',', kJapanese,
         "A: チェーン（巻き付け法）: 110 リンク / チェーン（公式）: 108 リンク / キャパシティ 41 T "
         "/ 上限 39 T: 2 T 超過 / 最大スプロケット 34 T / 上限 34 T: 収まる"},
        {fixed, ',', kEnglish,
         "A: Shortest chain: 98 links (axle 12,5 mm further back) / Skid patches: 17 (34 "
         "skidding with either foot forward)"},
        {fixed, '.', kJapanese,
         "A: 最短のチェーン: 98 リンク（後ろ軸を 12.5 mm 後ろへ） / スキッドパッチ: 17 "
         "か所（左右どちらの足でも 34 か所）"},
    };
    // The label "A" is passed in and starts the line, and the figures are joined by " / ".
    for (const Case& c : cases) EXPECT_EQ(FitLine("A", c.figures, c.separator, c.language), c.line);
    // The comparison lines take no decimal mark. Where B has no capacity figure, B's side reads
    // "none".
    EXPECT_EQ(FitComparisonLines(derailleur, fixed, kEnglish),
              (std::vector<std::string>{"Chain: A 110 links / B 98 links",
                                        "Capacity needed: A 41 t / B none"}));
}

TEST(PanelWording, TheFindCountsSayHowManyQualifyAndHowManyNoClassTakes) {
    FindResult result;
    result.climbSpeed = {84, 1};
    // The range is a whole percent (420, zero places), and the climbing speed is 8.4. The unit
    // passed in only labels the speed.
    result.neededRangePercent = {420, 0};
    result.candidates = 250;
    result.qualifying = 12;
    EXPECT_EQ(FindCountsText(result, SpeedUnit::Kmh, ',', kEnglish),
              "Climbing at 8,4 km/h, range needed 420 %. 12 of 250 drivetrains qualify.");
    EXPECT_EQ(FindCountsText(result, SpeedUnit::Mph, '.', kJapanese),
              "登坂 8.4 mph、必要なレンジ 420 %。250 通りのうち 12 通りが条件を満たします。");
    // Once some drivetrains fit no rear derailleur class, the count of 7 is added, and they are
    // said to be left out of the 12.
    result.untaken = 7;
    EXPECT_EQ(FindCountsText(result, SpeedUnit::Kmh, '.', kEnglish),
              "Climbing at 8.4 km/h, range needed 420 %. 12 of 250 drivetrains qualify; the 7 "
              "that no rear derailleur class takes are left out.");
    EXPECT_EQ(FindCountsText(result, SpeedUnit::Kmh, ',', kJapanese),
              "登坂 8,4 km/h、必要なレンジ 420 %。250 通りのうち、合うリアディレイラーの種類がない "
              "7 通りを除き、12 通りが条件を満たします。");
    // With untakenListed set, the same 7 are counted among the 12 and marked, not left out.
    result.untakenListed = true;
    EXPECT_EQ(FindCountsText(result, SpeedUnit::Kmh, '.', kEnglish),
              "Climbing at 8.4 km/h, range needed 420 %. 12 of 250 drivetrains qualify, counting "
              "the 7 that no rear derailleur class takes, which are marked.");
}

TEST(PanelWording, TheNearestAreCountedInTheLanguagesForms) {
    FindResult result;
    result.candidates = 250;
    // With nearest set, the text says none qualified. The number of drivetrains listed picks the
    // singular or plural form, and the 250 candidates are not mentioned.
    result.nearest = true;
    result.drivetrains.resize(1);
    EXPECT_EQ(FindRankingText(result, kEnglish),
              "None qualifies: the nearest drivetrain; the last column says what it misses and by "
              "how much.");
    result.drivetrains.resize(10);
    EXPECT_EQ(FindRankingText(result, kEnglish),
              "None qualifies: the 10 nearest, nearest first; the last column says what each "
              "misses and by how much.");
    EXPECT_EQ(FindRankingText(result, kJapanese),
              "条件を満たすものがないため、最も近い 10 "
              "通りを近い順に示します。満たさない条件とその差は右端の列にあります。");
}

TEST(PanelWording, AMissIsWrittenAsTheRiderTypedTheLimit) {
    // The top speed's limit of 60000 thousandths and gap of 1300 thousandths print as "60" and
    // "1.3". The capacity figures are whole teeth, with "short of" for a speed and "over" for
    // capacity.
    FoundDrivetrain found;
    // The top speed's limit and gap are kept in thousandths, shown without
    // their trailing zeros.
    found.shortfalls = {
        {.constraint = FindConstraint::TopSpeed,
         .value = {587, 1},
         .limit = {60000, 3},
         .by = {1300, 3}},
        {.constraint = FindConstraint::Capacity, .value = {45, 0}, .limit = {42, 0}, .by = {3, 0}},
    };
    EXPECT_EQ(FoundMissesText(found, SpeedUnit::Kmh, '.', kEnglish),
              "Top speed 58.7 km/h (1.3 short of 60), Capacity 45 t (3 t over 42 t)");
    // The stored value is not converted between units; the unit only changes the label.
    EXPECT_EQ(FoundMissesText(found, SpeedUnit::Mph, ',', kJapanese),
              "最高速 58,7 mph（60 に 1,3 足りない）、キャパシティ 45 T（42 T を 3 T 超える）");
    EXPECT_EQ(FoundColumnTitle(FoundColumns::TopSpeed, SpeedUnit::Mph, kEnglish),
              "Top speed (mph)");
    // A figure a hub lacks is a dash, not a zero.
    EXPECT_EQ(FoundCellText(found, FoundColumns::LargestStep, SpeedUnit::Kmh, '.', kEnglish), "—");
}

}  // namespace
}  // namespace velra::gear
