/*
 * Finds and ranks drivetrains. FindDrivetrains lists the candidates, asks which derailleur class
 * takes each, judges each with a Judge built for the climb speed, and splits them into qualifying
 * and others. When some qualify, it partially sorts the first `limit` of them by RankKey. When
 * none does, it computes each other's Distance and partially sorts the first kNearestCount by
 * NearerThan. Judged keeps each candidate's index, so the candidates chosen are found again in the
 * list and made into FoundDrivetrain records, with shortfalls only in the nearest list.
 */
#include "core/gear/find/find.h"

#include "core/gear/find/judge.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace velra::gear {

namespace {

using Int = std::int64_t;

// Cadences are shown with one decimal, so rpm × 10 is on the scale of a shown cadence's `scaled`
// value.
constexpr Int kTenthsPerUnit = 10;
// Speeds are shown in tenths, so × 100 turns them into thousandths, the scale of topSpeedMilli.
constexpr Int kMilliPerTenth = 100;

// A fraction as a per cent with `decimals`, rounded half away from zero.
Decimal PercentFigure(double fraction, int decimals) { return RoundedDecimal(fraction * 100, decimals); }

// The range the two ends need: the top ratio ÷ the climb ratio. At a fixed
// cadence the speed is proportional to the ratio, and at a fixed speed the
// cadence inversely, so it is (top speed ÷ top cadence) ÷ (climb speed ÷
// lowest cadence), and the wheel drops out.
double NeededRange(const FindInputs& in, double climbSpeedMs) {
    // Thousandths of the unit per hour become units, then millimetres, then metres, then metres
    // per second.
    const double topSpeedMs = in.topSpeedMilli / static_cast<double>(kMilliPerUnit) *
                              static_cast<double>(MmPerUnit(in.unit)) /
                              static_cast<double>(kMmPerMetre) /
                              static_cast<double>(kSecondsPerHour);
    // Example: 50 km/h (13.89 m/s) at 90 rpm and 2 m/s on the climb at 60 rpm give 0.1543 ÷ 0.0333
    // ≈ 4.63, shown later as 463 %.
    return topSpeedMs / in.topCadenceRpm / (climbSpeedMs / in.lowestCadenceRpm);
}

// `order` is the index in the candidate list. `distance` stays zero unless the nearest list is
// needed.
struct Judged {
    int order = 0;
    ClassTaking taking;
    Judgement judgement;
    Decimal excess;
    Decimal distance;
};

// The ranking of find.h, on the figures it is explained by.
auto RankKey(const Judged& j) {
    const std::optional<Decimal>& step = j.judgement.largestStep;
    // A drivetrain with no largest step ranks as step 0, ahead of any with one. The tuple compares
    // left to right, so each key only breaks ties of the one before it, and `order` is different
    // for each candidate.
    return std::tuple(step ? step->scaled : 0, j.excess.scaled, j.judgement.teeth, j.order);
}

bool RankedBefore(const Judged& a, const Judged& b) { return RankKey(a) < RankKey(b); }

bool NearerThan(const Judged& a, const Judged& b) {
    if (a.distance.scaled != b.distance.scaled) return a.distance.scaled < b.distance.scaled;
    return RankedBefore(a, b);
}

// A limit of 0 teeth (a 1× derailleur's front difference) counts as 1, so
// that the fraction stays finite.
double OverFraction(const LimitCheck& check) {
    // Example: 3 teeth over a limit of 42 adds about 0.071; 2 teeth over a limit of 0 adds 2.
    return static_cast<double>(check.overBy) / std::max(check.limit, 1);
}

std::array<std::optional<LimitCheck>, 3> Checks(const DerailleurFit& fit) {
    return {fit.capacity, fit.largestSprocket, fit.frontDifference};
}

Decimal Distance(const Judgement& j, const FindInputs& in) {
    double distance = 0;
    // Example: 64.2 rpm against a lowest cadence of 70 adds 5.8 ÷ 70 ≈ 0.083.
    if (!j.cadenceMet) distance += (in.lowestCadenceRpm - j.climbCadenceRpm) / in.lowestCadenceRpm;
    if (!j.speedMet) distance += (in.topSpeedMilli - j.topSpeedMilli) / in.topSpeedMilli;
    // Both steps are in tenths of a per cent: a step of 14.2 % against 12.0 % adds 22 ÷ 120 ≈
    // 0.183.
    if (!j.stepMet)
        distance += static_cast<double>(j.largestStep->scaled - *in.maxStepTenthPercent) /
                    *in.maxStepTenthPercent;
    if (j.fit)
        for (const auto& check : Checks(*j.fit))
            if (check && !check->fits) distance += OverFraction(*check);
    // The fractions are summed and then scaled: 0.083 + 0.183 gives 26.62 %.
    return PercentFigure(distance, 2);
}

std::vector<Shortfall> Shortfalls(const Judgement& j, const ShownFigures& shown,
                                  const FindInputs& in) {
    std::vector<Shortfall> out;
    if (!j.cadenceMet) {
        // The lowest cadence in tenths minus the shown cadence gives the gap with one decimal: 700
        // − 642 = 58, read as 5.8.
        const Int lowest = in.lowestCadenceRpm * kTenthsPerUnit;
        out.push_back({FindConstraint::ClimbCadence, shown.climbCadence,
                       Decimal{in.lowestCadenceRpm, 0},
                       Decimal{lowest - shown.climbCadence.scaled, 1}});
    }
    if (!j.speedMet) {
        // A shown speed of 52.1 becomes 52100 thousandths, so a wanted 55000 leaves a gap of 2900,
        // read as 2.900.
        const Int speed = shown.topSpeed.scaled * kMilliPerTenth;
        out.push_back({FindConstraint::TopSpeed, shown.topSpeed, Decimal{in.topSpeedMilli, 3},
                       Decimal{in.topSpeedMilli - speed, 3}});
    }
    if (!j.stepMet) {
        const Int limit = *in.maxStepTenthPercent;
        out.push_back({FindConstraint::LargestStep, *j.largestStep, Decimal{limit, 1},
                       Decimal{j.largestStep->scaled - limit, 1}});
    }
    if (j.fit) {
        // These kinds line up with the order Checks returns, so index i names the check it
        // reports.
        constexpr FindConstraint kinds[] = {FindConstraint::Capacity,
                                            FindConstraint::LargestSprocket,
                                            FindConstraint::FrontDifference};
        const auto checks = Checks(*j.fit);
        for (std::size_t i = 0; i < checks.size(); ++i) {
            const auto& check = checks[i];
            if (check && !check->fits)
                out.push_back({kinds[i], Decimal{check->needed, 0}, Decimal{check->limit, 0},
                               Decimal{check->overBy, 0}});
        }
    }
    return out;
}

// The class that takes a derailleur drivetrain, or what no class covers;
// nothing for a hub. A single ring is a ring of any use, whether or not a
// 1× crankset of the catalogue names its size: its drivetrain is the same.
ClassTaking Taking(const Candidate& candidate, const FindInputs& in) {
    // A hub needs no derailleur, so it gets an empty ClassTaking: no class index and nothing
    // uncovered.
    if (candidate.hub) return {};
    const ToothList rings = candidate.Rings();
    const ToothList sprockets = candidate.Sprockets();
    DrivetrainParts parts{.rings = rings.span(), .sprockets = sprockets.span()};
    if (candidate.crankset && candidate.crankset->rings > 1)
        parts.cranksetUse = candidate.crankset->use;
    // Every candidate without a hub comes from AddDerailleurDrives, which always sets a cassette.
    parts.cassetteUse = candidate.cassette->use;
    return TakingClass(parts, in.derailleurClass);
}

FoundDrivetrain Found(const Candidate& candidate, const Judged& judged, Judge& judge,
                      const FindInputs& in, bool nearest) {
    const Judgement& j = judged.judgement;
    FoundDrivetrain found;
    found.setup = SetupOf(candidate, in);
    found.crankset = candidate.crankset;
    found.cassette = candidate.cassette;
    found.hub = candidate.hub;
    found.derailleurClass = judged.taking.index;
    found.uncovered = judged.taking.uncovered;
    found.figures = judge.Shown(candidate);
    found.excessRangePercent = judged.excess;
    found.teeth = j.teeth;
    found.order = judged.order;
    // Shortfalls and distance are filled in only for the nearest list; qualifying drivetrains keep
    // them empty and zero.
    if (nearest) {
        found.shortfalls = Shortfalls(j, found.figures, in);
        found.distancePercent = judged.distance;
    }
    return found;
}

}  // namespace

FindResult FindDrivetrains(const FindInputs& in) {
    // The climb speed is kept in the rider's unit for display and in metres per second for the
    // range and the Judge.
    const ClimbSpeedShown climb = SpeedOnTheClimb(in.climb, in.unit);
    FindResult result;
    result.climbSpeed = climb.inUnit;
    result.neededRangePercent = PercentFigure(NeededRange(in, climb.metresPerSecond), 0);

    const std::vector<Candidate> candidates = Candidates(in);
    result.candidates = static_cast<int>(candidates.size());
    result.untakenListed = in.anyCombination;
    Judge judge(in, climb.metresPerSecond);
    std::vector<Judged> qualifying;
    std::vector<Judged> others;
    others.reserve(candidates.size());
    for (int i = 0; i < result.candidates; ++i) {
        const Candidate& candidate = candidates[static_cast<std::size_t>(i)];
        const ClassTaking taking = Taking(candidate, in);
        // A drivetrain no class takes is always counted, but it is judged only when the inputs ask
        // for any combination.
        if (taking.uncovered) {
            ++result.untaken;
            if (!in.anyCombination) continue;
        }
        const Judgement judgement = judge(candidate);
        // The excess range is a ratio, so 1.125 becomes 12.5 % over the need.
        const Decimal excess = PercentFigure(judgement.excessRange - 1, 1);
        (judgement.Qualifies() ? qualifying : others).push_back({i, taking, judgement, excess, {}});
    }
    result.qualifying = static_cast<int>(qualifying.size());

    // By default the list is the qualifying drivetrains in rank order, at most `limit` of them.
    std::vector<Judged>* listed = &qualifying;
    auto before = RankedBefore;
    std::size_t count =
        std::min<std::size_t>(qualifying.size(), static_cast<std::size_t>(in.limit));
    if (qualifying.empty()) {
        // Distances are computed only here, when no drivetrain qualifies, and the nearest are
        // sorted by them instead.
        for (Judged& judged : others) judged.distance = Distance(judged.judgement, in);
        listed = &others;
        before = NearerThan;
        count = std::min<std::size_t>(others.size(), kNearestCount);
        result.nearest = !others.empty();
    }
    const auto end = listed->begin() + static_cast<std::ptrdiff_t>(count);
    // partial_sort orders just the first `count` and leaves the rest in no set order, which is all
    // the result needs.
    std::partial_sort(listed->begin(), end, listed->end(), before);
    for (auto it = listed->begin(); it != end; ++it)
        result.drivetrains.push_back(
            Found(candidates[static_cast<std::size_t>(it->order)], *it, judge, in, result.nearest));
    return result;
}

}  // namespace velra::gear
