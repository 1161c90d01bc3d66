#pragma once
// Set-up files as text for the tests of reading them: a valid set-up A and
// documents made from it.
#include <gtest/gtest.h>

#include <string>

namespace velra::test {

// A valid set-up A as written in a file; the cases edit its text.
inline constexpr const char* kSetupA =
    R"({"chainrings": [50, 34], "sprockets": [11, 12, 13, 14, 15, 17, 19, 21, 24, 28],
        "circumferenceMm": 2096, "crankTenthMm": 1700, "cadenceRpm": 90,
        "speedMilli": 30000, "unit": "km/h"})";

inline std::string Document(const std::string& a, const std::string& rest = "") {
    return R"({"format": "velra-gear-setups", "version": 1, "A": )" + a + rest + "}";
}

// kSetupA with one text replaced.
inline std::string SetupAWith(const std::string& from, const std::string& to) {
    std::string text = kSetupA;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

}  // namespace velra::test
