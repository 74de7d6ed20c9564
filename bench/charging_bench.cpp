// The charging cycle over a second of mains (both its runs: with the gap
// firing and with nothing firing), the search for the best synchronous
// phase, and the quench, as the operation window works them out on a
// keystroke. The budget for SimulateCharging over 1 s of 60 Hz is 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "operation/bang_quench.h"
#include "operation/charging_cycle.h"
#include "operation/one_bang.h"

namespace {

using namespace vantrelo;

ChargingCircuit Supply(double volts, double milliamps, double hz, double q, double bankPf) {
    ChargingCircuit c;
    c.supplyVolts = volts;
    c.supplyMilliamps = milliamps;
    c.mainsHz = hz;
    c.supplyQ = q;
    c.bankPf = bankPf;
    return c;
}

// The worked neon supply, 15 kV / 60 mA, bank 1.6 x resonant, Q 10.
ChargingCircuit Neon() {
    return Supply(15000.0, 60.0, 60.0, 10.0, 1.6 * ResonantCapacitancePf(15000.0, 60.0, 60.0));
}

ChargingCircuit NeonStatic() {
    ChargingCircuit c = Neon();
    c.gapVolts = 0.95 * std::sqrt(2.0) * 15000.0;
    return c;
}

// A small bank that fires several times a half cycle (12 kV / 30 mA at
// 60 Hz, 0.7 x resonant, gap at 16 kV).
ChargingCircuit SmallBank() {
    ChargingCircuit c = Supply(12000.0, 30.0, 60.0, 10.0, 0.7 * ResonantCapacitancePf(12000.0, 30.0, 60.0));
    c.gapVolts = 16000.0;
    return c;
}

// A pole transformer, 14.4 kV / 5 A, on 100 nF with a synchronous rotary at
// 90 degrees: the bank rings at three times the mains, the most steps a second.
ChargingCircuit Pole() {
    ChargingCircuit c = Supply(14400.0, 5000.0, 60.0, 20.0, 100000.0);
    c.firing = GapFiring::SynchronousRotary;
    c.firingPhaseDeg = 90.0;
    return c;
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
BENCHMARK_CAPTURE(BM_SimulateCharging, small_bank_static_1s, SmallBank())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulateCharging, pole_synchronous_1s, Pole())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimulateCharging, neon_asynchronous_1s, NeonAsynchronous())
    ->Unit(benchmark::kMillisecond);

void BM_BestSynchronousPhase(benchmark::State& state) {
    const ChargingCircuit c = Pole();
    for (auto _ : state) benchmark::DoNotOptimize(BestSynchronousPhase(c, 1.0));
}
BENCHMARK(BM_BestSynchronousPhase)->Unit(benchmark::kMillisecond);

// The worked one-bang circuit (20 uH, 20 nF, 20 mH, 20 pF, 10 kV).
BangCircuit Bang(double ohms, double q, double k) {
    BangCircuit c;
    c.primaryUh = 20.0;
    c.bankPf = 20000.0;
    c.primaryOhms = ohms;
    c.secondaryUh = 20000.0;
    c.secondaryPf = 20.0;
    c.secondaryQ = q;
    c.coupling = k;
    c.firingVolts = 10000.0;
    return c;
}

void BM_SimulateQuench(benchmark::State& state, BangCircuit circuit, QuenchAt at) {
    for (auto _ : state) benchmark::DoNotOptimize(SimulateQuench(circuit, at));
}
BENCHMARK_CAPTURE(BM_SimulateQuench, first_notch_1ohm_q100_k015, Bang(1.0, 100.0, 0.15),
                  QuenchAt::FirstNotch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulateQuench, third_notch_1ohm_q100_k015, Bang(1.0, 100.0, 0.15),
                  QuenchAt::ThirdNotch)
    ->Unit(benchmark::kMicrosecond);
// Ringing down to a millionth of the energy.
BENCHMARK_CAPTURE(BM_SimulateQuench, never_1ohm_q100_k015, Bang(1.0, 100.0, 0.15), QuenchAt::Never)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulateQuench, never_lossless_k0105, Bang(0.0, kLosslessQ, 0.105),
                  QuenchAt::Never)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
