#include "numeric/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "numeric/calc_fault.h"

namespace vantrelo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the blank at pos (space, tab or the ideographic space U+3000), or 0.
std::size_t BlankAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == ' ' || text[pos] == '\t') return 1;
    if (text.substr(pos, 3) == "\xE3\x80\x80") return 3;
    return 0;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (std::size_t n = BlankAt(text, pos)) pos += n;
    return pos;
}

// Length of the longest number at the start of text: an optional sign,
// digits with an optional period and fraction (at least one digit in all),
// and an exponent only when digits follow its letter. 0 when there is none.
std::size_t NumberRun(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
    }
    if (digits == 0) return 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
        if (exp < text.size() && IsDigit(text[exp])) {
            while (exp < text.size() && IsDigit(text[exp])) ++exp;
            pos = exp;
        }
    }
    return pos;
}

// Converts a run that NumberRun accepted. Too large is an overflow; too small
// becomes 0 or a subnormal without a fault.
double ConvertRun(std::string_view run) {
    std::string_view body = run;
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc() && end == body.data() + body.size()) return value;
    // Out of range (or a form from_chars declines): ask the C library under
    // the "C" locale, which rounds overflow to infinity and underflow to 0
    // or a subnormal.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(body);
    value = strtod_l(copy.c_str(), nullptr, c_locale);
    if (std::isinf(value)) throw CalcFault(FaultKind::Overflow);
    return value;
}

// Writes value rounded to `digits` significant digits. `scientific` holds
// to_chars' scientific form with digits - 1 fraction digits ("d.dddde+XX").
std::string Compose(std::string_view scientific, int digits) {
    bool negative = false;
    if (!scientific.empty() && scientific.front() == '-') {
        negative = true;
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string mantissa;  // the significant digits without the point
    mantissa.reserve(static_cast<std::size_t>(digits));
    for (char c : scientific.substr(0, e)) {
        if (c != '.') mantissa.push_back(c);
    }
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    if (mantissa == "0") return "0";  // zero, minus zero included

    std::string out;
    out.reserve(24);
    if (negative) out.push_back('-');
    const int count = static_cast<int>(mantissa.size());
    if (exponent >= -4 && exponent < digits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += mantissa;
        } else if (count <= exponent + 1) {
            out += mantissa;
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            out.append(mantissa, 0, static_cast<std::size_t>(exponent + 1));
            out.push_back('.');
            out.append(mantissa, static_cast<std::size_t>(exponent + 1));
        }
        return out;
    }
    out.push_back(mantissa[0]);
    if (count > 1) {
        out.push_back('.');
        out.append(mantissa, 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
    return out;
}

template <typename Float>
std::string FormatFloat(Float value, int digits) {
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, digits - 1);
    return Compose(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                   digits);
}

}  // namespace

double ReadNumber(std::string_view text) {
    const std::string_view rest = text.substr(SkipBlanks(text, 0));
    const std::size_t run = NumberRun(rest);
    if (run == 0) return 0.0;
    return ConvertRun(rest.substr(0, run));
}

double ToNumberStrict(std::string_view text) {
    const std::size_t begin = SkipBlanks(text, 0);
    const std::string_view rest = text.substr(begin);
    const std::size_t run = NumberRun(rest);
    if (run == 0 || SkipBlanks(rest, run) != rest.size()) {
        throw CalcFault(FaultKind::TypeMismatch);
    }
    return ConvertRun(rest.substr(0, run));
}

std::string FormatDouble(double value) { return FormatFloat(value, 15); }

std::string FormatSingle(float value) { return FormatFloat(value, 7); }

std::string FormatInteger(std::int16_t value) { return std::to_string(value); }

}  // namespace vantrelo
