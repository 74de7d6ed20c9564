/*
 * Checks the checked arithmetic steps: each case that must fault throws a CalcFault of the
 * expected kind, underflow gives zero or a subnormal with no fault, ordinary arguments give exact
 * results, and each fault kind's name and what() are in Chinese.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "numeric/calc_fault.h"
#include "numeric/checked.h"

namespace vantrelo {
namespace {

struct FaultCase {
    std::string name;
    std::function<void()> step;
    FaultKind kind;
};

// A nonzero number over zero is DivisionByZero, but zero over zero, even -0.0 over 0, is
// InvalidOperation; Power(0, -1) counts as Overflow.
TEST(CheckedArithmetic, EveryStepClassifiesItsFault) {
    const FaultCase cases[] = {
        {"1/0", [] { Div(1, 0); }, FaultKind::DivisionByZero},
        {"-1/0", [] { Div(-1, 0); }, FaultKind::DivisionByZero},
        {"0/0", [] { Div(0, 0); }, FaultKind::InvalidOperation},
        {"-0/0", [] { Div(-0.0, 0); }, FaultKind::InvalidOperation},
        {"1e308*10", [] { Mul(1e308, 10); }, FaultKind::Overflow},
        {"1e308+1e308", [] { Add(1e308, 1e308); }, FaultKind::Overflow},
        {"-1e308-1e308", [] { Sub(-1e308, 1e308); }, FaultKind::Overflow},
        {"1e308/1e-10", [] { Div(1e308, 1e-10); }, FaultKind::Overflow},
        {"single 1e39", [] { ToSingle(1e39); }, FaultKind::Overflow},
        {"single -1e39", [] { ToSingle(-1e39); }, FaultKind::Overflow},
        {"10^400", [] { Power(10, 400); }, FaultKind::Overflow},
        {"0^-1", [] { Power(0, -1); }, FaultKind::Overflow},
        {"(-8)^0.5", [] { Power(-8, 0.5); }, FaultKind::InvalidArgument},
        {"sqrt(-1)", [] { SquareRoot(-1); }, FaultKind::InvalidArgument},
    };
    for (const auto& c : cases) {
        try {
            // If the step returns, ADD_FAILURE records it and the loop goes on; an exception other
            // than CalcFault is not caught and ends the test.
            c.step();
            ADD_FAILURE() << c.name << " did not fault";
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.name;
        }
    }
}

TEST(CheckedArithmetic, UnderflowIsSilent) {
    EXPECT_EQ(Mul(1e-200, 1e-200), 0.0);
    EXPECT_EQ(ToSingle(1e-50), 0.0f);
    // 1e-40 lies below the smallest normal float, about 1.18e-38, but above the smallest
    // subnormal, about 1.4e-45, so it stays nonzero.
    EXPECT_GT(ToSingle(1e-40), 0.0f);  // a single subnormal
    EXPECT_EQ(Div(1e-300, 1e100), 0.0);
}

TEST(CheckedArithmetic, OrdinaryResults) {
    // Floor rounds toward minus infinity (-2.5 gives -3) and Ceiling toward plus infinity (-6.25
    // gives -6).
    EXPECT_EQ(Floor(-0.1), -1);
    EXPECT_EQ(Floor(5), 5);
    EXPECT_EQ(Floor(2.7), 2);
    EXPECT_EQ(Floor(-2.5), -3);
    EXPECT_EQ(Ceiling(6.0000001), 7);
    EXPECT_EQ(Ceiling(6), 6);
    EXPECT_EQ(Ceiling(0.1), 1);
    EXPECT_EQ(Ceiling(-6.25), -6);
    EXPECT_EQ(Power(10, 6), 1000000);
    EXPECT_EQ(Power(-2, 2), 4);
    // 1.0 / 3.0 * 3.0 rounds to exactly 1.0 in doubles, so the exponent is whole and a negative
    // base is allowed.
    EXPECT_EQ(Power(-8, 1.0 / 3.0 * 3.0), -8);  // a whole exponent of a negative base
    EXPECT_EQ(SquareRoot(10000), 100);
    EXPECT_EQ(SquareRoot(-0.0), 0);
    // The double value of the largest float converts to FLT_MAX itself and does not overflow.
    EXPECT_EQ(ToSingle(3.4028234663852886e38), 3.4028235e38f);
    EXPECT_EQ(Div(-3, 2), -1.5);
}

TEST(CalcFault, NamesEachKindInChinese) {
    EXPECT_EQ(FaultName(FaultKind::DivisionByZero), "除数为零");
    EXPECT_EQ(FaultName(FaultKind::InvalidOperation), "无效运算");
    EXPECT_EQ(FaultName(FaultKind::Overflow), "溢出");
    EXPECT_EQ(FaultName(FaultKind::TypeMismatch), "类型不匹配");
    EXPECT_EQ(FaultName(FaultKind::InvalidArgument), "无效的参数");
    EXPECT_STREQ(CalcFault(FaultKind::Overflow).what(), "溢出");
}

}  // namespace
}  // namespace vantrelo
