// One keystroke in the operation window, timed from the key press to the
// end of the repaint it sets off: the estimate and one bang worked out
// again, the figures, the notes and the chart redrawn. Prints the figures
// of many keystrokes.
//
//   operation_bench [--keys N] [--lang en]   the figures, in Chinese or English (offscreen unless
//                                  QT_QPA_PLATFORM names a platform)
//   operation_bench --shots DIR    pictures of the window for a sample coil
//                                  and for a refused supply, with its tooltip
//                                  (run it again with QT_SCALE_FACTOR=2 for
//                                  the sharp ones)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/application.h"
#include "app/language.h"
#include "forms/forms.h"
#include "keystroke_bench.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"

namespace vantrelo {
namespace {

using bench::PaintCount;
using bench::Put;
using bench::Settle;

// A 12 kV, 30 mA supply at 50 Hz on a static gap; a 20 nF bank of 3 in
// series by 2 in parallel of 30 nF, 10 kV each; a 20 uH primary, a 20 mH
// secondary with 20 pF in place, coupled at `k`, breaking out at 250 kV.
OperationWindow& SampleCoil(const char* k) {
    OperationWindow& window = Forms::get<OperationWindow>();
    window.open();
    auto& u = window.ui();
    Put(u.SupplyVolts, "12000");
    Put(u.SupplyMilliamps, "30");
    Put(u.BankPf, "20000");
    Put(u.SeriesCount, "3");
    Put(u.ParallelCount, "2");
    Put(u.UnitPf, "30000");
    Put(u.UnitRating, "10000");
    Put(u.UnitPeakAmps, "400");
    Put(u.PrimaryUh, "20");
    Put(u.SecondaryUh, "20000");
    Put(u.SecondaryPf, "20");
    Put(u.Coupling, k);
    Put(u.BreakoutKV, "250");
    window.window()->resize(window.window()->size());
    Settle();
    return window;
}

int Shots(const QString& folder) {
    QDir().mkpath(folder);
    const QString suffix = qApp->devicePixelRatio() > 1.5 ? QStringLiteral("-2x") : QString();
    const QString file = QDir(folder).filePath(QStringLiteral("operation%1.png").arg(suffix));
    bool fine = bench::SavePicture(SampleCoil("0.105").window(), file);
    // A supply of 1e308 V, then the bank retyped: refused on the supply.
    Forms::reset();
    OperationWindow& refused = SampleCoil("0.105");
    bench::TypeOver(refused.ui().SupplyVolts, "1e308");
    bench::TypeOver(refused.ui().BankPf, "12500");
    Settle();
    fine = bench::SavePicture(refused.window(), QDir(folder).filePath(QStringLiteral("operation-refused%1.png").arg(suffix))) && fine;
    fine = bench::SaveToolTip(refused.ui().SupplyVolts,
                              QDir(folder).filePath(QStringLiteral("operation-refused-tip%1.png").arg(suffix))) && fine;
    return fine ? 0 : 1;
}

int Keystrokes(int count) {
    OperationWindow& window = SampleCoil("0.1");
    auto& u = window.ui();
    PaintCount chartPaints;
    u.Chart->viewport()->installEventFilter(&chartPaints);
    // Typing into k changes the bang and so every figure after the tank,
    // the notes and the whole chart: a digit (0.1 to 0.15), then its deletion.
    u.Coupling->setFocus();
    u.Coupling->end(false);
    Settle();
    std::vector<double> ms, cpu, handler;
    ms.reserve(static_cast<std::size_t>(count));
    const int paintsBefore = chartPaints.paints;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = bench::CpuMs();
        QTest::keyClick(u.Coupling, i % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
        const double cpuMiddle = bench::CpuMs();
        Settle();
        cpu.push_back(bench::CpuMs() - cpuStart);
        handler.push_back(cpuMiddle - cpuStart);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("operation window, one keystroke: estimate, one bang, figures, notes and chart\n");
    std::printf("  %d keystrokes, %d chart paints, %zu points a curve\n", count,
                chartPaints.paints - paintsBefore, window.results().bang->trace.us.size());
    const bool withinBudget = bench::PrintKeystrokeTimes(ms);
    std::printf("  processor time: median %.2f ms (what it costs on an idle machine), "
                "%.2f ms of it before the repaint\n",
                bench::Median(cpu), bench::Median(handler));
    return withinBudget ? 0 : 1;
}

}  // namespace
}  // namespace vantrelo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    vantrelo::ConfigureApplication();
    int keys = 200;
    QString shots;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0) keys = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--shots") == 0) shots = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--lang") == 0 && std::strcmp(argv[i + 1], "en") == 0) {
            vantrelo::InstallTranslations(vantrelo::Language::English);
        }
    }
    const int code = shots.isEmpty() ? vantrelo::Keystrokes(keys) : vantrelo::Shots(shots);
    vantrelo::Forms::reset();
    return code;
}
