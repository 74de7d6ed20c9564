#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrelo {

// Lenient reading: skips leading blanks (space, tab, U+3000), then reads the
// longest leading run that forms a number and ignores the rest. A text that
// does not begin with a number reads as 0. A number beyond the double range
// throws an overflow CalcFault.
double ReadNumber(std::string_view text);

// Strict reading: the whole text, blanks at both ends aside, must be a number;
// anything else throws a type-mismatch CalcFault, beyond the double range an
// overflow CalcFault.
double ToNumberStrict(std::string_view text);

// Up to 15 significant digits, plain or exponent form ("1E+15", "1.5E-05").
std::string FormatDouble(double value);
// Up to 7 significant digits of a single-precision value.
std::string FormatSingle(float value);
std::string FormatInteger(std::int16_t value);

// A text box counts as empty only when its text is exactly the empty string.
inline bool IsEmptyText(std::string_view text) { return text.empty(); }

}  // namespace vantrelo
