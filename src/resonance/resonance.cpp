/*
 * Solves Lp x Cp = Ls x Cs for whichever one of four text fields is empty, and gives the primary's
 * resonant frequency from Lp and Cp. Numbers go through ReadNumber, the checked arithmetic and
 * FormatDouble.
 */
#include "resonance/resonance.h"

#include "numeric/checked.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

// (a x b) / c, the product first.
std::string Quotient(std::string_view a, std::string_view b, std::string_view c) {
    return FormatDouble(Div(Mul(ReadNumber(a), ReadNumber(b)), ReadNumber(c)));
}

}  // namespace

std::optional<SolvedField> SolveResonance(std::string_view t1, std::string_view t2,
                                          std::string_view t3, std::string_view t4) {
    const bool e1 = IsEmptyText(t1), e2 = IsEmptyText(t2), e3 = IsEmptyText(t3),
               e4 = IsEmptyText(t4);
    // The empty field's partner on its own side divides the other side's product: T1 = 100, T2 =
    // 20, T3 = 2 gives T4 = 1000.
    if (e4 && !e1 && !e2 && !e3) return SolvedField{4, Quotient(t1, t2, t3)};
    if (e3 && !e1 && !e2 && !e4) return SolvedField{3, Quotient(t1, t2, t4)};
    if (e2 && !e1 && !e3 && !e4) return SolvedField{2, Quotient(t3, t4, t1)};
    if (e1 && !e2 && !e3 && !e4) return SolvedField{1, Quotient(t3, t4, t2)};
    return std::nullopt;
}

std::string PrimaryFrequency(std::string_view t3, std::string_view t4) {
    const double product = Mul(ReadNumber(t3), ReadNumber(t4));
    const double root = SquareRoot(product);
    const double reciprocal = Div(1.0, Mul(root, 6.28));
    return FormatDouble(Mul(reciprocal, 1000000.0));
}

}  // namespace vantrelo
