/*
 * Plane geometry for conductors in the r-z half-plane: points and distances, evaluation of segment
 * and arc curves, the lowest point and reach of a conductor, the room's inner bounds, and an
 * overlap test. A closed conductor is treated as the full disc of its circle by the overlap test,
 * by LowestZ and by ReachOf, whatever part of the circle its arc covers; an open one is treated as
 * the straight segment between its ends.
 */
#include "field/field_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrelo::field {

namespace {

double Distance(Point a, Point b) {
    return std::hypot(a.r - b.r, a.z - b.z);
}

double SegmentDistance(Point from, Point to, Point p) {
    const double dr = to.r - from.r;
    const double dz = to.z - from.z;
    const double lengthSq = dr * dr + dz * dz;
    // Projects p onto the segment's line, then clamps to the ends; e.g. from (0,0) to (2,0) with p
    // at (3,1) gives u = 1.5, clamped to 1, so the distance is to (2,0), about 1.414. A
    // zero-length segment takes u = 0, the distance to its one point.
    double u = lengthSq > 0.0 ? ((p.r - from.r) * dr + (p.z - from.z) * dz) / lengthSq : 0.0;
    u = std::clamp(u, 0.0, 1.0);
    return Distance({from.r + u * dr, from.z + u * dz}, p);
}

double Cross(Point o, Point a, Point b) {
    return (a.r - o.r) * (b.z - o.z) - (a.z - o.z) * (b.r - o.r);
}

double SegmentsDistance(const Curve& one, const Curve& other) {
    return std::min({SegmentDistance(one.from, one.to, other.from), SegmentDistance(one.from, one.to, other.to),
                     SegmentDistance(other.from, other.to, one.from), SegmentDistance(other.from, other.to, one.to)});
}

// Whether two segments meet (touching counts).
bool SegmentsMeet(const Curve& one, const Curve& other) {
    const double d1 = Cross(one.from, one.to, other.from);
    const double d2 = Cross(one.from, one.to, other.to);
    const double d3 = Cross(other.from, other.to, one.from);
    const double d4 = Cross(other.from, other.to, one.to);
    // Strict sign changes on both sides mean the segments cross; collinear or end-touching cases
    // fall through to the exact zero-distance test.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return SegmentsDistance(one, other) == 0.0;
}

// Gap between a closed conductor's disc and another conductor: below zero
// they overlap, at zero they touch.
double GapToDisc(const Conductor& disc, const Conductor& other) {
    const double radius = disc.curve.radius;
    if (other.closed) return Distance(disc.curve.centre, other.curve.centre) - radius - other.curve.radius;
    return SegmentDistance(other.curve.from, other.curve.to, disc.curve.centre) - radius;
}

}  // namespace

Curve Curve::Segment(Point from, Point to) {
    Curve curve;
    curve.from = from;
    curve.to = to;
    return curve;
}

Curve Curve::Arc(Point centre, double radius, double angleFrom, double angleTo) {
    Curve curve;
    curve.isArc = true;
    curve.centre = centre;
    curve.radius = radius;
    curve.angleFrom = angleFrom;
    curve.angleTo = angleTo;
    curve.from = curve.at(0.0);
    curve.to = curve.at(1.0);
    return curve;
}

Point Curve::at(double u) const {
    if (!isArc) return {from.r + u * (to.r - from.r), from.z + u * (to.z - from.z)};
    const double angle = angleFrom + u * (angleTo - angleFrom);
    // The radius is clamped at 0 so rounding in cos never puts an arc centred on the axis at a
    // small negative r.
    return {std::max(0.0, centre.r + radius * std::cos(angle)), centre.z + radius * std::sin(angle)};
}

double Curve::length() const {
    return isArc ? radius * std::abs(angleTo - angleFrom) : Distance(from, to);
}

double Curve::distanceTo(Point p) const {
    if (!isArc) return SegmentDistance(from, to, p);
    const double lo = std::min(angleFrom, angleTo);
    const double hi = std::max(angleFrom, angleTo);
    // Inside the arc's span the nearest point lies on the circle, so the distance is radial;
    // outside it, the nearer end wins. E.g. centre (0,0), radius 1, angles -pi/2 to pi/2, with p
    // at (-2,0): the angle pi is past hi, so the result is sqrt(5), about 2.236.
    double angle = std::atan2(p.z - centre.z, p.r - centre.r);
    // Bring the angle into the arc's turn.
    while (angle < lo) angle += 2.0 * std::numbers::pi;
    while (angle > lo + 2.0 * std::numbers::pi) angle -= 2.0 * std::numbers::pi;
    if (angle <= hi) return std::abs(Distance(p, centre) - radius);
    return std::min(Distance(p, from), Distance(p, to));
}

double LowestZ(const Conductor& conductor) {
    const Curve& curve = conductor.curve;
    if (conductor.closed) return curve.centre.z - curve.radius;
    return std::min(curve.from.z, curve.to.z);
}

Point ReachOf(const Conductor& conductor) {
    const Curve& curve = conductor.curve;
    if (conductor.closed) return {curve.centre.r + curve.radius, curve.centre.z + curve.radius};
    return {std::max(curve.from.r, curve.to.r), std::max(curve.from.z, curve.to.z)};
}

bool IsRoom(const Conductor& conductor) {
    return conductor.part == Part::Room;
}

Point RoomInside(const std::vector<Conductor>& conductors) {
    // Each coordinate starts infinite, so with no room conductors the inside has no bound;
    // otherwise it is the smallest reach in r and in z over the room's parts.
    Point inside{HUGE_VAL, HUGE_VAL};
    for (const Conductor& c : conductors) {
        if (!IsRoom(c)) continue;
        const Point reach = ReachOf(c);
        inside = {std::min(inside.r, reach.r), std::min(inside.z, reach.z)};
    }
    return inside;
}

bool Overlap(const Conductor& one, const Conductor& other, bool touchingAllowed, double margin) {
    double gap = 0.0;
    // A closed conductor is tested as a disc against the other; only two open conductors use the
    // segment tests.
    if (one.closed) {
        gap = GapToDisc(one, other);
    } else if (other.closed) {
        gap = GapToDisc(other, one);
    } else {
        return SegmentsMeet(one.curve, other.curve) || (!touchingAllowed && SegmentsDistance(one.curve, other.curve) < margin);
    }
    // With touching allowed only a true overlap (gap below zero) counts; otherwise any gap under
    // `margin` counts, touching included.
    return touchingAllowed ? gap < 0.0 : gap < margin;
}

}  // namespace vantrelo::field
