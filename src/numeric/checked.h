#pragma once

// Checked arithmetic: every step that can leave the finite range goes through
// one of these, so that no infinity or not-a-number ever reaches a variable or
// a text. Underflow is not a fault: a tiny result becomes 0 or a subnormal.

namespace vantrelo {

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

// Rounds a double to single precision (round to nearest); a value that rounds
// beyond the single range is an overflow.
float ToSingle(double value);

// base raised to exponent. No real result is an invalid argument, an
// infinite result an overflow.
double Power(double base, double exponent);

// Square root; a negative argument is an invalid argument.
double SquareRoot(double value);

// The largest whole number not greater than value.
double Floor(double value);

// The smallest whole number not less than value.
double Ceiling(double value);

}  // namespace vantrelo
