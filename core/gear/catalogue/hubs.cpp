// Published internal-gear hub ratios (output turns per sprocket turn),
// lowest gear first, in thousandths as published with three decimals. Ordered
// for a rider: most gears first. Where sources round a ratio differently the
// figure of the decimal table they derive from is kept.
#include "core/gear/catalogue/catalogue.h"

#include <algorithm>

namespace velra::gear {

namespace {

constexpr Hub kHubs[] = {
    {14, {279, 316, 360, 409, 464, 528, 600, 682, 774, 881, 1000, 1135, 1292, 1467}},
    {11, {527, 681, 770, 878, 995, 1134, 1292, 1462, 1667, 1888, 2153}},
    {9, {541, 609, 710, 803, 903, 1054, 1204, 1355, 1581}},
    {9, {542, 621, 727, 853, 1000, 1172, 1375, 1611, 1845}},
    {8, {527, 644, 748, 851, 1000, 1223, 1419, 1615}},
    {8, {609, 710, 803, 903, 1054, 1204, 1355, 1581}},
    {7, {574, 677, 809, 1000, 1236, 1476, 1742}},
    {7, {593, 677, 815, 1000, 1227, 1476, 1685}},
    {7, {632, 741, 843, 989, 1145, 1335, 1545}},
    {5, {633, 781, 1000, 1281, 1579}},
    {5, {667, 778, 1000, 1286, 1500}},
    {3, {733, 1000, 1364}},
    {3, {734, 1000, 1362}},
    {3, {750, 1000, 1333}},
    {2, {682, 1000}},
    {2, {762, 1000}},
    {2, {1000, 1362}},
    {2, {1000, 1467}},
};

}  // namespace

std::span<const Hub> Hubs() { return kHubs; }

const Hub* FindHub(std::span<const int> ratioMilli) {
    for (const Hub& hub : kHubs) {
        const std::vector<int> ratios = hub.Ratios();
        if (std::equal(ratios.begin(), ratios.end(), ratioMilli.begin(), ratioMilli.end()))
            return &hub;
    }
    return nullptr;
}

}  // namespace velra::gear
