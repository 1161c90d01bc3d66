#include "core/gear/pattern/pattern.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "core/gear/table/ratio.h"

namespace velra::gear {

namespace {

using Int = std::int64_t;

constexpr int kStepDecimals = 1;
constexpr int kMostRearShifts = 2;

// A fraction in lowest terms, so that two steps compare by cross products
// without overflow: a step of two derailleur gears reduces to teeth.
struct Fraction {
    Int numerator;
    Int denominator;
};

Fraction Reduced(Int numerator, Int denominator) {
    const Int divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

// h ÷ g, the factor from gear g to gear h.
Fraction Factor(const GearRow& g, const GearRow& h) {
    const GearRatio from = RatioOf(g);
    const GearRatio to = RatioOf(h);
    return Reduced(to.numerator * from.denominator, from.numerator * to.denominator);
}

bool Below(const Fraction& a, const Fraction& b) {
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

// The table's rows by ring position and sprocket position.
class Grid {
public:
    Grid(const GearTable& table, int rings, int sprockets)
        : sprockets_(sprockets), rows_(static_cast<std::size_t>(rings * sprockets)) {
        for (const GearRow& row : table.rows)
            rows_[static_cast<std::size_t>(row.chainringIndex * sprockets_ + row.sprocketIndex)] =
                &row;
    }
    const GearRow& At(int ring, int sprocket) const {
        return *rows_[static_cast<std::size_t>(ring * sprockets_ + sprocket)];
    }
    bool Ridden(int ring, int sprocket) const { return !At(ring, sprocket).crossChained; }
    int Sprockets() const { return sprockets_; }

private:
    int sprockets_;
    std::vector<const GearRow*> rows_;
};

struct Move {
    int fromSprocket;  // g's sprocket position on the smaller ring
    int rearShifts;
    Fraction factor;
};

// The front shift from ring `smaller` to ring `larger`, leaving the smaller
// ring at a sprocket position of at most `entry` (where the rider came onto
// it): the smallest step, then the fewest rear shifts, then the lowest on
// the ladder. Sprocket positions run from the smallest sprocket (0, the
// hardest) up, so the lowest on the ladder is tried first and a later move
// replaces it only when strictly better.
std::optional<Move> BestMove(const Grid& grid, int smaller, int larger, int entry) {
    std::optional<Move> best;
    for (int from = entry; from >= 0; --from) {
        if (!grid.Ridden(smaller, from)) continue;
        for (int shifts = 0; shifts <= kMostRearShifts; ++shifts) {
            const int to = from + shifts;
            if (to >= grid.Sprockets()) break;
            if (!grid.Ridden(larger, to)) continue;
            const Fraction factor = Factor(grid.At(smaller, from), grid.At(larger, to));
            if (factor.numerator <= factor.denominator) continue;  // not harder
            const bool better =
                !best || Below(factor, best->factor) ||
                (!Below(best->factor, factor) && shifts < best->rearShifts);
            if (better) best = Move{from, shifts, factor};
        }
    }
    return best;
}

// Ring positions from the smallest ring to the largest. Of equal rings the
// last counts as the smaller, as the cross-chain mark counts them.
std::vector<int> RingsSmallToLarge(const std::vector<int>& chainrings) {
    std::vector<int> order(chainrings.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int teethA = chainrings[static_cast<std::size_t>(a)];
        const int teethB = chainrings[static_cast<std::size_t>(b)];
        return teethA != teethB ? teethA < teethB : a > b;
    });
    return order;
}

void AddRung(ShiftPattern& pattern, const GearRow& row, const GearRow* before) {
    PatternRung rung{row.chainring, row.sprocket, row.shownRatio, std::nullopt};
    if (before) {
        const Fraction factor = Factor(*before, row);
        rung.step = ExactDecimal(100 * (factor.numerator - factor.denominator),
                                 factor.denominator, kStepDecimals);
    }
    pattern.rungs.push_back(rung);
}

}  // namespace

PatternOrRefusal ShiftPatternOf(const Setup& setup, const GearTable& table) {
    assert(!Validate(setup));
    if (!setup.hubRatioMilli.empty()) return PatternRefusal::Hub;
    if (setup.chainrings.size() < 2) return PatternRefusal::OneRing;

    const int sprockets = static_cast<int>(setup.sprockets.size());
    const Grid grid(table, static_cast<int>(setup.chainrings.size()), sprockets);
    const std::vector<int> rings = RingsSmallToLarge(setup.chainrings);

    // Where the rider leaves each ring but the largest, and lands on the next.
    std::vector<Move> moves;
    int entry = sprockets - 1;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const auto move = BestMove(grid, rings[i], rings[i + 1], entry);
        if (!move) return PatternRefusal::NoFrontShift;
        moves.push_back(*move);
        entry = move->fromSprocket + move->rearShifts;
    }

    ShiftPattern pattern;
    const GearRow* before = nullptr;
    entry = sprockets - 1;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const int exit = i < moves.size() ? moves[i].fromSprocket : 0;
        if (i > 0)
            pattern.frontShifts.push_back(FrontShift{static_cast<int>(pattern.rungs.size()) - 1,
                                                     static_cast<int>(pattern.rungs.size()),
                                                     moves[i - 1].rearShifts});
        for (int sprocket = entry; sprocket >= exit; --sprocket) {
            if (!grid.Ridden(rings[i], sprocket)) continue;
            const GearRow& row = grid.At(rings[i], sprocket);
            AddRung(pattern, row, before);
            before = &row;
        }
        if (i < moves.size()) entry = moves[i].fromSprocket + moves[i].rearShifts;
    }
    return pattern;
}

}  // namespace velra::gear
