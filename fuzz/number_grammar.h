#pragma once

// The fuzz targets' own idea of a number text, written apart from the reader
// under test: a state machine for the number grammar, the blanks around a
// number, and the C library's strtod as the reference value.
//
// Grammar: an optional sign, digits with an optional period and fraction
// (at least one digit in all: "5." and ".5" are numbers, "." is not), then an
// optional exponent: E or e, an optional sign and at least one digit. The
// blanks are the space, the tab and the ideographic space U+3000. The
// full-width forms of the digits, "+", "-", ".", "E" and "e" (the ASCII
// character plus U+FEE0) and the minus sign U+2212 count as those characters;
// no other full-width form does (the full-width comma is no point).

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

// One character of a number: the ASCII character it counts as, and how many
// bytes it takes. Decodes a three-byte UTF-8 sequence to its code point and
// maps the full-width block U+FF01..U+FF5E onto ASCII by the fixed offset.
struct NumberChar {
    char ascii;
    std::size_t bytes;
};

inline NumberChar NumberCharAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (text.size() - pos >= 3 && (byte(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
        const char32_t code = (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 |
                              (char32_t{byte(2)} & 0x3F);
        if (code == U'\u2212') return {'-', 3};
        if (code >= 0xFF01 && code <= 0xFF5E) {
            const char ascii = static_cast<char>(code - 0xFEE0);
            if (std::string_view("0123456789+-.Ee").find(ascii) != std::string_view::npos) {
                return {ascii, 3};
            }
        }
    }
    return {text[pos], 1};
}

// The text with every character of a number written in ASCII.
inline std::string AsciiForm(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const NumberChar c = NumberCharAt(text, pos);
        out += c.ascii;
        pos += c.bytes;
    }
    return out;
}

// Length in bytes of the longest prefix of text that is a number; 0 when
// none is.
inline std::size_t NumericPrefix(std::string_view text) {
    std::size_t longest = 0;
    Step s = Step::Start;
    for (std::size_t pos = 0; pos < text.size();) {
        const NumberChar c = NumberCharAt(text, pos);
        s = Next(s, c.ascii);
        if (s == Step::Stop) break;
        pos += c.bytes;
        if (IsNumber(s)) longest = pos;
    }
    return longest;
}

// The number after the leading blanks of text ("" when there is none).
inline std::string_view LeadingNumber(std::string_view text) {
    const std::string_view rest = text.substr(LeadingBlanks(text));
    return rest.substr(0, NumericPrefix(rest));
}

// The value of a number text by strtod on its ASCII form (the program never
// leaves the "C" locale, so the point is the decimal point): the empty text
// is 0, a value beyond the double range an overflow. Underflow gives 0 or a
// subnormal.
inline Outcome ReferenceValue(std::string_view number) {
    if (number.empty()) return Outcome::Value(0.0);
    const std::string copy = AsciiForm(number);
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
