#include <gtest/gtest.h>

#include <string>

#include "numeric/calc_fault.h"
#include "primary/flat_spiral.h"

namespace vantrelo {
namespace {

struct SpiralCase {
    std::string turns, gap, wire, inner, text;
};

TEST(FlatSpiralInductance, WorkedValues) {
    const SpiralCase cases[] = {
        {"10", "0.5", "0.5", "10", "20.7210940737671"},
        {"12", "0.6", "0.6", "15", "44.3868538171859"},
        {"5", "1", "0.4", "20", "9.69621195999149"},
        {"5", "0.4", "1", "20", "9.69621195999149"},  // gap and wire only count as a sum
        {"0", "0.5", "0.5", "10", "0"},
        {"", "0.5", "0.5", "10", "0"},      // an empty field reads as 0, no test for it
        {"10", "", "", "10", "24.6062992125984"},
        {"10 turns", "0.5cm", "0.5", "10", "20.7210940737671"},
        {"10", "0.5", "0.5", "12", "24.0594925634296"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlatSpiralInductance(c.turns, c.gap, c.wire, c.inner), c.text)
            << c.turns << "|" << c.gap << "|" << c.wire << "|" << c.inner;
    }
}

struct SpiralFault {
    std::string turns, gap, wire, inner;
    FaultKind kind;
};

TEST(FlatSpiralInductance, FaultTable) {
    const SpiralFault cases[] = {
        {"", "", "", "", FaultKind::InvalidOperation},  // a freshly opened window
        {"10", "0", "0", "0", FaultKind::InvalidOperation},
        {"0", "1", "1", "0", FaultKind::InvalidOperation},
        {"abc", " ", "x", "-", FaultKind::InvalidOperation},
        // 4 Di + 15 N (W + S) is exactly 0 under a non-zero numerator.
        {"-4", "1", "1", "30", FaultKind::DivisionByZero},
        {"4", "-1", "-1", "30", FaultKind::DivisionByZero},
        // N squared overflows before the 0 / 0 division is reached.
        {"1e200", "0", "0", "0", FaultKind::Overflow},
        {"1", "1", "1", "1e308", FaultKind::Overflow},       // R squared
        {"1e300", "1e300", "1e300", "1", FaultKind::Overflow},  // N x (W + S)
        {"1", "1", "1", "1e999", FaultKind::Overflow},        // the reading itself
    };
    for (const auto& c : cases) {
        try {
            const std::string text = FlatSpiralInductance(c.turns, c.gap, c.wire, c.inner);
            ADD_FAILURE() << "no fault, got " << text << " for " << c.turns << "|" << c.gap
                          << "|" << c.wire << "|" << c.inner;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind)
                << c.turns << "|" << c.gap << "|" << c.wire << "|" << c.inner;
        }
    }
}

}  // namespace
}  // namespace vantrelo
