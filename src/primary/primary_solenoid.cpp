#include "primary/primary_solenoid.h"

#include "numeric/checked.h"
#include "numeric/number_text.h"
#include "primary/turns_for_inductance.h"

namespace vantrelo {

std::string PrimarySolenoidInductance(std::string_view diameter, std::string_view turns,
                                      std::string_view pitch) {
    // Wheeler's formula in inches, on lengths in units of ten inches
    // (cm / 25.4); the factor 10 at the end brings the result back to uH.
    const double scaledDiameter = Div(ReadNumber(diameter), 25.4);
    const double n = ReadNumber(turns);
    const double scaledPitch = Div(ReadNumber(pitch), 25.4);
    const double height = Mul(scaledPitch, n);
    const double radius = Div(scaledDiameter, 2.0);

    // (N^2 x R^2) / (9 x R + 10 x H), left to right, each step checked.
    const double numerator = Mul(Power(n, 2.0), Power(radius, 2.0));
    const double denominator = Add(Mul(9.0, radius), Mul(10.0, height));
    const double inductance = Mul(Div(numerator, denominator), 10.0);
    return FormatDouble(inductance);
}

std::optional<RangeNote> PrimarySolenoidRange(std::string_view diameter, std::string_view turns,
                                              std::string_view pitch) {
    return WheelerRange(
        SolenoidPrimary{ReadNumber(diameter), ReadNumber(turns), ReadNumber(pitch)});
}

}  // namespace vantrelo
