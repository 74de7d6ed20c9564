#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "capbank/bank_sizing.h"
#include "numeric/calc_fault.h"

namespace vantrelo {

// The six texts in their order, for the message of a failed comparison.
static void PrintTo(const BankTexts& t, std::ostream* os) {
    *os << "{" << t.bzny << ", " << t.drzrl << ", " << t.drzny << ", " << t.drzcgs << ", "
        << t.drzbgs << ", T4 " << t.handOff << "}";
}

namespace {

struct RatingCase {
    std::string rating;
    int type;
    float standard;
};

TEST(ComputeStandardRating, DeratesByTypeInSinglePrecision) {
    const RatingCase cases[] = {
        {"2000", 1, 300.0f},
        {"2000", 2, 500.0f},
        {"2000", 3, 800.0f},
        {"2000", 4, 1600.0f},
        {"3000", 5, 3000.0f},
        {"2000V", 4, 1600.0f},           // read leniently
        {"", 4, 0.0f},
        {"abc", 1, 0.0f},
        {"0.1", 5, 0.1f},                 // rounded to single, not kept as double
        {"1234.567", 3, 493.826813f},     // 493.8268 in double, then to single
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeStandardRating(c.rating, c.type), c.standard)
            << c.rating << " type " << c.type;
    }
}

TEST(ComputeStandardRating, BeyondSingleRangeIsOverflow) {
    for (int type : {4, 5}) {
        try {
            ComputeStandardRating("1e39", type);
            ADD_FAILURE() << "no fault for type " << type;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow) << type;
        }
    }
    EXPECT_THROW(ComputeStandardRating("2000", 0), std::invalid_argument);
    EXPECT_THROW(ComputeStandardRating("2000", 6), std::invalid_argument);
}

struct SizingCase {
    std::string volts, milliamps, unit, bank, rating;
    int type;
    BankTexts texts;  // bzny, drzrl, drzny, drzcgs, drzbgs, handOff
};

TEST(SizeCapacitorBank, WorkedResults) {
    const SizingCase cases[] = {
        // 10000 V over 1600 V: 6.25, rounded up to 7 in series.
        {"10000", "30", "10000", "", "2000", 4,
         {"1600", "28647.8227654699", "10000", "7", "20", "28571.4285714286"}},
        {"10000", "30", "10000", "", "2000", 1,
         {"300", "28647.8227654699", "10000", "34", "97", "28529.4117647059"}},
        // drzrl keeps the capacitance asked for; T4 gets 10000 x 14 / 7.
        {"10000", "30", "10000", "20000", "2000", 4,
         {"1600", "20000", "10000", "7", "14", "20000"}},
        // Large capacitors: 7 in series make one string of 28571 pF.
        {"10000", "30", "200000", "", "2000", 4,
         {"1600", "28647.8227654699", "10000", "7", "1", "28571.4285714286"}},
        // Supply below the rating: one in series. Step 8 gives no whole
        // string, so one string of Floor(1000000 / 477463.7...) = 2.
        {"2000", "100", "1000000", "", "3000", 5,
         {"3000", "477463.71275783", "2000", "2", "1", "500000"}},
        {"2000", "100", "10000", "", "3000", 5,
         {"3000", "477463.71275783", "2000", "1", "47", "470000"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeCapacitorBank(c.volts, c.milliamps, c.unit, c.bank,
                                    ComputeStandardRating(c.rating, c.type)),
                  c.texts)
            << c.volts << " V, " << c.unit << " pF, type " << c.type;
    }
}

TEST(SizeCapacitorBank, EdgeCases) {
    const SizingCase cases[] = {
        // Exactly divisible: the quotient itself; just below it the same
        // count; just above it one more.
        {"9600", "30", "10000", "20000", "2000", 4,
         {"1600", "20000", "9600", "6", "12", "20000"}},
        {"9599.99", "30", "10000", "20000", "2000", 4,
         {"1600", "20000", "9599.99", "6", "12", "20000"}},
        {"9600.01", "30", "10000", "20000", "2000", 4,
         {"1600", "20000", "9600.01", "7", "14", "20000"}},
        // One capacitor is the whole bank: T4 gets its capacitance.
        {"1600", "30", "10000", "10000", "2000", 4,
         {"1600", "10000", "1600", "1", "1", "10000"}},
        // Multiplication first: 4700 x 11 / 9 ends in ...444, where
        // 4700 x (11 / 9) would end in ...445.
        {"14000", "30", "4700", "6000", "2000", 4,
         {"1600", "6000", "14000", "9", "11", "5744.44444444444"}},
        // The typed bank capacitance is read leniently and written back plain.
        {"10000", "30", "10000", " 20000pF", "2000", 4,
         {"1600", "20000", "10000", "7", "14", "20000"}},
        // The rating enters through its 7-digit text: 49.999996 (333.3333 x
        // 0.15 in single) is written "50", so 500 V takes 10 in series, where
        // the single itself would round 10.0000008 up to 11.
        {"500", "30", "10000", "20000", "333.3333", 1,
         {"50", "20000", "500", "10", "20", "20000"}},
        // A negative series count is left as it is (-6.25 rounds up to -6).
        {"-10000", "30", "10000", "", "2000", 4,
         {"1600", "-28647.8227654699", "-10000", "-6", "17", "-28333.3333333333"}},
        // Not one whole string, and Floor(10000 / 20000) = 0 in series,
        // which becomes 1.
        {"-10000", "30", "10000", "20000", "2000", 4,
         {"1600", "20000", "-10000", "1", "1", "10000"}},
        // The supply voltage text is read leniently for the bank voltage.
        {" 10000 ", "30mA", "10000pF", "", "2000", 4,
         {"1600", "28647.8227654699", "10000", "7", "20", "28571.4285714286"}},
        // Typed in full width, as a Chinese input method does.
        {"１００００", "３０", "１００００", "", "２０００", 4,
         {"1600", "28647.8227654699", "10000", "7", "20", "28571.4285714286"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeCapacitorBank(c.volts, c.milliamps, c.unit, c.bank,
                                    ComputeStandardRating(c.rating, c.type)),
                  c.texts)
            << c.volts << " V, " << c.bank << " pF bank, rating " << c.rating;
    }
}

// What the hidden fields hold before the first run.
const BankTexts kPlaceholders{"标准耐压", "电容组容量", "电容组耐压",
                              "电容组串联个数", "电容组并联个数", "old T4"};

struct SizingFault {
    std::string volts, milliamps, unit, bank;
    float standardRating;
    FaultKind kind;
    BankTexts after;  // the texts when the fault has struck
};

TEST(SizeCapacitorBank, FaultsKeepTheTextsWrittenBeforeThem) {
    const std::string z = "28647.8227654699";
    const BankTexts onlyRating{"1600", "电容组容量", "电容组耐压", "电容组串联个数",
                               "电容组并联个数", "old T4"};
    const SizingFault cases[] = {
        // Step 2: supply voltage not a number, supply current reads as 0.
        {"", "30", "10000", "", 1600, FaultKind::TypeMismatch, onlyRating},
        {"abc", "30", "10000", "", 1600, FaultKind::TypeMismatch, onlyRating},
        {"10000V", "30", "10000", "", 1600, FaultKind::TypeMismatch, onlyRating},
        {"", "30", "10000", "20000", 1600, FaultKind::TypeMismatch, onlyRating},
        // The strict read of the voltage is the first to fault, before the current is read.
        {"abc", "1e999", "10000", "", 1600, FaultKind::TypeMismatch, onlyRating},
        {"10000", "", "10000", "", 1600, FaultKind::DivisionByZero, onlyRating},
        {"10000", "0", "10000", "", 1600, FaultKind::DivisionByZero, onlyRating},
        {"10000", "abc", "10000", "", 1600, FaultKind::DivisionByZero, onlyRating},
        {"0", "0", "10000", "", 1600, FaultKind::InvalidOperation, onlyRating},
        {"1e308", "0.001", "10000", "", 1600, FaultKind::Overflow, onlyRating},
        // Step 3: a supply voltage of 0, and one so small that 10^6 / Z overflows.
        {"0", "30", "10000", "", 1600, FaultKind::DivisionByZero, onlyRating},
        {"1e-320", "1", "10000", "", 1600, FaultKind::Overflow, onlyRating},
        // Step 7: no type chosen yet.
        {"10000", "30", "10000", "", 0, FaultKind::DivisionByZero,
         {"0", z, "10000", "电容组串联个数", "电容组并联个数", "old T4"}},
        // Step 8: unit capacitance reads as 0; 0 / 0 when the bank is 0 too.
        {"10000", "30", "", "", 1600, FaultKind::DivisionByZero,
         {"1600", z, "10000", "7", "电容组并联个数", "old T4"}},
        {"10000", "30", "0", "", 1600, FaultKind::DivisionByZero,
         {"1600", z, "10000", "7", "电容组并联个数", "old T4"}},
        // Below the rating the series count is 1, not 0: no longer 0 / 0.
        {"2000", "30", "0", "", 3000, FaultKind::DivisionByZero,
         {"3000", "143239.113827349", "2000", "1", "电容组并联个数", "old T4"}},
        {"10000", "30", "0", "0", 1600, FaultKind::InvalidOperation,
         {"1600", "0", "10000", "7", "电容组并联个数", "old T4"}},
        {"10000", "30", "10000", "1e308", 1600, FaultKind::Overflow,
         {"1600", "1E+308", "10000", "7", "电容组并联个数", "old T4"}},
        // Step 9: a bank capacitance that reads as 0; the parallel count is
        // already "1" when the series count divides by it.
        {"10000", "30", "10000", "0", 1600, FaultKind::DivisionByZero,
         {"1600", "0", "10000", "7", "1", "old T4"}},
        {"10000", "30", "10000", " ", 1600, FaultKind::DivisionByZero,
         {"1600", "0", "10000", "7", "1", "old T4"}},
        {"10000", "30", "10000", "abc", 1600, FaultKind::DivisionByZero,
         {"1600", "0", "10000", "7", "1", "old T4"}},
    };
    for (const auto& c : cases) {
        BankTexts texts = kPlaceholders;
        try {
            SizeCapacitorBank(c.volts, c.milliamps, c.unit, c.bank, c.standardRating, texts);
            ADD_FAILURE() << "no fault: " << c.volts << "|" << c.milliamps << "|" << c.unit
                          << "|" << c.bank;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind)
                << c.volts << "|" << c.milliamps << "|" << c.unit << "|" << c.bank;
        }
        EXPECT_EQ(texts, c.after) << c.volts << "|" << c.milliamps << "|" << c.unit << "|"
                                  << c.bank;
    }
}

}  // namespace
}  // namespace vantrelo
