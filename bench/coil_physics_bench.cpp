// Figures for the coil physics, one calculation at a time and the whole set
// the tuning window recomputes for one coil.
#include <benchmark/benchmark.h>

#include <cmath>

#include "primary/coupling.h"
#include "primary/mutual_inductance.h"
#include "primary/turns_for_inductance.h"
#include "resonance/resonant_frequency.h"
#include "secondary/current_sheet_inductance.h"
#include "secondary/self_capacitance.h"
#include "secondary/sphere_capacitance.h"
#include "secondary/toroid_capacitance.h"

namespace {

using namespace vantrelo;

// A 10 cm x 1000-turn secondary of 0.362 mm wire under a 30 x 7.5 cm toroid,
// a 12-turn flat spiral primary level with its base, a 28571 pF bank.
const SecondaryWinding kSecondary{10.0, 36.2, 1000.0, 0.0};
const PrimaryCoil kPrimary = FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 0.0};
constexpr double kBankPf = 28571.0;

void BM_SelfCapacitanceMedhurst(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SelfCapacitanceMedhurst(10.0, 36.2));
}
BENCHMARK(BM_SelfCapacitanceMedhurst);

void BM_SphereCapacitance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SphereCapacitance(30.0));
}
BENCHMARK(BM_SphereCapacitance);

// Tube / outer 0.02, 0.25 and 0.45: the fatter the tube, the more terms.
void BM_ToroidCapacitance(benchmark::State& state) {
    const double tube = static_cast<double>(state.range(0)) / 100.0 * 30.0;
    for (auto _ : state) benchmark::DoNotOptimize(ToroidCapacitance(30.0, tube));
}
BENCHMARK(BM_ToroidCapacitance)->Arg(2)->Arg(25)->Arg(45);

// Nearly closed holes: 3.3e-11 and 3.3e-8 of the outer diameter, and the
// narrowest hole a double can tell from none (the worst case).
void BM_ToroidNearlyClosedHole(benchmark::State& state) {
    const double outer = 30.0;
    double tube = (outer - (state.range(0) == 0 ? 3.3e-11 : 3.3e-8) * outer) / 2.0;
    if (state.range(0) == 2) tube = std::nextafter(outer / 2.0, 0.0);
    for (auto _ : state) benchmark::DoNotOptimize(ToroidCapacitance(outer, tube));
}
BENCHMARK(BM_ToroidNearlyClosedHole)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ToroidOuterDiameterFor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ToroidOuterDiameterFor(15.0, 7.5));
}
BENCHMARK(BM_ToroidOuterDiameterFor);

void BM_SolenoidInductanceNagaoka(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SolenoidInductanceNagaoka(10.0, 36.2, 1000.0));
}
BENCHMARK(BM_SolenoidInductanceNagaoka);

void BM_ResonantFrequency(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResonantFrequency(24325.0, 20.0));
        benchmark::DoNotOptimize(InductanceForFrequency(228.0, kBankPf));
        benchmark::DoNotOptimize(CapacitanceForFrequency(228.0, 17.0));
    }
}
BENCHMARK(BM_ResonantFrequency);

void BM_MutualInductanceOfRings(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MutualInductanceOfRings(5.0, 8.1, 12.0));
}
BENCHMARK(BM_MutualInductanceOfRings);

void BM_CouplingCoefficient(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CouplingCoefficient(kPrimary, kSecondary));
}
BENCHMARK(BM_CouplingCoefficient)->Unit(benchmark::kMicrosecond);

// The most rings the coupling meets: a primary of 1000 turns against a
// secondary of 2000 rings (20,000 turns), the coils far apart (0), a
// solenoid primary wound right over the winding (1), and a flat spiral whose
// plane cuts the winding half way up (2).
void BM_CouplingWorstCase(benchmark::State& state) {
    const SecondaryWinding secondary{20.0, 100.0, 20000.0, 0.0};
    PrimaryCoil primary = FlatSpiralPrimary{40.0, 1000.0, 0.1, 0.1, -20.0};
    if (state.range(0) == 1) primary = SolenoidPrimary{20.0, 1000.0, 0.1, 0.0};
    if (state.range(0) == 2) primary = FlatSpiralPrimary{10.0, 1000.0, 0.1, 0.1, 50.0};
    for (auto _ : state) benchmark::DoNotOptimize(CouplingCoefficient(primary, secondary));
}
BENCHMARK(BM_CouplingWorstCase)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_TurnsForInductance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TurnsForInductance(kPrimary, 17.0));
}
BENCHMARK(BM_TurnsForInductance);

// Everything the tuning window works out for one coil on a keystroke.
void BM_WholeSetForOneCoil(benchmark::State& state) {
    for (auto _ : state) {
        const double cself =
            SelfCapacitanceMedhurst(kSecondary.diameterCm, kSecondary.windingHeightCm);
        const double ctop = ToroidCapacitance(30.0, 7.5);
        const double ls = SolenoidInductanceNagaoka(kSecondary.diameterCm,
                                                    kSecondary.windingHeightCm, kSecondary.turns);
        const double fs = ResonantFrequency(ls, cself + ctop);
        const double k = CouplingCoefficient(kPrimary, kSecondary);
        const double turns = TurnsForInductance(kPrimary, InductanceForFrequency(fs, kBankPf));
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(turns);
    }
}
BENCHMARK(BM_WholeSetForOneCoil)->Unit(benchmark::kMillisecond);

}  // namespace
