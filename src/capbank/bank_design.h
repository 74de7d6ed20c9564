#pragma once

#include <string>
#include <string_view>

namespace vantrelo {

// The designer window's counts after correction and its three results.
struct BankDesign {
    std::string series;       // capacitors in series in one string
    std::string parallel;     // strings in parallel
    std::string capacitance;  // bank capacitance (pF)
    std::string voltage;      // bank voltage rating (V)
    std::string count;        // capacitors in the bank
    bool operator==(const BankDesign&) const = default;
};

// Recomputes the bank from one capacitor's capacitance and voltage rating and
// the two counts. A count that does not read as a number greater than 0 is
// replaced by "1"; any other count text is kept as given. The fields of
// `design` are written in the order series, parallel, voltage, capacitance,
// count, each as soon as it is known, so when a CalcFault is thrown the fields
// written before it keep their new texts and the rest keep what they held.
// `series` may view design.series and `parallel` design.parallel.
void BankFromCounts(std::string_view capacitance, std::string_view voltage,
                    std::string_view series, std::string_view parallel, BankDesign& design);

// The same, starting from empty texts.
BankDesign BankFromCounts(std::string_view capacitance, std::string_view voltage,
                          std::string_view series, std::string_view parallel);

// A count stepped up or down by an arrow button: the whole text must be a
// number (type-mismatch CalcFault otherwise), then `step` is added.
std::string StepCount(std::string_view count, int step);

}  // namespace vantrelo
