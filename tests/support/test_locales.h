#pragma once
// The locales in which the cadence and the cell texts are tested: C, the
// Japanese locale of the program's users, and two whose decimal separator is
// a comma. scripts/locales.sh generates them on the machine.
#include "core/common/decimal_separator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <ostream>
#include <string>

namespace velra::test {

struct TestLocale {
    const char* name;
    char separator;  // what the locale's data says, written out by hand
};

inline constexpr std::array<TestLocale, 4> kTestLocales{{
    {"C", '.'},
    {"ja_JP.UTF-8", '.'},
    {"de_DE.UTF-8", ','},
    {"fr_FR.UTF-8", ','},
}};

inline void PrintTo(const TestLocale& locale, std::ostream* os) { *os << locale.name; }

// "ja_JP.UTF-8" as a test name: "ja_JP_UTF_8".
inline std::string LocaleTestName(const ::testing::TestParamInfo<TestLocale>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '.' || c == '-'; }, '_');
    return name;
}

// `text` written with "." as it reads in `locale`: "4.72" is "4,72" in de_DE.
inline std::string InLocale(std::string text, const TestLocale& locale) {
    std::replace(text.begin(), text.end(), '.', locale.separator);
    return text;
}

// Runs one test in a locale as the program runs in it: the C library's
// locale (so that a conversion that follows it would show up) and the core's
// decimal separator taken from that locale's data. The previous C locale and
// "." come back afterwards.
class LocaleScope {
  public:
    explicit LocaleScope(const TestLocale& locale) : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (std::setlocale(LC_ALL, locale.name) == nullptr) return;
        active_ = true;
        SetDecimalSeparator(std::localeconv()->decimal_point[0]);
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, previous_.c_str());
        SetDecimalSeparator('.');
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    // False when the machine lacks the locale (scripts/locales.sh makes it).
    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

// A test fixture run once per test locale; the locale is in force from the
// fixture's construction, so members built after it see it.
class InEveryLocale : public ::testing::TestWithParam<TestLocale> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scope_.active())
            << GetParam().name << " is not generated: run scripts/locales.sh";
        ASSERT_EQ(DecimalSeparator(), GetParam().separator);
    }
    std::string L(const std::string& text) const { return InLocale(text, GetParam()); }

  private:
    LocaleScope scope_{GetParam()};
};

}  // namespace velra::test
