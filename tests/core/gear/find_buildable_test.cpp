// Only what can be built: over the whole catalogue, filter by filter, the
// finder looks at the derailleur drivetrains that a class takes by the hand
// rules of find_reference, every one it lists names a class that takes it by
// those rules, and the ones no class takes are left out and counted, or, for
// any combination, listed with what no class covers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gear/find/find.h"
#include "tests/core/gear/find_reference.h"

namespace velra::gear {
namespace {

using reference::RefCandidates;
using reference::RefDrive;
using reference::RefTaking;
using reference::RefTakingClass;

// Every drivetrain qualifies: on the flat at the climbing defaults' 200 W
// the rider rolls at over 8 m/s, which every easiest gear of the catalogue
// (at most 56 × 21 on 2.096 m, 5.6 m a turn) turns at over 30 rpm, and every
// hardest gear reaches 1 km/h at 30 rpm.
FindInputs EveryDrivetrainQualifies() {
    FindInputs in;
    in.climb.gradientPercent = 0;
    in.lowestCadenceRpm = 30;
    in.topSpeedMilli = 1000;
    in.topCadenceRpm = 30;
    in.drive = DriveKind::Derailleur;
    in.limit = 100;
    return in;
}

struct Filters {
    int rings;
    int speeds;
    std::optional<Use> use;
    std::string Name() const {
        return std::to_string(rings) + "x " + std::to_string(speeds) + "s use " +
               (use ? std::to_string(static_cast<int>(*use)) : "any");
    }
};

std::vector<Filters> EveryFilter() {
    std::vector<Filters> all;
    for (int rings = 1; rings <= 3; ++rings)
        for (int speeds = 7; speeds <= 13; ++speeds)
            for (const std::optional<Use> use :
                 {std::optional<Use>(), std::optional(Use::Road), std::optional(Use::Gravel),
                  std::optional(Use::Mtb)})
                all.push_back({rings, speeds, use});
    return all;
}

TEST(FindBuildable, EveryListedDrivetrainIsTakenByTheClassItNames) {
    int listed = 0;
    int leftOut = 0;
    for (const Filters& filters : EveryFilter()) {
        SCOPED_TRACE(filters.Name());
        FindInputs in = EveryDrivetrainQualifies();
        in.rings = filters.rings;
        in.speeds = filters.speeds;
        in.use = filters.use;
        const std::vector<RefDrive> drives = RefCandidates(in);
        int taken = 0;
        for (const RefDrive& drive : drives)
            if (RefTakingClass(drive, std::nullopt).index) ++taken;
        const FindResult found = FindDrivetrains(in);
        EXPECT_EQ(found.candidates, static_cast<int>(drives.size()));
        EXPECT_EQ(found.untaken, found.candidates - taken);
        EXPECT_FALSE(found.untakenListed);
        EXPECT_EQ(found.qualifying, taken);
        EXPECT_FALSE(found.nearest);
        leftOut += found.untaken;
        for (const FoundDrivetrain& f : found.drivetrains) {
            ++listed;
            const RefDrive& drive = drives.at(static_cast<std::size_t>(f.order));
            ASSERT_EQ(f.setup.chainrings, drive.rings);
            ASSERT_EQ(f.setup.sprockets, drive.sprockets);
            ASSERT_TRUE(f.derailleurClass.has_value());
            EXPECT_EQ(f.uncovered, std::nullopt);
            // The class named takes it, and it is the one to name: the first
            // confirmed class that does, else the first.
            EXPECT_EQ(RefTakingClass(drive, f.derailleurClass).index, f.derailleurClass);
            EXPECT_EQ(RefTakingClass(drive, std::nullopt).index, f.derailleurClass);
        }
    }
    // The filters reach both.
    EXPECT_GT(listed, 500);
    EXPECT_GT(leftOut, 1000);
}

TEST(FindBuildable, AnyCombinationListsThoseNoClassTakesWithWhatNoneCovers) {
    int marked = 0;
    for (const Filters& filters : EveryFilter()) {
        if (filters.use) continue;
        SCOPED_TRACE(filters.Name());
        FindInputs in = EveryDrivetrainQualifies();
        in.rings = filters.rings;
        in.speeds = filters.speeds;
        in.anyCombination = true;
        const std::vector<RefDrive> drives = RefCandidates(in);
        const FindResult found = FindDrivetrains(in);
        EXPECT_TRUE(found.untakenListed);
        EXPECT_EQ(found.qualifying, found.candidates);
        for (const FoundDrivetrain& f : found.drivetrains) {
            const RefDrive& drive = drives.at(static_cast<std::size_t>(f.order));
            ASSERT_EQ(f.setup.chainrings, drive.rings);
            ASSERT_EQ(f.setup.sprockets, drive.sprockets);
            const RefTaking taking = RefTakingClass(drive, std::nullopt);
            EXPECT_EQ(f.derailleurClass, taking.index);
            EXPECT_EQ(f.uncovered, reference::RefUncovered(taking, drive));
            if (f.uncovered) ++marked;
        }
    }
    EXPECT_GT(marked, 500);
}

// The climbing defaults with every filter at "any": each derailleur
// drivetrain listed has a class, and the combinations the rider found
// first before are not among them: the mountain-bike triple 44-32-22 with a
// 12-speed road cassette (no 12-speed class for both uses) and 56-44 with
// 10-52 (no class for both uses either, nor 54 T of capacity).
TEST(FindBuildable, TheDefaultSearchListsOnlyWhatAClassTakes) {
    FindInputs in;
    in.limit = 100;
    const FindResult found = FindDrivetrains(in);
    EXPECT_GT(found.untaken, 0);
    ASSERT_FALSE(found.drivetrains.empty());
    for (const FoundDrivetrain& f : found.drivetrains) {
        EXPECT_EQ(f.uncovered, std::nullopt);
        if (f.hub) {
            EXPECT_EQ(f.derailleurClass, std::nullopt);
            continue;
        }
        ASSERT_TRUE(f.derailleurClass.has_value());
        const bool twelveSpeed = f.setup.sprockets.size() == 12;
        EXPECT_FALSE(f.setup.chainrings == (std::vector<int>{44, 32, 22}) && twelveSpeed);
        EXPECT_FALSE(f.setup.chainrings == (std::vector<int>{56, 44}) && twelveSpeed &&
                     f.setup.sprockets.back() == 52);
    }
}

}  // namespace
}  // namespace velra::gear
