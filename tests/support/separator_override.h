#pragma once
// Sets the decimal separator for one test and puts "." back afterwards, even
// when the test fails.
#include "core/common/decimal_separator.h"

namespace velra::test {

class SeparatorOverride {
  public:
    explicit SeparatorOverride(char separator) { SetDecimalSeparator(separator); }
    ~SeparatorOverride() { SetDecimalSeparator('.'); }
    SeparatorOverride(const SeparatorOverride&) = delete;
    SeparatorOverride& operator=(const SeparatorOverride&) = delete;
};

}  // namespace velra::test
