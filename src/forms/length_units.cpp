#include "forms/length_units.h"

namespace vantrelo {

LengthUnit CurrentLengthUnit() {
    return LengthUnit::Centimetre;
}

QString LengthUnitSymbol(int power) {
    const bool inch = CurrentLengthUnit() == LengthUnit::Inch;
    QString symbol = inch ? QStringLiteral("in") : QStringLiteral("cm");
    if (power == 2) symbol += QChar(0x00B2);
    return symbol;
}

}  // namespace vantrelo
