#pragma once

// The printable report of a design: its name and date, every value of every
// window that holds one, with units and the way each figure is found,
// grouped by secondary, top load, primary, capacitor bank and resonance, and
// the pictures of the coil kinds the design uses. It is made from a Design,
// so it only reads the windows.

#include <QDate>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QChartView;
class QPainter;

namespace vantrelo {
class TextBox;
}

#include "app/design_file.h"

namespace vantrelo {

struct ReportRow {
    QString label;
    QString value;  // the text as it stands, or a note such as "（未填写）"
    QString unit;
    // How the figure is found (a formula, whose it is), where two figures of
    // the same thing could differ; empty for what the user typed.
    QString method = {};
};

struct ReportGroup {
    QString heading;
    std::vector<ReportRow> rows;
};

// A picture from the program's resources (an SVG), or one drawn for the
// report: a chart as an image, or a drawing made on the page itself.
struct ReportPicture {
    QString resource;
    QImage image;
    QString caption;
    bool wide = false;  // the width of the page, not of half of it
    // Draws the picture in a box of `drawingSize` at the painter's origin.
    std::function<void(QPainter&)> drawing;
    QSizeF drawingSize;
};

struct Report {
    QString name;
    QDate date;
    // Which unit the report's lengths are in, as its head says it.
    QString lengthUnits;
    std::vector<ReportGroup> groups;
    std::vector<ReportPicture> pictures;
};

// A row with neither value nor unit is a line of text across the table.
//
// The report of a design. Windows the design does not hold, or holds
// closed, have no rows. The tuning window's inputs, figures and advice and
// the operation window's come last.
Report MakeReport(const Design& design, const QString& name, const QDate& date);

// What the tuning window shows, worked out again from the design's inputs
// with the window's own calculation, when the design has it loaded: its
// figures and its advice as two more groups, its field picture and chart.
void AddTuningResults(Report& report, const Design& design);
// The operation window's inputs, figures, notes and one bang, likewise.
void AddOperationResults(Report& report, const Design& design);
// The two windows' inputs from a design's texts, as the windows read them;
// the operation window's with the context of the tuning window's coil,
// where the design has that window.
struct TuningInputs;
struct OperationInputs;
// Lengths a design holds in inches are read in centimetres, as the windows
// read them: `units` is the design's (the operation window's from the
// design itself, with the context of the tuning window's coil).
TuningInputs TuningInputsOf(const WindowDesign& window, std::optional<DesignUnits> units = std::nullopt);
OperationInputs OperationInputsOf(const Design& design);
// A design box's text as its window's calculation reads it: a length in
// inches in the box's metric unit, anything else as it stands.
QString CalcTextOf(const QString& text, const TextBox& box, std::optional<DesignUnits> units);
// A chart of its own, shown off screen at a page's proportions and filled,
// drawn at three pixels a point, sharp on paper.
QImage ChartPageImage(QChartView& chart);

// Writes the report as an A4 PDF, all or nothing (QSaveFile); the fonts are
// the windows' own. False, with the reason in `problem`, when the file
// cannot be written.
bool WriteReportPdf(const Report& report, const QString& path, QString* problem);

}  // namespace vantrelo
