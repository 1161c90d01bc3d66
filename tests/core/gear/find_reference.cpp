#include "tests/core/gear/find_reference.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/report.h"

namespace velra::gear::reference {

namespace {

using Int = std::int64_t;

// p ÷ q rounded half up, for p ≥ 0 and q > 0.
Int HalfUp(Int p, Int q) { return (2 * p + q) / (2 * q); }

Int MmPer(SpeedUnit unit) { return unit == SpeedUnit::Kmh ? 1'000'000 : 1'609'344; }

bool Takes(std::optional<int> filter, int value) { return !filter || *filter == value; }

// 1× rings with every cassette: 28–56 and the catalogue's 1× rings of the
// use asked, each size once, smallest first. Then the 2× and 3× cranksets
// with every cassette, every hub with rings 28–56 and sprockets 13–26, in
// that order.
std::vector<RefDrive> RefCandidates(const FindInputs& in) {
    std::vector<RefDrive> out;
    if (in.drive != DriveKind::Hub) {
        std::vector<std::vector<int>> cassettes;
        for (const Cassette& c : Cassettes())
            if (Takes(in.speeds, c.speeds) && (!in.use || *in.use == c.use))
                cassettes.emplace_back(c.teeth.begin(), c.teeth.begin() + c.speeds);
        if (Takes(in.rings, 1)) {
            std::vector<int> singles;
            for (int ring = 28; ring <= 56; ++ring) singles.push_back(ring);
            for (const Crankset& k : Cranksets())
                if (k.rings == 1 && (!in.use || *in.use == k.use)) singles.push_back(k.teeth[0]);
            std::sort(singles.begin(), singles.end());
            singles.erase(std::unique(singles.begin(), singles.end()), singles.end());
            for (const int ring : singles)
                for (const auto& s : cassettes) out.push_back({{ring}, s, {}});
        }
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

}  // namespace

double ClimbSpeed(const FindInputs& in) {
    return SpeedForPower(RideOf(in.climb), in.climb.powerW).metresPerSecond;
}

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

}  // namespace velra::gear::reference
