#include "tuning/field_chart_layout.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrelo::field_picture {

namespace {

constexpr double kSide = 8.0;          // between the panel's edges and the section, left and right
constexpr double kTitleTop = 4.0;      // above the title
constexpr double kTextGap = 1.0;       // between the title and the caption
constexpr double kAreaGap = 6.0;       // between the caption and the section
constexpr double kHatch = 7.0;         // the ground's hatching under the floor
constexpr double kScaleTop = 10.0;     // from the floor down to the scale bar's row
constexpr double kScaleBelow = 3.0;    // under the scale bar's row
constexpr double kRoomAxis = 4.0;      // what a label or the inset leaves free beside the axis
constexpr double kRoomEdge = 3.0;      // and along the section's other edges
constexpr double kCoilClear = 6.0;     // between the inset and any conductor
constexpr double kLabelClear = 2.0;    // between a label and anything drawn
constexpr double kInsetGap = 6.0;      // between the section and an inset beside it
constexpr double kNarrowest = 60.0;    // the narrowest section worth drawing beside an inset
constexpr double kInsetCaptionGap = 2.0;
constexpr double kStep = 4.0;          // the grid on which free places are looked for
constexpr double kLabelStep = 3.0;

double WrappedHeight(const QFontMetricsF& metrics, const QString& text, double width) {
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e5), Qt::TextWordWrap | Qt::AlignLeft, text)
        .height();
}

// The section's room on the panel, before an inset takes any of it.
QRectF SectionRoom(const Bands& b) {
    const double top = b.bounds.top() + kTitleTop + b.title + kTextGap + b.caption + kAreaGap;
    const double bottom = b.bounds.bottom() - (kScaleTop + b.line + kScaleBelow);
    const double left = b.bounds.left() + kSide;
    return {left, top, std::max(1.0, b.bounds.right() - kSide - left), std::max(1.0, bottom - top)};
}

// Where the inset and the labels may go inside the section: off the axis and
// the floor.
QRectF FreeRoom(const QRectF& area) {
    return area.adjusted(kRoomAxis, kRoomEdge, -kRoomEdge, -kRoomEdge);
}

void Fit(Drawing& d, const QRectF& area, field::Point extent) {
    d.area = area;
    d.frame.scale = std::min(area.width() / extent.r, area.height() / extent.z);
    d.frame.origin = area.bottomLeft();
    d.shown = {area.width() / d.frame.scale, area.height() / d.frame.scale};
}

QSizeF InsetBoxSize(const QRectF& area) {
    const double width = std::clamp(0.3 * area.width(), 56.0, 100.0);
    return {width, std::clamp(1.5 * width, 40.0, std::max(40.0, 0.4 * area.height()))};
}

// The inset's box with its caption centred under it, the two together from
// `topLeft` on.
void PutInset(Drawing& d, QPointF topLeft, QSizeF box, QSizeF caption) {
    const double width = std::max(box.width(), caption.width());
    d.insetBox = QRectF(QPointF(topLeft.x() + (width - box.width()) / 2, topLeft.y()), box);
    d.insetCaption = QRectF(
        QPointF(topLeft.x() + (width - caption.width()) / 2, d.insetBox.bottom() + kInsetCaptionGap), caption);
}

std::vector<QPainterPath> Shapes(const Frame& frame, const std::vector<field::Conductor>& conductors) {
    std::vector<QPainterPath> shapes;
    shapes.reserve(conductors.size());
    for (const field::Conductor& c : conductors) shapes.push_back(ConductorShape(frame, c));
    return shapes;
}

QPainterPath RectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

double Distance(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Every place of a rectangle of `size` inside `room` on a grid of `step`,
// the nearest to `anchor` first.
std::vector<QRectF> PlacesNear(const QRectF& room, QSizeF size, QPointF anchor, double step) {
    std::vector<std::pair<double, QRectF>> places;
    if (size.width() > room.width() || size.height() > room.height()) return {};
    const int across = static_cast<int>((room.width() - size.width()) / step);
    const int down = static_cast<int>((room.height() - size.height()) / step);
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= down; ++j) {
            const QRectF place(QPointF(room.right() - size.width() - i * step, room.top() + j * step), size);
            places.emplace_back(Distance(anchor, place), place);
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QRectF> nearest;
    nearest.reserve(places.size());
    for (const auto& place : places) nearest.push_back(place.second);
    return nearest;
}

// Whether a rectangle keeps `clear` pixels from every shape.
bool Clear(const QRectF& rect, const std::vector<QPainterPath>& shapes, double clear) {
    const QRectF grown = rect.adjusted(-clear, -clear, clear, clear);
    return std::none_of(shapes.begin(), shapes.end(), [&grown](const QPainterPath& s) { return s.intersects(grown); });
}

std::optional<QRectF> FirstClear(const std::vector<QRectF>& places, const std::vector<QPainterPath>& shapes,
                                 double clear) {
    for (const QRectF& place : places) {
        if (Clear(place, shapes, clear)) return place;
    }
    return std::nullopt;
}

QPainterPath Dot(QPointF centre) {
    QPainterPath dot;
    dot.addEllipse(centre, kPeakDot, kPeakDot);
    return dot;
}

// The peak's label beside its dot (right of it first, then round it), or
// else in the free place nearest to it.
QRectF PlacePeakLabel(const Layout& l, QPointF dot, QSizeF size) {
    std::vector<QPainterPath> obstacles = l.shapes;
    obstacles.push_back(RectPath(l.drawing.inset()));
    obstacles.push_back(Dot(dot));
    const QRectF room = FreeRoom(l.drawing.area);
    const double g = kPeakDot + kLabelClear + 1.0;
    const double d = g * 0.7;
    const double w = size.width();
    const double h = size.height();
    std::vector<QRectF> places;
    for (const QPointF& at : {QPointF(dot.x() + g, dot.y() - h / 2), QPointF(dot.x() + d, dot.y() - d - h),
                              QPointF(dot.x() - w / 2, dot.y() - g - h), QPointF(dot.x() - d - w, dot.y() - d - h),
                              QPointF(dot.x() - g - w, dot.y() - h / 2), QPointF(dot.x() + d, dot.y() + d),
                              QPointF(dot.x() - w / 2, dot.y() + g), QPointF(dot.x() - d - w, dot.y() + d)}) {
        const QRectF place(at, size);
        if (room.contains(place)) places.push_back(place);
    }
    if (const auto beside = FirstClear(places, obstacles, kLabelClear)) return *beside;
    const std::vector<QRectF> near = PlacesNear(room, size, dot, kLabelStep);
    if (near.empty()) return places.empty() ? QRectF(room.topLeft(), size) : places.front();
    return FirstClear(near, obstacles, kLabelClear).value_or(near.front());
}

// A round length (metres) near `wanted`, and its text: 1, 2 or 5 times a
// power of ten of centimetres or metres; in inches, of inches below a foot
// and of feet from a foot up.
std::pair<double, QString> RoundLength(double wanted, LengthUnit unit) {
    const auto round = [](double units) {
        const double decade = std::pow(10.0, std::floor(std::log10(units)));
        return units >= 5 * decade ? 5 * decade : units >= 2 * decade ? 2 * decade : decade;
    };
    if (unit == LengthUnit::Inch) {
        constexpr double kInch = 0.0254, kFoot = 12 * kInch;
        if (wanted >= kFoot) {
            const double feet = round(wanted / kFoot);
            return {feet * kFoot, QStringLiteral("%1 ft").arg(feet)};
        }
        const double inches = round(wanted / kInch);
        return {inches * kInch, QStringLiteral("%1 in").arg(inches)};
    }
    const double length = round(wanted);
    const double cm = length * 100.0;
    return {length, cm >= 100 ? QStringLiteral("%1 m").arg(cm / 100.0) : QStringLiteral("%1 cm").arg(cm)};
}

// A bar of a round length near a fifth of the width shown, under the floor
// at the right, its length written left of it in the unit in use. The width
// shown is reckoned from the coil and the panel's shape, not from the room
// its texts leave: the bar reads the same in every language.
void PlaceScaleBar(Labels& labels, const Drawing& d, const Bands& b, field::Point extent,
                   const QFontMetricsF& metrics, LengthUnit unit) {
    const double across = std::max(extent.r, extent.z * b.bounds.width() / b.bounds.height());
    const auto [length, text] = RoundLength(across / 5.0, unit);
    const double y = d.area.bottom() + kScaleTop + b.line / 2;
    const QPointF right(d.area.right() - 2, y);
    labels.scaleBar = QLineF(right - QPointF(length * d.frame.scale, 0), right);
    labels.scaleText = text;
    const double width = metrics.horizontalAdvance(labels.scaleText) + 2;
    labels.scaleLabel = QRectF(labels.scaleBar.p1().x() - 6 - width, y - b.line / 2, width, b.line);
}

}  // namespace

Bands MeasureBands(const QRectF& bounds, const QFontMetricsF& metrics, const Texts& texts) {
    Bands b;
    b.bounds = bounds;
    const double width = bounds.width() - 2 * kSide + 4;
    b.title = WrappedHeight(metrics, texts.title, width);
    b.caption = WrappedHeight(metrics, texts.caption, width);
    b.line = metrics.lineSpacing();
    b.insetCaption = QSizeF(metrics.horizontalAdvance(texts.inset) + 4, b.line);
    return b;
}

QPainterPath ConductorShape(const Frame& frame, const field::Conductor& conductor) {
    const field::Curve& curve = conductor.curve;
    QPainterPath path;
    if (conductor.closed) {
        const QPointF centre = frame.at(curve.centre);
        const double radius = curve.radius * frame.scale;
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        if (curve.centre.r == 0.0) {  // a sphere: the half disc right of the axis
            path.moveTo(centre + QPointF(0, radius));
            path.arcTo(box, -90, 180);
            path.closeSubpath();
        } else {
            path.addEllipse(box);
        }
        return path;
    }
    const int pieces = curve.isArc ? 24 : 1;
    path.moveTo(frame.at(curve.at(0.0)));
    for (int i = 1; i <= pieces; ++i) path.lineTo(frame.at(curve.at(static_cast<double>(i) / pieces)));
    QPainterPathStroker stroker;
    stroker.setWidth(conductor.part == field::Part::Winding ? 3.0 : 3.5);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(path);
}

Drawing PlaceDrawing(const Bands& bands, const std::vector<field::Conductor>& conductors, field::Point extent) {
    Drawing d;
    const QRectF area = SectionRoom(bands);
    Fit(d, area, extent);
    const QSizeF box = InsetBoxSize(area);
    const QSizeF caption = bands.insetCaption;
    const QSizeF footprint(std::max(box.width(), caption.width()), box.height() + kInsetCaptionGap + caption.height());
    const QRectF room = FreeRoom(area);
    const std::vector<QPainterPath> shapes = Shapes(d.frame, conductors);
    if (const auto place = FirstClear(PlacesNear(room, footprint, room.topRight(), kStep), shapes, kCoilClear)) {
        PutInset(d, place->topLeft(), box, caption);
        return d;
    }
    // No room in the section: a column of its own beside it, on the right.
    const QRectF narrower = area.adjusted(0, 0, -(footprint.width() + kInsetGap), 0);
    if (narrower.width() >= kNarrowest) {
        Fit(d, narrower, extent);
        d.insetBeside = true;
        PutInset(d, QPointF(narrower.right() + kInsetGap, room.top()), box, caption);
        return d;
    }
    // A panel too narrow for both.
    PutInset(d, QPointF(room.right() - footprint.width(), room.top()), box, caption);
    return d;
}

std::vector<QPainterPath> Layout::lines() const {
    const QRectF& a = drawing.area;
    std::vector<QPainterPath> paths = {
        RectPath(QRectF(a.left(), a.bottom() - 1, a.width(), kHatch + 2)),  // the floor and its hatching
        RectPath(QRectF(a.left() - 1, a.top(), 2, a.height())),             // the axis
        RectPath(QRectF(labels.scaleBar.p1() - QPointF(1, 3), labels.scaleBar.p2() + QPointF(1, 3))),
        RectPath(drawing.insetBox),
    };
    if (peak) paths.push_back(Dot(*peak));
    return paths;
}

Labels Titles(const Bands& bands) {
    const QRectF& b = bands.bounds;
    const double width = b.width() - 2 * kSide + 4;
    Labels labels;
    labels.title = QRectF(b.left() + kSide - 2, b.top() + kTitleTop, width, bands.title);
    labels.caption = QRectF(b.left() + kSide - 2, labels.title.bottom() + kTextGap, width, bands.caption);
    return labels;
}

Layout LayOut(const Bands& bands, const std::optional<Drawing>& made, const std::vector<field::Conductor>& conductors,
              field::Point extent, std::optional<field::Point> peak, const QFontMetricsF& metrics,
              const Texts& texts) {
    Layout l;
    l.bands = bands;
    l.drawing = made ? *made : PlaceDrawing(bands, conductors, extent);
    l.shapes = Shapes(l.drawing.frame, conductors);
    l.labels = Titles(bands);
    if (peak) {
        const QPointF dot = l.drawing.frame.at(*peak);
        l.peak = dot;
        l.labels.peak = PlacePeakLabel(l, dot, QSizeF(metrics.horizontalAdvance(texts.peak) + 6, bands.line));
        if (Distance(dot, l.labels.peak) > kPeakDot + kLabelClear + 4) {
            const QRectF& p = l.labels.peak;
            const QPointF to(std::clamp(dot.x(), p.left(), p.right()), std::clamp(dot.y(), p.top(), p.bottom()));
            const QLineF line(dot, to);
            l.labels.leader = QLineF(line.pointAt(kPeakDot / line.length()), to);
        }
    }
    PlaceScaleBar(l.labels, l.drawing, bands, extent, metrics, texts.unit);
    return l;
}

}  // namespace vantrelo::field_picture
