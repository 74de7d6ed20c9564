#pragma once

// The unit the user measures lengths in: centimetres or inches. Lengths are
// centimetres inside every calculation; the choice lives at the window
// edge. A length box (TextBox::setLengthPower) shows and takes its number
// in the unit in use and hands the calculations centimetres
// (TextBox::calcText); µH, pF, kHz and every figure without a length are
// the same in both.
//
// A few boxes of the first windows take their lengths in millimetres (the
// secondary's custom wire): "centimetres" below means the box's own metric
// unit. A length typed in inches reaches the calculation as the metric text
// of the same length, to 12 significant digits, so that 3.5 in is read
// exactly as 8.89 cm would be.
//
// A change of unit converts the text of every length box of every loaded
// window so that the coil stays the same, and is told to the windows as a
// change of language: every text that names a unit (captions written with
// LengthUnitSymbol() in translateControls, prompts, tooltips, the field
// picture) is set again.

#include <QString>

namespace vantrelo {

enum class LengthUnit { Centimetre, Inch };

LengthUnit CurrentLengthUnit();

// The unit's symbol for a length (power 1) or an area (power 2) in the
// unit in use: "cm", "cm²"; "in", "in²".
QString LengthUnitSymbol(int power = 1);

// How a box reads its number: as a whole (our own windows: anything else
// is refused), or its leading number (the first windows: "12abc" is 12,
// "abc" is 0).
enum class LengthReading { Whole, Leading };
// The metric unit the box's calculation takes.
enum class LengthBase { Centimetre, Millimetre };

// What a length box holds: power 1 a length, 2 an area, 0 no length.
struct LengthKind {
    int power = 0;
    LengthReading reading = LengthReading::Whole;
    LengthBase base = LengthBase::Centimetre;
};

// A box's text in inches as its calculation reads it: the number its
// reading rule finds, in the box's metric unit. What holds no number to
// convert (the empty text, blanks, a text the reading refuses, a text that
// reads as 0, a prompt) stays as it is; a number that overflows once
// converted becomes a text that overflows as it is read.
QString InchesToMetricText(const QString& text, const LengthKind& kind);
// A box's metric text in inches: the shortest number that
// InchesToMetricText turns back into the same number, so that a switch
// there and back gives the text again and the calculation reads the same.
QString MetricToInchesText(const QString& text, const LengthKind& kind);

// A length in centimetres (an area for power 2) as a number in the unit in
// use, for a length the program works out and shows (a toroid's outer
// diameter, the spark length).
double CmInUnit(double cm, int power = 1);
// Centimetres a unit of the unit in use: 1 or 2.54.
double CmPerLengthUnit();

// The unit at start and when a design is opened: the texts are taken as
// they stand (nothing converted), and every loaded window shows its texts
// anew.
void UseLengthUnit(LengthUnit unit);
// The user's switch: every length box of every loaded window gets its text
// in the new unit (no change handler runs; the coil stays the same), the
// windows show their texts anew, and the design counts as changed.
void SwitchLengthUnit(LengthUnit unit);

// A line for a tooltip whose formula or text gives lengths in centimetres
// while the user types inches: the program converts first. Empty in cm.
QString InchConversionNote();
// A tooltip with that line after it, while inches are in use.
QString WithInchNote(const QString& tip);

// "cm" and "inch", and back; nothing for another text.
QString LengthUnitCode(LengthUnit unit);
bool LengthUnitFromCode(const QString& code, LengthUnit* unit);

}  // namespace vantrelo
