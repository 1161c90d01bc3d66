#pragma once
// Which rear-derailleur class takes a drivetrain: one made for its number
// of speeds, the uses of its parts and its number of rings, whose largest
// sprocket, capacity and front difference are within the class's figures.
// Only a class that gives a largest sprocket and a capacity rates anything.
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/derailleurs.h"

#include <cstdint>
#include <optional>
#include <span>

namespace velra::gear {

// The checks, in the order a drivetrain is held against a class.
enum class ClassCheck : std::uint8_t {
    Speeds,
    Use,
    Rings,
    LargestSprocket,
    Capacity,
    FrontDifference,
};

// A derailleur drivetrain as its parts give it: the uses are those of the
// catalogue's crankset and cassette, none for a ring or sprockets that are
// not the catalogue's (they are any use's).
struct DrivetrainParts {
    std::span<const int> rings;
    std::span<const int> sprockets;
    std::optional<Use> cranksetUse{};
    std::optional<Use> cassetteUse{};
};

// The first check the class fails, none when it takes the drivetrain. The
// largest sprocket must lie between the class's smallest largest sprocket,
// where given, and its largest (the lower end of a range of ratings, which
// every derailleur of the class takes). `parts` has at least one ring and
// one sprocket; the class rates (DerailleurClass::Rates).
std::optional<ClassCheck> FirstMiss(const DerailleurClass& derailleur,
                                    const DrivetrainParts& parts);

// What no class covers of a drivetrain: the first check that no class
// passing the earlier ones passes, with what the drivetrain brings to it.
struct Uncovered {
    ClassCheck check = ClassCheck::Speeds;
    // Its speeds, its number of rings, its largest sprocket, the capacity it
    // needs or its front difference, in teeth; 0 for the use, which the
    // uses of its parts say.
    int figure = 0;
    std::optional<Use> cranksetUse{};
    std::optional<Use> cassetteUse{};

    friend bool operator==(const Uncovered&, const Uncovered&) = default;
};

struct ClassTaking {
    // The place in DerailleurClasses() of the class named for the
    // drivetrain: of those that take it, one whose figures were confirmed
    // before one given as typical, then the first in the list's order.
    std::optional<int> index{};
    // When none takes it.
    std::optional<Uncovered> uncovered{};
};

// Among the classes that rate, or only the class at `only` (a class that
// rates), which takes the drivetrain.
ClassTaking TakingClass(const DrivetrainParts& parts, std::optional<int> only = std::nullopt);

}  // namespace velra::gear
