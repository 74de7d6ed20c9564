#pragma once

#include <string>
#include <string_view>

namespace vantrelo {

// Voltage a capacitor of the given type may be run at: the rating text read
// leniently, times the type's derating factor (1: 0.15 ceramic disc, 2: 0.25
// and 3: 0.4 film, 4: 0.8 snubber film, 5: home-made, used unchanged), kept in
// single precision. A type outside 1..5 is a programming error
// (std::invalid_argument).
float ComputeStandardRating(std::string_view rating, int type);

// The texts of the sizing window's hidden result fields, plus the text that
// goes to the main window's primary capacitance field.
struct BankTexts {
    std::string bzny;     // standard rating of one capacitor (V)
    std::string drzrl;    // bank capacitance (pF)
    std::string drzny;    // bank voltage (V)
    std::string drzcgs;   // capacitors in series in one string
    std::string drzbgs;   // strings in parallel
    std::string handOff;  // capacitance of the counted bank, for T4
    bool operator==(const BankTexts&) const = default;
};

// Sizes the bank from the supply voltage (V) and current (mA), the capacitance
// of one capacitor (pF), the wanted bank capacitance (pF, "" for automatic)
// and the standard rating. The series count rounds up, so that one string
// stands the supply voltage; the hand-off text is the capacitance of the bank
// as counted (unit x parallel / series). Each text is written into `texts` as
// soon as it is known and later steps read it back from there, so when a
// CalcFault is thrown the texts written before it keep their new values and
// the rest keep what they held.
void SizeCapacitorBank(std::string_view supplyVoltage, std::string_view supplyCurrent,
                       std::string_view unitCapacitance, std::string_view bankCapacitance,
                       float standardRating, BankTexts& texts);

// The bank as counted, from the texts of one capacitor's capacitance (pF)
// and the two counts: unit x parallel / series, the text the main window
// gets. Throws CalcFault.
std::string CountedBankCapacitance(std::string_view unitCapacitance, std::string_view parallel,
                                   std::string_view series);

// The voltage the bank as counted stands: the capacitors in one string times
// the rating each is used at (the standard rating, V). Throws CalcFault.
std::string CountedBankRating(std::string_view series, std::string_view standardRating);

// The same, starting from empty texts.
BankTexts SizeCapacitorBank(std::string_view supplyVoltage, std::string_view supplyCurrent,
                            std::string_view unitCapacitance,
                            std::string_view bankCapacitance, float standardRating);

}  // namespace vantrelo
