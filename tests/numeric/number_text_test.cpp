/*
 * Tests the number texts: ReadNumber takes the leading number of a text and ignores the rest,
 * reading full-width digits, signs, point and exponent letters as their ASCII forms;
 * ToNumberStrict accepts only a whole number between blanks; FormatDouble and FormatSingle write
 * 15 and 7 significant digits in plain or exponent form; and strict reading reads back what they
 * write. A rejected text faults as TypeMismatch and a number beyond the double range as Overflow,
 * while one too small becomes a subnormal or a signed zero.
 */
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
    // A text with no leading number gives 0, not a fault; "0x10" reads only the 0. Blanks before
    // the number may be spaces, tabs or U+3000, but the sign must touch the digits ("- 5" gives
    // 0). A comma is no decimal point ("1,5" gives 1), and an exponent letter without digits is
    // left unread ("1e+" gives 1).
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

// What a Chinese input method types in full-width mode, and the minus sign.
TEST(ReadNumber, ReadsFullWidthFormsAsTheirAsciiForms) {
    // Full-width characters mix freely with ASCII ones in one number: "－５．５ｅ２pF" reads as -5.5e2 =
    // -550.
    const ReadCase cases[] = {
        {"１２", 12},
        {"1２", 12},                       // mixed: one number, not 1
        {"１2", 12},
        {"－５．５ｅ２pF", -550},
        {"０１２３４５６７８９", 123456789},
        {"＋８", 8},
        {"−3", -3},                        // U+2212
        {"2−3", 2},                        // a minus sign ends the number as "-" does
        {"1Ｅ３", 1000},
        {"1ｅ－２", 0.01},
        {"1Ｅ", 1},                        // no exponent digits: the letter is not taken
        {"1ｅ＋", 1},
        {"．５", 0.5},
        {"５．", 5},
        {"　１０uH", 10},                  // after an ideographic space
        {"1，5", 1},                       // the full-width comma is no decimal point
        {"１，５", 1},
        {"．", 0},
        {"－", 0},
        {"Ｅ５", 0},
        {"１\xEF\xBC", 1},                 // a cut-off character ends the number
        {"\xEF\xBC\x91", 1},              // U+FF11 itself, byte by byte
        {"\xEF\xBC\x9A", 0},              // U+FF1A (full-width colon) is no digit
        {"\xEF\xBC\x8F" "5", 0},          // U+FF0F (full-width slash)
        {"\xEF\xBD\x86", 0},              // U+FF46 (full-width f)
        {"1\xE2\x88\x93" "2", 1},         // U+2213 (minus-or-plus) is no sign
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.value) << "text: [" << c.text << "]";
    }
    // A full-width minus before zero keeps its sign: the result is -0.0.
    EXPECT_TRUE(std::signbit(ReadNumber("－０")));
    EXPECT_EQ(FormatDouble(ReadNumber("－５．５ｅ２pF")), "-550");  // written back in ASCII
}

TEST(ReadNumber, BelowTheDoubleRangeIsASubnormalOrZeroWithItsSign) {
    const double tiniest = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* text;
        double value;  // compared with its sign
    } cases[] = {
        {"4.9e-324", tiniest},
        {"2.5e-324", tiniest},  // just above half the tiniest: rounds up
        {"2.4e-324", 0.0},      // just below: rounds to zero
        {"-2.4e-324", -0.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1000e-327", 0.0},  // digits left of the point, far below all the same
        {"-0.000001e-319", -0.0},
        {"1e-99999999999999999999", 0.0},  // an exponent too long for any integer
        {"１ｅ－４００", 0.0},
        {"－１ｅ－４００", -0.0},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        {"-0", -0.0},
        {"0e999999", 0.0},
    };
    for (const auto& c : cases) {
        const double got = ReadNumber(c.text);
        EXPECT_EQ(got, c.value) << c.text;
        // EXPECT_EQ counts -0.0 equal to 0.0, so the sign is checked on its own with signbit.
        EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.text;
    }
}

// Beyond DBL_MAX, about 1.7977e308, reading faults: "0.001e312" is 1e309, and a nonzero mantissa
// with an exponent too long for any integer overflows however small the mantissa.
TEST(ReadNumber, NumberBeyondTheDoubleRangeIsAnOverflow) {
    for (const char* text :
         {"1e999", "-1e999", "  2e308abc", "１ｅ９９９", "−2Ｅ308", "0.001e312", "1.8e308",
          "-123456e99999999999999999999", "0.0000000000000000000000001e99999999999999999999"}) {
        try {
            ReadNumber(text);
            ADD_FAILURE() << text << " did not fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow) << text;
        }
    }
    // DBL_MAX itself, written to 17 digits, reads back without a fault.
    EXPECT_EQ(ReadNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

// Blanks around the number may be ASCII spaces or U+3000, and full-width forms count as in
// ReadNumber; anything else in the text is a TypeMismatch, such as a trailing unit "１２pF", a bare
// exponent letter "１Ｅ", a space inside the number "1 ２" or a cut-off multibyte character.
TEST(ToNumberStrict, AcceptsOnlyAWholeNumberBetweenBlanks) {
    const ReadCase good[] = {
        {" 3.5 ", 3.5}, {"42", 42}, {"1E+15", 1e15}, {"1.5E-05", 1.5e-5},
        {"\u30007\u3000", 7}, {"-0.5e1", -5}, {"5.", 5}, {".5", 0.5},
        {"\u3000１０\u3000", 10}, {"－１Ｅ＋３", -1000}, {"1２", 12}, {" −０．２５ ", -0.25},
        {"１ｅ－２", 0.01},
    };
    for (const auto& c : good) EXPECT_EQ(ToNumberStrict(c.text), c.value) << c.text;

    for (const char* text : {"", " ", "abc", "3x", "2 3", "1e", ".", "inf", "nan", "1,5",
                             "0x10", "+-1", "1，5", "１，５", "１２pF", "１Ｅ", "－", "．",
                             "1 ２", "１\xEF\xBC"}) {
        try {
            ToNumberStrict(text);
            ADD_FAILURE() << "[" << text << "] did not fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::TypeMismatch) << text;
        }
    }
    // A well-formed number beyond the double range is still an Overflow here, not a TypeMismatch.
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

// Plain form is used for decimal exponents from -4 to 14, otherwise exponent form with a sign and
// at least two exponent digits ("1E-05", "1E+100"); trailing zeros are dropped, so
// 9999999999999999 rounds to 1.00000000000000E16 and is written "1E+16".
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

// Seven digits with plain form for decimal exponents from -4 to 6, as the cases 9999999 and
// 12345678 show.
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

// For doubles, writing, reading strictly and writing again gives the same text even where 15
// digits do not hold the value exactly (1/3). For singles, strict and leading-number reading agree
// on the written text, and the float read back writes the same seven digits.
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
