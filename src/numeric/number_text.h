#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrelo {

// Lenient reading: skips leading blanks (space, tab, U+3000), then reads the
// longest leading run that forms a number and ignores the rest. A text that
// does not begin with a number reads as 0. A number beyond the double range
// throws an overflow CalcFault. Both readers take the full-width digits,
// signs, period and exponent letters of a Chinese input method (U+FF10..U+FF19,
// U+FF0B, U+FF0D, U+FF0E, U+FF25, U+FF45) and the minus sign U+2212 for their
// ASCII forms: "1２" reads 12. The full-width comma is no decimal point.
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
