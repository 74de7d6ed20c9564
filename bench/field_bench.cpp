// Figures for the field solve: the worked example of the physics notes, the
// tuning window's own coil with its primary and a strike ring, and that coil
// on a conical primary in a room.
#include <benchmark/benchmark.h>

#include "field/coil_examples.h"
#include "field/coil_field.h"

namespace {

using namespace vantrelo;

void BM_SolveCoilField_WorkedExample(benchmark::State& state) {
    const CoilField coil = testing::WorkedExample();
    for (auto _ : state) benchmark::DoNotOptimize(SolveCoilField(coil));
}
BENCHMARK(BM_SolveCoilField_WorkedExample)->Unit(benchmark::kMillisecond);

// The tuning window's own coil, its flat spiral level with the base, and a
// strike ring around the top.
CoilField WithStrikeRing() {
    CoilField coil = testing::TuningExample();
    coil.strikeRing = StrikeRing{50.0, 2.0, 70.0};
    return coil;
}

void BM_SolveCoilField_PrimaryAndStrikeRing(benchmark::State& state) {
    const CoilField coil = WithStrikeRing();
    for (auto _ : state) benchmark::DoNotOptimize(SolveCoilField(coil));
}
BENCHMARK(BM_SolveCoilField_PrimaryAndStrikeRing)->Unit(benchmark::kMillisecond);

// The same on a 30-degree cone, in a room 3 m across with a 2.5 m ceiling.
void BM_SolveCoilField_ConeAndRoom(benchmark::State& state) {
    CoilField coil = WithStrikeRing();
    coil.primary = ConicalPrimary{16.2, 12.0, 0.6, 0.6, 30.0, 30.0};
    coil.room = Room{300.0, 250.0};
    for (auto _ : state) benchmark::DoNotOptimize(SolveCoilField(coil));
}
BENCHMARK(BM_SolveCoilField_ConeAndRoom)->Unit(benchmark::kMillisecond);

}  // namespace
