#include "capbank/bank_design.h"

#include "numeric/checked.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

// A count that is not a number greater than 0 becomes one.
std::string CorrectedCount(std::string_view count) {
    if (ReadNumber(count) > 0) return std::string(count);
    return FormatInteger(1);
}

}  // namespace

void BankFromCounts(std::string_view capacitance, std::string_view voltage,
                    std::string_view series, std::string_view parallel, BankDesign& design) {
    // CorrectedCount copies the text before the field is assigned, so a count
    // that lives in `design` itself is safe.
    design.series = CorrectedCount(series);
    design.parallel = CorrectedCount(parallel);

    const double s = ReadNumber(design.series);
    design.voltage = FormatDouble(Mul(ReadNumber(voltage), s));
    design.capacitance =
        FormatDouble(Mul(Div(ReadNumber(capacitance), s), ReadNumber(design.parallel)));
    design.count = FormatDouble(Mul(s, ReadNumber(design.parallel)));
}

BankDesign BankFromCounts(std::string_view capacitance, std::string_view voltage,
                          std::string_view series, std::string_view parallel) {
    BankDesign design;
    BankFromCounts(capacitance, voltage, series, parallel, design);
    return design;
}

std::string StepCount(std::string_view count, int step) {
    return FormatDouble(Add(ToNumberStrict(count), step));
}

}  // namespace vantrelo
