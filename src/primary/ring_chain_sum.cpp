#include "primary/ring_chain_sum.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "numeric/equal_step_sum.h"
#include "primary/mutual_inductance.h"

namespace vantrelo {

namespace {

// Blocks at least this many times the longer one's length apart are far.
constexpr double kFarApart = 0.5;
// Each far block gets the fewest nodes whose rule, by Gauss's error bound,
// sums it to this part of itself (in practice the sums come out some
// hundred times closer), and never more than kMostNodes.
constexpr double kBlockTolerance = 1e-5;
constexpr int kMostNodes = 8;
// Close blocks of at most this many pairs of rings are summed pair by pair.
constexpr int kFewPairs = 20;
// In a chain of rings of one radius, pairs this few steps apart are summed
// one distance at a time.
constexpr int kCloseSteps = 8;

struct Point {
    double r;
    double z;
};

// The rings first ... first + count - 1 of a chain.
struct Block {
    const RingChain* chain;
    int first;
    int count;

    Point at(double i) const {
        const double n = first + i;
        return {chain->radiusCm + n * chain->stepRadiusCm,
                chain->heightCm + n * chain->stepHeightCm};
    }
    Point start() const { return at(0.0); }
    Point end() const { return at(count - 1.0); }
    double length() const {
        return (count - 1.0) * std::hypot(chain->stepRadiusCm, chain->stepHeightCm);
    }
    Block lower() const { return {chain, first, count / 2}; }
    Block upper() const { return {chain, first + count / 2, count - count / 2}; }
};

double Cross(Point a, Point b, Point c) {
    return (b.r - a.r) * (c.z - a.z) - (b.z - a.z) * (c.r - a.r);
}

double PointToSegment(Point p, Point a, Point b) {
    const double dr = b.r - a.r;
    const double dz = b.z - a.z;
    const double lengthSq = dr * dr + dz * dz;
    double t = 0.0;
    if (lengthSq > 0.0) {
        t = std::clamp(((p.r - a.r) * dr + (p.z - a.z) * dz) / lengthSq, 0.0, 1.0);
    }
    return std::hypot(p.r - (a.r + t * dr), p.z - (a.z + t * dz));
}

// The least distance between the segments a0-a1 and b0-b1 of the (r, z)
// half-plane: zero where they cross, else that of an end to the other.
double SegmentDistance(Point a0, Point a1, Point b0, Point b1) {
    const double s1 = Cross(a0, a1, b0);
    const double s2 = Cross(a0, a1, b1);
    const double s3 = Cross(b0, b1, a0);
    const double s4 = Cross(b0, b1, a1);
    if (((s1 < 0.0 && s2 > 0.0) || (s1 > 0.0 && s2 < 0.0)) &&
        ((s3 < 0.0 && s4 > 0.0) || (s3 > 0.0 && s4 < 0.0))) {
        return 0.0;
    }
    return std::min({PointToSegment(a0, b0, b1), PointToSegment(a1, b0, b1),
                     PointToSegment(b0, a0, a1), PointToSegment(b1, a0, a1)});
}

// The nodes a stretch of count equally spaced points needs when the nearest
// trouble (the other block, or where the function has a singularity) lies
// `apart` steps beyond its ends. A q-node Gauss rule misses by about
// rho^(-2q), where rho is the sum of the half-axes of the ellipse with foci
// at the stretch's ends through that point: rho = t + sqrt(t^2 - 1), t its
// distance from the middle in half-lengths.
int NodesFor(int count, double apart) {
    const double half = 0.5 * (count - 1);
    if (!(half > 0.0)) return 1;
    const double t = (apart + half) / half;
    const double rho = t + std::sqrt(t * t - 1.0);
    const double nodes = std::ceil(std::log(1.0 / kBlockTolerance) / (2.0 * std::log(rho)));
    return std::clamp(static_cast<int>(nodes), 1, std::min(count, kMostNodes));
}

// The same for a block whose other block lies `apart` cm from it.
int NodesFor(const Block& block, double apart) {
    const double length = block.length();
    return length > 0.0 ? NodesFor(block.count, apart / length * (block.count - 1)) : 1;
}

// M of two rings, held at least closest apart.
double RingPair(Point one, Point other, double closest) {
    const double radial = one.r - other.r;
    double axial = one.z - other.z;
    if (radial * radial + axial * axial < closest * closest) {
        axial = std::sqrt(std::max(0.0, closest * closest - radial * radial));
    }
    return MutualInductanceOfRings(one.r, other.r, axial);
}

class ChainSum {
public:
    explicit ChainSum(double closest) : closest_(closest) {}

    double cross(const Block& a, const Block& b) {
        const double apart = SegmentDistance(a.start(), a.end(), b.start(), b.end());
        if (apart > closest_ && apart >= kFarApart * std::max(a.length(), b.length())) {
            return far(a, b, apart);
        }
        if (a.count * b.count <= kFewPairs) return pairByPair(a, b);
        // Halve the longer block (one of a single ring cannot be halved).
        const bool halveA = b.count == 1 || (a.count > 1 && a.length() >= b.length());
        if (halveA) return cross(a.lower(), b) + cross(a.upper(), b);
        return cross(a, b.lower()) + cross(a, b.upper());
    }

    // A chain of rings of one radius (a solenoid) looks alike from every
    // ring: a pair depends only on how many steps d its rings are apart, and
    // count - d pairs are. The sum over d takes the close steps one by one
    // and the rest in stretches no longer than their distance from d = 0,
    // by the rule.
    double selfOfOneRadius(const RingChain& chain, double wireRadiusCm) {
        const int count = chain.count;
        const Point ring{chain.radiusCm, 0.0};
        const double step = std::abs(chain.stepHeightCm);
        const auto pairsAt = [&](double d) {
            return 2.0 * (count - d) * RingPair(ring, {ring.r, d * step}, closest_);
        };
        double sum = count * MutualInductanceOfRings(ring.r, ring.r, wireRadiusCm);
        int d = 1;
        for (; d < count && d < kCloseSteps; ++d) sum += pairsAt(d);
        while (d < count) {
            const int stretch = std::min(d, count - d);
            const EqualStepSumRule& stretchRule = rule(stretch, NodesFor(stretch, d));
            for (std::size_t k = 0; k < stretchRule.nodes.size(); ++k) {
                sum += stretchRule.weights[k] * pairsAt(d + stretchRule.nodes[k]);
            }
            d += stretch;
        }
        return sum;
    }

    double self(const Block& a, double wireRadiusCm) {
        if (a.count * a.count > kFewPairs) {
            const Block lower = a.lower();
            const Block upper = a.upper();
            return self(lower, wireRadiusCm) + self(upper, wireRadiusCm) +
                   2.0 * cross(lower, upper);
        }
        double sum = 0.0;
        for (int i = 0; i < a.count; ++i) {
            const Point one = a.at(i);
            sum += MutualInductanceOfRings(one.r, one.r, wireRadiusCm);
            for (int j = i + 1; j < a.count; ++j) sum += 2.0 * RingPair(one, a.at(j), closest_);
        }
        return sum;
    }

private:
    double pairByPair(const Block& a, const Block& b) const {
        double sum = 0.0;
        for (int i = 0; i < a.count; ++i) {
            const Point one = a.at(i);
            for (int j = 0; j < b.count; ++j) sum += RingPair(one, b.at(j), closest_);
        }
        return sum;
    }

    double far(const Block& a, const Block& b, double apart) {
        const EqualStepSumRule& ruleA = rule(a.count, NodesFor(a, apart));
        const EqualStepSumRule& ruleB = rule(b.count, NodesFor(b, apart));
        double sum = 0.0;
        for (std::size_t i = 0; i < ruleA.nodes.size(); ++i) {
            const Point one = a.at(ruleA.nodes[i]);
            double row = 0.0;
            for (std::size_t j = 0; j < ruleB.nodes.size(); ++j) {
                const Point other = b.at(ruleB.nodes[j]);
                row += ruleB.weights[j] * MutualInductanceOfRings(one.r, other.r, one.z - other.z);
            }
            sum += ruleA.weights[i] * row;
        }
        return sum;
    }

    // The rule of the given nodes for a block of the given number of rings,
    // made once per sum (a deque, so that a rule stays put while the next is
    // made).
    const EqualStepSumRule& rule(int count, int nodes) {
        for (const auto& [points, made] : rules_) {
            if (points == count && made.nodes.size() == static_cast<std::size_t>(nodes)) {
                return made;
            }
        }
        rules_.emplace_back(count, MakeEqualStepSumRule(count, nodes));
        return rules_.back().second;
    }

    double closest_;
    std::deque<std::pair<int, EqualStepSumRule>> rules_;
};

}  // namespace

double SumOverChains(const RingChain& one, const RingChain& other, double closest) {
    ChainSum sum(closest);
    return one.weight * other.weight * sum.cross({&one, 0, one.count}, {&other, 0, other.count});
}

double SelfSumOfChain(const RingChain& chain, double wireRadiusCm) {
    ChainSum sum(wireRadiusCm);
    const double unweighted = chain.stepRadiusCm == 0.0
                                  ? sum.selfOfOneRadius(chain, wireRadiusCm)
                                  : sum.self({&chain, 0, chain.count}, wireRadiusCm);
    return chain.weight * chain.weight * unweighted;
}

}  // namespace vantrelo
