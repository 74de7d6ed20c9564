#pragma once

// A drawing of a capacitor bank as it is wired: strings of capacitors in
// series, the strings side by side between the bank's two leads. A long
// string or many strings are cut short with "…", and the drawing says the
// counts.

#include <QSizeF>
#include <QtGlobal>

class QPainter;

namespace vantrelo {

// What the drawing shows of a bank: the capacitors drawn of each string and
// the strings drawn. A cut count draws its first few, "…" (or "⋮") and the
// last one.
struct BankLayout {
    int drawnSeries = 0;
    bool seriesCut = false;
    int drawnParallel = 0;
    bool parallelCut = false;
    bool operator==(const BankLayout&) const = default;
};

// Strings up to this long, and up to this many strings, are drawn whole.
inline constexpr int kWholeSeries = 8;
inline constexpr int kWholeParallel = 5;

// The layout of a bank of `series` capacitors a string and `parallel`
// strings, both at least 1.
BankLayout LayOutBank(qint64 series, qint64 parallel);

// The size of the drawing, in points, and the drawing itself from the
// painter's origin.
QSizeF BankDrawingSize(qint64 series, qint64 parallel);
void DrawBank(QPainter& p, qint64 series, qint64 parallel);

}  // namespace vantrelo
