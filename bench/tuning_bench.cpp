// One keystroke in the tuning window, timed from the key press to the end of
// the repaint it sets off: the check worked out again, the figures, the
// advice and the chart redrawn. Prints the figures of many keystrokes.
//
//   tuning_bench [--keys N] [--lang en]   the figures, in Chinese or English (offscreen unless
//                                  QT_QPA_PLATFORM names a platform)
//   tuning_bench --shots DIR       pictures of the window for an in-tune and
//                                  an out-of-tune coil (run it again with
//                                  QT_SCALE_FACTOR=2 for the sharp ones)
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
#include "tuning/field_chart.h"
#include "tuning/tuning_chart.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

using bench::PaintCount;
using bench::Put;
using bench::Settle;

// A 10 cm x 1000-turn secondary of 0.362 mm wire under a 30 x 7.5 cm toroid,
// a 12-turn flat spiral primary of 0.6 cm tube with 0.6 cm gaps from a 15 cm
// inner diameter, a 28571 pF bank; the tap on `tap` (empty: the last turn).
TuningWindow& SampleCoil(const char* tap) {
    TuningWindow& window = Forms::get<TuningWindow>();
    window.open();
    auto& u = window.ui();
    Put(u.SecDiameter, "10");
    Put(u.SecHeight, "36.2");
    Put(u.SecTurns, "1000");
    Put(u.SecBase, "0");
    QTest::mouseClick(u.TopKind.button(2), Qt::LeftButton);
    Put(u.ToroidOuter, "30");
    Put(u.ToroidTube, "7.5");
    QTest::mouseClick(u.PrimaryKind.button(1), Qt::LeftButton);
    Put(u.SpiInner, "15");
    Put(u.SpiTurns, "12");
    Put(u.SpiWire, "0.6");
    Put(u.SpiGap, "0.6");
    Put(u.PrimaryTap, tap);
    Put(u.BankPf, "28571");
    window.window()->resize(1260, 740);  // as designed, whatever the screen
    Settle();
    return window;
}

// The field picture is worked out off the interface thread: the picture
// waits for it.
bool Save(TuningWindow& window, const QString& file) {
    QElapsedTimer waited;
    waited.start();
    while (!window.ui().Field->isDrawn() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return bench::SavePicture(window.window(), file);
}

int Shots(const QString& folder) {
    QDir().mkpath(folder);
    const qreal scale = qApp->devicePixelRatio();
    const QString suffix = scale > 1.5 ? QStringLiteral("-2x") : QString();
    const auto shot = [&](const char* name) {
        return QDir(folder).filePath(QString::fromLatin1(name).arg(suffix));
    };
    bool fine = Save(SampleCoil("6.6"), shot("tuning-in-tune%1.png"));
    Forms::reset();
    fine = Save(SampleCoil(""), shot("tuning-out-of-tune%1.png")) && fine;
    return fine ? 0 : 1;
}

// The processor time of the interface thread alone, in ms: the field
// picture works on other threads.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Keystrokes into one box, a digit then its deletion, each timed from the
// key press to the end of the repaint it sets off.
bool TimeKeystrokes(TuningWindow& window, TextBox* box, Qt::Key digit, int count, const char* what) {
    PaintCount chartPaints;
    window.ui().Chart->viewport()->installEventFilter(&chartPaints);
    box->setFocus();
    box->end(false);
    Settle();
    std::vector<double> ms, cpu;
    const int paintsBefore = chartPaints.paints;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = ThreadCpuMs();
        QTest::keyClick(box, i % 2 == 0 ? digit : Qt::Key_Backspace);
        Settle();
        cpu.push_back(ThreadCpuMs() - cpuStart);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("tuning window, one keystroke %s\n", what);
    std::printf("  %d keystrokes, %d chart paints\n", count, chartPaints.paints - paintsBefore);
    const bool withinBudget = bench::PrintKeystrokeTimes(ms);
    std::printf("  interface thread's processor time: median %.2f ms\n", bench::Median(cpu));
    window.ui().Chart->viewport()->removeEventFilter(&chartPaints);
    return withinBudget;
}

int Keystrokes(int count) {
    TuningWindow& window = SampleCoil("");
    auto& u = window.ui();
    // The tap moves every figure after Lp, the advice and the whole chart;
    // the winding's height over the floor (50, then 505) moves the field
    // solve too, and a new picture is worked out off the interface thread.
    const bool tap = TimeKeystrokes(window, u.PrimaryTap, Qt::Key_8, count,
                                    "into the tap: check, figures, advice and chart");
    const bool floor = TimeKeystrokes(window, u.FloorHeight, Qt::Key_5, count,
                                      "into the floor height: the field solve as well");
    return tap && floor ? 0 : 1;
}

}  // namespace
}  // namespace vantrelo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform cannot raise windows and says so at every show.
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
