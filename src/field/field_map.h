#pragma once

#include <functional>
#include <vector>

#include "field/field_solve.h"

namespace vantrelo::field {

// The potential of a solved coil sampled on a grid over the half-plane, as a
// fraction of the top voltage, for a picture of the field; nothing on the
// floor, on the room's wall and ceiling and beyond them.
struct FieldMap {
    double rMax = 0.0;  // metres; the grid runs from the axis to rMax
    double zMax = 0.0;  // and from the floor to zMax
    int columns = 0;    // samples across, rows up
    int rows = 0;
    std::vector<double> potential;  // row by row from the floor up

    double at(int column, int row) const { return potential[static_cast<std::size_t>(row * columns + column)]; }
    Point point(int column, int row) const {
        return {rMax * column / (columns - 1), zMax * row / (rows - 1)};
    }
};

// Samples the field; `stale` is asked now and then and, once it says so,
// sampling stops and an empty map comes back.
FieldMap SampleFieldMap(const SolvedField& solved, double rMax, double zMax, int columns, int rows,
                        const std::function<bool()>& stale = {});

// The equipotential at `level` as line pieces (pairs of points), by marching
// squares with linear interpolation along the cell edges.
std::vector<std::pair<Point, Point>> Equipotential(const FieldMap& map, double level);

// The reach of a coil's conductors: the largest radius and height (metres)
// of its own parts, the room's wall and ceiling left out (a picture of the
// coil shows them where they fall within it).
Point Reach(const std::vector<Conductor>& conductors);

}  // namespace vantrelo::field
