#pragma once

// What a written number must look like and read back as, for the format fuzz
// targets.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number_grammar.h"
#include "numeric/number_text.h"

namespace vantrelo::fuzz {

inline bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The rule a written number breaks, or "" when it keeps them all: an optional
// minus sign and no other sign before the exponent, no blanks, no grouping, a
// zero before the point below 1, no trailing zeros after the point and no
// trailing point, at most `digits` significant digits. Plain form from 1E-04
// up to below 1E+digits, otherwise exponent form: one digit 1 to 9, the
// fraction, "E", a sign and at least two exponent digits. Zero is "0".
inline std::string BrokenTextRule(std::string_view text, int digits) {
    const auto max_digits = static_cast<std::size_t>(digits);
    std::string_view body = text;
    if (body.starts_with('-')) body.remove_prefix(1);
    if (body == "0") return text == "0" ? "" : "zero has no sign";

    const std::size_t e = body.find('E');
    if (e != std::string_view::npos) {
        const std::string_view mantissa = body.substr(0, e);
        const std::string_view exponent = body.substr(e + 1);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9') {
            return "the exponent form starts with one digit 1 to 9";
        }
        if (mantissa.size() > 1) {
            if (mantissa[1] != '.') return "one digit before the point in the exponent form";
            const std::string_view fraction = mantissa.substr(2);
            if (!AllDigits(fraction)) return "digits after the point";
            if (fraction.back() == '0') return "no trailing zero";
            if (1 + fraction.size() > max_digits) return "too many significant digits";
        }
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') ||
            !AllDigits(exponent.substr(1))) {
            return "E, a sign and at least two digits";
        }
        if (exponent.size() > 5) return "an exponent within the double range";
        if (exponent.size() > 3 && exponent[1] == '0')
            return "no padding beyond two exponent digits";
        const int power =
            std::stoi(std::string(exponent.substr(1))) * (exponent[0] == '-' ? -1 : 1);
        if (power >= -4 && power < digits)
            return "exponent form only below 1E-04 and from 1E+digits";
        return "";
    }

    const std::size_t point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    if (!AllDigits(whole)) return "digits before the point (a zero below 1)";
    if (whole.size() > 1 && whole[0] == '0') return "no leading zero";
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = body.substr(point + 1);
        if (!AllDigits(fraction)) return "digits after the point";
        if (fraction.back() == '0') return "no trailing zero";
    }
    if (whole == "0") {
        const std::size_t zeros = fraction.find_first_not_of('0');
        if (zeros > 3) return "plain form only from 1E-04";
        if (fraction.size() - zeros > max_digits) return "too many significant digits";
    } else {
        if (whole.size() > max_digits) return "plain form only below 1E+digits";
        if (whole.size() + fraction.size() > max_digits) return "too many significant digits";
    }
    return "";
}

// value rounded to `digits` significant digits, by printf and strtod; an
// overflow when the rounded number lies beyond the double range. Minus zero is
// written "0", so it reads back as plus zero.
inline Outcome RoundedValue(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    Outcome rounded = ReferenceValue(buffer);
    if (!rounded.faulted && rounded.value == 0.0) rounded.value = 0.0;
    return rounded;
}

// What `formatter` (FormatDouble or FormatSingle) wrote for `value`: the
// text keeps the text rules at `digits`, and both readers read it back as the
// value rounded to `digits` significant digits. Gives the strict read.
inline Outcome CheckWrittenText(const char* formatter, double value, const std::string& text,
                                int digits) {
    const std::string name(formatter);
    const std::string at = " at " + std::to_string(digits) + " digits";
    if (const std::string broken = BrokenTextRule(text, digits); !broken.empty()) {
        Fail((name + " keeps the text rules").c_str(), Show(value), broken, Quoted(text));
    }
    const Outcome rounded = RoundedValue(value, digits);
    const Outcome strict = Run(ToNumberStrict, text);
    if (!Same(strict, rounded)) {
        Fail(("ToNumberStrict reads " + name + " back as the value" + at).c_str(), Show(value),
             rounded.ToString(), Quoted(text) + " -> " + strict.ToString());
    }
    const Outcome lenient = Run(ReadNumber, text);
    if (!Same(lenient, rounded)) {
        Fail(("ReadNumber reads " + name + " back as the value" + at).c_str(), Show(value),
             rounded.ToString(), Quoted(text) + " -> " + lenient.ToString());
    }
    return strict;
}

}  // namespace vantrelo::fuzz
