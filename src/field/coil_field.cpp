#include "field/coil_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "field/distributed_secondary.h"
#include "field/field_solve.h"
#include "field/field_system.h"
#include "field/ring_kernel.h"
#include "numeric/dimension_check.h"
#include "numeric/physical_constants.h"
#include "primary/primary_rings.h"
#include "secondary/current_sheet_inductance.h"

namespace vantrelo::field {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMetresPerCm = 0.01;

Conductor Open(Role role, Part part, Point from, Point to) {
    return {role, Curve::Segment(from, to), false, part};
}

Conductor Torus(Role role, Part part, double outerCm, double tubeCm, double centreM) {
    RequireSize(outerCm);
    RequireSize(tubeCm);
    if (!(tubeCm < outerCm / 2.0)) throw CalcFault(FaultKind::InvalidArgument);
    const double ring = (outerCm - tubeCm) / 2.0 * kMetresPerCm;
    return {role, Curve::Arc({ring, centreM}, tubeCm / 2.0 * kMetresPerCm, -kPi, kPi), true, part};
}

Conductor TopLoad(const CoilField& coil, double windingTopM) {
    const double centre = windingTopM + RequireFinite(coil.topCentreAboveWindingCm) * kMetresPerCm;
    if (coil.topLoad == TopLoadShape::Sphere) {
        const double radius = RequireSize(coil.topOuterCm) / 2.0 * kMetresPerCm;
        return {Role::TopLoad, Curve::Arc({0.0, centre}, radius, -kPi / 2.0, kPi / 2.0), true, Part::TopLoad};
    }
    return Torus(Role::TopLoad, Part::TopLoad, coil.topOuterCm, coil.topTubeCm, centre);
}

Conductor Primary(const PrimaryCoil& primary) {
    const double turns = RequireSize(TurnsOf(primary));
    const PrimaryTurnRings rings = TurnRingsOf(primary);
    if (const auto* spiral = std::get_if<FlatSpiralPrimary>(&primary)) {
        // The annulus the turns cover, from the inner diameter out to the
        // last turn's outer edge.
        const double inner = spiral->innerDiameterCm / 2.0 * kMetresPerCm;
        const double height = spiral->heightCm * kMetresPerCm;
        return Open(Role::Grounded, Part::Primary, {inner, height}, {inner + turns * (rings.pitchCm * kMetresPerCm), height});
    }
    // A solenoid or a cone: the sheet from the first turn's centre line to
    // the last's; a single turn as a band one pitch long.
    const double span = std::max(turns - 1.0, 1.0);
    const Point first{rings.radiusCm * kMetresPerCm, rings.heightCm * kMetresPerCm};
    const Point last{first.r + span * (rings.stepRadiusCm * kMetresPerCm),
                     first.z + span * (rings.stepHeightCm * kMetresPerCm)};
    return Open(Role::Grounded, Part::Primary, first, last);
}

// The room's wall, from the floor to the ceiling, and its ceiling, from the
// axis to the wall.
void AddRoom(std::vector<Conductor>& conductors, const Room& room) {
    const double radius = RequireSize(room.diameterCm) / 2.0 * kMetresPerCm;
    const double ceiling = RequireSize(room.ceilingCm) * kMetresPerCm;
    conductors.push_back(Open(Role::Grounded, Part::Room, {radius, 0.0}, {radius, ceiling}));
    conductors.push_back(Open(Role::Grounded, Part::Room, {0.0, ceiling}, {radius, ceiling}));
}

// Sizes so large that the squares of the kernel's distances would leave the
// range of a double overflow here, before any work is done on them; a part a
// millionth the size of the whole coil (a tube of a few nanometres on a
// coil of metres) is no shape a mesh can hold.
void RequireWithinReach(const std::vector<Conductor>& conductors) {
    constexpr double kFarthest = 1e150;  // metres
    constexpr double kSmallestPart = 1e-6;
    double reach = 0.0;
    for (const Conductor& c : conductors) {
        const Curve& curve = c.curve;
        for (double x : {curve.from.r, curve.from.z, curve.to.r, curve.to.z, curve.centre.r, curve.centre.z,
                         curve.radius, curve.length()}) {
            if (!(std::abs(x) < kFarthest)) throw CalcFault(FaultKind::Overflow);
            reach = std::max(reach, std::abs(x));
        }
    }
    for (const Conductor& c : conductors) {
        const double size = c.closed ? c.curve.radius : c.curve.length();
        if (!(size >= kSmallestPart * reach) || (c.role == Role::Winding && !(c.curve.from.r >= kSmallestPart * reach))) {
            throw CalcFault(FaultKind::InvalidArgument);
        }
    }
}

WindingSpan Span(const CoilField& coil) {
    const SecondaryWinding& s = coil.secondary;
    const double base = s.heightCm * kMetresPerCm;
    return {s.diameterCm / 2.0 * kMetresPerCm, base, base + s.windingHeightCm * kMetresPerCm};
}

// Peek's visual corona onset in air at standard density, kV/cm (peak): a
// sphere's radius, or a toroid's tube taken as a cylinder.
double PeekOnsetKVPerCm(const CoilField& coil) {
    if (coil.topLoad == TopLoadShape::Sphere) return 27.2 * (1.0 + 0.54 / std::sqrt(coil.topOuterCm / 2.0));
    return 31.0 * (1.0 + 0.308 / std::sqrt(coil.topTubeCm / 2.0));
}

// The top load's panel with the highest surface field sigma / e0, and that
// field in kV/cm per kV (V/cm per V); none without a top load.
std::pair<int, double> PeakField(const std::vector<Panel>& panels, const Eigen::VectorXd& charges) {
    std::pair<int, double> peak{-1, 0.0};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].role != Role::TopLoad) continue;
        const double field = std::abs(charges(static_cast<Eigen::Index>(i))) / panels[i].area / kVacuumPermittivity;
        if (field / 100.0 > peak.second) peak = {static_cast<int>(i), field / 100.0};
    }
    return peak;
}

struct Solution {
    FieldResult result;
    std::vector<Conductor> conductors;
    std::vector<Panel> panels;
    Eigen::VectorXd charges;
    int peakPanel = -1;
};

// The fundamental, bare and loaded, of a coil whose conductors and panels
// the solution holds, from their collocation matrix.
Solution SolveOn(const CoilField& coil, Solution solution, const Eigen::MatrixXd& matrix, const MeshOptions& options) {
    const std::vector<Panel>& panels = solution.panels;
    const SecondaryWinding& s = coil.secondary;
    const Eigen::MatrixXd sections = SectionInductances({s.diameterCm, s.windingHeightCm, s.turns, options.sections});
    const double lsHenry = SolenoidInductanceNagaoka(s.diameterCm, s.windingHeightCm, s.turns) * 1e-6;
    const auto equivalentPf = [&](double hz) { return 1e12 / ((2.0 * kPi * hz) * (2.0 * kPi * hz) * lsHenry); };

    const Fundamental loaded = SolveFundamental(panels, matrix, sections);
    Fundamental bare = loaded;
    if (coil.topLoad != TopLoadShape::None) {
        std::vector<int> keep;
        std::vector<Panel> barePanels;
        for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
            if (panels[i].role == Role::TopLoad) continue;
            keep.push_back(i);
            barePanels.push_back(panels[i]);
        }
        bare = SolveFundamental(barePanels, Submatrix(matrix, keep), sections);
    }
    FieldResult& r = solution.result;
    r.loadedKHz = RequireFiniteResult(loaded.frequencyHz / 1e3);
    r.bareKHz = RequireFiniteResult(bare.frequencyHz / 1e3);
    r.equivalentPf = RequireFiniteResult(equivalentPf(loaded.frequencyHz));
    r.bareEquivalentPf = RequireFiniteResult(equivalentPf(bare.frequencyHz));
    r.topAddsPf = r.equivalentPf - r.bareEquivalentPf;
    r.voltageProfile = loaded.profile;
    if (coil.topLoad != TopLoadShape::None) {
        const auto [panel, field] = PeakField(panels, loaded.charges);
        solution.peakPanel = panel;
        r.peakFieldPerKV = RequireFiniteResult(field);
        r.breakoutKV = r.peakFieldPerKV > 0.0 ? PeekOnsetKVPerCm(coil) / r.peakFieldPerKV : 0.0;
    }
    solution.charges = loaded.charges;
    return solution;
}

Solution Solve(const CoilField& coil, const MeshOptions& options) {
    Solution solution;
    solution.conductors = CoilConductors(coil);
    solution.panels = MeshConductors(solution.conductors, Span(coil), options);
    const Eigen::MatrixXd matrix = CollocationMatrix(solution.panels);
    return SolveOn(coil, std::move(solution), matrix, options);
}

bool SamePanel(const Panel& a, const Panel& b) {
    return a.conductor == b.conductor && a.u0 == b.u0 && a.u1 == b.u1;
}

}  // namespace

std::vector<Conductor> BuildConductors(const CoilField& coil) {
    const SecondaryWinding& s = coil.secondary;
    RequireSize(s.diameterCm);
    RequireSize(s.windingHeightCm);
    RequireSize(s.turns);
    RequireSizeOrZero(s.heightCm);  // 0: the winding stands on the grounded floor
    const WindingSpan span = Span(coil);
    std::vector<Conductor> conductors{
        Open(Role::Winding, Part::Winding, {span.radius, span.base}, {span.radius, span.top})};
    if (coil.topLoad != TopLoadShape::None) conductors.push_back(TopLoad(coil, span.top));
    if (coil.primary) conductors.push_back(Primary(*coil.primary));
    if (coil.strikeRing) {
        const StrikeRing& ring = *coil.strikeRing;
        conductors.push_back(Torus(Role::Grounded, Part::StrikeRing, ring.diameterCm, ring.tubeCm,
                                   RequireFinite(ring.heightCm) * kMetresPerCm));
    }
    if (coil.room) AddRoom(conductors, *coil.room);
    RequireWithinReach(conductors);
    return conductors;
}

std::optional<Clash> FindClash(const std::vector<Conductor>& conductors) {
    // Parts closer than a thousandth of the winding's radius touch: no
    // air gap that thin holds, and no mesh resolves it.
    const double margin = 1e-3 * conductors.front().curve.from.r;
    // The room stands on the floor, its wall meets its ceiling, and every
    // part of the coil must stand clear inside it. The winding may stand on
    // the floor: its base is grounded as the floor is.
    const Point room = RoomInside(conductors);
    for (std::size_t i = 0; i < conductors.size(); ++i) {
        if (IsRoom(conductors[i])) continue;
        const double lowest = LowestZ(conductors[i]);
        const bool standing = conductors[i].role == Role::Winding && lowest == 0.0;
        if (!(lowest > 0.0 || standing)) return Clash{conductors[i].part, Part::Other};
        const Point reach = ReachOf(conductors[i]);
        const bool underCeiling = reach.z < room.z - margin;
        if (!(reach.r < room.r - margin && underCeiling)) return Clash{conductors[i].part, Part::Room, !underCeiling};
        for (std::size_t j = i + 1; j < conductors.size(); ++j) {
            if (IsRoom(conductors[j])) continue;
            const bool topOnWinding = conductors[i].role == Role::Winding && conductors[j].role == Role::TopLoad;
            if (Overlap(conductors[i], conductors[j], topOnWinding, margin)) {
                return Clash{conductors[i].part, conductors[j].part};
            }
        }
    }
    return std::nullopt;
}

std::vector<Conductor> CoilConductors(const CoilField& coil) {
    std::vector<Conductor> conductors = BuildConductors(coil);
    if (FindClash(conductors)) throw CalcFault(FaultKind::InvalidArgument);
    return conductors;
}

FieldResult SolveCoilField(const CoilField& coil, const MeshOptions& options) {
    return Solve(coil, options).result;
}

InRoomAndOpen SolveInRoomAndOnOpenFloor(const CoilField& coil, const MeshOptions& options) {
    InRoomAndOpen both;
    Solution room;
    room.conductors = CoilConductors(coil);
    room.panels = MeshConductors(room.conductors, Span(coil), options);
    const Eigen::MatrixXd matrix = CollocationMatrix(room.panels);
    CoilField openCoil = coil;
    openCoil.room.reset();
    Solution open;
    open.conductors = CoilConductors(openCoil);
    open.panels = MeshConductors(open.conductors, Span(openCoil), options);
    // The room's conductors come last, and a panel's row and column of the
    // matrix depend on it and the other panel alone: where the coil is cut
    // alike with and without the room, the open floor's matrix is the
    // room's without the room's rows and columns.
    std::vector<int> coilPanels;
    for (int i = 0; i < static_cast<int>(room.panels.size()); ++i) {
        if (!IsRoom(room.conductors[static_cast<std::size_t>(room.panels[static_cast<std::size_t>(i)].conductor)])) {
            coilPanels.push_back(i);
        }
    }
    const auto samePanel = [&room](int i, const Panel& p) {
        return SamePanel(room.panels[static_cast<std::size_t>(i)], p);
    };
    const bool alike = coilPanels.size() == open.panels.size() &&
                       std::equal(coilPanels.begin(), coilPanels.end(), open.panels.begin(), samePanel);
    both.open = alike ? SolveOn(openCoil, std::move(open), Submatrix(matrix, coilPanels), options).result
                      : Solve(openCoil, options).result;
    both.room = SolveOn(coil, std::move(room), matrix, options).result;
    return both;
}

SolvedField SolveCoilFieldWithCharges(const CoilField& coil) {
    Solution solution = Solve(coil, MeshOptions{});
    SolvedField solved;
    solved.result = std::move(solution.result);
    if (solution.peakPanel >= 0) solved.peakFieldAt = solution.panels[static_cast<std::size_t>(solution.peakPanel)].mid;
    solved.conductors = std::move(solution.conductors);
    solved.panels = std::move(solution.panels);
    solved.charges.assign(solution.charges.data(), solution.charges.data() + solution.charges.size());
    return solved;
}

double PotentialAt(const std::vector<Panel>& panels, const std::vector<double>& charges, Point at) {
    double sum = 0.0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        sum += charges[i] * (PanelPotential(panels[i], at, false) - PanelPotential(panels[i], at, true));
    }
    return sum / (4.0 * kPi * kVacuumPermittivity);
}

}  // namespace vantrelo::field

namespace vantrelo {

Room RoomFromFloor(double widthCm, double lengthCm, double ceilingCm) {
    const double area = RequireSize(widthCm) * RequireSize(lengthCm);
    return {RequireFiniteResult(std::sqrt(4.0 * area / std::numbers::pi)), RequireSize(ceilingCm)};
}

FieldResult SolveCoilField(const CoilField& field) {
    return field::SolveCoilField(field, field::MeshOptions{});
}

InRoomAndOpen SolveInRoomAndOnOpenFloor(const CoilField& field) {
    return field::SolveInRoomAndOnOpenFloor(field, field::MeshOptions{});
}

}  // namespace vantrelo
