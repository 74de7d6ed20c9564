#pragma once

// The unit the user measures lengths in: centimetres or inches. Lengths are
// centimetres inside every calculation; the choice lives at the window
// edge. A length box (TextBox::setLengthPower) shows and takes its number
// in the unit in use and hands the calculations centimetres
// (TextBox::calcText); µH, pF, kHz and every figure without a length are
// the same in both.

#include <QString>

namespace vantrelo {

enum class LengthUnit { Centimetre, Inch };

LengthUnit CurrentLengthUnit();

// The unit's symbol for a length (power 1) or an area (power 2) in the
// unit in use: "cm", "cm²"; "in", "in²".
QString LengthUnitSymbol(int power = 1);

}  // namespace vantrelo
