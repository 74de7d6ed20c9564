#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numeric/calc_fault.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

struct ReadCase {
    std::string text;
    double value;
};

TEST(ReadNumber, ReadsTheLeadingNumberAndIgnoresTheRest) {
    const ReadCase cases[] = {
        {"", 0},          {" ", 0},           {"abc", 0},       {".", 0},
        {"  42", 42},     {"-0.5e1", -5},     {"7 pF", 7},      {"12.5uH", 12.5},
        {"1,5", 1},       {"3e2", 300},       {".5", 0.5},      {"5.", 5},
        {"1e", 1},        {"1e+", 1},         {"2E-3x", 0.002}, {"+8", 8},
        {"-.25", -0.25},  {"\t9", 9},         {"\u30006", 6},   {"\u3000 \t-3", -3},
        {"1 000", 1},     {"- 5", 0},         {"0x10", 0},      {"inf", 0},
        {"nan", 0},       {"Infinity", 0},    {"-", 0},         {"e5", 0},
        {"1e-400", 0},    {"10uH", 10},       {"2e3", 2000},    {"\u3001" "5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << "text: [" << c.text << "]";
    }
}

TEST(ReadNumber, KeepsSubnormalsAndTheSignOfZero) {
    EXPECT_EQ(ReadNumber("4.9e-324"), std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::signbit(ReadNumber("-0")));
}

TEST(ReadNumber, NumberBeyondTheDoubleRangeIsAnOverflow) {
    for (const char* text : {"1e999", "-1e999", "  2e308abc"}) {
        try {
            ReadNumber(text);
            ADD_FAILURE() << text << " did not fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow) << text;
        }
    }
    EXPECT_EQ(ReadNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(ToNumberStrict, AcceptsOnlyAWholeNumberBetweenBlanks) {
    const ReadCase good[] = {
        {" 3.5 ", 3.5}, {"42", 42}, {"1E+15", 1e15}, {"1.5E-05", 1.5e-5},
        {"\u30007\u3000", 7}, {"-0.5e1", -5}, {"5.", 5}, {".5", 0.5},
    };
    for (const auto& c : good) EXPECT_EQ(ToNumberStrict(c.text), c.value) << c.text;

    for (const char* text : {"", " ", "abc", "3x", "2 3", "1e", ".", "inf", "nan", "1,5",
                             "0x10", "+-1"}) {
        try {
            ToNumberStrict(text);
            ADD_FAILURE() << "[" << text << "] did not fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::TypeMismatch) << text;
        }
    }
    try {
        ToNumberStrict("1e999");
        ADD_FAILURE() << "1e999 did not fault";
    } catch (const CalcFault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

struct DoubleCase {
    double value;
    std::string text;
};

TEST(FormatDouble, FifteenDigitsPlainOrExponentForm) {
    const DoubleCase cases[] = {
        {0.5, "0.5"},
        {3, "3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {-4, "-4"},
        {0, "0"},
        {-0.0, "0"},
        {1592.3566878980893, "1592.35668789809"},
        {999999999999999.0, "999999999999999"},   // exponent 14: still plain
        {1e15, "1E+15"},                        // exponent 15: exponent form
        {9999999999999999.0, "1E+16"},            // rounding carries into the exponent
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.0001, "0.0001"},                     // exponent -4: still plain
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},                     // exponent -5: exponent form
        {0.000015, "1.5E-05"},
        {-0.000015, "-1.5E-05"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {100, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value), c.text) << c.text;
}

struct SingleCase {
    float value;
    std::string text;
};

TEST(FormatSingle, SevenDigitsOfTheSingleValue) {
    const SingleCase cases[] = {
        {1.0f / 3.0f, "0.3333333"},
        {0.5f, "0.5"},
        {24183.09f, "24183.09"},
        {9999999.0f, "9999999"},                // exponent 6: plain
        {12345678.0f, "1.234568E+07"},          // exponent 7: exponent form
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.0f, "0"},
        {0.1f, "0.1"},                          // not the double's digits
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatSingle(c.value), c.text) << c.text;
}

TEST(FormatInteger, WritesSignedDecimal) {
    EXPECT_EQ(FormatInteger(-4), "-4");
    EXPECT_EQ(FormatInteger(1), "1");
    EXPECT_EQ(FormatInteger(-32768), "-32768");
}

TEST(RoundTrip, StrictReadingReadsBackEveryWrittenText) {
    for (double v : {1e15, 1.5e-5, -2.5e-300, 1.0 / 3.0, 6.02214076e23, 1e-5, 123.0}) {
        EXPECT_EQ(FormatDouble(ToNumberStrict(FormatDouble(v))), FormatDouble(v));
    }
    for (float v : {1.234568e7f, 1e-5f, 3.4028235e38f, 1.0f / 3.0f}) {
        EXPECT_EQ(static_cast<float>(ToNumberStrict(FormatSingle(v))),
                  static_cast<float>(ReadNumber(FormatSingle(v))));
        EXPECT_EQ(FormatSingle(static_cast<float>(ToNumberStrict(FormatSingle(v)))),
                  FormatSingle(v));
    }
}

}  // namespace
}  // namespace vantrelo
