#pragma once

#include <vector>

namespace vantrelo::field {

// A point of the r-z half-plane, in metres.
struct Point {
    double r = 0.0;
    double z = 0.0;
};

// A generating curve: a straight segment or an arc of a circle, run through
// by a parameter u from 0 to 1 at constant speed.
struct Curve {
    bool isArc = false;
    Point from, to;  // a segment's ends
    Point centre;    // an arc's centre, radius and angles (radians, from +r towards +z)
    double radius = 0.0;
    double angleFrom = 0.0;
    double angleTo = 0.0;

    static Curve Segment(Point from, Point to);
    static Curve Arc(Point centre, double radius, double angleFrom, double angleTo);

    Point at(double u) const;
    double length() const;
    // The shortest distance from a point to the curve.
    double distanceTo(Point p) const;
};

// What a conductor is held at: the winding follows the node voltages, the top
// load the top node's, everything else is grounded.
enum class Role { Winding, TopLoad, Grounded };

// Which part of the coil a conductor is.
// The room's wall and ceiling stand on the floor and meet each other.
enum class Part { Winding, TopLoad, Primary, StrikeRing, Room, Other };

// A conductor: one generating curve. A closed conductor (a sphere or a torus)
// is the solid disc of its arc's circle in the half-plane; an open one (a
// thin cylinder, an annulus) is the curve itself, with edges at both ends.
struct Conductor {
    Role role = Role::Grounded;
    Curve curve;
    bool closed = false;
    Part part = Part::Other;
};

// The lowest point of a conductor, and the largest radius and height it
// reaches.
double LowestZ(const Conductor& conductor);
Point ReachOf(const Conductor& conductor);

// Whether a conductor is the room's wall or ceiling; the inside of the
// room, its wall's radius and its ceiling's height (both infinite without a
// room).
bool IsRoom(const Conductor& conductor);
Point RoomInside(const std::vector<Conductor>& conductors);

// Whether two conductors overlap. With `touchingAllowed` they may meet at a
// point (the top load resting on the winding); otherwise meeting, or coming
// closer than `margin` (metres), is a cut.
bool Overlap(const Conductor& one, const Conductor& other, bool touchingAllowed, double margin = 0.0);

}  // namespace vantrelo::field
