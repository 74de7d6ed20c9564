#pragma once

namespace vantrelo {

// A run of equally spaced coaxial rings that carry one current each: ring i
// (0 <= i < count) has radius radiusCm + i stepRadiusCm and lies at height
// heightCm + i stepHeightCm. The turns of a solenoid or a flat spiral, or
// the stretches of a long winding. Radii above zero.
struct RingChain {
    double radiusCm = 0.0;
    double heightCm = 0.0;
    double stepRadiusCm = 0.0;
    double stepHeightCm = 0.0;
    int count = 0;
    double weight = 1.0;  // the share of a whole turn's current in each ring
};

// The sum in uH of the mutual inductance of every ring of one chain with
// every ring of the other, times both rings' weights. Two rings closer than
// `closest` cm are kept that far apart (their wires touch).
//
// Block against block, far enough apart that their field varies smoothly
// over both, is summed by a Gauss rule for equally spaced points on either
// side; close blocks are halved until their rings are few, then summed pair
// by pair. The cost grows about as the number of rings, not its square, and
// the result agrees with the plain pair sum to a few parts in a million.
double SumOverChains(const RingChain& one, const RingChain& other, double closest);

// The same for a chain with itself: every ordered pair of distinct rings,
// and each ring with itself as two rings wireRadiusCm apart (its own
// inductance at high frequency), so the chain's inductance in uH.
double SelfSumOfChain(const RingChain& chain, double wireRadiusCm);

}  // namespace vantrelo
