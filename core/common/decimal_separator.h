#pragma once
// The user locale's decimal separator, one byte. The UI reads it from the
// locale at start and whenever the locale changes; "." until then.
namespace velra {

char DecimalSeparator();
void SetDecimalSeparator(char separator);

}  // namespace velra
