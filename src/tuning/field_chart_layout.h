#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "field/field_geometry.h"
#include "forms/length_units.h"

// Where everything of the field picture goes: the section to scale, the
// inset with the voltage along the winding, and the labels. The place of the
// section depends only on the panel, the size of its texts and the coil, so
// that the field can be sampled over just the area drawn, off the interface
// thread; the labels are then put where they leave the panel nowhere and
// cross no drawn line, measured in the font in use.
namespace vantrelo::field_picture {

// Where a point of the half-plane (metres) lands on the panel.
struct Frame {
    QPointF origin;      // the axis at the floor
    double scale = 1.0;  // pixels a metre
    QPointF at(field::Point p) const { return {origin.x() + p.r * scale, origin.y() - p.z * scale}; }
};

// The picture's texts in the language in use.
struct Texts {
    QString title;    // over the picture
    QString caption;  // what the equipotentials are
    QString inset;    // under the winding voltage's plot
    QString peak;     // beside the point of the highest field
    LengthUnit unit = LengthUnit::Centimetre;  // the scale bar's
};

// The room the texts around the section take, on the device drawn on.
struct Bands {
    QRectF bounds;        // the whole panel
    double title = 0.0;   // the title's height, wrapped to the panel's width
    double caption = 0.0; // the caption's under it
    double line = 0.0;    // one line of text
    QSizeF insetCaption;  // the inset's caption, one line
    bool operator==(const Bands&) const = default;
};
Bands MeasureBands(const QRectF& bounds, const QFontMetricsF& metrics, const Texts& texts);

// The section's place and the inset's.
struct Drawing {
    QRectF area;  // the section fills it: the floor is its bottom edge, the axis its left one
    Frame frame;
    field::Point shown;        // the part of the half-plane the area shows, metres
    QRectF insetBox;           // the plot of the voltage along the winding
    QRectF insetCaption;       // its caption, under it
    bool insetBeside = false;  // the coil left no room for it in the section: it stands beside
    QRectF inset() const { return insetBox | insetCaption; }
};

// Fits `extent` (metres, from the axis and the floor) into the panel, and
// puts the inset in the free place nearest the top right corner, where it
// comes no nearer than a few pixels to any conductor; beside the section
// where there is none.
Drawing PlaceDrawing(const Bands& bands, const std::vector<field::Conductor>& conductors, field::Point extent);

// The shape a conductor is drawn as, filled: a torus's disc, a sphere's half
// disc right of the axis, the stroke of a thin cylinder, annulus or cone.
QPainterPath ConductorShape(const Frame& frame, const field::Conductor& conductor);

// The labels and the lines that go with them.
struct Labels {
    QRectF title;
    QRectF caption;
    QRectF peak;     // empty without a point of highest field
    QLineF leader;   // from that point to its label, where the label stands off
    QLineF scaleBar;
    QRectF scaleLabel;
    QString scaleText;
};

// The title and the caption, over the section.
Labels Titles(const Bands& bands);

struct Layout {
    Bands bands;
    Drawing drawing;
    std::vector<QPainterPath> shapes;  // the conductors, as drawn
    std::optional<QPointF> peak;       // the point of highest field
    Labels labels;
    // What is drawn besides the conductors, the equipotentials and the
    // labels: the floor with its hatching, the axis, the scale bar, the
    // inset's box and the peak's dot.
    std::vector<QPainterPath> lines() const;
};

inline constexpr double kPeakDot = 4.5;  // the peak's dot, radius in pixels

// Lays the picture out; `made` is the drawing worked out with the field
// when it was for the same bands.
Layout LayOut(const Bands& bands, const std::optional<Drawing>& made,
              const std::vector<field::Conductor>& conductors, field::Point extent,
              std::optional<field::Point> peak, const QFontMetricsF& metrics, const Texts& texts);

}  // namespace vantrelo::field_picture
