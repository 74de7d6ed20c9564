// What the event guard costs each click, key and tick with every window
// loaded: the snapshot taken before the handlers run, and, when they fault,
// putting everything back.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_window.h"
#include "app/splash_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "forms/event_snapshot.h"
#include "forms/fault_guard.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"

namespace vantrelo {
namespace {

class SilentReporter : public FaultReporter {
public:
    void report(const CalcFault&) override {}
};

// The application, offscreen unless QT_QPA_PLATFORM names a platform.
void StartApplication() {
    static int argc = 1;
    static char name[] = "event_guard_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    InstallMainWindowHandOff();
}

// Every window loaded, the main window's fields filled, as after a session.
void LoadEverything() {
    StartApplication();
    Forms::get<Form5>().window();
    Forms::get<Form4>().show();
    Forms::get<Form1>().window();
    Forms::get<Form2>().window();
    Forms::get<Form7>().window();
    Forms::get<Form8>().window();
    Forms::get<Form9>().window();
    Forms::get<Form10>().window();
    Forms::get<Form3>().window();
    Forms::get<Form6>().window();
    Forms::get<Form11>().window();
    auto& main = Forms::get<Form4>().ui();
    main.T1->setText(QStringLiteral("24183.09"));
    main.T2->setText(QStringLiteral("5.611111"));
    main.T3->setText(QStringLiteral("20.7210940737671"));
}

void BM_TakeSnapshot(benchmark::State& state) {
    LoadEverything();
    for (auto _ : state) benchmark::DoNotOptimize(EventSnapshot::take());
}
BENCHMARK(BM_TakeSnapshot)->Unit(benchmark::kMicrosecond);

// A click whose handlers change nothing: what every click and tick pays.
void BM_GuardedClick(benchmark::State& state) {
    LoadEverything();
    for (auto _ : state) RunGuarded([] {});
}
BENCHMARK(BM_GuardedClick)->Unit(benchmark::kMicrosecond);

// "计算" with T1 -1: the solver writes T4, the frequency faults, and all
// of it is put back.
void BM_FaultingCalculate(benchmark::State& state) {
    LoadEverything();
    SilentReporter silent;
    SetFaultReporter(&silent);
    auto& main = Forms::get<Form4>();
    main.ui().T1->setText(QStringLiteral("-1"));
    for (auto _ : state) RunGuarded([&main] { main.onCommand5Click(); });
    if (!main.ui().T4->text().isEmpty()) state.SkipWithError("T4 was not put back");
    SetFaultReporter(nullptr);
}
BENCHMARK(BM_FaultingCalculate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrelo
