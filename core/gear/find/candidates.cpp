#include "core/gear/find/candidates.h"

#include <map>
#include <numeric>

namespace velra::gear {

namespace {

template <std::size_t N, typename T>
ToothList TeethOf(const std::array<T, N>& teeth, int count) {
    ToothList out;
    out.count = count;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) out.values[i] = teeth[i];
    return out;
}

ToothList OneTooth(int teeth) {
    ToothList out;
    out.values[0] = teeth;
    out.count = 1;
    return out;
}

bool Allows(const std::optional<int>& filter, int value) { return !filter || *filter == value; }
bool Allows(const std::optional<Use>& filter, Use value) { return !filter || *filter == value; }

// Each single ring once, smallest first: every ring of the range, and the
// catalogue's 1× cranksets that the use allows, which reach below it (24 and
// 26 teeth for a mountain bike's easiest gears). A crankset whose ring lies
// in the range takes that ring's place rather than adding the same
// drivetrain twice, so that the list names the catalogue's entry; its
// figures, teeth and place in the order are the ring's either way.
std::map<int, const Crankset*> SingleRings(const FindInputs& in) {
    std::map<int, const Crankset*> rings;
    for (int ring = kSingleRingTeeth.min; ring <= kSingleRingTeeth.max; ++ring)
        rings.emplace(ring, nullptr);
    for (const Crankset& crankset : Cranksets())
        if (crankset.rings == 1 && Allows(in.use, crankset.use))
            rings[crankset.teeth.front()] = &crankset;
    return rings;
}

void AddDerailleurDrives(const FindInputs& in, std::vector<Candidate>& out) {
    std::vector<const Cassette*> cassettes;
    for (const Cassette& c : Cassettes())
        if (Allows(in.speeds, c.speeds) && Allows(in.use, c.use)) cassettes.push_back(&c);
    if (Allows(in.rings, 1)) {
        for (const auto& [ring, crankset] : SingleRings(in))
            for (const Cassette* c : cassettes)
                out.push_back({.crankset = crankset, .ring = ring, .cassette = c});
    }
    // The 1× cranksets are among the single rings.
    for (const Crankset& crankset : Cranksets()) {
        if (crankset.rings == 1 || !Allows(in.rings, crankset.rings) ||
            !Allows(in.use, crankset.use))
            continue;
        for (const Cassette* c : cassettes) out.push_back({.crankset = &crankset, .cassette = c});
    }
}

void AddHubDrives(const FindInputs& in, std::vector<Candidate>& out) {
    if (!Allows(in.rings, 1)) return;
    for (const Hub& hub : Hubs()) {
        if (!Allows(in.speeds, hub.gears)) continue;
        for (int ring = kSingleRingTeeth.min; ring <= kSingleRingTeeth.max; ++ring)
            for (int sprocket = kHubSprocketTeeth.min; sprocket <= kHubSprocketTeeth.max;
                 ++sprocket)
                out.push_back({.ring = ring, .hub = &hub, .sprocket = sprocket});
    }
}

}  // namespace

ToothList Candidate::Rings() const {
    return crankset ? TeethOf(crankset->teeth, crankset->rings) : OneTooth(ring);
}

ToothList Candidate::Sprockets() const {
    return cassette ? TeethOf(cassette->teeth, cassette->speeds) : OneTooth(sprocket);
}

int Candidate::TeethInAll() const {
    const ToothList rings = Rings();
    const ToothList sprockets = Sprockets();
    return std::accumulate(rings.span().begin(), rings.span().end(), 0) +
           std::accumulate(sprockets.span().begin(), sprockets.span().end(), 0);
}

std::vector<Candidate> Candidates(const FindInputs& in) {
    std::vector<Candidate> out;
    if (in.drive != DriveKind::Hub) AddDerailleurDrives(in, out);
    if (in.drive != DriveKind::Derailleur) AddHubDrives(in, out);
    return out;
}

Setup SetupOf(const Candidate& candidate, const FindInputs& in) {
    const ToothList rings = candidate.Rings();
    const ToothList sprockets = candidate.Sprockets();
    Setup setup;
    setup.chainrings.assign(rings.span().begin(), rings.span().end());
    setup.sprockets.assign(sprockets.span().begin(), sprockets.span().end());
    setup.circumferenceMm = in.circumferenceMm;
    setup.crankTenthMm = in.crankTenthMm;
    setup.cadenceRpm = in.topCadenceRpm;
    setup.speedMilli = in.topSpeedMilli;
    setup.unit = in.unit;
    if (candidate.hub) setup.hubRatioMilli = candidate.hub->Ratios();
    return setup;
}

}  // namespace velra::gear
