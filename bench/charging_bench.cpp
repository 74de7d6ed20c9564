// The charging cycle over a second of mains (both its runs: with the gap
// firing and with nothing firing) and the search for the best synchronous
// phase, as the operation window works them out on a keystroke. The budget
// for SimulateCharging over 1 s of 60 Hz is 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "operation/charging_cycle.h"
#include "operation/one_bang.h"

namespace {

using namespace vantrelo;

// The worked neon supply, 15 kV / 60 mA, bank 1.6 x resonant, Q 10.
ChargingCircuit Neon() {
    return {.supplyVolts = 15000.0,
            .supplyMilliamps = 60.0,
            .mainsHz = 60.0,
            .supplyQ = 10.0,
            .bankPf = 1.6 * ResonantCapacitancePf(15000.0, 60.0, 60.0)};
}

ChargingCircuit NeonStatic() {
    ChargingCircuit c = Neon();
    c.gapVolts = 0.95 * std::sqrt(2.0) * 15000.0;
    return c;
}

// A small bank that fires several times a half cycle (12 kV / 30 mA at
// 60 Hz, 0.7 x resonant, gap at 16 kV).
ChargingCircuit SmallBank() {
    return {.supplyVolts = 12000.0,
            .supplyMilliamps = 30.0,
            .mainsHz = 60.0,
            .supplyQ = 10.0,
            .bankPf = 0.7 * ResonantCapacitancePf(12000.0, 30.0, 60.0),
            .gapVolts = 16000.0};
}

// A pole transformer, 14.4 kV / 5 A, on 100 nF with a synchronous rotary at
// 90 degrees: the bank rings at three times the mains, the most steps a second.
ChargingCircuit Pole() {
    return {.supplyVolts = 14400.0,
            .supplyMilliamps = 5000.0,
            .mainsHz = 60.0,
            .supplyQ = 20.0,
            .bankPf = 100000.0,
            .firing = GapFiring::SynchronousRotary,
            .firingPhaseDeg = 90.0};
}

ChargingCircuit NeonAsynchronous() {
    ChargingCircuit c = Neon();
    c.firing = GapFiring::AsynchronousRotary;
    c.breaksPerSecond = 200.0;
    return c;
}

void BM_SimulateCharging(benchmark::State& state, ChargingCircuit circuit) {
    for (auto _ : state) benchmark::DoNotOptimize(SimulateCharging(circuit, 1.0));
}
BENCHMARK_CAPTURE(BM_SimulateCharging, neon_static_1s, NeonStatic())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulateCharging, small_bank_static_1s, SmallBank())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulateCharging, pole_synchronous_1s, Pole())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulateCharging, neon_asynchronous_1s, NeonAsynchronous())
    ->Unit(benchmark::kMillisecond);

void BM_BestSynchronousPhase(benchmark::State& state) {
    const ChargingCircuit c = Pole();
    for (auto _ : state) benchmark::DoNotOptimize(BestSynchronousPhase(c, 1.0));
}
BENCHMARK(BM_BestSynchronousPhase)->Unit(benchmark::kMillisecond);

}  // namespace
