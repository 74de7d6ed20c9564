#include "field/ring_kernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrelo::field {

namespace {

constexpr int kDeepestSplit = 14;
constexpr int kFinePoints = 10;
constexpr int kSelfPoints = 12;

template <std::size_t N>
double Sum(const std::array<GaussNode, N>& nodes, Point at, double sign) {
    double sum = 0.0;
    for (const GaussNode& node : nodes) sum += node.share * RingKernel(at.r, at.z, node.r, sign * node.z);
    return sum;
}

double SumOf(const GaussNode* nodes, int count, Point at, double sign) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i) sum += nodes[i].share * RingKernel(at.r, at.z, nodes[i].r, sign * nodes[i].z);
    return sum;
}

// The stretch ua..ub of a panel, split in halves while the point is closer
// than one and a half times a piece's length.
double Stretch(const Panel& panel, double ua, double ub, Point at, double sign, int depth) {
    const Point mid = panel.curve.at(0.5 * (ua + ub));
    const double length = panel.curve.length() * (ub - ua);
    const double distance = std::hypot(at.r - mid.r, at.z - sign * mid.z) - 0.5 * length;
    if (distance < 1.5 * length && depth < kDeepestSplit) {
        const double half = 0.5 * (ua + ub);
        return Stretch(panel, ua, half, at, sign, depth + 1) + Stretch(panel, half, ub, at, sign, depth + 1);
    }
    GaussNode nodes[kFinePoints];
    PanelGauss(panel, ua, ub, kFinePoints, nodes);
    return SumOf(nodes, kFinePoints, at, sign);
}

}  // namespace

double PanelPotential(const Panel& panel, Point at, bool image) {
    const double sign = image ? -1.0 : 1.0;
    const double distance = std::hypot(at.r - panel.mid.r, at.z - sign * panel.mid.z) - 0.5 * panel.length;
    if (distance >= 8.0 * panel.length) return Sum(panel.coarse, at, sign);
    if (distance >= 3.0 * panel.length) return Sum(panel.medium, at, sign);
    return Stretch(panel, panel.u0, panel.u1, at, sign, 0);
}

double SelfPotential(const Panel& panel) {
    // With t from -1 to 1 over the panel (0 at its mid-point), the kernel
    // near t = 0 is (2 / pi) K / d with K ~ -ln|t| + smooth. Write the
    // integrand s(t) / AGM as [s / AGM + g0 ln|t|] - g0 ln|t|, g0 the
    // coefficient of -ln|t| at t = 0: the bracket is bounded and the
    // logarithm integrates to -2 over -1..1. The substitution t = +-v^2
    // smooths what is left of the bracket's t ln|t| behaviour.
    const Point x = panel.mid;
    const double moment = RadiusMoment(panel.curve, panel.u0, panel.u1);
    const double half = 0.5 * (panel.u1 - panel.u0);
    const double centre = 0.5 * (panel.u0 + panel.u1);
    const double speed = half * panel.curve.length() / moment;  // share per unit t per metre of r
    const double g0 = speed * x.r * (2.0 / std::numbers::pi) / (2.0 * x.r);
    const GaussLegendreRule& rule = GaussLegendre(kSelfPoints);
    double sum = 0.0;
    for (int i = 0; i < kSelfPoints; ++i) {
        const double v = 0.5 * (1.0 + rule.nodes[i]);
        const double t = v * v;
        const double weight = 0.5 * rule.weights[i] * 2.0 * v;
        for (double side : {-1.0, 1.0}) {
            const Point p = panel.curve.at(centre + side * t * half);
            sum += weight * (speed * p.r * RingKernel(x.r, x.z, p.r, p.z) + g0 * std::log(t));
        }
    }
    return sum + 2.0 * g0;
}

}  // namespace vantrelo::field
