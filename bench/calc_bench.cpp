// Figures for the number texts and one whole resonance click.
#include <benchmark/benchmark.h>

#include "numeric/number_text.h"
#include "resonance/resonance.h"

namespace {

void BM_ReadNumber(benchmark::State& state) {
    const char* texts[] = {"1592.35668789809", "  12.5uH", "3e2", "0.333333333333333"};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(vantrelo::ReadNumber(texts[i++ & 3]));
}
BENCHMARK(BM_ReadNumber);

void BM_FormatDouble(benchmark::State& state) {
    const double values[] = {1592.3566878980893, 1.0 / 3.0, 28647.82276546985, 1.5e-5};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(vantrelo::FormatDouble(values[i++ & 3]));
}
BENCHMARK(BM_FormatDouble);

void BM_FormatSingle(benchmark::State& state) {
    const float values[] = {24183.09f, 1.0f / 3.0f, 5.611111f, 1.234568e7f};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(vantrelo::FormatSingle(values[i++ & 3]));
}
BENCHMARK(BM_FormatSingle);

// "计算" on the main window: solve the empty field, then the frequency from
// the texts as they then stand.
void BM_ResonanceClick(benchmark::State& state) {
    for (auto _ : state) {
        std::string t4;
        if (auto solved = vantrelo::SolveResonance("20000", "15", "30", t4)) t4 = solved->text;
        benchmark::DoNotOptimize(vantrelo::PrimaryFrequency("30", t4));
    }
}
BENCHMARK(BM_ResonanceClick);

}  // namespace
