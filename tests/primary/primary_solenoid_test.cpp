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
        {"20", "10", "1", "20.7210940737671"},
        {"30", "8", "5", "10.5968062403415"},
        {"20", "10", "abc", "43.7445319335083"},  // pitch reads as 0, so H is 0
        {"0", "10", "1", "0"},
        {"20cm", "10 turns", "1", "20.7210940737671"},  // trailing text is ignored
        {"２０", "１０", "１", "20.7210940737671"},       // typed in full width
        {" ", "10", "1", "0"},                        // a blank is filled and reads as 0
        {"1e-200", "1", "1", "0"},                    // R squared underflows to 0: no fault
        // The pitch is scaled as the diameter is (/ 25.4, not / 254): a
        // pitch of 0.1 cm gives the same H as 1 cm did by / 254.
        {"20", "10", "0.1", "39.3700787401575"},
        // The factor 10 after the formula: 0.05^2 / (9 x 0.05) x 10 = 1 / 18.
        {"2.54", "1", "0", "0.0555555555555556"},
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
        {"-50.8", "9", "2.54", FaultKind::DivisionByZero},
        // N squared overflows before the 0 / 0 division is reached.
        {"0", "1e200", "0", FaultKind::Overflow},
        {"1e308", "1", "1", FaultKind::Overflow},           // R squared
        {"1", "1e200", "1e200", FaultKind::Overflow},       // H = P' x N
        {"1e400", "1", "1", FaultKind::Overflow},           // the reading itself
        // Only the factor 10 leaves the range: the quotient is 1.87E+307.
        {"53.34", "1.26491106e154", "0", FaultKind::Overflow},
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
