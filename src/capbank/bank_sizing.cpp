#include "capbank/bank_sizing.h"

#include <stdexcept>

#include "numeric/checked.h"
#include "numeric/number_text.h"

namespace vantrelo {

float ComputeStandardRating(std::string_view rating, int type) {
    const double volts = ReadNumber(rating);
    switch (type) {
        case 1: return ToSingle(Mul(volts, 0.15));
        case 2: return ToSingle(Mul(volts, 0.25));
        case 3: return ToSingle(Mul(volts, 0.4));
        case 4: return ToSingle(Mul(volts, 0.8));
        case 5: return ToSingle(volts);
        default: throw std::invalid_argument("capacitor type must be 1 to 5");
    }
}

void SizeCapacitorBank(std::string_view supplyVoltage, std::string_view supplyCurrent,
                       std::string_view unitCapacitance, std::string_view bankCapacitance,
                       float standardRating, BankTexts& texts) {
    texts.bzny = FormatSingle(standardRating);

    // Supply impedance in kilohms (V / mA), cut to the digits of its text.
    // The strict read of the voltage comes first, as the fault it raises must.
    const double volts = ToNumberStrict(supplyVoltage);
    double impedance = Div(volts, ReadNumber(supplyCurrent));
    impedance = ReadNumber(FormatDouble(impedance));

    // Three times the capacitance whose reactance at 50 Hz equals the supply
    // impedance: nF from the formula, then pF.
    double capacitance =
        Mul(Div(Power(10, 6), Mul(Mul(impedance, 6.2832), 50)), 3);
    capacitance = Mul(capacitance, 1000);
    // A capacitance the user asked for wins, in pF as typed.
    if (!IsEmptyText(bankCapacitance)) capacitance = ReadNumber(bankCapacitance);
    texts.drzrl = FormatDouble(capacitance);

    texts.drzny = FormatDouble(ReadNumber(supplyVoltage));

    // Enough in series that the string stands the bank voltage: rounded up,
    // so 10000 V on 1600 V capacitors takes 7 (11200 V), never 6 (9600 V).
    texts.drzcgs = FormatDouble(Ceiling(Div(ReadNumber(texts.drzny), ReadNumber(texts.bzny))));

    // Strings side by side so that the bank reaches its capacitance.
    texts.drzbgs = FormatDouble(Floor(Div(
        Mul(ReadNumber(texts.drzrl), ReadNumber(texts.drzcgs)), ReadNumber(unitCapacitance))));

    // Not even one string: a single string that comes close to the bank
    // capacitance instead.
    if (ToNumberStrict(texts.drzbgs) < 1) {
        texts.drzbgs = FormatInteger(1);
        texts.drzcgs = FormatDouble(
            Floor(Div(ReadNumber(unitCapacitance), ReadNumber(texts.drzrl))));
    }
    if (ToNumberStrict(texts.drzcgs) == 0) texts.drzcgs = FormatInteger(1);

    // The main window gets the capacitance of the bank as counted, one
    // capacitor's times the strings over the capacitors per string; drzrl
    // keeps the capacitance asked for.
    texts.handOff = CountedBankCapacitance(unitCapacitance, texts.drzbgs, texts.drzcgs);
}

std::string CountedBankCapacitance(std::string_view unitCapacitance, std::string_view parallel,
                                   std::string_view series) {
    return FormatDouble(
        Div(Mul(ReadNumber(unitCapacitance), ReadNumber(parallel)), ReadNumber(series)));
}

std::string CountedBankRating(std::string_view series, std::string_view standardRating) {
    return FormatDouble(Mul(ReadNumber(series), ReadNumber(standardRating)));
}

BankTexts SizeCapacitorBank(std::string_view supplyVoltage, std::string_view supplyCurrent,
                            std::string_view unitCapacitance,
                            std::string_view bankCapacitance, float standardRating) {
    BankTexts texts;
    SizeCapacitorBank(supplyVoltage, supplyCurrent, unitCapacitance, bankCapacitance,
                      standardRating, texts);
    return texts;
}

}  // namespace vantrelo
