#pragma once
// A brute-force drivetrain search written for the tests on its own, from
// the catalogue's teeth: its own list of candidates, its own cadence, speed
// and step arithmetic in doubles and exact integers, its own ranking. Only
// the climb's speed comes from the power model, which climb_test checks.
#include <cstdint>
#include <vector>

#include "core/gear/find/find.h"

namespace velra::gear::reference {

struct RefDrive {
    std::vector<int> rings;      // as the catalogue lists them
    std::vector<int> sprockets;  // smallest first
    std::vector<int> hub;        // ratios in thousandths; empty for a derailleur
};

struct RefJudged {
    int order = 0;
    RefDrive drive;
    double cadence = 0;  // rpm, unrounded
    std::int64_t cadenceTenths = 0;
    double speedMilli = 0;  // unrounded
    std::int64_t speedTenths = 0;
    std::int64_t stepTenths = 0;
    bool qualifies = false;
    std::int64_t excessTenths = 0;
    int teeth = 0;
    std::vector<Shortfall> shortfalls;
    std::int64_t distanceHundredths = 0;
};

struct RefResult {
    int candidates = 0;
    int qualifying = 0;
    bool nearest = false;
    std::vector<RefJudged> listed;
    std::int64_t neededRangePercent = 0;
    std::int64_t climbSpeedTenths = 0;
};

// The power model's speed on the climb, m/s.
double ClimbSpeed(const FindInputs& in);

RefResult RefSearch(const FindInputs& in);

}  // namespace velra::gear::reference
