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

// The climbing panel's defaults as a file of version 2 writes them.
inline constexpr const char* kClimb =
    R"({"gradientPercent": 6.0, "powerW": 200.0, "riderMassKg": 70.0, "bikeMassKg": 9.0,
        "cdaM2": 0.32, "crr": 0.004, "altitudeM": 0.0, "temperatureC": 15.0,
        "headWindMs": 0.0, "cadenceLowRpm": 70.0, "cadenceHighRpm": 100.0})";

// A document of version 1, as the window wrote before it kept tyre sizes
// and climbing inputs.
inline std::string Document(const std::string& a, const std::string& rest = "") {
    return R"({"format": "velra-gear-setups", "version": 1, "A": )" + a + rest + "}";
}

// A document of version 2 with these set-up A and climbing inputs.
inline std::string DocumentV2(const std::string& a, const std::string& climb = kClimb,
                              const std::string& rest = "") {
    return R"({"format": "velra-gear-setups", "version": 2, "A": )" + a + R"(, "climb": )" + climb +
           rest + "}";
}

// A document of version 3 with these set-up A (which may hold "fit") and
// climbing inputs.
inline std::string DocumentV3(const std::string& a, const std::string& rest = "") {
    return R"({"format": "velra-gear-setups", "version": 3, "A": )" + a + R"(, "climb": )" +
           kClimb + rest + "}";
}

// A document of version 4, which keeps a derailleur class by its key.
inline std::string DocumentV4(const std::string& a, const std::string& rest = "") {
    return R"({"format": "velra-gear-setups", "version": 4, "A": )" + a + R"(, "climb": )" +
           kClimb + rest + "}";
}

// kSetupA with a "fit" object of these keys and values.
inline std::string SetupAWithFit(const std::string& fit) {
    const std::string a = kSetupA;
    return a.substr(0, a.size() - 1) + R"(, "fit": {)" + fit + "}}";
}

// `text` with one part replaced.
inline std::string With(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// kSetupA with one text replaced.
inline std::string SetupAWith(const std::string& from, const std::string& to) {
    return With(kSetupA, from, to);
}

// kClimb with one text replaced.
inline std::string ClimbWith(const std::string& from, const std::string& to) {
    return With(kClimb, from, to);
}

}  // namespace velra::test
