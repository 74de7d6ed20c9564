// One keystroke in the operation window, timed from the key press to the
// end of the repaint it sets off: the estimate (the charging, one bang and
// its quench, the conductors, the winding and the clearances) worked out
// again, the figures, the notes and the chart redrawn. Prints the figures
// of many keystrokes, with everything on: physics.md's neon supply on an
// LTR bank with a static gap, the conductors, the leads, the secondary's
// wire, and the tuning window's coil with a strike ring.
//
//   operation_bench [--keys N] [--lang en]   the figures, in Chinese or English (offscreen unless
//                                  QT_QPA_PLATFORM names a platform)
//   operation_bench --shots DIR [--lang en]  pictures of the window: a static gap on an LTR
//                                  bank, a synchronous rotary on a pole transformer,
//                                  the quench at "no quench", the conductors' losses,
//                                  the strike ring 3 cm from the toroid (with the
//                                  tuning window beside), and a refused supply with
//                                  its tooltip; "-en" in the names in English
//   operation_bench --design FILE  the everything-on coil as a design file, for a
//                                  user run of the program on it
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "app/application.h"
#include "app/design_file.h"
#include "app/design_windows.h"
#include "app/language.h"
#include "forms/forms.h"
#include "keystroke_bench.h"
#include "operation/operation_chart.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

using bench::PaintCount;
using bench::Put;
using bench::Settle;
using In = OperationInput;

void Fill(OperationWindow& window, std::initializer_list<std::pair<In, const char*>> boxes) {
    for (const auto& [input, text] : boxes) Put(window.box(input), text);
}

// The neon supply, 15 kV and 60 mA at 60 Hz, on a bank 1.6 times resonant
// of four in series, the static gap at 95 % of the supply's peak; with the
// coil given here unless the tuning window carries one.
OperationWindow& Ltr(bool coil) {
    OperationWindow& window = Forms::get<OperationWindow>();
    window.open();
    auto& u = window.ui();
    u.Mains.button(1)->click();
    Fill(window, {{In::SupplyVolts, "15000"},
                  {In::SupplyMilliamps, "60"},
                  {In::SeriesCount, "4"},
                  {In::ParallelCount, "1"},
                  {In::UnitPf, "67908"},
                  {In::UnitRatingVolts, "10000"},
                  {In::UnitPeakAmps, "400"},
                  {In::FiringVolts, "20150"}});
    if (coil) {
        Fill(window, {{In::BankPf, "16977"},
                      {In::PrimaryUh, "23.56"},
                      {In::SecondaryUh, "20000"},
                      {In::SecondaryPf, "20"},
                      {In::Coupling, "0.15"},
                      {In::BreakoutKV, "250"}});
    }
    window.window()->resize(window.window()->size());
    Settle();
    return window;
}

// The tuning window's example coil (10 x 36.2 cm, 1000 turns, 30 cm above
// the floor, a 30 x 7.5 cm toroid, a solenoid primary tapped where it
// tunes) with a strike ring of 2 cm tube in the toroid's plane, `gapCm` out.
void TuningCoil(double gapCm) {
    TuningWindow& tuning = Forms::get<TuningWindow>();
    tuning.open();
    auto& t = tuning.ui();
    t.TopKind.button(2)->click();
    for (const auto& [box, text] : {std::pair{t.SecDiameter, "10"},
                                    {t.SecHeight, "36.2"},
                                    {t.SecTurns, "1000"},
                                    {t.FloorHeight, "30"},
                                    {t.ToroidOuter, "30"},
                                    {t.ToroidTube, "7.5"},
                                    {t.SolDiameter, "25"},
                                    {t.SolTurns, "20"},
                                    {t.SolPitch, "1"},
                                    {t.BankPf, "16977"},
                                    {t.StrikeTube, "2"},
                                    {t.StrikeHeight, "69.95"}}) {
        Put(box, text);
    }
    Put(t.StrikeDiameter, QByteArray::number(2.0 * (15.0 + gapCm + 2.0)).constData());
    Settle();
    if (tuning.results().tuningTurns) {
        Put(t.PrimaryTap, QByteArray::number(*tuning.results().tuningTurns, 'f', 2).constData());
    }
    Settle();
}

// Everything on: the tuning window's coil carried in, the conductors, the
// leads and the secondary's wire typed.
OperationWindow& EverythingOn() {
    TuningCoil(3.0);
    OperationWindow& window = Ltr(false);
    Fill(window, {{In::ConductorOuterCm, "0.635"},
                  {In::ConductorWallCm, "0.08"},
                  {In::LeadLengthCm, "76.2"},
                  {In::LeadDiameterCm, "0.508"},
                  {In::SecondaryWireCm, "0.05106"},
                  {In::GapCount, "2"}});
    Settle();
    return window;
}

bool Shot(QWidget* window, const QString& folder, const char* name, const QString& suffix) {
    return bench::SavePicture(
        window, QDir(folder).filePath(QStringLiteral("%1%2.png").arg(QLatin1String(name), suffix)));
}

void Front(OperationWindow& window, int inputs, int figures) {
    window.ui().InputTabs->setCurrentIndex(inputs);
    window.ui().FigureTabs->setCurrentIndex(figures);
    Settle();
}

int Shots(const QString& folder, bool english) {
    QDir().mkpath(folder);
    QString suffix = english ? QStringLiteral("-en") : QString();
    if (qApp->devicePixelRatio() > 1.5) suffix += QStringLiteral("-2x");
    OperationWindow& ltr = Ltr(true);
    Front(ltr, 1, 0);
    bool fine = Shot(ltr.window(), folder, "operation-ltr-static", suffix);

    Forms::reset();
    OperationWindow& pole = Ltr(true);
    pole.ui().Gap.button(2)->click();
    Fill(pole, {{In::SupplyVolts, "14400"},
                {In::SupplyMilliamps, "5000"},
                {In::SupplyQ, "20"},
                {In::BankPf, "100000"},
                {In::UnitPf, "400000"},
                {In::FiringPhaseDeg, "90"},
                {In::PrimaryUh, "4"}});
    Front(pole, 1, 0);
    fine = Shot(pole.window(), folder, "operation-pole-synchronous", suffix) && fine;

    Forms::reset();
    OperationWindow& ring = Ltr(true);
    ring.ui().Quench.button(3)->click();
    Front(ring, 1, 1);
    fine = Shot(ring.window(), folder, "operation-no-quench", suffix) && fine;

    Forms::reset();
    OperationWindow& all = EverythingOn();
    Front(all, 3, 2);
    fine = Shot(all.window(), folder, "operation-losses", suffix) && fine;
    Front(all, 2, 3);
    fine = Shot(all.window(), folder, "operation-strike-ring", suffix) && fine;
    fine =
        Shot(Forms::get<TuningWindow>().window(), folder, "operation-strike-ring-tuning", suffix) &&
        fine;

    // A supply of 1e308 V, then the bank retyped: refused on the supply.
    Forms::reset();
    OperationWindow& refused = Ltr(true);
    bench::TypeOver(refused.ui().SupplyVolts, "1e308");
    bench::TypeOver(refused.ui().BankPf, "12500");
    Front(refused, 0, 0);
    fine = Shot(refused.window(), folder, "operation-refused", suffix) && fine;
    fine = bench::SaveToolTip(
               refused.ui().SupplyVolts,
               QDir(folder).filePath(QStringLiteral("operation-refused-tip%1.png").arg(suffix))) &&
           fine;
    return fine ? 0 : 1;
}

// Keystrokes into one box: a digit, then its deletion, over and over, the
// digit running from 1 to 9: nine texts, more than the charging runs a
// window keeps, so that each digit runs its charging again.
bool Keystrokes(OperationWindow& window, TextBox* box, int count, const char* what) {
    auto& u = window.ui();
    PaintCount chartPaints;
    u.Chart->viewport()->installEventFilter(&chartPaints);
    box->setFocus();
    box->end(false);
    Settle();
    std::vector<double> ms, cpu;
    const int paintsBefore = chartPaints.paints;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = bench::CpuMs();
        const auto digit = static_cast<Qt::Key>(Qt::Key_1 + (i / 2) % 9);
        QTest::keyClick(box, i % 2 == 0 ? digit : Qt::Key_Backspace);
        Settle();
        cpu.push_back(bench::CpuMs() - cpuStart);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("%s\n  %d keystrokes, %d chart paints\n", what, count,
                chartPaints.paints - paintsBefore);
    const bool withinBudget = bench::PrintKeystrokeTimes(ms);
    std::printf("  processor time: median %.2f ms (what it costs on an idle machine)\n",
                bench::Median(cpu));
    u.Chart->viewport()->removeEventFilter(&chartPaints);
    return withinBudget;
}

int Keystrokes(int count) {
    OperationWindow& window = EverythingOn();
    auto& u = window.ui();
    if (!window.results().bang || !window.results().strikeRing || !window.results().conductor) {
        std::fprintf(stderr, "not everything is on: %s\n%s\n", qPrintable(u.Notes->text()),
                     qPrintable(Forms::get<TuningWindow>().ui().Advice->text()));
        return 1;
    }
    // k: the quench, so the bank left and the charging, then every figure
    // after it, the notes and the whole chart.
    bool fine =
        Keystrokes(window, u.Coupling, count,
                   "operation window, everything on, a keystroke in k: charging, one bang, quench, "
                   "figures, notes and chart");
    // A rating: the charging kept from the keystroke before.
    fine = Keystrokes(window, u.UnitDvDt, count,
                      "the same, a keystroke in a capacitor's dv/dt rating (the charging kept)") &&
           fine;
    // A synchronous rotary's phase: its charging and its best phase again.
    u.Gap.button(2)->click();
    Put(u.FiringPhase, "90.");
    Settle();
    fine =
        Keystrokes(
            window, u.FiringPhase, count,
            "the same with a synchronous rotary, a keystroke in its phase, 90 to 90.1-90.9 degrees "
            "(its charging again, its best phase kept)") &&
        fine;
    return fine ? 0 : 1;
}

// The everything-on coil as a design file.
int WriteEverythingOn(const QString& path) {
    EverythingOn();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteDesign(CaptureDesign())) <= 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s written\n", qPrintable(path));
    return 0;
}

}  // namespace
}  // namespace vantrelo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    vantrelo::ConfigureApplication();
    int keys = 200;
    QString shots, design;
    bool english = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0) keys = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--shots") == 0) shots = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--design") == 0) design = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--lang") == 0 && std::strcmp(argv[i + 1], "en") == 0)
            english = true;
    }
    if (english) vantrelo::InstallTranslations(vantrelo::Language::English);
    const int code = !design.isEmpty() ? vantrelo::WriteEverythingOn(design)
                     : shots.isEmpty() ? vantrelo::Keystrokes(keys)
                                       : vantrelo::Shots(shots, english);
    vantrelo::Forms::reset();
    return code;
}
