#include "field/field_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/gauss_legendre.h"

namespace vantrelo::field {

namespace {

constexpr double kPi = std::numbers::pi;

// Panels at each stage of the cut, per unit of fineness.
constexpr double kSectionPanels = 2.0;     // an inner section of the winding
constexpr double kEdgeSectionPanels = 6.0; // an end section, graded to its edge
constexpr double kOpenPanels = 24.0;       // an annulus or a solenoid primary
constexpr double kClosedPanels = 24.0;     // a torus
constexpr double kSpherePanels = 16.0;     // a sphere's half circle
// The room's wall and ceiling are far from the coil and carry a charge that
// varies slowly: each starts as a few even panels, split until a panel is no
// longer than this share of its distance from the coil.
constexpr double kRoomPanels = 4.0;
constexpr double kRoomPanelToDistance = 0.5;
constexpr int kDeepestSplit = 10;
// The most panels a mesh may have at fineness 1: where conductors come so
// close along so much of their length that cutting to the clearance would
// need more, the cut stops shallower. The solve's time grows with the square
// of the panels.
constexpr double kMostPanels = 200.0;

int Count(double perFineness, double fineness) {
    return std::max(1, static_cast<int>(std::lround(perFineness * fineness)));
}

// Breakpoints from `from` to `to`, closer together towards the ends that are
// edges (cosine spacing), evenly spaced otherwise.
void AddStretch(std::vector<double>& cuts, double from, double to, int panels, bool edgeAtFrom,
                bool edgeAtTo) {
    for (int j = 1; j <= panels; ++j) {
        const double x = static_cast<double>(j) / panels;
        double g = x;
        if (edgeAtFrom && edgeAtTo) {
            g = 0.5 * (1.0 - std::cos(kPi * x));
        } else if (edgeAtFrom) {
            g = 1.0 - std::cos(0.5 * kPi * x);
        } else if (edgeAtTo) {
            g = std::sin(0.5 * kPi * x);
        }
        cuts.push_back(from + (to - from) * g);
    }
}

std::vector<double> WindingCuts(const MeshOptions& options) {
    const int sections = options.sections;
    std::vector<double> cuts{0.0};
    for (int k = 0; k < sections; ++k) {
        const double from = static_cast<double>(k) / sections;
        const double to = static_cast<double>(k + 1) / sections;
        const bool bottom = k == 0;
        const bool top = k == sections - 1;
        const int panels = Count(bottom || top ? kEdgeSectionPanels : kSectionPanels, options.fineness);
        AddStretch(cuts, from, to, panels, bottom, top);
    }
    cuts.back() = 1.0;
    return cuts;
}

std::vector<double> ConductorCuts(const Conductor& conductor, const MeshOptions& options) {
    std::vector<double> cuts{0.0};
    if (IsRoom(conductor)) {
        // The wall's foot meets its image in the floor and the wall meets the
        // ceiling in an inside corner: no edges, the charge fades there.
        AddStretch(cuts, 0.0, 1.0, Count(kRoomPanels, options.fineness), false, false);
    } else if (!conductor.closed) {
        // An end on the axis (a disc's centre) is no edge.
        const Curve& curve = conductor.curve;
        AddStretch(cuts, 0.0, 1.0, Count(kOpenPanels, options.fineness), curve.from.r > 0.0, curve.to.r > 0.0);
    } else {
        const bool sphere = conductor.curve.centre.r == 0.0;
        AddStretch(cuts, 0.0, 1.0, Count(sphere ? kSpherePanels : kClosedPanels, options.fineness),
                   false, false);
    }
    cuts.back() = 1.0;
    return cuts;
}

// How close the nearest other conductor or the floor comes to a point; for
// the room's wall and ceiling, how close the coil comes.
double Clearance(const std::vector<Conductor>& conductors, int own, Point p) {
    const bool room = IsRoom(conductors[static_cast<std::size_t>(own)]);
    double clearance = room ? HUGE_VAL : p.z;
    for (int c = 0; c < static_cast<int>(conductors.size()); ++c) {
        if (c == own || (room && IsRoom(conductors[static_cast<std::size_t>(c)]))) continue;
        clearance = std::min(clearance, conductors[static_cast<std::size_t>(c)].curve.distanceTo(p));
    }
    return room ? kRoomPanelToDistance * clearance : clearance;
}

Panel MakePanel(const std::vector<Conductor>& conductors, int c, double u0, double u1) {
    const Conductor& conductor = conductors[c];
    Panel panel;
    panel.conductor = c;
    panel.role = conductor.role;
    panel.curve = conductor.curve;
    panel.u0 = u0;
    panel.u1 = u1;
    panel.mid = conductor.curve.at(0.5 * (u0 + u1));
    panel.length = conductor.curve.length() * (u1 - u0);
    panel.area = 2.0 * kPi * RadiusMoment(conductor.curve, u0, u1);
    PanelGauss(panel, u0, u1, static_cast<int>(panel.coarse.size()), panel.coarse.data());
    PanelGauss(panel, u0, u1, static_cast<int>(panel.medium.size()), panel.medium.data());
    return panel;
}

// Splits the stretch u0..u1 in halves until each panel is no longer than the
// clearance around it allows.
// The stretches u0..u1 of conductor c, split in halves, at most `deepest`
// times, until each is no longer than the clearance around it allows.
void Split(std::vector<std::pair<double, double>>& stretches, const std::vector<Conductor>& conductors, int c,
           double u0, double u1, double fineness, int depth, int deepest) {
    const Curve& curve = conductors[c].curve;
    const double length = curve.length() * (u1 - u0);
    const double clearance = Clearance(conductors, c, curve.at(0.5 * (u0 + u1)));
    if (depth < deepest && length * fineness > clearance) {
        const double half = 0.5 * (u0 + u1);
        Split(stretches, conductors, c, u0, half, fineness, depth + 1, deepest);
        Split(stretches, conductors, c, half, u1, fineness, depth + 1, deepest);
        return;
    }
    stretches.emplace_back(u0, u1);
}

struct Stretch {
    int conductor;
    double u0, u1;
};

// Every conductor's stretches, cut as deep as the panel budget allows.
std::vector<Stretch> CutAll(const std::vector<Conductor>& conductors, const MeshOptions& options) {
    const double budget = kMostPanels * options.fineness;
    std::vector<Stretch> all;
    for (int deepest = kDeepestSplit; deepest >= 0; --deepest) {
        all.clear();
        for (int c = 0; c < static_cast<int>(conductors.size()); ++c) {
            const std::vector<double> cuts =
                conductors[c].role == Role::Winding ? WindingCuts(options) : ConductorCuts(conductors[c], options);
            std::vector<std::pair<double, double>> stretches;
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                Split(stretches, conductors, c, cuts[i], cuts[i + 1], options.fineness, 0, deepest);
            }
            for (const auto& [u0, u1] : stretches) all.push_back({c, u0, u1});
        }
        if (static_cast<double>(all.size()) <= budget) break;
    }
    return all;
}

// Places each winding panel in its section.
void PlaceInSections(std::vector<Panel>& panels, const WindingSpan& winding, int sections) {
    const double height = winding.top - winding.base;
    for (Panel& panel : panels) {
        if (panel.role != Role::Winding) continue;
        const double x = (panel.mid.z - winding.base) / height * sections;
        panel.section = std::clamp(static_cast<int>(std::floor(x)), 0, sections - 1);
        panel.inSection = x - panel.section;
    }
}

}  // namespace

const GaussLegendreRule& GaussLegendre(int points) {
    static const std::array<GaussLegendreRule, 17> rules = [] {
        std::array<GaussLegendreRule, 17> all{};
        for (int n = 1; n <= 16; ++n) all[static_cast<std::size_t>(n)] = MakeGaussLegendreRule(n);
        return all;
    }();
    return rules[static_cast<std::size_t>(std::clamp(points, 1, 16))];
}

double RadiusMoment(const Curve& curve, double ua, double ub) {
    if (!curve.isArc) {
        const Point a = curve.at(ua);
        const Point b = curve.at(ub);
        return curve.length() * (ub - ua) * 0.5 * (a.r + b.r);
    }
    const double ta = curve.angleFrom + ua * (curve.angleTo - curve.angleFrom);
    const double tb = curve.angleFrom + ub * (curve.angleTo - curve.angleFrom);
    const double moment =
        curve.radius * (curve.centre.r * (tb - ta) + curve.radius * (std::sin(tb) - std::sin(ta)));
    return std::abs(moment);
}

void PanelGauss(const Panel& panel, double ua, double ub, int points, GaussNode* nodes) {
    const GaussLegendreRule& rule = GaussLegendre(points);
    const double moment = RadiusMoment(panel.curve, panel.u0, panel.u1);
    const double scale = 0.5 * (ub - ua) * panel.curve.length() / moment;
    for (int i = 0; i < points; ++i) {
        const double u = ua + 0.5 * (ub - ua) * (1.0 + rule.nodes[i]);
        const Point p = panel.curve.at(u);
        nodes[i] = {p.r, p.z, rule.weights[i] * scale * p.r};
    }
}

std::vector<Panel> MeshConductors(const std::vector<Conductor>& conductors, const WindingSpan& winding,
                                  const MeshOptions& options) {
    std::vector<Panel> panels;
    for (const Stretch& s : CutAll(conductors, options)) panels.push_back(MakePanel(conductors, s.conductor, s.u0, s.u1));
    PlaceInSections(panels, winding, options.sections);
    return panels;
}

}  // namespace vantrelo::field
