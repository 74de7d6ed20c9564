#pragma once

// Shared pieces of the fuzz targets: what a reader did with a text (a value or
// a fault), how two such outcomes compare, and the failure report that stops
// the run so that the fuzzer keeps the input.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numeric/calc_fault.h"

namespace vantrelo::fuzz {

// The input as a C string literal body: printable ASCII as is, the rest escaped.
inline std::string Escaped(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

inline std::string Quoted(std::string_view bytes) {
    return "\"" + Escaped(bytes) + "\"";
}

// Prints what was checked, what was expected and what came out, then aborts:
// the fuzzer reports the abort and writes the input as a finding.
// `input` is already in printable form (Quoted text or Show of a value).
[[noreturn]] inline void Fail(const char* property, const std::string& input,
                              const std::string& expected, const std::string& got) {
    std::fprintf(stderr, "\nPROPERTY FAILED: %s\n  input:    %s\n  expected: %s\n  got:      %s\n",
                 property, input.c_str(), expected.c_str(), got.c_str());
    std::fflush(stderr);
    std::abort();
}

// A double with every digit and its exact bits.
inline std::string Show(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return buffer;
}

// What a reader made of a text: a value, or the kind of fault it raised.
struct Outcome {
    bool faulted = false;
    FaultKind fault = FaultKind::Overflow;
    double value = 0.0;

    static Outcome Value(double v) { return {false, FaultKind::Overflow, v}; }
    static Outcome Fault(FaultKind kind) { return {true, kind, 0.0}; }

    std::string ToString() const {
        if (!faulted) return Show(value);
        return "fault: " + std::string(FaultName(fault));
    }
};

// Same fault, or the same value down to the sign of zero.
inline bool Same(const Outcome& a, const Outcome& b) {
    if (a.faulted || b.faulted) return a.faulted == b.faulted && a.fault == b.fault;
    return a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
}

// Runs one reader; a CalcFault becomes an outcome, any other exception escapes
// and ends the run as a finding.
template <typename Reader>
Outcome Run(Reader reader, std::string_view text) {
    try {
        return Outcome::Value(reader(text));
    } catch (const CalcFault& fault) {
        return Outcome::Fault(fault.kind());
    }
}

// The value whose bits are the first bytes of a fuzz input; a shorter input
// is padded with zero bytes.
template <class T>
T ValueFromBytes(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(T)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    T value{};
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace vantrelo::fuzz
