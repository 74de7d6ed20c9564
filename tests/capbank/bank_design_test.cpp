/*
 * Checks how BankFromCounts turns one capacitor's capacitance and voltage, together with series
 * and parallel count texts, into a BankDesign of five texts: the corrected counts, the bank
 * capacitance C·P/S, the bank voltage V·S and the count S·P. For example, 2000 and 1600 with
 * counts 6 and 4 give 1333.33333333333, 9600 and 24. The overflow cases show the order in which
 * the fields are written: counts, then voltage, then capacitance, then count. StepCount adds an
 * integer step to a count text and requires the whole text to be a number; after a step,
 * BankFromCounts sets any count that does not read above 0 back to "1".
 */
#include <gtest/gtest.h>

#include <string>

#include "capbank/bank_design.h"
#include "numeric/calc_fault.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

// Inputs and expected results are both texts, so number formatting such as "1E+300" is part of
// each check.
struct DesignCase {
    std::string capacitance, voltage, series, parallel;
    BankDesign design;  // series, parallel, capacitance, voltage, count
};

TEST(BankFromCounts, ResultsAndCorrectedCounts) {
    const DesignCase cases[] = {
        {"2000", "1600", "6", "4", {"6", "4", "1333.33333333333", "9600", "24"}},
        {"3300", "1200", "3", "2", {"3", "2", "2200", "3600", "6"}},
        {"2200", "1000", "0.5", "1", {"0.5", "1", "4400", "500", "0.5"}},
        // Divided first: 1e300 x 1e10 would overflow before the division.
        {"1e300", "1", "1e10", "1e10", {"1e10", "1e10", "1E+300", "10000000000", "1E+20"}},
        // Counts that do not read as a number above 0 become "1".
        {"2000", "1600", "0", "4", {"1", "4", "8000", "1600", "4"}},
        {"2000", "1600", "-2", "", {"1", "1", "2000", "1600", "1"}},
        {"2000", "1600", "abc", " ", {"1", "1", "2000", "1600", "1"}},
        {"2000", "1600", ".", "-0.5", {"1", "1", "2000", "1600", "1"}},
        // Counts that begin with a number stay as typed and read as that number.
        {"2000", "1600", "2abc", " 4 ", {"2abc", " 4 ", "4000", "3200", "8"}},
        // One capacitor's values empty or not a number read as 0.
        {"", "x", "6", "4", {"6", "4", "0", "0", "24"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BankFromCounts(c.capacitance, c.voltage, c.series, c.parallel), c.design)
            << c.capacitance << "|" << c.voltage << "|" << c.series << "|" << c.parallel;
    }
}

// Every pair drawn from the thirteen texts is tried, 169 calls in all; each corrected count must
// read above 0.
TEST(BankFromCounts, BothCountsReadAboveZeroAfterwards) {
    const std::string counts[] = {"", " ", "0", "-0", "-1", "-0.5", "abc", ".", "e5",
                                  "0.0001", "2abc", "1E+100", "7"};
    for (const auto& series : counts) {
        for (const auto& parallel : counts) {
            const BankDesign design = BankFromCounts("2200", "1000", series, parallel);
            EXPECT_GT(ReadNumber(design.series), 0) << series << "|" << parallel;
            EXPECT_GT(ReadNumber(design.parallel), 0) << series << "|" << parallel;
        }
    }
}

// The design is both the source of the counts and the output. Series "0" is read, corrected to "1"
// and then used: 3300 × 3 / 1 = 9900.
TEST(BankFromCounts, CountsMayLiveInTheDesignItself) {
    BankDesign design{"0", "3", "", "", ""};
    BankFromCounts("3300", "1200", design.series, design.parallel, design);
    EXPECT_EQ(design, (BankDesign{"1", "3", "9900", "1200", "3"}));
}

struct DesignFault {
    std::string capacitance, voltage, series, parallel;
    BankDesign after;
};

// The design starts with "old" markers, so the fields written before the fault can be told apart
// from those left untouched. In the first case 1e10 / 1e-300 overflows after V·S = 1E-297 has been
// written.
TEST(BankFromCounts, OverflowKeepsTheResultsWrittenBeforeIt) {
    const DesignFault cases[] = {
        // C / S overflows: the bank voltage is already written.
        {"1e10", "1000", "1e-300", "2", {"1e-300", "2", "old C", "1E-297", "old n"}},
        // V x S overflows first.
        {"1", "1e200", "1e200", "1", {"1e200", "1", "old C", "old V", "old n"}},
        // S x P overflows last.
        {"1", "1", "1e200", "1e200", {"1e200", "1e200", "1", "1E+200", "old n"}},
    };
    for (const auto& c : cases) {
        BankDesign design{"old S", "old P", "old C", "old V", "old n"};
        try {
            BankFromCounts(c.capacitance, c.voltage, c.series, c.parallel, design);
            ADD_FAILURE() << "no fault: " << c.series << "|" << c.parallel;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow) << c.series << "|" << c.parallel;
        }
        EXPECT_EQ(design, c.after) << c.series << "|" << c.parallel;
    }
}

struct StepCase {
    std::string count;
    int step;
    std::string stepped;
};

// The text is read as a number after spaces are dropped, so "1.5E+3" reads as 1500 and steps down
// to "1499".
TEST(StepCount, AddsTheStepToTheWholeText) {
    const StepCase cases[] = {
        {"1", 1, "2"}, {"1", -1, "0"}, {"0.5", -1, "-0.5"}, {" 3 ", 1, "4"},
        {"1.5E+3", -1, "1499"}, {"-1", 1, "0"}, {"0.1", 1, "1.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepCount(c.count, c.step), c.stepped) << c.count << " " << c.step;
    }
}

// "2abc" is a type mismatch here even though BankFromCounts reads it as 2, because StepCount needs
// the whole text to be a number.
TEST(StepCount, TextThatIsNotANumberIsATypeMismatch) {
    for (const std::string count : {"2abc", "", "abc", " ", "1,5"}) {
        try {
            StepCount(count, 1);
            ADD_FAILURE() << "no fault: " << count;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::TypeMismatch) << count;
        }
    }
}

// StepCount alone gives "0" from "1" and "-0.5" from "0.5"; BankFromCounts then corrects either
// one to "1". Going up, the series count runs 2, 3, 4, 5.
TEST(StepCount, WithTheRecomputeHoldsTheLowerLimitOfOne) {
    // Down from 1 (and from 0.5) comes back to 1; up four times from 1 gives 5.
    for (const std::string start : {"1", "0.5"}) {
        const BankDesign down = BankFromCounts("2200", "1000", StepCount(start, -1), "1");
        EXPECT_EQ(down, (BankDesign{"1", "1", "2200", "1000", "1"})) << start;
    }
    std::string series = "1";
    for (int i = 0; i < 4; ++i) series = BankFromCounts("2200", "1000", StepCount(series, 1), "1").series;
    EXPECT_EQ(series, "5");
}

}  // namespace
}  // namespace vantrelo
