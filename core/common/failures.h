#pragma once
// The program's failure types. A failure that escapes an event handler is
// shown in the error box and the program goes on with the next event.
#include <stdexcept>
#include <string>

namespace velra {

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    std::string Message() const { return what(); }
};

// A silent failure: it ends the handler but is never shown.
class EAbort : public Exception {
  public:
    EAbort();
};

// A text that cannot be read as a number, or a number that cannot be written.
class EVariantError : public Exception {
  public:
    EVariantError();
};

// A non-zero value divided by zero.
class EZeroDivide : public Exception {
  public:
    EZeroDivide();
};

// An invalid floating operation, such as zero divided by zero.
class EInvalidOp : public Exception {
  public:
    EInvalidOp();
};

// A result beyond the double range.
class EOverflow : public Exception {
  public:
    EOverflow();
};

}  // namespace velra
