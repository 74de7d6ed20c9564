/*
 * Wraps the basic double steps so that a not-a-number or infinite result throws a CalcFault
 * instead of being returned. Add, Sub, Mul and Div share Check. ToSingle, Power and SquareRoot
 * classify their own results, and Power calls a not-a-number an invalid argument rather than an
 * invalid operation.
 */
#include "numeric/checked.h"

#include <cmath>

#include "numeric/calc_fault.h"

namespace vantrelo {
namespace {

// Classifies the result of one step on finite operands.
double Check(double result) {
    if (std::isnan(result)) throw CalcFault(FaultKind::InvalidOperation);
    if (std::isinf(result)) throw CalcFault(FaultKind::Overflow);
    return result;
}

}  // namespace

double Add(double a, double b) { return Check(a + b); }
double Sub(double a, double b) { return Check(a - b); }
double Mul(double a, double b) { return Check(a * b); }

double Div(double a, double b) {
    // A zero divisor is caught before dividing, and -0.0 compares equal to 0.0. So 0/0 and NaN/0
    // are invalid operations, while 5/0 or 5/-0.0 is a division by zero.
    if (b == 0.0) {
        throw CalcFault(a == 0.0 || std::isnan(a) ? FaultKind::InvalidOperation
                                                  : FaultKind::DivisionByZero);
    }
    return Check(a / b);
}

float ToSingle(double value) {
    const float single = static_cast<float>(value);
    // A NaN input stays NaN after the cast and is an invalid operation.
    if (std::isnan(single)) throw CalcFault(FaultKind::InvalidOperation);
    if (std::isinf(single)) throw CalcFault(FaultKind::Overflow);
    return single;
}

double Power(double base, double exponent) {
    const double result = std::pow(base, exponent);
    if (std::isnan(result)) throw CalcFault(FaultKind::InvalidArgument);
    if (std::isinf(result)) throw CalcFault(FaultKind::Overflow);
    return result;
}

double SquareRoot(double value) {
    // -0.0 is not below 0.0, so it passes and std::sqrt returns -0.0.
    if (value < 0.0) throw CalcFault(FaultKind::InvalidArgument);
    return std::sqrt(value);
}

// Floor and Ceiling go unchecked; a finite value gives a finite whole number.
double Floor(double value) { return std::floor(value); }

double Ceiling(double value) { return std::ceil(value); }

}  // namespace vantrelo
