#include "numeric/number_text.h"

#include <algorithm>
#include <charconv>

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

// A character of a number as its ASCII form, and its length in bytes. A
// Chinese input method in full-width mode types U+FF10..U+FF19 for the digits
// and U+FF0B, U+FF0D, U+FF0E, U+FF25, U+FF45 for + - . E e; U+2212 is the
// minus sign. Any other character keeps its first byte, which is no part of a
// number when it is not ASCII. At the end of the text the length is 0.
struct Folded {
    char c;
    std::size_t size;
};

Folded FoldWide(std::string_view text, std::size_t pos) {
    if (text.size() - pos >= 3) {
        const auto b0 = static_cast<unsigned char>(text[pos]);
        const auto b1 = static_cast<unsigned char>(text[pos + 1]);
        const auto b2 = static_cast<unsigned char>(text[pos + 2]);
        if (b0 == 0xEF && b1 == 0xBC) {
            if (b2 >= 0x90 && b2 <= 0x99) return {static_cast<char>('0' + (b2 - 0x90)), 3};
            switch (b2) {
                case 0x8B: return {'+', 3};
                case 0x8D: return {'-', 3};
                case 0x8E: return {'.', 3};
                case 0xA5: return {'E', 3};
                default: break;
            }
        } else if (b0 == 0xEF && b1 == 0xBD && b2 == 0x85) {
            return {'e', 3};
        } else if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92) {
            return {'-', 3};
        }
    }
    return {text[pos], 1};
}

// The character at pos: with kFold its ASCII form, else its byte as it is.
template <bool kFold>
Folded CharAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return {'\0', 0};
    if (!kFold || static_cast<unsigned char>(text[pos]) < 0x80) return {text[pos], 1};
    return FoldWide(text, pos);
}

// The longest number at the start of text: an optional sign, digits with an
// optional period and fraction (at least one digit in all), and an exponent
// only when digits follow its letter. `bytes` is 0 when there is none;
// `wide` tells whether any of its characters is a full-width one. `stop` is
// set to where the character that ended the scan begins.
struct Run {
    std::size_t bytes = 0;
    bool wide = false;
};

template <bool kFold>
Run Scan(std::string_view text, std::size_t& stop) {
    std::size_t pos = 0;
    bool wide = false;
    Folded f = CharAt<kFold>(text, pos);
    const auto take = [&] {
        pos += f.size;
        wide = wide || f.size > 1;
        f = CharAt<kFold>(text, pos);
    };
    if (f.c == '+' || f.c == '-') take();
    std::size_t digits = 0;
    while (IsDigit(f.c)) take(), ++digits;
    if (f.c == '.') {
        take();
        while (IsDigit(f.c)) take(), ++digits;
    }
    stop = pos;
    if (digits == 0) return {};
    if (f.c == 'e' || f.c == 'E') {
        // Taken only when digits follow the letter and its sign.
        const Run without{pos, wide};
        take();
        if (f.c == '+' || f.c == '-') take();
        stop = pos;
        if (!IsDigit(f.c)) return without;
        while (IsDigit(f.c)) take();
        stop = pos;
    }
    return {pos, wide};
}

// Nearly every text is plain ASCII: it is scanned byte by byte, and scanned
// again with the full-width forms folded only when the byte that ended the
// first scan is not ASCII. Before that byte both scans read the same.
Run NumberRun(std::string_view text) {
    std::size_t stop = 0;
    const Run ascii = Scan<false>(text, stop);
    if (stop < text.size() && static_cast<unsigned char>(text[stop]) >= 0x80) {
        return Scan<true>(text, stop);
    }
    return ascii;
}

// Whether a number beyond the double range lies above it rather than below:
// whether its first significant digit stands at or left of the units place,
// counting the exponent. The exponent is read up to a bound far beyond any
// text's length, so that one too long for an integer still counts right.
bool AboveOne(std::string_view body) {
    const std::size_t mark = body.find_first_of("eE");
    const std::string_view digits = body.substr(0, mark);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_not_of("-0.");
    if (first == std::string_view::npos) return false;  // zero, which is no overflow
    // Decimal exponent of the first significant digit.
    long long place = first < point ? static_cast<long long>(point - first - 1)
                                    : -static_cast<long long>(first - point);
    if (mark != std::string_view::npos) {
        constexpr long long kBound = 1'000'000'000'000'000LL;
        std::string_view exponent = body.substr(mark + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
            exponent.remove_prefix(1);
        }
        long long magnitude = 0;
        for (char c : exponent) magnitude = std::min(kBound, magnitude * 10 + (c - '0'));
        place += negative ? -magnitude : magnitude;
    }
    return place >= 0;
}

// Converts a run of ASCII characters that NumberRun accepted, rounding to
// nearest as strtod does in the "C" locale. Too large is an overflow; too
// small becomes a subnormal, or 0 with the number's sign, without a fault.
double ConvertAscii(std::string_view run) {
    std::string_view body = run;
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    // Every run NumberRun accepts is a whole number in from_chars' grammar.
    double value = 0.0;
    if (std::from_chars(body.data(), body.data() + body.size(), value).ec ==
        std::errc::result_out_of_range) {
        if (AboveOne(body)) throw CalcFault(FaultKind::Overflow);
        return body.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

// A run with full-width characters is converted through its ASCII form.
double ConvertWide(std::string_view run) {
    std::string ascii;
    ascii.reserve(run.size());
    for (std::size_t pos = 0; pos < run.size();) {
        const Folded f = CharAt<true>(run, pos);
        ascii.push_back(f.c);
        pos += f.size;
    }
    return ConvertAscii(ascii);
}

inline double ConvertRun(std::string_view text, Run run) {
    const std::string_view chars(text.data(), run.bytes);
    return run.wide ? ConvertWide(chars) : ConvertAscii(chars);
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
    const Run run = NumberRun(rest);
    if (run.bytes == 0) return 0.0;
    return ConvertRun(rest, run);
}

double ToNumberStrict(std::string_view text) {
    const std::size_t begin = SkipBlanks(text, 0);
    const std::string_view rest = text.substr(begin);
    const Run run = NumberRun(rest);
    if (run.bytes == 0 || SkipBlanks(rest, run.bytes) != rest.size()) {
        throw CalcFault(FaultKind::TypeMismatch);
    }
    return ConvertRun(rest, run);
}

std::string FormatDouble(double value) { return FormatFloat(value, 15); }

std::string FormatSingle(float value) { return FormatFloat(value, 7); }

std::string FormatInteger(std::int16_t value) { return std::to_string(value); }

}  // namespace vantrelo
