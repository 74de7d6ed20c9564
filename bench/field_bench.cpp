// Figures for the field solve: the worked example of the physics notes, and
// the tuning window's own coil with its primary and a strike ring.
#include <benchmark/benchmark.h>

#include "field/coil_field.h"

namespace {

using namespace vantrelo;

CoilField WorkedExample() {
    CoilField coil;
    coil.secondary = {20.0, 70.0, 1000.0, 40.0};
    coil.topLoad = TopLoadShape::Toroid;
    coil.topOuterCm = 60.0;
    coil.topTubeCm = 15.0;
    coil.topCentreAboveWindingCm = 8.5;
    return coil;
}

void BM_SolveCoilField_WorkedExample(benchmark::State& state) {
    const CoilField coil = WorkedExample();
    for (auto _ : state) benchmark::DoNotOptimize(SolveCoilField(coil));
}
BENCHMARK(BM_SolveCoilField_WorkedExample)->Unit(benchmark::kMillisecond);

void BM_SolveCoilField_PrimaryAndStrikeRing(benchmark::State& state) {
    CoilField coil;
    coil.secondary = {10.0, 36.2, 1000.0, 30.0};
    coil.topLoad = TopLoadShape::Toroid;
    coil.topOuterCm = 30.0;
    coil.topTubeCm = 7.5;
    coil.topCentreAboveWindingCm = 3.75;
    coil.primary = FlatSpiralPrimary{15.0, 12.0, 0.6, 0.6, 30.0};
    coil.strikeRing = StrikeRing{50.0, 2.0, 70.0};
    for (auto _ : state) benchmark::DoNotOptimize(SolveCoilField(coil));
}
BENCHMARK(BM_SolveCoilField_PrimaryAndStrikeRing)->Unit(benchmark::kMillisecond);

}  // namespace
