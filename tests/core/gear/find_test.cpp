// The drivetrain finder against a brute-force search written here on its
// own (its own list of candidates from the catalogue's teeth, its own
// cadence, speed and step arithmetic, its own ranking), every figure of a
// listed drivetrain against the gear table of the same set-up, the nearest
// list and the boundaries of the figures by hand, and the input problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/climb.h"
#include "core/gear/find/find.h"
#include "core/gear/fit/chain.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/table/compare.h"
#include "core/gear/table/figures.h"

namespace velra::gear {
namespace {

using Int = std::int64_t;

// ---------------------------------------------------------------------------
// The reference search.

// p ÷ q rounded half up, for p ≥ 0 and q > 0.
Int HalfUp(Int p, Int q) { return (2 * p + q) / (2 * q); }

Int MmPer(SpeedUnit unit) { return unit == SpeedUnit::Kmh ? 1'000'000 : 1'609'344; }

struct RefDrive {
    std::vector<int> rings;      // as the catalogue lists them
    std::vector<int> sprockets;  // smallest first
    std::vector<int> hub;        // ratios in thousandths; empty for a derailleur
};

bool Takes(std::optional<int> filter, int value) { return !filter || *filter == value; }

// 1× rings 28–56 with every cassette, the 2× and 3× cranksets with every
// cassette, every hub with rings 28–56 and sprockets 13–26, in that order.
std::vector<RefDrive> RefCandidates(const FindInputs& in) {
    std::vector<RefDrive> out;
    if (in.drive != DriveKind::Hub) {
        std::vector<std::vector<int>> cassettes;
        for (const Cassette& c : Cassettes())
            if (Takes(in.speeds, c.speeds) && (!in.use || *in.use == c.use))
                cassettes.emplace_back(c.teeth.begin(), c.teeth.begin() + c.speeds);
        if (Takes(in.rings, 1))
            for (int ring = 28; ring <= 56; ++ring)
                for (const auto& s : cassettes) out.push_back({{ring}, s, {}});
        for (const Crankset& k : Cranksets()) {
            if (k.rings == 1 || !Takes(in.rings, k.rings) || (in.use && *in.use != k.use)) continue;
            const std::vector<int> rings(k.teeth.begin(), k.teeth.begin() + k.rings);
            for (const auto& s : cassettes) out.push_back({rings, s, {}});
        }
    }
    if (in.drive != DriveKind::Derailleur && Takes(in.rings, 1)) {
        for (const Hub& h : Hubs()) {
            if (!Takes(in.speeds, h.gears)) continue;
            const std::vector<int> ratios(h.ratioMilli.begin(), h.ratioMilli.begin() + h.gears);
            for (int ring = 28; ring <= 56; ++ring)
                for (int sprocket = 13; sprocket <= 26; ++sprocket)
                    out.push_back({{ring}, {sprocket}, ratios});
        }
    }
    return out;
}

struct RefJudged {
    int order = 0;
    RefDrive drive;
    double cadence = 0;  // rpm, unrounded
    Int cadenceTenths = 0;
    double speedMilli = 0;  // unrounded
    Int speedTenths = 0;
    Int stepTenths = 0;
    bool qualifies = false;
    Int excessTenths = 0;
    int teeth = 0;
    std::vector<Shortfall> shortfalls;
    Int distanceHundredths = 0;
};

// The climb speed is the power model's, which climb_test checks.
double ClimbSpeed(const FindInputs& in) {
    return SpeedForPower(RideOf(in.climb), in.climb.powerW).metresPerSecond;
}

RefJudged RefJudge(const FindInputs& in, double v, const RefDrive& d, int order) {
    RefJudged r;
    r.order = order;
    r.drive = d;
    const auto [ringMin, ringMax] = std::minmax_element(d.rings.begin(), d.rings.end());
    const int sMin = d.sprockets.front();
    const int sMax = d.sprockets.back();
    const int hLow = d.hub.empty() ? 1000 : d.hub.front();
    const int hHigh = d.hub.empty() ? 1000 : d.hub.back();

    // Easiest gear on the climb: rpm = speed × 60 ÷ metres per pedal turn.
    const double metresPerTurn = in.circumferenceMm / 1000.0 * *ringMin / sMax * (hLow / 1000.0);
    r.cadence = v * 60 / metresPerTurn;
    r.cadenceTenths = static_cast<Int>(std::floor(r.cadence * 10 + 0.5));

    // Hardest gear at the top cadence, per hour: cadence × 60 × ring × hub ×
    // C ÷ (sprocket × 1000) mm, over the unit's mm.
    const Int mmPerHour = Int{in.topCadenceRpm} * 60 * *ringMax * hHigh * in.circumferenceMm;
    const Int per = Int{sMin} * 1000 * MmPer(in.unit);
    r.speedTenths = HalfUp(mmPerHour * 10, per);
    r.speedMilli = static_cast<double>(mmPerHour * 1000) / static_cast<double>(per);

    // Neighbours a < b on the cassette or the hub: a step of (b − a) ÷ a.
    const std::vector<int>& ladder = d.hub.empty() ? d.sprockets : d.hub;
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i)
        r.stepTenths =
            std::max(r.stepTenths, HalfUp(1000 * Int{ladder[i + 1] - ladder[i]}, ladder[i]));

    const int L = in.lowestCadenceRpm;
    const int W = in.topSpeedMilli;
    double distance = 0;
    if (r.cadenceTenths < 10 * L) {
        r.shortfalls.push_back({FindConstraint::ClimbCadence,
                                {r.cadenceTenths, 1},
                                {L, 0},
                                {10 * L - r.cadenceTenths, 1}});
        distance += (L - r.cadence) / L;
    }
    if (r.speedTenths * 100 < W) {
        r.shortfalls.push_back(
            {FindConstraint::TopSpeed, {r.speedTenths, 1}, {W, 3}, {W - r.speedTenths * 100, 3}});
        distance += (W - r.speedMilli) / W;
    }
    if (in.maxStepTenthPercent && r.stepTenths > *in.maxStepTenthPercent) {
        const int S = *in.maxStepTenthPercent;
        r.shortfalls.push_back(
            {FindConstraint::LargestStep, {r.stepTenths, 1}, {S, 1}, {r.stepTenths - S, 1}});
        distance += static_cast<double>(r.stepTenths - S) / S;
    }
    if (in.derailleur && d.hub.empty()) {
        const int front = *ringMax - *ringMin;
        const std::tuple<FindConstraint, int, std::optional<int>> limits[] = {
            {FindConstraint::Capacity, front + sMax - sMin, in.derailleur->capacity},
            {FindConstraint::LargestSprocket, sMax, in.derailleur->largestSprocketMax},
            {FindConstraint::FrontDifference, front, in.derailleur->frontDifferenceMax},
        };
        for (const auto& [what, needed, limit] : limits) {
            if (!limit || needed <= *limit) continue;
            r.shortfalls.push_back({what, {needed, 0}, {*limit, 0}, {needed - *limit, 0}});
            distance += static_cast<double>(needed - *limit) / std::max(*limit, 1);
        }
    }
    r.qualifies = r.shortfalls.empty();
    r.distanceHundredths = std::llround(distance * 10000);

    // Range ÷ needed range, where the needed range is the ratio reaching the
    // top speed at the top cadence over the ratio turning the lowest cadence
    // at the climb speed.
    const double range = (static_cast<double>(*ringMax) * hHigh / sMin) /
                         (static_cast<double>(*ringMin) * hLow / sMax);
    const double topMs = W / 1000.0 * static_cast<double>(MmPer(in.unit)) / 1000 / 3600;
    const double needed = (topMs / in.topCadenceRpm) / (v / L);
    r.excessTenths = std::llround((range / needed - 1) * 1000);

    r.teeth = std::accumulate(d.rings.begin(), d.rings.end(), 0) +
              std::accumulate(d.sprockets.begin(), d.sprockets.end(), 0);
    return r;
}

auto RefRankKey(const RefJudged& r) {
    return std::tuple(r.stepTenths, r.excessTenths, r.teeth, r.order);
}

struct RefResult {
    int candidates = 0;
    int qualifying = 0;
    bool nearest = false;
    std::vector<RefJudged> listed;
    Int neededRangePercent = 0;
    Int climbSpeedTenths = 0;
};

RefResult RefSearch(const FindInputs& in) {
    const double v = ClimbSpeed(in);
    const std::vector<RefDrive> drives = RefCandidates(in);
    RefResult result;
    result.candidates = static_cast<int>(drives.size());
    std::vector<RefJudged> qualifying, others;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        RefJudged r = RefJudge(in, v, drives[i], static_cast<int>(i));
        (r.qualifies ? qualifying : others).push_back(r);
    }
    result.qualifying = static_cast<int>(qualifying.size());
    if (!qualifying.empty()) {
        std::sort(qualifying.begin(), qualifying.end(), [](const RefJudged& a, const RefJudged& b) {
            return RefRankKey(a) < RefRankKey(b);
        });
        qualifying.resize(std::min(qualifying.size(), static_cast<std::size_t>(in.limit)));
        result.listed = qualifying;
    } else {
        std::sort(others.begin(), others.end(), [](const RefJudged& a, const RefJudged& b) {
            return std::tuple(a.distanceHundredths, RefRankKey(a)) <
                   std::tuple(b.distanceHundredths, RefRankKey(b));
        });
        others.resize(std::min<std::size_t>(others.size(), 10));
        result.listed = others;
        result.nearest = !others.empty();
    }
    const double topMs =
        in.topSpeedMilli / 1000.0 * static_cast<double>(MmPer(in.unit)) / 1000 / 3600;
    result.neededRangePercent =
        std::llround(topMs / in.topCadenceRpm / (v / in.lowestCadenceRpm) * 100);
    const double inUnit = v * 3600 * 1000 / static_cast<double>(MmPer(in.unit));
    result.climbSpeedTenths = std::llround(inUnit * 10);
    return result;
}

// ---------------------------------------------------------------------------
// The input sets.

struct Search {
    const char* name;
    FindInputs inputs;
};

FindInputs Road2x11() {
    FindInputs in;
    in.rings = 2;
    in.speeds = 11;
    in.use = Use::Road;
    in.maxStepTenthPercent = 120;
    in.chainstayTenthMm = 4050;
    in.limit = 100;
    return in;
}

FindInputs OneByMtb() {
    FindInputs in;
    in.rings = 1;
    in.use = Use::Mtb;
    in.climb.gradientPercent = 12;
    in.climb.powerW = 220;
    in.climb.riderMassKg = 80;
    in.climb.bikeMassKg = 12.5;
    in.climb.crr = CrrOf(Surface::OffRoad);
    in.lowestCadenceRpm = 60;
    in.topSpeedMilli = 40000;
    in.topCadenceRpm = 100;
    in.maxStepTenthPercent = 180;
    in.circumferenceMm = 2325;
    in.chainstayTenthMm = 4350;
    in.limit = 100;
    return in;
}

FindInputs Hubs8() {
    FindInputs in;
    in.drive = DriveKind::Hub;
    in.climb.gradientPercent = 5;
    in.climb.powerW = 150;
    in.climb.cdaM2 = CdaOf(Position::Upright);
    in.lowestCadenceRpm = 60;
    in.topSpeedMilli = 32000;
    in.topCadenceRpm = 90;
    in.circumferenceMm = 2187;
    in.chainstayTenthMm = 4400;
    in.limit = 100;
    return in;
}

FindInputs GravelWithDerailleur() {
    FindInputs in;
    in.use = Use::Gravel;
    in.drive = DriveKind::Derailleur;
    in.climb.gradientPercent = 8;
    in.climb.powerW = 230;
    in.lowestCadenceRpm = 65;
    in.topSpeedMilli = 50000;
    in.topCadenceRpm = 105;
    in.maxStepTenthPercent = 150;
    in.derailleur = DerailleurLimits{.capacity = 40, .largestSprocketMax = 44};
    in.circumferenceMm = 2200;
    in.limit = 100;
    return in;
}

FindInputs RoadInMph() {
    FindInputs in;
    in.use = Use::Road;
    in.unit = SpeedUnit::Mph;
    in.topSpeedMilli = 34500;
    in.topCadenceRpm = 105;
    in.circumferenceMm = 2136;
    in.crankTenthMm = 1725;
    in.chainstayTenthMm = 4150;
    in.limit = 100;
    return in;
}

FindInputs WholeCatalogue() {
    FindInputs in;
    in.chainstayTenthMm = 4100;
    in.limit = 100;
    return in;
}

// Nothing can qualify: no catalogue cassette steps by 6 % or less at most.
FindInputs WholeCatalogueNoneQualifies() {
    FindInputs in;
    in.climb.gradientPercent = 15;
    in.lowestCadenceRpm = 90;
    in.topSpeedMilli = 70000;
    in.topCadenceRpm = 100;
    in.maxStepTenthPercent = 60;
    in.derailleur =
        DerailleurLimits{.capacity = 36, .largestSprocketMax = 36, .frontDifferenceMax = 16};
    in.chainstayTenthMm = 4100;
    return in;
}

FindInputs Road3xNoneQualifies() {
    FindInputs in;
    in.rings = 3;
    in.use = Use::Road;
    in.maxStepTenthPercent = 70;
    in.derailleur = DerailleurLimits{.capacity = 30, .frontDifferenceMax = 0};
    return in;
}

const std::vector<Search>& Searches() {
    static const std::vector<Search> searches = {
        {"road 2× 11-speed, step ≤ 12 %", Road2x11()},
        {"1× mountain bike on a steep climb", OneByMtb()},
        {"hubs", Hubs8()},
        {"gravel with a derailleur's limits", GravelWithDerailleur()},
        {"road in mph", RoadInMph()},
        {"the whole catalogue", WholeCatalogue()},
        {"the whole catalogue, none qualifies", WholeCatalogueNoneQualifies()},
        {"road 3×, none qualifies", Road3xNoneQualifies()},
    };
    return searches;
}

// ---------------------------------------------------------------------------
// The finder against the reference.

TEST(FindSearch, SameQualifyingDrivetrainsInTheSameOrderAsABruteForceSearch) {
    for (const Search& search : Searches()) {
        SCOPED_TRACE(search.name);
        const FindInputs& in = search.inputs;
        ASSERT_FALSE(Validate(in));
        const FindResult found = FindDrivetrains(in);
        const RefResult ref = RefSearch(in);
        EXPECT_GT(ref.candidates, 0);
        EXPECT_EQ(found.candidates, ref.candidates);
        EXPECT_EQ(found.qualifying, ref.qualifying);
        EXPECT_EQ(found.nearest, ref.nearest);
        EXPECT_EQ(found.neededRangePercent, (Figure{ref.neededRangePercent, 0}));
        EXPECT_EQ(found.climbSpeed, (Figure{ref.climbSpeedTenths, 1}));
        ASSERT_EQ(found.drivetrains.size(), ref.listed.size());
        for (std::size_t i = 0; i < ref.listed.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const FoundDrivetrain& f = found.drivetrains[i];
            const RefJudged& r = ref.listed[i];
            EXPECT_EQ(f.order, r.order);
            EXPECT_EQ(f.setup.chainrings, r.drive.rings);
            EXPECT_EQ(f.setup.sprockets, r.drive.sprockets);
            EXPECT_EQ(f.setup.hubRatioMilli, r.drive.hub);
            EXPECT_EQ(f.figures.climbCadence, (Figure{r.cadenceTenths, 1}));
            EXPECT_EQ(f.figures.topSpeed, (Figure{r.speedTenths, 1}));
            EXPECT_EQ(f.figures.largestStep, (Figure{r.stepTenths, 1}));
            EXPECT_EQ(f.excessRangePercent, (Figure{r.excessTenths, 1}));
            EXPECT_EQ(f.teeth, r.teeth);
            EXPECT_EQ(f.shortfalls, r.shortfalls);
            if (ref.nearest) {
                EXPECT_EQ(f.distancePercent, (Figure{r.distanceHundredths, 2}));
            }
        }
    }
}

// The sets above reach both outcomes, so neither branch goes untested.
TEST(FindSearch, TheInputSetsReachBothQualifyingAndNearestLists) {
    int qualifyingSets = 0;
    int nearestSets = 0;
    for (const Search& search : Searches()) {
        const FindResult found = FindDrivetrains(search.inputs);
        (found.nearest ? nearestSets : qualifyingSets) += 1;
    }
    EXPECT_GE(qualifyingSets, 4);
    EXPECT_GE(nearestSets, 2);
}

// ---------------------------------------------------------------------------
// Every figure as the window shows it for the same set-up.

TEST(FindFigures, EveryFigureEqualsTheGearTablesForTheSameSetup) {
    int hubs = 0;
    int derailleurs = 0;
    for (const Search& search : Searches()) {
        SCOPED_TRACE(search.name);
        const FindInputs& in = search.inputs;
        for (const FoundDrivetrain& f : FindDrivetrains(in).drivetrains) {
            const gear::Setup& setup = f.setup;
            SCOPED_TRACE(f.order);
            ASSERT_FALSE(Validate(setup));
            EXPECT_EQ(setup.circumferenceMm, in.circumferenceMm);
            EXPECT_EQ(setup.crankTenthMm, in.crankTenthMm);
            EXPECT_EQ(setup.cadenceRpm, in.topCadenceRpm);
            EXPECT_EQ(setup.speedMilli, in.topSpeedMilli);
            EXPECT_EQ(setup.unit, in.unit);

            const GearTable table = ComputeTable(setup);
            EXPECT_EQ(f.figures.topSpeed, table.summary.highestSpeed);
            EXPECT_EQ(f.figures.rangePercent, table.summary.rangePercent);
            EXPECT_EQ(f.figures.largestStep, table.summary.largestStep);
            EXPECT_EQ(f.figures.meanStep, MeanStep(table));
            EXPECT_EQ(f.figures.distinctGears, table.summary.distinctGears);

            const int ringMax = *std::max_element(setup.chainrings.begin(), setup.chainrings.end());
            const int sprocketMax = setup.sprockets.back();
            std::optional<ChainDrive> drive;
            if (in.chainstayTenthMm) drive = ChainDrive{*in.chainstayTenthMm, ringMax, sprocketMax};
            if (setup.hubRatioMilli.empty()) {
                ++derailleurs;
                // The climbing panel's cadences of the same gears: the
                // easiest gear turns the fastest.
                const ClimbReport report =
                    ComputeClimb(in.climb, table.rows, setup.circumferenceMm, setup.unit);
                Int fastest = 0;
                for (const GearCadence& g : report.gears) fastest = std::max(fastest, g.rpm.scaled);
                EXPECT_EQ(f.figures.climbCadence, (Figure{fastest, 1}));
                EXPECT_EQ(f.figures.capacityNeeded,
                          CheckDerailleur(setup.chainrings, setup.sprockets, {.capacity = 99})
                              .capacity->needed);
                EXPECT_EQ(f.figures.chainLinks,
                          drive ? std::optional<int>(ChainByWrap(*drive).links) : std::nullopt);
            } else {
                ++hubs;
                // The climbing panel does not take a hub's ratio yet; the
                // whole ratio by hand: ring ÷ sprocket × the lowest hub gear.
                const double metresPerTurn = setup.circumferenceMm / 1000.0 * setup.chainrings[0] /
                                             setup.sprockets[0] * (setup.hubRatioMilli[0] / 1000.0);
                const double rpm = ClimbSpeed(in) * 60 / metresPerTurn;
                EXPECT_EQ(f.figures.climbCadence, (Figure{std::llround(rpm * 10), 1}));
                EXPECT_EQ(f.figures.capacityNeeded, std::nullopt);
                EXPECT_EQ(
                    f.figures.chainLinks,
                    drive ? std::optional<int>(ChainForSingleSpeed(*drive).links) : std::nullopt);
            }
        }
    }
    EXPECT_GT(hubs, 0);
    EXPECT_GT(derailleurs, 0);
}

// ---------------------------------------------------------------------------
// By hand: one ring on the 7-speed 12-32 mountain-bike cassette, the only
// 7-speed mountain-bike cassette of the catalogue, so 29 rings and 29
// candidates. On the flat at 200 W the rider rolls at well over 8 m/s, and a
// lowest cadence of 30 rpm (at most 56 × 32, 1.75 × 2.096 m = 3.67 m a turn,
// 30 rpm is 1.8 m/s) is met by every ring.
FindInputs SevenSpeedMtb() {
    FindInputs in;
    in.rings = 1;
    in.speeds = 7;
    in.use = Use::Mtb;
    in.drive = DriveKind::Derailleur;
    in.climb.gradientPercent = 0;
    in.lowestCadenceRpm = 30;
    in.topCadenceRpm = 100;
    in.circumferenceMm = 2096;
    return in;
}

// At 100 rpm on 12 teeth, ring r moves r ÷ 12 × 2.096 m × 6000 an hour:
// r × 1.048 km/h. 56 → 58.688, 55 → 57.640, 47 → 49.256 km/h.
TEST(FindNearest, TenRingsNearestTheTopSpeedWithWhatEachMissesByHand) {
    FindInputs in = SevenSpeedMtb();
    in.topSpeedMilli = 60000;
    in.maxStepTenthPercent = 200;
    in.derailleur = DerailleurLimits{.capacity = 18};
    const FindResult found = FindDrivetrains(in);
    EXPECT_EQ(found.candidates, 29);
    EXPECT_EQ(found.qualifying, 0);
    ASSERT_TRUE(found.nearest);
    ASSERT_EQ(found.drivetrains.size(), 10u);
    // The step and capacity misses are the same for all, so the top speed
    // orders them: the largest ring first.
    for (int i = 0; i < 10; ++i) {
        const FoundDrivetrain& f = found.drivetrains[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.setup.chainrings, std::vector<int>{56 - i});
        EXPECT_EQ(f.setup.sprockets, (std::vector<int>{12, 14, 16, 18, 21, 26, 32}));
    }
    // 56: 58.7 km/h shown, 60 − 58.7 = 1.3 short. The largest step is
    // 26 ÷ 21 − 1 = 23.81 %: 23.8 over 20.0 by 3.8. Capacity 32 − 12 = 20
    // over 18 by 2.
    const std::vector<Shortfall> first = {
        {FindConstraint::TopSpeed, {587, 1}, {60000, 3}, {1300, 3}},
        {FindConstraint::LargestStep, {238, 1}, {200, 1}, {38, 1}},
        {FindConstraint::Capacity, {20, 0}, {18, 0}, {2, 0}},
    };
    EXPECT_EQ(found.drivetrains[0].shortfalls, first);
    // (60 − 58.688) ÷ 60 + 3.8 ÷ 20 + 2 ÷ 18 = 0.021867 + 0.19 + 0.111111
    // = 32.30 %.
    EXPECT_EQ(found.drivetrains[0].distancePercent, (Figure{3230, 2}));
    // 55: 57.6 shown, 2.4 short; (60 − 57.64) ÷ 60 = 0.039333, in all
    // 34.04 %.
    EXPECT_EQ(found.drivetrains[1].shortfalls[0],
              (Shortfall{FindConstraint::TopSpeed, {576, 1}, {60000, 3}, {2400, 3}}));
    EXPECT_EQ(found.drivetrains[1].distancePercent, (Figure{3404, 2}));
    // 47: 49.3 shown, 10.7 short.
    EXPECT_EQ(found.drivetrains[9].figures.topSpeed, (Figure{493, 1}));
}

// 56 × 12 reaches 58.688 km/h, shown as 58.7: it meets 58.7, as the table
// shows it, and misses 58.75 by the 0.05 the table shows.
TEST(FindBoundary, ATopSpeedShownAtTheLimitMeetsIt) {
    FindInputs in = SevenSpeedMtb();
    in.topSpeedMilli = 58700;
    FindResult found = FindDrivetrains(in);
    EXPECT_EQ(found.qualifying, 1);
    ASSERT_EQ(found.drivetrains.size(), 1u);
    EXPECT_EQ(found.drivetrains[0].setup.chainrings, std::vector<int>{56});
    EXPECT_EQ(found.drivetrains[0].figures.topSpeed, (Figure{587, 1}));

    in.topSpeedMilli = 58750;
    found = FindDrivetrains(in);
    EXPECT_EQ(found.qualifying, 0);
    ASSERT_TRUE(found.nearest);
    EXPECT_EQ(found.drivetrains[0].setup.chainrings, std::vector<int>{56});
    EXPECT_EQ(found.drivetrains[0].shortfalls,
              (std::vector<Shortfall>{{FindConstraint::TopSpeed, {587, 1}, {58750, 3}, {50, 3}}}));
    // (58.750 − 58.688) ÷ 58.750 = 0.106 %.
    EXPECT_EQ(found.drivetrains[0].distancePercent, (Figure{11, 2}));
}

// A wheel whose easiest-gear cadence on the default climb falls just below a
// whole rpm, within the panel's rounding: shown as that rpm, it meets it,
// though the unrounded cadence is below.
TEST(FindBoundary, AClimbCadenceShownAtTheLimitMeetsIt) {
    FindInputs in = SevenSpeedMtb();
    in.climb = ClimbInputs{};
    in.topSpeedMilli = 1000;
    in.limit = 100;
    const double v = ClimbSpeed(in);
    // Ring 40 on 32 teeth: rpm = v × 60 ÷ (C ÷ 1000 × 40 ÷ 32).
    const auto rpmAt = [v](int circumferenceMm) {
        return v * 60 / (circumferenceMm / 1000.0 * 40 / 32);
    };
    std::optional<int> wheel;
    for (int c = 1800; c <= 2400 && !wheel; ++c) {
        const double below = std::ceil(rpmAt(c)) - rpmAt(c);
        if (below > 0.005 && below < 0.045) wheel = c;
    }
    ASSERT_TRUE(wheel);
    in.circumferenceMm = *wheel;
    in.lowestCadenceRpm = static_cast<int>(std::ceil(rpmAt(*wheel)));
    const FindResult found = FindDrivetrains(in);
    // Smaller rings turn faster and qualify too; 41 turns slower.
    EXPECT_EQ(found.qualifying, 40 - 28 + 1);
    bool fortyListed = false;
    for (const FoundDrivetrain& f : found.drivetrains) {
        EXPECT_LE(f.setup.chainrings[0], 40);
        if (f.setup.chainrings[0] == 40) {
            fortyListed = true;
            EXPECT_EQ(f.figures.climbCadence, (Figure{in.lowestCadenceRpm * 10, 1}));
        }
    }
    EXPECT_TRUE(fortyListed);
}

// ---------------------------------------------------------------------------
// The filters, counted from the catalogue by hand.

TEST(FindCandidates, TheFiltersAllowTheCountedDrivetrains) {
    struct Case {
        const char* name;
        std::optional<int> rings;
        std::optional<int> speeds;
        std::optional<Use> use;
        DriveKind drive;
        int expected;
    };
    const Case cases[] = {
        // 29 rings × the one 7-speed mountain-bike cassette.
        {"1× 7-speed mtb", 1, 7, Use::Mtb, DriveKind::Derailleur, 29},
        // The same with hubs: a hub carries no use, so the three 7-gear hubs
        // come in, each with 29 rings × 14 sprockets.
        {"1× 7-speed mtb or hub", 1, 7, Use::Mtb, DriveKind::Any, 29 + 3 * 29 * 14},
        // 12 road doubles × 12 road 11-speed cassettes; no hub has 2 rings.
        {"road 2× 11-speed", 2, 11, Use::Road, DriveKind::Any, 144},
        // Two 8-gear hubs.
        {"8-gear hubs", std::nullopt, 8, std::nullopt, DriveKind::Hub, 2 * 29 * 14},
        {"hubs with 3 rings", 3, std::nullopt, std::nullopt, DriveKind::Hub, 0},
        // 107 cassettes with 29 single rings and 29 double and triple
        // cranksets; 18 hubs with 29 × 14.
        {"everything", std::nullopt, std::nullopt, std::nullopt, DriveKind::Any,
         29 * 107 + 29 * 107 + 18 * 29 * 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindInputs in;
        in.rings = c.rings;
        in.speeds = c.speeds;
        in.use = c.use;
        in.drive = c.drive;
        EXPECT_EQ(FindDrivetrains(in).candidates, c.expected);
    }
}

// ---------------------------------------------------------------------------
// Input problems.

TEST(FindInputsCheck, TheFirstProblemNamesItsFieldAndRange) {
    using Kind = FindProblem::Kind;
    struct Case {
        const char* name;
        void (*change)(FindInputs&);
        std::optional<FindProblem> expected;
    };
    const Case cases[] = {
        {"defaults", [](FindInputs&) {}, std::nullopt},
        {"gradient 31 %", [](FindInputs& in) { in.climb.gradientPercent = 31; },
         FindProblem{Kind::ClimbInput,
                     FindField::Climb,
                     {0, 0},
                     ClimbField::Gradient,
                     ClimbProblem::Kind::OutOfRange}},
        {"no power", [](FindInputs& in) { in.climb.powerW = 0; },
         FindProblem{Kind::NoPedalling,
                     FindField::Climb,
                     {0, 0},
                     ClimbField::Power,
                     ClimbProblem::Kind::OutOfRange}},
        {"lowest cadence 29", [](FindInputs& in) { in.lowestCadenceRpm = 29; },
         FindProblem{Kind::OutOfRange, FindField::LowestCadence, {30, 200}}},
        {"top speed 120.001", [](FindInputs& in) { in.topSpeedMilli = 120001; },
         FindProblem{Kind::OutOfRange, FindField::TopSpeed, {1000, 120000}}},
        {"top cadence 201", [](FindInputs& in) { in.topCadenceRpm = 201; },
         FindProblem{Kind::OutOfRange, FindField::TopCadence, {30, 200}}},
        {"4 rings", [](FindInputs& in) { in.rings = 4; },
         FindProblem{Kind::OutOfRange, FindField::Rings, {1, 3}}},
        {"6 speeds", [](FindInputs& in) { in.speeds = 6; },
         FindProblem{Kind::OutOfRange, FindField::Speeds, {7, 13}}},
        {"step 0.9 %", [](FindInputs& in) { in.maxStepTenthPercent = 9; },
         FindProblem{Kind::OutOfRange, FindField::MaxStep, {10, 1000}}},
        {"capacity -1", [](FindInputs& in) { in.derailleur = DerailleurLimits{.capacity = -1}; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurCapacity, {0, 121}}},
        {"largest sprocket 61",
         [](FindInputs& in) { in.derailleur = DerailleurLimits{.largestSprocketMax = 61}; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurLargestSprocket, {9, 60}}},
        {"front difference 71",
         [](FindInputs& in) { in.derailleur = DerailleurLimits{.frontDifferenceMax = 71}; },
         FindProblem{Kind::OutOfRange, FindField::DerailleurFrontDifference, {0, 70}}},
        {"wheel 499 mm", [](FindInputs& in) { in.circumferenceMm = 499; },
         FindProblem{Kind::OutOfRange, FindField::Circumference, {500, 3500}}},
        {"crank 185.5 mm", [](FindInputs& in) { in.crankTenthMm = 1855; },
         FindProblem{Kind::OutOfRange, FindField::Crank, {1500, 1850}}},
        {"crank 171 mm", [](FindInputs& in) { in.crankTenthMm = 1710; },
         FindProblem{Kind::OffStep, FindField::Crank, {1500, 1850}}},
        {"chainstay 299.9 mm", [](FindInputs& in) { in.chainstayTenthMm = 2999; },
         FindProblem{Kind::OutOfRange, FindField::Chainstay, {3000, 6000}}},
        {"limit 0", [](FindInputs& in) { in.limit = 0; },
         FindProblem{Kind::OutOfRange, FindField::Limit, {1, 100}}},
        {"limit 101", [](FindInputs& in) { in.limit = 101; },
         FindProblem{Kind::OutOfRange, FindField::Limit, {1, 100}}},
        // The first in field order: the climb before the top speed.
        {"two at once",
         [](FindInputs& in) {
             in.topSpeedMilli = 0;
             in.climb.riderMassKg = 10;
         },
         FindProblem{Kind::ClimbInput,
                     FindField::Climb,
                     {0, 0},
                     ClimbField::RiderMass,
                     ClimbProblem::Kind::OutOfRange}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindInputs in;
        c.change(in);
        const std::optional<FindProblem> problem = Validate(in);
        ASSERT_EQ(problem.has_value(), c.expected.has_value());
        if (!problem) continue;
        EXPECT_EQ(problem->kind, c.expected->kind);
        EXPECT_EQ(problem->field, c.expected->field);
        EXPECT_EQ(problem->valid.min, c.expected->valid.min);
        EXPECT_EQ(problem->valid.max, c.expected->valid.max);
        EXPECT_EQ(problem->climbField, c.expected->climbField);
        EXPECT_EQ(problem->climbKind, c.expected->climbKind);
    }
}

// The ends of every range are accepted.
TEST(FindInputsCheck, TheLimitsThemselvesAreValid) {
    FindInputs low;
    low.lowestCadenceRpm = 30;
    low.topSpeedMilli = 1000;
    low.topCadenceRpm = 30;
    low.rings = 1;
    low.speeds = 7;
    low.maxStepTenthPercent = 10;
    low.derailleur = DerailleurLimits{0, 9, 0};
    low.circumferenceMm = 500;
    low.crankTenthMm = 1500;
    low.chainstayTenthMm = 3000;
    low.limit = 1;
    EXPECT_EQ(Validate(low), std::nullopt);
    FindInputs high;
    high.lowestCadenceRpm = 200;
    high.topSpeedMilli = 120000;
    high.topCadenceRpm = 200;
    high.rings = 3;
    high.speeds = 13;
    high.maxStepTenthPercent = 1000;
    high.derailleur = DerailleurLimits{121, 60, 70};
    high.circumferenceMm = 3500;
    high.crankTenthMm = 1850;
    high.chainstayTenthMm = 6000;
    high.limit = 100;
    EXPECT_EQ(Validate(high), std::nullopt);
}

}  // namespace
}  // namespace velra::gear
