/*
 * Works out the primary's inductance, the mutual inductance of the two coils and their coupling
 * coefficient by treating each coil as chains of coaxial circular rings. PrimaryRings takes the
 * ring layout from TurnRingsOf and the turn count from TurnsOf, while SecondaryRings spaces rings
 * one pitch apart up the winding, or uses 2,000 equal stretches for larger coils. TurnsAsChains
 * splits either coil's turns into a chain of full-weight rings plus one lighter ring for a
 * fractional last turn. SelfInductance and Mutual then add up the chain pair sums, and
 * CouplingCoefficient divides the mutual by the root of the primary's ring inductance times the
 * secondary's Nagaoka value.
 */
#include "primary/coupling.h"

#include <cmath>
#include <vector>

#include "numeric/dimension_check.h"
#include "primary/primary_rings.h"
#include "primary/ring_chain_sum.h"
#include "secondary/current_sheet_inductance.h"

namespace vantrelo {

namespace {

// Beyond this many turns the secondary is taken as this many equal stretches.
constexpr int kMostSecondaryRings = 2000;

struct Coil {
    std::vector<RingChain> chains;
    double wireRadiusCm = 0.0;
};

// Whole turns as a chain of rings of weight 1 from the first ring onward,
// a fractional last turn as one more ring of lesser weight.
Coil TurnsAsChains(double turns, RingChain first, double wireRadiusCm) {
    // For 5.3 turns, count is 6 and last is 0.3, giving a chain of 5 full rings and a 0.3 ring at
    // step 5; for exactly 5 turns, last is 1 and no fraction ring is made.
    const int count = static_cast<int>(std::ceil(turns));
    const double last = turns - (count - 1);
    Coil coil{{}, wireRadiusCm};
    first.weight = 1.0;
    first.count = last < 1.0 ? count - 1 : count;
    // Below one turn (say 0.4) the full chain would have no rings, so only the fraction ring is
    // kept.
    if (first.count > 0) coil.chains.push_back(first);
    if (last < 1.0) {
        RingChain fraction = first;
        fraction.radiusCm = first.radiusCm + (count - 1) * first.stepRadiusCm;
        fraction.heightCm = first.heightCm + (count - 1) * first.stepHeightCm;
        fraction.count = 1;
        fraction.weight = last;
        coil.chains.push_back(fraction);
    }
    return coil;
}

Coil PrimaryRings(const PrimaryCoil& primary) {
    const PrimaryTurnRings rings = TurnRingsOf(primary);
    const double turns = TurnsOf(primary);
    // The turn count is checked for size before the cap, so it must be finite and above zero as
    // well as at most kMostPrimaryTurns.
    if (RequireSize(turns) > kMostPrimaryTurns) throw CalcFault(FaultKind::InvalidArgument);
    return TurnsAsChains(turns, {rings.radiusCm, rings.heightCm, rings.stepRadiusCm, rings.stepHeightCm},
                         rings.wireRadiusCm);
}

Coil SecondaryRings(const SecondaryWinding& secondary) {
    const double radius = RequireSize(secondary.diameterCm) / 2.0;
    const double winding = RequireSize(secondary.windingHeightCm);
    const double turns = RequireSize(secondary.turns);
    const double height = RequireFinite(secondary.heightCm);
    // A 40 cm winding of 800 turns has a 0.05 cm pitch; the close-wound wire's radius is taken as
    // half of that.
    const double pitch = winding / turns;
    if (turns <= kMostSecondaryRings) {
        return TurnsAsChains(turns, {radius, height, 0.0, pitch}, pitch / 2.0);
    }
    // Equal stretches of the winding, each a ring at its middle carrying its
    // turns.
    const double stretch = winding / kMostSecondaryRings;
    // Each stretch ring sits at the middle of its stretch, measured from the winding's lower edge
    // half a pitch below the first turn's centre; for 4000 turns over 100 cm the ring weights are
    // 2 and the stretch is 0.05 cm.
    const RingChain rings{radius,
                          height + 0.5 * stretch - 0.5 * pitch,
                          0.0,
                          stretch,
                          kMostSecondaryRings,
                          turns / kMostSecondaryRings};
    return {{rings}, pitch / 2.0};
}

double SelfInductance(const Coil& coil) {
    double sum = 0.0;
    for (std::size_t i = 0; i < coil.chains.size(); ++i) {
        sum += SelfSumOfChain(coil.chains[i], coil.wireRadiusCm);
        for (std::size_t j = i + 1; j < coil.chains.size(); ++j) {
            // The mutual of two chains is the same either way round, so each unordered pair is
            // summed once and doubled.
            sum += 2.0 * SumOverChains(coil.chains[i], coil.chains[j], coil.wireRadiusCm);
        }
    }
    return sum;
}

double Mutual(const Coil& primary, const Coil& secondary) {
    // Rings of the two coils closer than this are kept this far apart.
    const double closest = 0.5 * (primary.wireRadiusCm + secondary.wireRadiusCm);
    double sum = 0.0;
    for (const RingChain& p : primary.chains) {
        for (const RingChain& s : secondary.chains) sum += SumOverChains(p, s, closest);
    }
    return sum;
}

}  // namespace

double PrimaryRingInductance(const PrimaryCoil& primary) {
    return RequireFiniteResult(SelfInductance(PrimaryRings(primary)));
}

double MutualInductance(const PrimaryCoil& primary, const SecondaryWinding& secondary) {
    return RequireFiniteResult(Mutual(PrimaryRings(primary), SecondaryRings(secondary)));
}

double CouplingCoefficient(const PrimaryCoil& primary, const SecondaryWinding& secondary) {
    const Coil primaryRings = PrimaryRings(primary);
    const Coil secondaryRings = SecondaryRings(secondary);
    const double lp = SelfInductance(primaryRings);
    // Ls is the current-sheet value, not a ring sum; its inputs have already been checked by
    // SecondaryRings above.
    const double ls =
        SolenoidInductanceNagaoka(secondary.diameterCm, secondary.windingHeightCm, secondary.turns);
    return RequireFiniteResult(Mutual(primaryRings, secondaryRings) / std::sqrt(lp * ls));
}

}  // namespace vantrelo
