#pragma once
// What the warning box answers: closed with its OK button (click, Enter or
// Esc), or by the window's close box or Alt+F4. Callers act only on OK.
namespace velra {

inline constexpr int kWarningOk = 1;
inline constexpr int kWarningClosed = 2;

}  // namespace velra
