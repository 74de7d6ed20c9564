#include "secondary/top_load.h"

#include "numeric/checked.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

// 4 x 3.1415926: the surface of a sphere is this times the squared radius.
constexpr double kFourPi = 12.5663704;

}  // namespace

std::string TopLoad::SphereFromDiameter(double diameter) {
    scaledDia_ = ToSingle(Mul(diameter, 5.0));
    topCap_ = ToSingle(Div(Mul(scaledDia_, 1.01), 9.0));
    // Written as a single, read back and written again as a double.
    return FormatDouble(ReadNumber(FormatSingle(topCap_)));
}

std::optional<std::string> TopLoad::CalculateTopLoad(
    std::string_view diameter, std::string_view area,
    const std::function<void(const std::string&)>& write) {
    std::optional<std::string> text;
    if (area == kAreaPrompt) {
        text = SphereFromDiameter(ReadNumber(diameter));
        if (write) write(*text);
    }
    if (diameter == kDiameterPrompt) {
        const double equalDia = Mul(2.0, SquareRoot(Div(ReadNumber(area), kFourPi)));
        // The equivalent diameter is cut to its 15-digit text before use.
        text = SphereFromDiameter(ReadNumber(FormatDouble(equalDia)));
        if (write) write(*text);
    }
    return text;
}

}  // namespace vantrelo
