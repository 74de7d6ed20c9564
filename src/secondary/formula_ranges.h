#pragma once

#include <optional>
#include <string>

namespace vantrelo {

// Where the coil formulas the windows use stop holding. Each check takes the
// lengths the formula was worked from and gives a note when they lie outside
// the range the formula was made for; the figure is worked out all the same.
// A coil with a negative, zero or not finite size (the figure is 0 or a
// fault then) gets no note.

inline constexpr char kRangeNoteContext[] = "FormulaRanges";

struct RangeNote {
    // The note, one whole sentence in Chinese, UTF-8; "%1" stands for the
    // ratio. Marked for translation in the context kRangeNoteContext: a
    // window shows it with Translated(kRangeNoteContext, sentence) and the
    // ratio written in.
    const char* sentence;
    // The ratio that left the range (length over diameter, and so on).
    double ratio;

    // The ratio to three figures, as the note writes it.
    std::string ratioText() const;
    // The sentence with the ratio written in.
    std::string text() const;
};

// The note's text, or the empty text for none.
std::string RangeNoteText(const std::optional<RangeNote>& note);

// Wheeler's single-layer solenoid formula, L = N²R² / (9R + 10H): within
// about 1 % for a winding at least 0.4 times as long as its diameter, low
// below that (about 4 % at 0.2, 11 % at 0.1).
inline constexpr double kWheelerSolenoidShortest = 0.4;
std::optional<RangeNote> WheelerSolenoidRange(double length, double diameter);

// Medhurst's self-capacitance fit: made for a winding 1 to 5 times as high
// as its diameter.
inline constexpr double kMedhurstLowest = 1.0;
inline constexpr double kMedhurstHighest = 5.0;
std::optional<RangeNote> MedhurstRange(double height, double diameter);

// Wheeler's flat spiral formula, L = N²R² / (8R + 11W) with R the mean radius
// and W the width of the winding: within about 5 % for a width of at least a
// fifth of the mean radius.
inline constexpr double kWheelerSpiralNarrowest = 0.2;
std::optional<RangeNote> WheelerSpiralRange(double width, double meanRadius);

}  // namespace vantrelo
