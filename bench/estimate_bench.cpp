// The operation window's estimate without the window: afresh, and as a
// keystroke finds it with the charging runs of the one before kept (in k,
// which changes the bank the quench leaves and so the charging; in a
// synchronous rotary's phase, which changes its charging but not its best
// phase).
#include <benchmark/benchmark.h>

#include "operation/estimate_fixture.h"

namespace {

using namespace vantrelo;
using vantrelo::testing::Ltr;
using In = OperationInput;

OperationInputs Synchronous() {
    OperationInputs in = Ltr();
    in.gap = GapKind::SynchronousRotary;
    in[In::FiringPhaseDeg] = 90.0;
    return in;
}

void BM_EstimateAfresh(benchmark::State& state, OperationInputs in) {
    for (auto _ : state) benchmark::DoNotOptimize(EstimateOperation(in));
}
BENCHMARK_CAPTURE(BM_EstimateAfresh, ltr_static, Ltr())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EstimateAfresh, ltr_synchronous, Synchronous())->Unit(benchmark::kMillisecond);

// Two texts of one box in turn, as typing a digit and deleting it does.
void BM_EstimateKeystroke(benchmark::State& state, OperationInputs in, In box, double one,
                          double other) {
    ChargingRuns runs;
    bool flip = false;
    for (auto _ : state) {
        in[box] = (flip = !flip) ? one : other;
        benchmark::DoNotOptimize(EstimateOperation(in, &runs));
    }
}
BENCHMARK_CAPTURE(BM_EstimateKeystroke, ltr_static_k, Ltr(), In::Coupling, 0.15, 0.155)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EstimateKeystroke, ltr_synchronous_phase, Synchronous(), In::FiringPhaseDeg,
                  9.0, 90.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EstimateKeystroke, ltr_synchronous_k, Synchronous(), In::Coupling, 0.15, 0.155)
    ->Unit(benchmark::kMillisecond);

}  // namespace
