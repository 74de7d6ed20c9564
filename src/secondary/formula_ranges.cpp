/*
 * Builds the out-of-range notes for the coil formulas. Each check reduces its two lengths to a
 * ratio through Ratio and compares it with the range constants. Outside them, the check returns a
 * RangeNote holding the marked sentence and the ratio. The note's text is put together later by
 * text(), which writes ratioText's three-figure form over the first %1. RangeNoteText turns an
 * absent note into empty text.
 */
#include "secondary/formula_ranges.h"

#include <cmath>
#include <cstdio>

#include "numeric/tr_mark.h"

namespace vantrelo {

namespace {

// A size that makes a coil, and its ratio to another; none else.
std::optional<double> Ratio(double part, double whole) {
    // Rejects a negative or non-finite part and a zero or negative whole; a part of zero still
    // passes and gives a ratio of 0.
    if (!(std::isfinite(part) && std::isfinite(whole) && part >= 0.0 && whole > 0.0))
        return std::nullopt;
    const double ratio = part / whole;
    // Two finite sizes can still give an overflowing quotient, for example 1e300 / 1e-10, so the
    // ratio is checked again.
    if (!std::isfinite(ratio)) return std::nullopt;
    return ratio;
}

}  // namespace

std::string RangeNote::ratioText() const {
    char figure[32];
    // %.3g keeps three significant figures: 0.123456 becomes 0.123 and 12.34 becomes 12.3.
    std::snprintf(figure, sizeof figure, "%.3g", ratio);
    return figure;
}

std::string RangeNote::text() const {
    std::string result = sentence;
    const std::size_t at = result.find("%1");
    if (at != std::string::npos) result.replace(at, 2, ratioText());
    return result;
}

std::string RangeNoteText(const std::optional<RangeNote>& note) {
    return note ? note->text() : std::string();
}

std::optional<RangeNote> WheelerSolenoidRange(double length, double diameter) {
    const auto ratio = Ratio(length, diameter);
    if (!ratio || *ratio >= kWheelerSolenoidShortest) return std::nullopt;
    return RangeNote{
        VANTRELO_TR(
            "FormulaRanges",
            "绕线长度只有直径的 %1 倍：Wheeler 公式只在长度不小于直径的 0.4 倍时准到约 1 %，\n"
            "更短的线圈算得偏小（0.2 倍时约低 4 %，0.1 倍时约低 11 %）。"),
        *ratio};
}

std::optional<RangeNote> MedhurstRange(double height, double diameter) {
    const auto ratio = Ratio(height, diameter);
    // A zero ratio, from a zero height, gets no note rather than the extrapolation note.
    if (!ratio || *ratio == 0.0) return std::nullopt;
    if (*ratio < kMedhurstLowest) {
        return RangeNote{
            VANTRELO_TR(
                "FormulaRanges",
                "绕线高度只有直径的 %1 倍：Medhurst 公式是按高度为直径 1 到 5 倍的线圈拟合的，\n"
                "这里是外推，只能作参考。"),
            *ratio};
    }
    if (*ratio > kMedhurstHighest) {
        return RangeNote{
            VANTRELO_TR("FormulaRanges",
                        "绕线高度是直径的 %1 倍，超出了 Medhurst 公式拟合的 1 到 5 倍：\n"
                        "高度为直径 9 到 10 倍时，这个公式和 Medhurst 自己的表都与实测的线圈差 4 % "
                        "到 12 %。"),
            *ratio};
    }
    return std::nullopt;
}

std::optional<RangeNote> WheelerSpiralRange(double width, double meanRadius) {
    const auto ratio = Ratio(width, meanRadius);
    if (!ratio || *ratio >= kWheelerSpiralNarrowest) return std::nullopt;
    return RangeNote{VANTRELO_TR("FormulaRanges",
                                 "线圈宽度只有平均半径的 %1 倍：\n"
                                 "Wheeler 的蚊香式公式只在宽度不小于平均半径的五分之一时准到约 5 "
                                 "%，更窄的线圈误差更大。"),
                     *ratio};
}

}  // namespace vantrelo
