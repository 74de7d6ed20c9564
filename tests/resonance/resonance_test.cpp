/*
 * Checks the four-field resonance solver and the frequency calculation on text input.
 * SolveResonance keeps T1 x T2 equal to T3 x T4, and fills a field only when exactly one is empty,
 * returning that field's number and text. PrimaryFrequency reads only T3 and T4. Both read the
 * leading number of each text, take blanks and letters as 0, and raise CalcFault on failures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "numeric/calc_fault.h"
#include "resonance/resonance.h"

namespace vantrelo {
namespace {

struct SolveCase {
    std::string t1, t2, t3, t4;
    // Left empty when no field is solved, as when none or more than one is empty.
    std::optional<SolvedField> solved;
};

TEST(SolveResonance, FillsExactlyTheOneEmptyField) {
    // T4 comes out as 20000 x 15 / 30 = 10000. The other cases solve the same product for their
    // missing field, for example T1 = 30 x 10000 / 15 = 20000.
    const SolveCase cases[] = {
        {"20000", "15", "30", "", SolvedField{4, "10000"}},
        {"1", "1", "3", "", SolvedField{4, "0.333333333333333"}},
        {"20000", "15", "", "10000", SolvedField{3, "30"}},
        {"20000", "", "30", "10000", SolvedField{2, "15"}},
        {"", "15", "30", "10000", SolvedField{1, "20000"}},
        {"10uH", "1.5e1", "30", "", SolvedField{4, "5"}},
        {"20000", "15", "30", "10000", std::nullopt},  // all four filled
        {"20000", "15", "", "", std::nullopt},          // two empty
        {"", "", "", "", std::nullopt},
        {" ", "abc", "7", "", SolvedField{4, "0"}},     // blanks and letters read as 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SolveResonance(c.t1, c.t2, c.t3, c.t4), c.solved)
            << c.t1 << "|" << c.t2 << "|" << c.t3 << "|" << c.t4;
    }
}

struct FrequencyCase {
    std::string t3, t4, text;
};

TEST(PrimaryFrequency, UsesThePrimaryPairAndTwoPiAs628) {
    // The result is 1e6 / (6.28 x sqrt(T3 x T4)). For 10 and 1000 the root is 100, and 1e6 / 628 =
    // 1592.36. Only the product counts, so two negatives give the same result as two positives.
    const FrequencyCase cases[] = {
        {"10", "1000", "1592.35668789809"},
        {"30", "10000", "290.723225851999"},
        {"-10", "-1000", "1592.35668789809"},
        {"10", "2e3", "1125.96621208049"},
        {"10uH", "1000pF", "1592.35668789809"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrimaryFrequency(c.t3, c.t4), c.text) << c.t3;
}

TEST(ResonanceClick, SolvedValueEntersTheFrequencyThroughItsText) {
    const auto solved = SolveResonance("1", "1", "3", "");
    ASSERT_TRUE(solved);
    // 3 x 0.333333333333333 rather than 3 x (1/3).
    EXPECT_EQ(PrimaryFrequency("3", solved->text), PrimaryFrequency("0.999999999999999", "1"));
}

struct ResonanceFault {
    std::string t1, t2, t3, t4;
    bool inSolver;
    FaultKind kind;
};

TEST(Resonance, FaultTable) {
    const ResonanceFault cases[] = {
        {"20000", "15", "0", "", true, FaultKind::DivisionByZero},
        {"20000", "15", " ", "", true, FaultKind::DivisionByZero},
        {"20000", "15", "abc", "", true, FaultKind::DivisionByZero},
        {"0", "15", "0", "", true, FaultKind::InvalidOperation},
        {"", "0", "5", "0", true, FaultKind::InvalidOperation},
        {"1e300", "1e300", "1", "", true, FaultKind::Overflow},
        {"1", "1", "", "", false, FaultKind::DivisionByZero},
        {"1", "1", "10", " ", false, FaultKind::DivisionByZero},
        {"1", "1", "0", "x", false, FaultKind::DivisionByZero},
        {"1", "1", "-10", "1000", false, FaultKind::InvalidArgument},
    };
    for (const auto& c : cases) {
        // A case marked inSolver must throw in SolveResonance, so PrimaryFrequency is never
        // reached. The other cases pass the solver, because two fields are empty or none are (a
        // blank is not empty), and must then throw in PrimaryFrequency. An example is -10 x 1000,
        // which leaves a negative under the root.
        try {
            SolveResonance(c.t1, c.t2, c.t3, c.t4);
            EXPECT_FALSE(c.inSolver) << "solver did not fault: " << c.t1 << "|" << c.t3;
            PrimaryFrequency(c.t3, c.t4);
            ADD_FAILURE() << "no fault: " << c.t3 << "|" << c.t4;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.t1 << "|" << c.t2 << "|" << c.t3 << "|" << c.t4;
        }
    }
}

}  // namespace
}  // namespace vantrelo
