/*
 * One file-level variable that SetDecimalSeparator overwrites and DecimalSeparator returns.
 */
#include "core/common/decimal_separator.h"

namespace velra {

namespace {
char currentSeparator = '.';
}

char DecimalSeparator() { return currentSeparator; }

void SetDecimalSeparator(char separator) { currentSeparator = separator; }

}  // namespace velra
