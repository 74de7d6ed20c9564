#pragma once

// The fuzz targets' own idea of a number text, written apart from the reader
// under test: a state machine for the number grammar, the blanks around a
// number, and the C library's strtod as the reference value.
//
// Grammar: an optional sign, digits with an optional period and fraction
// (at least one digit in all: "5." and ".5" are numbers, "." is not), then an
// optional exponent: E or e, an optional sign and at least one digit. The
// blanks are the space, the tab and the ideographic space U+3000.

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"

namespace vantrelo::fuzz {

inline constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

inline std::size_t BlankAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == ' ' || text[pos] == '\t') return 1;
    return text.substr(pos).starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

// Bytes of blanks at the start of text.
inline std::size_t LeadingBlanks(std::string_view text) {
    std::size_t pos = 0;
    while (std::size_t n = BlankAt(text, pos)) pos += n;
    return pos;
}

// Bytes of blanks at the end of text.
inline std::size_t TrailingBlanks(std::string_view text) {
    std::size_t count = 0;
    for (;;) {
        const std::string_view rest = text.substr(0, text.size() - count);
        if (rest.ends_with(' ') || rest.ends_with('\t')) {
            count += 1;
        } else if (rest.ends_with(kIdeographicSpace)) {
            count += kIdeographicSpace.size();
        } else {
            return count;
        }
    }
}

enum class Step {
    Start,      // nothing read
    Sign,       // "-"
    Whole,      // "12"          a number
    LonePoint,  // "." or "-."
    Point,      // "12."         a number
    Fraction,   // "12.5", ".5"  a number
    Exp,        // "12e"
    ExpSign,    // "12e-"
    ExpDigits,  // "12e-3"       a number
    Stop,
};

inline bool IsNumber(Step s) {
    return s == Step::Whole || s == Step::Point || s == Step::Fraction || s == Step::ExpDigits;
}

inline Step Next(Step s, char c) {
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool point = c == '.';
    const bool exp = c == 'e' || c == 'E';
    switch (s) {
        case Step::Start:
            return sign ? Step::Sign : digit ? Step::Whole : point ? Step::LonePoint : Step::Stop;
        case Step::Sign:
            return digit ? Step::Whole : point ? Step::LonePoint : Step::Stop;
        case Step::Whole:
            return digit ? Step::Whole : point ? Step::Point : exp ? Step::Exp : Step::Stop;
        case Step::LonePoint:
            return digit ? Step::Fraction : Step::Stop;
        case Step::Point:
        case Step::Fraction:
            return digit ? Step::Fraction : exp ? Step::Exp : Step::Stop;
        case Step::Exp:
            return sign ? Step::ExpSign : digit ? Step::ExpDigits : Step::Stop;
        case Step::ExpSign:
        case Step::ExpDigits:
            return digit ? Step::ExpDigits : Step::Stop;
        case Step::Stop:
            break;
    }
    return Step::Stop;
}

// Length of the longest prefix of text that is a number; 0 when none is.
inline std::size_t NumericPrefix(std::string_view text) {
    std::size_t longest = 0;
    Step s = Step::Start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        s = Next(s, text[i]);
        if (s == Step::Stop) break;
        if (IsNumber(s)) longest = i + 1;
    }
    return longest;
}

// The number after the leading blanks of text ("" when there is none).
inline std::string_view LeadingNumber(std::string_view text) {
    const std::string_view rest = text.substr(LeadingBlanks(text));
    return rest.substr(0, NumericPrefix(rest));
}

// The value of a number text by strtod (the program never leaves the "C"
// locale, so the point is the decimal point): the empty text is 0, a value
// beyond the double range an overflow. Underflow gives 0 or a subnormal.
inline Outcome ReferenceValue(std::string_view number) {
    if (number.empty()) return Outcome::Value(0.0);
    const std::string copy(number);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        Fail("the reference reads the whole number", Quoted(number), "all of it",
             "stopped after " + std::to_string(end - copy.c_str()) + " bytes");
    }
    if (std::isinf(value)) return Outcome::Fault(FaultKind::Overflow);
    return Outcome::Value(value);
}

}  // namespace vantrelo::fuzz
