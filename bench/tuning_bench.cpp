// One keystroke in the tuning window, timed from the key press to the end of
// the repaint it sets off: the check worked out again, the figures, the
// advice and the chart redrawn. Prints the figures of many keystrokes.
//
//   tuning_bench [--keys N] [--lang en]   the figures, in Chinese or English (offscreen unless
//                                  QT_QPA_PLATFORM names a platform)
//   tuning_bench --shots DIR       pictures of the window for an in-tune and
//                                  an out-of-tune coil, for a cone in a room
//                                  with its leads (tuning-cone-*.png, a tab
//                                  each), and for refused boxes,
//                                  with their tooltips (run it again with
//                                  QT_SCALE_FACTOR=2 for the sharp ones), and
//                                  of coils whose parts reach far out in the
//                                  field picture (tuning-field-*.png);
//                                  with --lang en the English window
//                                  (tuning-en.png) and those coils in English
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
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

// The sample coil on a 30 cm solenoid primary of 14 turns at 1.2 cm, tapped
// at turn 4 on a 10000 pF bank, with 90 cm sparks expected: advice to move
// the tap, and a tap band.
TuningWindow& SolenoidCoil() {
    TuningWindow& window = SampleCoil("4");
    auto& u = window.ui();
    QTest::mouseClick(u.PrimaryKind.button(0), Qt::LeftButton);
    Put(u.SolDiameter, "30");
    Put(u.SolTurns, "14");
    Put(u.SolPitch, "1.2");
    Put(u.BankPf, "10000");
    Put(u.SparkLength, "90");
    Settle();
    return window;
}

// The sample coil on a 30-degree cone of 12 turns (first turn 16.2 cm
// across, 0.6 cm tube, 0.6 cm gaps) standing 20 cm above the floor, with
// 76.2 cm of 5.08 mm leads, in a room 3 m x 3 m under a 2.5 m ceiling; the
// tab of `tab` shown (1 the leads, 2 the room, 3 a measured frequency).
TuningWindow& ConeInARoom(int tab) {
    TuningWindow& window = SampleCoil("");
    auto& u = window.ui();
    Put(u.FloorHeight, "20");
    QTest::mouseClick(u.PrimaryKind.button(2), Qt::LeftButton);
    Put(u.ConInner, "16.2");
    Put(u.ConTurns, "12");
    Put(u.ConWire, "0.6");
    Put(u.ConGap, "0.6");
    Put(u.ConAngle, "30");
    Put(u.LeadLength, "76.2");
    Put(u.LeadDiameter, "0.508");
    Put(u.RoomWidth, "300");
    Put(u.RoomLength, "300");
    Put(u.RoomHeight, "250");
    Put(u.BankPf, "20000");
    if (tab == 3) {
        QTest::mouseClick(u.MeasuredKind.button(0), Qt::LeftButton);
        Put(u.MeasuredKHz, "390");
    }
    u.Extras->setCurrentIndex(tab);
    Settle();
    return window;
}

// Coils whose parts reach into the corners of the field picture.
struct FieldCase {
    const char* name;
    std::vector<std::pair<TextBox* TuningControls::*, const char*>> boxes;
};

const FieldCase kFieldCases[] = {
    {"wide-toroid", {{&TuningControls::ToroidOuter, "120"}}},
    {"spiral", {{&TuningControls::SpiTurns, "40"}}},
    {"strike-ring",
     {{&TuningControls::StrikeDiameter, "46"}, {&TuningControls::StrikeTube, "3"}, {&TuningControls::StrikeHeight, "88"}}},
    // A cage close round the coil: its wall and ceiling within the picture.
    {"cage",
     {{&TuningControls::RoomWidth, "60"}, {&TuningControls::RoomLength, "60"}, {&TuningControls::RoomHeight, "100"}}},
};

int Shots(const QString& folder, bool english) {
    QDir().mkpath(folder);
    const qreal scale = qApp->devicePixelRatio();
    const QString suffix = scale > 1.5 ? QStringLiteral("-2x") : QString();
    bool fine = true;
    const QString lang = english ? QStringLiteral("-en") : QString();
    for (const auto& [tab, name] : {std::pair{2, "room"}, std::pair{1, "leads"}, std::pair{3, "measured"}}) {
        Forms::reset();
        const QString file = QStringLiteral("tuning-cone-%1%2%3.png").arg(QLatin1String(name), lang, suffix);
        fine = Save(ConeInARoom(tab), QDir(folder).filePath(file)) && fine;
    }
    Forms::reset();
    if (english) {
        fine = Save(SolenoidCoil(), QDir(folder).filePath(QStringLiteral("tuning-en%1.png").arg(suffix))) && fine;
    } else {
        fine = Save(SampleCoil("6.6"), QDir(folder).filePath(QStringLiteral("tuning-in-tune%1.png").arg(suffix)));
        Forms::reset();
        fine = Save(SampleCoil(""), QDir(folder).filePath(QStringLiteral("tuning-out-of-tune%1.png").arg(suffix))) && fine;
    }
    for (const FieldCase& shot : kFieldCases) {
        Forms::reset();
        TuningWindow& window = SampleCoil("");
        for (const auto& [box, text] : shot.boxes) Put(window.ui().*box, text);
        const QString name = QStringLiteral("tuning-field-%1%2%3.png")
                                 .arg(QLatin1String(shot.name), english ? QStringLiteral("-en") : QString(), suffix);
        fine = Save(window, QDir(folder).filePath(name)) && fine;
    }
    if (!english) {
        // Refusals, typed as the user types them: a spiral inside the winding,
        // then a strike ring 10 cm wide that keeps the field from being drawn,
        // and the tooltip of a capacitance no outer diameter gives.
        Forms::reset();
        TuningWindow& primary = SampleCoil("");
        bench::TypeOver(primary.ui().SpiInner, "5");
        fine = Save(primary, QDir(folder).filePath(QStringLiteral("tuning-refused-primary%1.png").arg(suffix))) && fine;
        fine = bench::SaveToolTip(primary.ui().SpiInner,
                                  QDir(folder).filePath(QStringLiteral("tuning-refused-primary-tip%1.png").arg(suffix))) && fine;
        Forms::reset();
        TuningWindow& ring = SampleCoil("");
        bench::TypeOver(ring.ui().StrikeTube, "2");
        bench::TypeOver(ring.ui().StrikeHeight, "80");
        bench::TypeOver(ring.ui().StrikeDiameter, "10");
        Settle();
        fine = bench::SavePicture(ring.window(), QDir(folder).filePath(QStringLiteral("tuning-refused-ring%1.png").arg(suffix))) && fine;
        bench::TypeOver(ring.ui().ToroidWanted, "0.001");
        QTest::mouseClick(ring.ui().FindOuter, Qt::LeftButton);
        fine = bench::SaveToolTip(ring.ui().ToroidWanted,
                                  QDir(folder).filePath(QStringLiteral("tuning-find-outer-tip%1.png").arg(suffix))) && fine;
    }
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
    // On a cone in a room: the field is solved in the room and again on the
    // open floor to say what the room does.
    Forms::reset();
    TuningWindow& cone = ConeInARoom(2);
    const bool coneTap = TimeKeystrokes(cone, cone.ui().PrimaryTap, Qt::Key_8, count,
                                        "into the tap, a cone in a room with its leads: check, figures, advice and chart");
    const bool coneField = TimeKeystrokes(cone, cone.ui().ToroidTube, Qt::Key_5, count,
                                          "into the toroid's tube, a cone in a room: the room and the open floor solved");
    const bool room = TimeKeystrokes(cone, cone.ui().RoomHeight, Qt::Key_5, count,
                                     "into the ceiling height: the room's field solve, the open floor's remembered");
    return tap && floor && coneTap && coneField && room ? 0 : 1;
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
    bool english = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0) keys = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--shots") == 0) shots = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--lang") == 0 && std::strcmp(argv[i + 1], "en") == 0) {
            vantrelo::InstallTranslations(vantrelo::Language::English);
            english = true;
        }
    }
    const int code = shots.isEmpty() ? vantrelo::Keystrokes(keys) : vantrelo::Shots(shots, english);
    vantrelo::Forms::reset();
    return code;
}
