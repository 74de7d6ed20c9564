#include "secondary/secondary_coil.h"

#include <array>

#include "numeric/checked.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

// Outer diameter in mm of the enamelled wire behind each standard option.
constexpr std::array<double, 7> kWireOuterMm = {0.125, 0.161, 0.319, 0.342,
                                                0.362, 0.459, 0.566};

}  // namespace

void SecondaryCoil::SelectWire(int index) {
    if (index < 0 || index >= static_cast<int>(kWireOuterMm.size())) return;
    wireDia_ = ToSingle(Div(kWireOuterMm[static_cast<std::size_t>(index)], 254.0));
}

std::string SecondaryCoil::EstimateInductance(std::string_view diameter,
                                              std::string_view turns,
                                              std::string_view height,
                                              std::string_view wire) {
    coilDia_ = ToSingle(Div(ReadNumber(diameter), 25.4));
    turns_ = ToSingle(ReadNumber(turns));
    // The typed custom diameter is taken before the winding length, so the
    // first estimate after typing it already uses it.
    if (wire != kWirePrompt) wireDia_ = ToSingle(Div(ReadNumber(wire), 254.0));
    windLen_ = ToSingle(Mul(wireDia_, turns_));
    if (IsEmptyText(turns)) {
        // No turns given: the winding height decides, the turns lying side by side.
        windLen_ = ToSingle(Div(Mul(ReadNumber(height), 10.0), 254.0));
        turns_ = ToSingle(Div(windLen_, wireDia_));
    }
    coilRad_ = ToSingle(Div(coilDia_, 2.0));
    const double numerator = Mul(Power(turns_, 2.0), Power(coilRad_, 2.0));
    const double denominator = Add(Mul(9.0, coilRad_), Mul(10.0, windLen_));
    indRaw_ = ToSingle(Div(numerator, denominator));
    return FormatSingle(ToSingle(Mul(indRaw_, 10.0)));
}

std::optional<RangeNote> SecondaryCoil::wheelerRange() const {
    if (!(turns_ > 0.0f)) return std::nullopt;
    return WheelerSolenoidRange(windLen_, coilDia_);
}

}  // namespace vantrelo
