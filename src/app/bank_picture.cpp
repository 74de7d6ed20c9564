#include "app/bank_picture.h"

#include <QCoreApplication>
#include <QPainter>

#include "forms/geometry.h"

namespace vantrelo {
namespace {

// The report's own texts (report_builder.h).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// A cut count keeps this many at its start, then "…" and the last one.
constexpr int kSeriesKept = 5;
constexpr int kParallelKept = 3;

// The drawing's grid, in points: one slot a capacitor, one row a string.
constexpr double kSlot = 32;
constexpr double kRow = 30;
constexpr double kPlateGap = 6;
constexpr double kPlateHeight = 16;
constexpr double kLead = 22;     // from a terminal to its rail
constexpr double kRailGap = 12;  // from a rail to the first or last slot
constexpr double kLabel = 20;    // the height of a line of text

// A capacitor across the middle of a slot whose left end is at `left`.
void Capacitor(QPainter& p, double left, double y, const QPen& wire, const QPen& plate) {
    const double middle = left + kSlot / 2;
    p.setPen(wire);
    p.drawLine(QPointF(left, y), QPointF(middle - kPlateGap / 2, y));
    p.drawLine(QPointF(middle + kPlateGap / 2, y), QPointF(left + kSlot, y));
    p.setPen(plate);
    for (const double x : {middle - kPlateGap / 2, middle + kPlateGap / 2}) {
        p.drawLine(QPointF(x, y - kPlateHeight / 2), QPointF(x, y + kPlateHeight / 2));
    }
}

// A terminal: a small ring at the end of a lead.
void Terminal(QPainter& p, QPointF at, const QPen& wire) {
    p.setPen(wire);
    p.setBrush(Qt::white);
    p.drawEllipse(at, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
}

// Where things go in a drawing of a layout.
struct Geometry {
    explicit Geometry(const BankLayout& layout)
        : places(layout.drawnSeries + (layout.seriesCut ? 1 : 0)),
          rows(layout.drawnParallel + (layout.parallelCut ? 1 : 0)),
          leftRail(kLead),
          firstSlot(leftRail + kRailGap),
          rightRail(firstSlot + places * kSlot + kRailGap),
          top(kLabel + kRow / 2),
          bottom(top + (rows - 1) * kRow) {}
    QSizeF size() const { return {rightRail + kLead, bottom + kRow / 2 + kLabel}; }

    int places;  // capacitors, and "…" where a string is cut
    int rows;    // strings, and "⋮" where they are cut
    double leftRail, firstSlot, rightRail;
    double top, bottom;  // the first and the last string
};

}  // namespace

BankLayout LayOutBank(qint64 series, qint64 parallel) {
    BankLayout layout;
    layout.seriesCut = series > kWholeSeries;
    layout.drawnSeries = layout.seriesCut ? kSeriesKept + 1 : static_cast<int>(series);
    layout.parallelCut = parallel > kWholeParallel;
    layout.drawnParallel = layout.parallelCut ? kParallelKept + 1 : static_cast<int>(parallel);
    return layout;
}

QSizeF BankDrawingSize(qint64 series, qint64 parallel) {
    return Geometry(LayOutBank(series, parallel)).size();
}

void DrawBank(QPainter& p, qint64 series, qint64 parallel) {
    const BankLayout layout = LayOutBank(series, parallel);
    const Geometry g(layout);
    p.save();
    const QPen wire(Qt::black, 1.2);
    const QPen plate(Qt::black, 2.4, Qt::SolidLine, Qt::FlatCap);
    QFont font = NamedFont(QStringLiteral("宋体"), 10);
    font.setPixelSize(9);
    p.setFont(font);

    for (int row = 0; row < g.rows; ++row) {
        const double y = g.top + row * kRow;
        if (layout.parallelCut && row == kParallelKept) {
            p.setPen(Qt::black);
            p.drawText(QRectF(g.firstSlot, y - kRow / 2, g.places * kSlot, kRow), Qt::AlignCenter,
                       QStringLiteral("⋮"));
            continue;
        }
        p.setPen(wire);
        p.drawLine(QPointF(g.leftRail, y), QPointF(g.firstSlot, y));
        p.drawLine(QPointF(g.firstSlot + g.places * kSlot, y), QPointF(g.rightRail, y));
        for (int place = 0; place < g.places; ++place) {
            const double left = g.firstSlot + place * kSlot;
            if (layout.seriesCut && place == kSeriesKept) {
                p.setPen(Qt::black);
                p.drawText(QRectF(left, y - kRow / 2, kSlot, kRow), Qt::AlignCenter,
                           QStringLiteral("…"));
                continue;
            }
            Capacitor(p, left, y, wire, plate);
        }
    }
    // The rails, and the bank's two leads from their middles.
    const double middle = (g.top + g.bottom) / 2;
    const double end = kLead - 4;
    p.setPen(wire);
    p.drawLine(QPointF(g.leftRail, g.top), QPointF(g.leftRail, g.bottom));
    p.drawLine(QPointF(g.rightRail, g.top), QPointF(g.rightRail, g.bottom));
    p.drawLine(QPointF(g.leftRail, middle), QPointF(g.leftRail - end, middle));
    p.drawLine(QPointF(g.rightRail, middle), QPointF(g.rightRail + end, middle));
    Terminal(p, QPointF(g.leftRail - end, middle), wire);
    Terminal(p, QPointF(g.rightRail + end, middle), wire);

    // The counts: above the strings and below them.
    p.setPen(Qt::black);
    const QRectF across(0, 0, g.size().width(), kLabel);
    p.drawText(across, Qt::AlignCenter, Texts::tr("每串 %1 个串联").arg(series));
    p.drawText(across.translated(0, g.bottom + kRow / 2), Qt::AlignCenter,
               Texts::tr("共 %1 串并联").arg(parallel));
    p.restore();
}

}  // namespace vantrelo
