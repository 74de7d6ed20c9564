#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrelo {

// The main window's field that the solver filled (1 to 4 for T1..T4) and
// its new text.
struct SolvedField {
    int field = 0;
    std::string text;
    bool operator==(const SolvedField&) const = default;
};

// Fills the one empty field of T1 (Ls, uH), T2 (Cs, pF), T3 (Lp, uH) and
// T4 (Cp, pF) from Lp x Cp = Ls x Cs. Nothing is solved unless exactly one
// field is empty.
std::optional<SolvedField> SolveResonance(std::string_view t1, std::string_view t2,
                                          std::string_view t3, std::string_view t4);

// Resonant frequency of the primary circuit in kHz, as text:
// 1 / (6.28 x sqrt(Lp x Cp)) with Lp in uH and Cp in pF, times 1,000,000.
std::string PrimaryFrequency(std::string_view t3, std::string_view t4);

}  // namespace vantrelo
