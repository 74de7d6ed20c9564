#pragma once

#include <stdexcept>
#include <string_view>

namespace vantrelo {

// The kinds of calculation fault a handler can run into.
enum class FaultKind {
    DivisionByZero,    // x / 0 with x not 0
    InvalidOperation,  // 0 / 0 and every other not-a-number result
    Overflow,          // a result beyond the double (or, when stored as single, the single) range
    TypeMismatch,      // a strict read of a text that is not a number
    InvalidArgument,   // square root of a negative number, Power without a real result
};

// The translation context of the names and hints below: the windows show
// them as QCoreApplication::translate(kFaultContext, text).
inline constexpr char kFaultContext[] = "CalcFault";

// Chinese name of the fault, as the error box shows it (a literal, so its
// data() ends with a zero).
std::string_view FaultName(FaultKind kind);
// A short hint of what the user should check, in Chinese (a literal).
std::string_view FaultHint(FaultKind kind);

// Thrown by every checked step; the event guard of the windows catches it.
class CalcFault : public std::runtime_error {
public:
    explicit CalcFault(FaultKind kind);
    FaultKind kind() const noexcept { return kind_; }

private:
    FaultKind kind_;
};

}  // namespace vantrelo
