#include <gtest/gtest.h>

#include <string>

#include "numeric/calc_fault.h"
#include "primary/primary_solenoid.h"

namespace vantrelo {
namespace {

struct SolenoidCase {
    std::string diameter, turns, pitch, text;
};

TEST(PrimarySolenoidInductance, WorkedValues) {
    const SolenoidCase cases[] = {
        {"20", "10", "1", "3.93700787401575"},
        {"30", "8", "5", "3.23959505061867"},
        {"20", "10", "abc", "4.37445319335083"},  // pitch reads as 0, so H is 0
        {"0", "10", "1", "0"},
        {"20cm", "10 turns", "1", "3.93700787401575"},  // trailing text is ignored
        {" ", "10", "1", "0"},                        // a blank is filled and reads as 0
        {"1e-200", "1", "1", "0"},                    // R squared underflows to 0: no fault
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrimarySolenoidInductance(c.diameter, c.turns, c.pitch), c.text)
            << c.diameter << "|" << c.turns << "|" << c.pitch;
    }
}

struct SolenoidFault {
    std::string diameter, turns, pitch;
    FaultKind kind;
};

TEST(PrimarySolenoidInductance, FaultTable) {
    const SolenoidFault cases[] = {
        {"0", "0", "1", FaultKind::InvalidOperation},  // 0 / 0
        {"0", "0", "0", FaultKind::InvalidOperation},
        {"0", "5", "0", FaultKind::InvalidOperation},
        {"x", "y", "z", FaultKind::InvalidOperation},
        // R = -1, H = 0.9: 9R + 10H is exactly 0 under a non-zero numerator.
        {"-50.8", "9", "25.4", FaultKind::DivisionByZero},
        // N squared overflows before the 0 / 0 division is reached.
        {"0", "1e200", "0", FaultKind::Overflow},
        {"1e308", "1", "1", FaultKind::Overflow},           // R squared
        {"1", "1e200", "1e200", FaultKind::Overflow},       // H = P' x N
        {"1e400", "1", "1", FaultKind::Overflow},           // the reading itself
    };
    for (const auto& c : cases) {
        try {
            const std::string text = PrimarySolenoidInductance(c.diameter, c.turns, c.pitch);
            ADD_FAILURE() << "no fault, got " << text << " for " << c.diameter << "|"
                          << c.turns << "|" << c.pitch;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.diameter << "|" << c.turns << "|" << c.pitch;
        }
    }
}

}  // namespace
}  // namespace vantrelo
