/*
 * A brute-force reference for the drivetrain finder. RefCandidates lists the drivetrains the
 * filters allow, and RefTakingClass narrows the derailleur classes one check at a time. RefJudge
 * works out each drive's climb cadence, top speed, largest step, shortfalls and distance.
 * RefSearch runs these in that order over every candidate, using one climb speed from the power
 * model. It then ranks the qualifying drives, or the ten nearest when none qualifies.
 */
#include "tests/core/gear/find_reference.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/climb/report.h"

namespace velra::gear::reference {

namespace {

using Int = std::int64_t;

// p ÷ q rounded half up, for p ≥ 0 and q > 0.
Int HalfUp(Int p, Int q) { return (2 * p + q) / (2 * q); }

// Millimetres in one kilometre or one mile (1,609,344 mm), so speeds in either unit stay exact
// integers.
Int MmPer(SpeedUnit unit) { return unit == SpeedUnit::Kmh ? 1'000'000 : 1'609'344; }

// An unset filter takes every value.
bool Takes(std::optional<int> filter, int value) { return !filter || *filter == value; }

}  // namespace

// 1× rings with every cassette: 28–56 and the catalogue's 1× rings of the
// use asked, each size once, smallest first. Then the 2× and 3× cranksets
// with every cassette, every hub with rings 28–56 and sprockets 13–26, in
// that order.
std::vector<RefDrive> RefCandidates(const FindInputs& in) {
    std::vector<RefDrive> out;
    if (in.drive != DriveKind::Hub) {
        std::vector<const Cassette*> cassettes;
        for (const Cassette& c : Cassettes())
            if (Takes(in.speeds, c.speeds) && (!in.use || *in.use == c.use))
                cassettes.push_back(&c);
        // Only the first `speeds` entries of a cassette's teeth are real sprockets.
        const auto teeth = [](const Cassette* c) {
            return std::vector<int>(c->teeth.begin(), c->teeth.begin() + c->speeds);
        };
        // The 28–56 range plus the catalogue's 1× rings of the asked use. Sorting and removing
        // duplicates counts a catalogue ring inside the range once: for mtb, 24 and 26 are added,
        // giving 31 rings.
        if (Takes(in.rings, 1)) {
            std::vector<int> singles;
            for (int ring = 28; ring <= 56; ++ring) singles.push_back(ring);
            for (const Crankset& k : Cranksets())
                if (k.rings == 1 && (!in.use || *in.use == k.use)) singles.push_back(k.teeth[0]);
            std::sort(singles.begin(), singles.end());
            singles.erase(std::unique(singles.begin(), singles.end()), singles.end());
            for (const int ring : singles)
                for (const Cassette* c : cassettes)
                    out.push_back({{ring}, teeth(c), {}, std::nullopt, c->use});
        }
        for (const Crankset& k : Cranksets()) {
            // Single cranksets are skipped because their rings are already among the singles.
            // Cranksets of another use are dropped when a use is asked.
            if (k.rings == 1 || !Takes(in.rings, k.rings) || (in.use && *in.use != k.use)) continue;
            const std::vector<int> rings(k.teeth.begin(), k.teeth.begin() + k.rings);
            for (const Cassette* c : cassettes) out.push_back({rings, teeth(c), {}, k.use, c->use});
        }
    }
    // Hubs take one ring, so they are skipped when more rings are asked. Each hub gives 29 rings ×
    // 14 sprockets = 406 candidates, with no use on either part.
    if (in.drive != DriveKind::Derailleur && Takes(in.rings, 1)) {
        for (const Hub& h : Hubs()) {
            if (!Takes(in.speeds, h.gears)) continue;
            const std::vector<int> ratios(h.ratioMilli.begin(), h.ratioMilli.begin() + h.gears);
            for (int ring = 28; ring <= 56; ++ring)
                for (int sprocket = 13; sprocket <= 26; ++sprocket)
                    out.push_back({{ring}, {sprocket}, ratios, std::nullopt, std::nullopt});
        }
    }
    return out;
}

namespace {

// What each use of the data takes of the catalogue's uses, written out:
// "road / gravel" both, "mtb (downhill)" and "(freeride)" mountain biking,
// the drop-bar gravel bicycle with a mountain-bike derailleur gravel and
// mountain-bike parts, "road / touring" road and the catalogue's other
// (touring) parts, "road / gravel / mtb" all three.
std::set<Use> UsesOf(DerailleurUse use) {
    switch (use) {
        case DerailleurUse::Road:
            return {Use::Road};
        case DerailleurUse::RoadTouring:
            return {Use::Road, Use::Other};
        case DerailleurUse::RoadGravel:
        case DerailleurUse::GravelRoad:
            return {Use::Road, Use::Gravel};
        case DerailleurUse::Gravel:
            return {Use::Gravel};
        case DerailleurUse::GravelMtbDerailleur:
        case DerailleurUse::MtbGravel:
            return {Use::Gravel, Use::Mtb};
        case DerailleurUse::Mtb:
        case DerailleurUse::MtbDownhill:
        case DerailleurUse::MtbFreeride:
            return {Use::Mtb};
        case DerailleurUse::RoadGravelMtb:
            return {Use::Road, Use::Gravel, Use::Mtb};
    }
    // Reached only by a value outside the listed cases; an empty set passes no Use check.
    return {};
}

std::set<int> RingCountsOf(FrontRings rings) {
    switch (rings) {
        case FrontRings::One:
            return {1};
        case FrontRings::Two:
            return {2};
        case FrontRings::Three:
            return {3};
        case FrontRings::OneOrTwo:
            return {1, 2};
        case FrontRings::TwoOrThree:
            return {2, 3};
    }
    // Likewise, an empty set passes no Rings check.
    return {};
}

// The hand checks in the order of ClassCheck.
bool RefPasses(const DerailleurClass& d, const RefDrive& drive, ClassCheck check) {
    const auto [ringMin, ringMax] = std::minmax_element(drive.rings.begin(), drive.rings.end());
    // Ring spread, 0 for a single ring.
    const int front = *ringMax - *ringMin;
    const int smallest = drive.sprockets.front();
    const int largest = drive.sprockets.back();
    const std::set<Use> uses = UsesOf(d.use);
    switch (check) {
        case ClassCheck::Speeds: {
            const int speeds = static_cast<int>(drive.sprockets.size());
            return d.speeds.min <= speeds && speeds <= d.speeds.max;
        }
        case ClassCheck::Use:
            // A single ring carries no crankset use, so only the cassette's use decides.
            return (!drive.cranksetUse || uses.contains(*drive.cranksetUse)) &&
                   uses.contains(*drive.cassetteUse);
        case ClassCheck::Rings:
            return RingCountsOf(d.frontRings).contains(static_cast<int>(drive.rings.size()));
        case ClassCheck::LargestSprocket:
            // The drive's largest sprocket is held against the lower end of the class's
            // largest-sprocket range, and against its smallest one when set.
            return largest <= d.largestSprocketMax->min &&
                   (!d.largestSprocketMin || largest >= *d.largestSprocketMin);
        case ClassCheck::Capacity:
            // Capacity needed is ring spread plus sprocket span: one ring on 12–32 needs 20.
            return front + largest - smallest <= *d.capacity;
        case ClassCheck::FrontDifference:
            return !d.frontDifferenceMax || front <= *d.frontDifferenceMax;
    }
    return false;
}

RefJudged RefJudge(const FindInputs& in, double v, const RefDrive& d, int order) {
    RefJudged r;
    r.order = order;
    r.drive = d;
    const auto [ringMin, ringMax] = std::minmax_element(d.rings.begin(), d.rings.end());
    const int sMin = d.sprockets.front();
    const int sMax = d.sprockets.back();
    // With no hub, a ratio of 1000 thousandths (direct drive) lets the same formulas serve both
    // kinds.
    const int hLow = d.hub.empty() ? 1000 : d.hub.front();
    const int hHigh = d.hub.empty() ? 1000 : d.hub.back();

    // Easiest gear on the climb: rpm = speed × 60 ÷ metres per pedal turn.
    const double metresPerTurn = in.circumferenceMm / 1000.0 * *ringMin / sMax * (hLow / 1000.0);
    r.cadence = v * 60 / metresPerTurn;
    // Rounds half up to tenths, as shown on screen; the checks below compare this shown value.
    r.cadenceTenths = static_cast<Int>(std::floor(r.cadence * 10 + 0.5));

    // Hardest gear at the top cadence, per hour: cadence × 60 × ring × hub ×
    // C ÷ (sprocket × 1000) mm, over the unit's mm.
    const Int mmPerHour = Int{in.topCadenceRpm} * 60 * *ringMax * hHigh * in.circumferenceMm;
    const Int per = Int{sMin} * 1000 * MmPer(in.unit);
    r.speedTenths = HalfUp(mmPerHour * 10, per);
    r.speedMilli = static_cast<double>(mmPerHour * 1000) / static_cast<double>(per);

    // Neighbours a < b on the cassette or the hub: a step of (b − a) ÷ a.
    const std::vector<int>& ladder = d.hub.empty() ? d.sprockets : d.hub;
    // The step between neighbours is in tenths of a percent, rounded half up: 21 to 26 gives 5000
    // ÷ 21 = 238.1, so 238. Hubs use their ratios instead of sprockets.
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i)
        r.stepTenths =
            std::max(r.stepTenths, HalfUp(1000 * Int{ladder[i + 1] - ladder[i]}, ladder[i]));

    const int L = in.lowestCadenceRpm;
    const int W = in.topSpeedMilli;
    double distance = 0;
    // The shown cadence is compared, so one shown at the limit meets it. The distance uses the
    // unrounded cadence.
    if (r.cadenceTenths < 10 * L) {
        r.shortfalls.push_back({FindConstraint::ClimbCadence,
                                {r.cadenceTenths, 1},
                                {L, 0},
                                {10 * L - r.cadenceTenths, 1}});
        distance += (L - r.cadence) / L;
    }
    // Tenths × 100 gives thousandths: 587 × 100 = 58700 meets 58700, but misses 58750 by 50.
    if (r.speedTenths * 100 < W) {
        r.shortfalls.push_back(
            {FindConstraint::TopSpeed, {r.speedTenths, 1}, {W, 3}, {W - r.speedTenths * 100, 3}});
        distance += (W - r.speedMilli) / W;
    }
    // An unset maximum step applies no step limit.
    if (in.maxStepTenthPercent && r.stepTenths > *in.maxStepTenthPercent) {
        const int S = *in.maxStepTenthPercent;
        r.shortfalls.push_back(
            {FindConstraint::LargestStep, {r.stepTenths, 1}, {S, 1}, {r.stepTenths - S, 1}});
        distance += static_cast<double>(r.stepTenths - S) / S;
    }
    // Derailleur limits are judged only for derailleur drives.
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
            // Each miss adds its relative excess. The max with 1 avoids dividing by a limit of 0.
            distance += static_cast<double>(needed - *limit) / std::max(*limit, 1);
        }
    }
    r.qualifies = r.shortfalls.empty();
    // The distance is a fraction; × 10000 gives percent in hundredths, so 0.3230 becomes 3230
    // (32.30 %).
    r.distanceHundredths = std::llround(distance * 10000);

    // Range ÷ needed range, where the needed range is the ratio reaching the
    // top speed at the top cadence over the ratio turning the lowest cadence
    // at the climb speed.
    const double range = (static_cast<double>(*ringMax) * hHigh / sMin) /
                         (static_cast<double>(*ringMin) * hLow / sMax);
    const double topMs = W / 1000.0 * static_cast<double>(MmPer(in.unit)) / 1000 / 3600;
    const double needed = (topMs / in.topCadenceRpm) / (v / L);
    // Tenths of a percent by which the gear range exceeds the range needed; negative when it falls
    // short.
    r.excessTenths = std::llround((range / needed - 1) * 1000);

    // Total teeth, a tiebreak favouring lighter drives.
    r.teeth = std::accumulate(d.rings.begin(), d.rings.end(), 0) +
              std::accumulate(d.sprockets.begin(), d.sprockets.end(), 0);
    return r;
}

auto RefRankKey(const RefJudged& r) {
    // Smaller largest step first, then less excess range, then fewer teeth. Candidate order last
    // makes the ranking total and repeatable.
    return std::tuple(r.stepTenths, r.excessTenths, r.teeth, r.order);
}

}  // namespace

RefTaking RefTakingClass(const RefDrive& drive, std::optional<int> only) {
    const auto classes = DerailleurClasses();
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
        const DerailleurClass& d = classes[static_cast<std::size_t>(i)];
        // Without `only`, classes lacking a largest sprocket or a capacity are dropped; with it,
        // just that class is tried.
        if (only ? i == *only : d.largestSprocketMax && d.capacity) left.push_back(i);
    }
    // Each check keeps only the classes passing it. The first check that leaves none is reported
    // as the uncovered one.
    for (const ClassCheck check :
         {ClassCheck::Speeds, ClassCheck::Use, ClassCheck::Rings, ClassCheck::LargestSprocket,
          ClassCheck::Capacity, ClassCheck::FrontDifference}) {
        std::vector<int> passing;
        for (const int i : left)
            if (RefPasses(classes[static_cast<std::size_t>(i)], drive, check)) passing.push_back(i);
        if (passing.empty()) {
            const auto [ringMin, ringMax] =
                std::minmax_element(drive.rings.begin(), drive.rings.end());
            const int front = *ringMax - *ringMin;
            const int span = drive.sprockets.back() - drive.sprockets.front();
            // Indexed by the check's value, so the entries follow ClassCheck's order, with 0
            // standing for the use. One ring on a 7-speed mtb cassette passes speeds and use but
            // fails rings, giving figure 1.
            const int figures[] = {static_cast<int>(drive.sprockets.size()),
                                   0,
                                   static_cast<int>(drive.rings.size()),
                                   drive.sprockets.back(),
                                   front + span,
                                   front};
            return {std::nullopt, check, figures[static_cast<int>(check)]};
        }
        left = passing;
    }
    // A class not marked typical is preferred; otherwise the first left in catalogue order is
    // taken.
    for (const int i : left)
        if (!classes[static_cast<std::size_t>(i)].typical) return {i, std::nullopt, 0};
    return {left.front(), std::nullopt, 0};
}

std::optional<Uncovered> RefUncovered(const RefTaking& taking, const RefDrive& drive) {
    // A drive a class takes has nothing uncovered.
    if (!taking.uncovered) return std::nullopt;
    return Uncovered{*taking.uncovered, taking.figure, drive.cranksetUse, drive.cassetteUse};
}

double ClimbSpeed(const FindInputs& in) {
    return SpeedForPower(RideOf(in.climb), in.climb.powerW).metresPerSecond;
}

RefResult RefSearch(const FindInputs& in) {
    // Computed once; every candidate's cadence and the needed range share it.
    const double v = ClimbSpeed(in);
    const std::vector<RefDrive> drives = RefCandidates(in);
    RefResult result;
    result.candidates = static_cast<int>(drives.size());
    std::vector<RefJudged> qualifying, others;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        RefTaking taking;
        // Hub drives skip the class check and are never counted as untaken.
        if (drives[i].hub.empty()) {
            taking = RefTakingClass(drives[i], in.derailleurClass);
            if (!taking.index) {
                ++result.untaken;
                // Untaken drives are still counted, but judged only when any combination is
                // allowed.
                if (!in.anyCombination) continue;
            }
        }
        // The candidate's index becomes its order, the last tiebreak.
        RefJudged r = RefJudge(in, v, drives[i], static_cast<int>(i));
        r.taking = taking;
        (r.qualifies ? qualifying : others).push_back(r);
    }
    result.qualifying = static_cast<int>(qualifying.size());
    if (!qualifying.empty()) {
        std::sort(qualifying.begin(), qualifying.end(), [](const RefJudged& a, const RefJudged& b) {
            return RefRankKey(a) < RefRankKey(b);
        });
        // Only the qualifying list is cut to the asked limit.
        qualifying.resize(std::min(qualifying.size(), static_cast<std::size_t>(in.limit)));
        result.listed = qualifying;
    } else {
        std::sort(others.begin(), others.end(), [](const RefJudged& a, const RefJudged& b) {
            return std::tuple(a.distanceHundredths, RefRankKey(a)) <
                   std::tuple(b.distanceHundredths, RefRankKey(b));
        });
        // With nothing qualifying, the ten nearest by distance are listed whatever the limit, ties
        // broken by the usual ranking.
        others.resize(std::min<std::size_t>(others.size(), 10));
        result.listed = others;
        // Nearest is set only when some drive was judged.
        result.nearest = !others.empty();
    }
    const double topMs =
        in.topSpeedMilli / 1000.0 * static_cast<double>(MmPer(in.unit)) / 1000 / 3600;
    // The needed range as a percent: ratio for the top speed at the top cadence over ratio for the
    // lowest cadence at the climb speed.
    result.neededRangePercent =
        std::llround(topMs / in.topCadenceRpm / (v / in.lowestCadenceRpm) * 100);
    // Climb speed converted from m/s to the chosen unit per hour, then kept in tenths.
    const double inUnit = v * 3600 * 1000 / static_cast<double>(MmPer(in.unit));
    result.climbSpeedTenths = std::llround(inUnit * 10);
    return result;
}

}  // namespace velra::gear::reference
