#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/tr_mark.h"

namespace vantrelo {

// Hints that the diameter and area boxes hold until clicked into. Which way
// the top load is computed depends on which box still holds its hint.
inline constexpr std::string_view kDiameterPrompt = VANTRELO_TR("Form2", "输入直径(cm)");
inline constexpr std::string_view kAreaPrompt = VANTRELO_TR("Form2", "输入表面积(C㎡)");

// Capacitance of the top load, taken as an isolated metal sphere:
// 5 x D x 1.01 / 9 pF for a diameter D in cm. Both values are single
// precision, start at 0 and are overwritten by each calculation.
class TopLoad {
public:
    // Runs up to two branches, in this order:
    //  1. the area text is exactly the area hint: the sphere from the typed
    //     diameter;
    //  2. the diameter text is exactly the diameter hint: the sphere of equal
    //     surface from the typed area (cm2).
    // Each branch that runs produces the result text at once and hands it to
    // `write` (when given), so a window that writes it straight into its
    // result box keeps the first branch's text even if a later step throws
    // CalcFault. The return value is the last text produced, or nullopt when
    // neither branch ran (the result box then keeps what it holds).
    std::optional<std::string> CalculateTopLoad(
        std::string_view diameter, std::string_view area,
        const std::function<void(const std::string&)>& write = {});

    float scaledDia() const { return scaledDia_; }
    float topCap() const { return topCap_; }
    void setValues(float scaledDia, float topCap) { scaledDia_ = scaledDia, topCap_ = topCap; }

private:
    // Stores scaledDia from the diameter in cm, then topCap, and gives the
    // capacitance text cut to the seven digits of a single.
    std::string SphereFromDiameter(double diameter);

    float scaledDia_ = 0.0f;  // five times the diameter, cm
    float topCap_ = 0.0f;     // pF
};

}  // namespace vantrelo
