#include "primary/flat_spiral.h"

#include "numeric/checked.h"
#include "numeric/number_text.h"
#include "primary/turns_for_inductance.h"

namespace vantrelo {

std::string FlatSpiralInductance(std::string_view turns, std::string_view gap,
                                 std::string_view wire, std::string_view innerDiameter) {
    const double n = ReadNumber(turns);
    const double gapInches = Div(ReadNumber(gap), 2.54);
    const double wireInches = Div(ReadNumber(wire), 2.54);
    const double innerInches = Div(ReadNumber(innerDiameter), 2.54);

    // Mean radius of the winding: wire plus gap, times the turns, plus the
    // inner diameter, halved.
    const double radius = Div(Add(innerInches, Mul(n, Add(wireInches, gapInches))), 2.0);

    // (N^2 x R^2) / (30 x R - 11 x Di), left to right, each step checked.
    const double numerator = Mul(Power(n, 2.0), Power(radius, 2.0));
    const double denominator = Sub(Mul(30.0, radius), Mul(11.0, innerInches));
    return FormatDouble(Div(numerator, denominator));
}

std::optional<RangeNote> FlatSpiralRange(std::string_view turns, std::string_view gap,
                                         std::string_view wire, std::string_view innerDiameter) {
    return WheelerRange(FlatSpiralPrimary{ReadNumber(innerDiameter), ReadNumber(turns),
                                          ReadNumber(wire), ReadNumber(gap)});
}

}  // namespace vantrelo
