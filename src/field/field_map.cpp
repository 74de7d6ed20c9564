/*
 * Turns a solved field into pictures: SampleFieldMap evaluates the panels' potential on a regular
 * grid, Equipotential traces level lines through that grid by marching squares, and Reach gives
 * the extent of the coil's own conductors. Equipotential reads only the grid that SampleFieldMap
 * fills.
 */
#include "field/field_map.h"

#include <algorithm>
#include <array>

namespace vantrelo::field {

FieldMap SampleFieldMap(const SolvedField& solved, double rMax, double zMax, int columns, int rows,
                        const std::function<bool()>& stale) {
    FieldMap map{rMax, zMax, columns, rows, {}};
    map.potential.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const Point room = RoomInside(solved.conductors);
    for (int row = 0; row < rows; ++row) {
        // Checked once per row; a stale request returns a default map with no samples, not a
        // partly filled one.
        if (stale && stale()) return {};
        for (int column = 0; column < columns; ++column) {
            const Point p = map.point(column, row);
            // The floor, and the room's wall and ceiling with all beyond
            // them, are grounded; elsewhere the panels' charges say.
            const bool grounded = row == 0 || p.r >= room.r || p.z >= room.z;
            const double v = grounded ? 0.0 : PotentialAt(solved.panels, solved.charges, p);
            // Samples are clamped to -1..2 of the top voltage.
            map.potential[static_cast<std::size_t>(row * columns + column)] = std::clamp(v, -1.0, 2.0);
        }
    }
    return map;
}

std::vector<std::pair<Point, Point>> Equipotential(const FieldMap& map, double level) {
    std::vector<std::pair<Point, Point>> pieces;
    const auto cross = [&](int c0, int r0, int c1, int r1) {
        const double v0 = map.at(c0, r0);
        const double v1 = map.at(c1, r1);
        // Only called on edges where one corner is below the level and one is not, so v1 never
        // equals v0; e.g. v0 = 0.2, v1 = 0.6 and level 0.5 give t = 0.75.
        const double t = (level - v0) / (v1 - v0);
        const Point a = map.point(c0, r0);
        const Point b = map.point(c1, r1);
        return Point{a.r + t * (b.r - a.r), a.z + t * (b.z - a.z)};
    };
    for (int row = 0; row + 1 < map.rows; ++row) {
        for (int column = 0; column + 1 < map.columns; ++column) {
            // The cell's corners anticlockwise from the lower left, and the
            // edges between them that the level crosses.
            const std::array<std::pair<int, int>, 4> corners = {
                std::pair{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
            std::vector<Point> crossings;
            for (int e = 0; e < 4; ++e) {
                const auto [c0, r0] = corners[static_cast<std::size_t>(e)];
                const auto [c1, r1] = corners[static_cast<std::size_t>((e + 1) % 4)];
                const bool below0 = map.at(c0, r0) < level;
                const bool below1 = map.at(c1, r1) < level;
                if (below0 != below1) crossings.push_back(cross(c0, r0, c1, r1));
            }
            // Two crossings make one piece; four (a saddle) two, paired
            // around the cell.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                pieces.emplace_back(crossings[i], crossings[i + 1]);
            }
        }
    }
    return pieces;
}

Point Reach(const std::vector<Conductor>& conductors) {
    // Starts at (0,0), so with no non-room conductors the reach is the origin.
    Point reach;
    for (const Conductor& c : conductors) {
        if (IsRoom(c)) continue;
        const Point own = ReachOf(c);
        reach = {std::max(reach.r, own.r), std::max(reach.z, own.z)};
    }
    return reach;
}

}  // namespace vantrelo::field
