// One bang: the exact two-loop solution with its notch, peaks, integral and
// trace, as the operation window works it out on every keystroke; and the
// quench at a notch or after the ring-down.
#include <benchmark/benchmark.h>

#include "operation/bang_quench.h"
#include "operation/one_bang.h"

namespace {

using namespace vantrelo;

// The worked example (20 uH, 20 nF, 20 mH, 20 pF, 10 kV) with the losses
// and the coupling of the case.
BangCircuit Circuit(double ohms, double q, double k) {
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

void BM_SimulateBang(benchmark::State& state, BangCircuit circuit) {
    for (auto _ : state) benchmark::DoNotOptimize(SimulateBang(circuit));
}
BENCHMARK_CAPTURE(BM_SimulateBang, lossless_k0105, Circuit(0.0, kLosslessQ, 0.105))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulateBang, typical_1ohm_q100_k015, Circuit(1.0, 100.0, 0.15))
    ->Unit(benchmark::kMicrosecond);
// Loose coupling: the notch after some 50 cycles, the trace at its 2000 samples.
BENCHMARK_CAPTURE(BM_SimulateBang, loose_k001, Circuit(1.0, 100.0, 0.01))
    ->Unit(benchmark::kMicrosecond);
// No notch: the search runs to the end of the energy.
BENCHMARK_CAPTURE(BM_SimulateBang, no_notch_q06, Circuit(0.0, 0.6, 0.05))
    ->Unit(benchmark::kMicrosecond);

// The quench at the first and the third notch, and ringing down to a
// millionth of the energy (lossless: 1000 cycles).
void BM_SimulateQuench(benchmark::State& state, BangCircuit circuit, QuenchAt at) {
    for (auto _ : state) benchmark::DoNotOptimize(SimulateQuench(circuit, at));
}
BENCHMARK_CAPTURE(BM_SimulateQuench, first_notch_1ohm_q100_k015, Circuit(1.0, 100.0, 0.15),
                  QuenchAt::FirstNotch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulateQuench, third_notch_1ohm_q100_k015, Circuit(1.0, 100.0, 0.15),
                  QuenchAt::ThirdNotch)
    ->Unit(benchmark::kMicrosecond);
// Ringing down to a millionth of the energy.
BENCHMARK_CAPTURE(BM_SimulateQuench, never_1ohm_q100_k015, Circuit(1.0, 100.0, 0.15),
                  QuenchAt::Never)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulateQuench, never_lossless_k0105, Circuit(0.0, kLosslessQ, 0.105),
                  QuenchAt::Never)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
