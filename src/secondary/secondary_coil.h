#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/tr_mark.h"
#include "secondary/formula_ranges.h"

namespace vantrelo {

// Hint that the custom wire box holds until the user clicks into it. The box
// counts as holding no custom diameter exactly when its text is this hint.
inline constexpr std::string_view kWirePrompt = VANTRELO_TR("Form1", "点击输入漆包线外径");

// Inductance estimate of a single-layer, close-wound secondary (Wheeler's
// formula). Lengths are kept in units of ten inches (25.4 cm): the diameter
// comes in cm (/ 25.4), the height in cm (x 10 / 254), the wire in mm (/ 254).
// The six values are single precision, start at 0 and carry over from one
// estimate to the next: a standard wire choice or a custom diameter read by an
// earlier estimate stays in wireDia until something replaces it.
class SecondaryCoil {
public:
    // Wire options 0..6 set wireDia to that wire's outer diameter; 7 (custom)
    // changes nothing, the typed diameter is read by the next estimate.
    void SelectWire(int index);

    // Estimate in uH as text, from the texts of the diameter (cm), turns,
    // height (cm) and wire (mm) boxes. The height is used only when the turns
    // text is empty. Throws CalcFault; the values stored before the failing
    // step keep what it stored.
    std::string EstimateInductance(std::string_view diameter, std::string_view turns,
                                   std::string_view height, std::string_view wire);

    // Where the last estimate stands for Wheeler's formula: its winding
    // length against the coil diameter. None before an estimate with turns.
    std::optional<RangeNote> wheelerRange() const;

    float coilDia() const { return coilDia_; }
    float turns() const { return turns_; }
    float wireDia() const { return wireDia_; }
    float windLen() const { return windLen_; }
    float coilRad() const { return coilRad_; }
    float indRaw() const { return indRaw_; }

    // All six at once, in the order of kValueNames.
    static constexpr std::array<const char*, 6> kValueNames = {
        "coilDia", "turns", "wireDia", "windLen", "coilRad", "indRaw"};
    std::array<float, 6> values() const {
        return {coilDia_, turns_, wireDia_, windLen_, coilRad_, indRaw_};
    }
    void setValues(const std::array<float, 6>& v) {
        coilDia_ = v[0], turns_ = v[1], wireDia_ = v[2], windLen_ = v[3], coilRad_ = v[4],
        indRaw_ = v[5];
    }

private:
    float coilDia_ = 0.0f;  // ten-inch units
    float turns_ = 0.0f;
    float wireDia_ = 0.0f;  // ten-inch units
    float windLen_ = 0.0f;  // ten-inch units
    float coilRad_ = 0.0f;  // ten-inch units
    float indRaw_ = 0.0f;   // tens of uH
};

}  // namespace vantrelo
