#pragma once
// The drivetrains a search looks at, as the filters allow them, in one fixed
// order: single rings (the range and the catalogue's 1× cranksets, each
// size once, smallest first) with each cassette, then the catalogue's 2× and
// 3× cranksets with each cassette, then each hub with each ring and sprocket
// of the ranges.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup.h"

#include <array>
#include <span>
#include <vector>

namespace velra::gear {

// Tooth counts without an allocation: at most kMaxSprockets of them.
struct ToothList {
    std::array<int, kMaxSprockets> values{};
    int count = 0;

    std::span<const int> span() const { return {values.data(), static_cast<std::size_t>(count)}; }
    int front() const { return values.front(); }
    int back() const { return values[static_cast<std::size_t>(count - 1)]; }
};

struct Candidate {
    // The catalogue's crankset, 1× ones included; none for a ring of the
    // range or a hub.
    const Crankset* crankset = nullptr;
    // The single ring of a 1× or a hub drivetrain.
    int ring = 0;
    // The cassette of a derailleur drivetrain; none with a hub.
    const Cassette* cassette = nullptr;
    const Hub* hub = nullptr;
    // A hub's sprocket.
    int sprocket = 0;

    // Largest ring first.
    ToothList Rings() const;
    // Smallest sprocket first.
    ToothList Sprockets() const;
    // The ring and sprocket teeth added up.
    int TeethInAll() const;
};

std::vector<Candidate> Candidates(const FindInputs& inputs);

// The candidate as a set-up: its rings, sprockets and hub with the wheel and
// crank of the inputs; its cadence and speed are the top cadence and top
// speed, so that its table's speed column at that cadence shows the top
// speed. Valid whenever the inputs are.
Setup SetupOf(const Candidate& candidate, const FindInputs& inputs);

}  // namespace velra::gear
