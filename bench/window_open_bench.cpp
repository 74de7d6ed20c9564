// Opening every window, timed from show() to the end of its first paint:
// the first opening (load, controls, first paint), reopening after a hide,
// and reopening after a title-bar close (load again). Prints a table.
//
//   window_open_bench [--runs N]     the table (offscreen unless
//                                    QT_QPA_PLATFORM names a platform)
//   window_open_bench --shots DIR    also fills every window with a sample
//                                    design and saves a picture of each
//     [--lang en]                    in English, the pictures named *-en.png
//   window_open_bench --splash-pause the splash window's pause before the
//                                    main window, measured on the real timers
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/application.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "forms/forms.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"

namespace vantrelo {
namespace {

// Notes the first paint of a window after it was armed.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Milliseconds from show() until the window has painted itself once. The
// whole window paints in one pass, so when the event processing that held
// the first paint returns, the paint is complete.
double TimeShow(Form& form) {
    PaintWatch watch;
    form.window()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    form.show();
    while (!watch.painted && clock.elapsed() < 5000) QCoreApplication::processEvents();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    form.window()->removeEventFilter(&watch);
    return ms;
}

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Window {
    const char* name;
    Form& (*form)();
    bool closable;  // has a title-bar close button that only unloads it
};

template <class F>
Form& Get() {
    return Forms::get<F>();
}

const std::vector<Window>& Windows() {
    static const std::vector<Window> windows = {
        {"Form5 splash", Get<Form5>, false},     {"Form4 main", Get<Form4>, false},
        {"Form7 coil kind", Get<Form7>, false},  {"Form10 bank mode", Get<Form10>, false},
        {"Form1 secondary", Get<Form1>, true},   {"Form2 top load", Get<Form2>, true},
        {"Form8 solenoid", Get<Form8>, true},    {"Form9 flat spiral", Get<Form9>, true},
        {"Form3 bank sizing", Get<Form3>, true}, {"Form6 bank summary", Get<Form6>, true},
        {"Form11 designer", Get<Form11>, true},
    };
    return windows;
}

void StopSplash() {
    auto& splash = Forms::get<Form5>();
    for (Timer* timer : {splash.ui().Timer1, splash.ui().Timer2, splash.ui().Timer3}) {
        timer->setEnabled(false);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PrintTimes(int runs) {
    std::printf("%-20s %10s %12s %10s %12s\n", "window", "first ms", "reopen ms", "max ms",
                "reload ms");
    for (const Window& w : Windows()) {
        Form& form = w.form();
        const double first = TimeShow(form);
        if (&form == &Forms::get<Form5>()) StopSplash();
        Settle();
        std::vector<double> reopen;
        for (int i = 0; i < runs; ++i) {
            form.hide();
            Settle();
            reopen.push_back(TimeShow(form));
        }
        std::vector<double> reload;
        for (int i = 0; w.closable && i < runs; ++i) {
            form.window()->close();
            Settle();
            reload.push_back(TimeShow(form));
        }
        form.hide();
        Settle();
        std::printf("%-20s %10.2f %12.2f %10.2f", w.name, first, Median(reopen),
                    *std::max_element(reopen.begin(), reopen.end()));
        if (reload.empty()) {
            std::printf(" %12s\n", "-");
        } else {
            std::printf(" %12.2f\n", Median(reload));
        }
    }
}

void Press(QAbstractButton* button) {
    button->click();
}

// What the pictures' names end in: "-en" in English.
QString& ShotSuffix() {
    static QString suffix;
    return suffix;
}

void Save(Form& form, const QString& folder, const QString& name) {
    form.show();
    Settle();
    // No caret in the picture.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    Settle();
    const QString file = QDir(folder).filePath(name + ShotSuffix() + QStringLiteral(".png"));
    if (!form.window()->grab().save(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::printf("%s\n", qPrintable(file));
    form.hide();
}

// A sample design through every window, as a user would enter it.
void SaveShots(const QString& folder) {
    QDir().mkpath(folder);
    auto& splash = Forms::get<Form5>();
    splash.show();
    StopSplash();
    splash.setWidthTwips(6000);
    splash.setHeightTwips(4000);
    Save(splash, folder, QStringLiteral("splash"));

    auto& main = Forms::get<Form4>();
    main.ui().T1->setText(QStringLiteral("20000"));
    main.ui().T2->setText(QStringLiteral("15"));
    main.ui().T3->setText(QStringLiteral("30"));
    main.show();
    Press(main.ui().Command5);
    Save(main, folder, QStringLiteral("main-window"));
    Save(Forms::get<Form7>(), folder, QStringLiteral("form7-coil-kind"));
    Save(Forms::get<Form10>(), folder, QStringLiteral("form10-bank-mode"));

    auto& secondary = Forms::get<Form1>();
    secondary.show();
    Press(secondary.ui().Option1.button(7));
    secondary.ui().WW->setText(QStringLiteral("0.5"));
    secondary.ui().DD->setText(QStringLiteral("10"));
    secondary.ui().NN->setText(QStringLiteral("1000"));
    Press(secondary.ui().Command1);
    Save(secondary, folder, QStringLiteral("form1-secondary"));

    auto& topLoad = Forms::get<Form2>();
    topLoad.show();
    Press(topLoad.ui().Option1.button(0));
    topLoad.ui().Text1->setText(QStringLiteral("10"));
    Press(topLoad.ui().Command2);
    Save(topLoad, folder, QStringLiteral("form2-topload"));

    auto& solenoid = Forms::get<Form8>();
    solenoid.ui().DD->setText(QStringLiteral("20"));
    solenoid.ui().NN->setText(QStringLiteral("10"));
    solenoid.ui().WW->setText(QStringLiteral("1"));
    Press(solenoid.ui().Command1);
    Save(solenoid, folder, QStringLiteral("form8-solenoid"));

    auto& spiral = Forms::get<Form9>();
    spiral.ui().Text1->setText(QStringLiteral("10"));
    spiral.ui().Text2->setText(QStringLiteral("0.5"));
    spiral.ui().Text3->setText(QStringLiteral("0.5"));
    spiral.ui().Text4->setText(QStringLiteral("10"));
    Press(spiral.ui().Command2);
    Save(spiral, folder, QStringLiteral("form9-spiral"));

    auto& sizing = Forms::get<Form3>();
    sizing.ui().Text4->setText(QStringLiteral("10000"));
    sizing.ui().Text3->setText(QStringLiteral("30"));
    sizing.ui().Text1->setText(QStringLiteral("2000"));
    sizing.ui().Text2->setText(QStringLiteral("10000"));
    Save(sizing, folder, QStringLiteral("form3-sizing-narrow"));
    sizing.show();
    Press(sizing.ui().Command1);
    while (sizing.ui().Timer1->isEnabled()) sizing.onTimer1();
    Press(sizing.ui().Option2.button(4));
    Save(sizing, folder, QStringLiteral("form3-sizing-wide"));
    sizing.show();
    Press(sizing.ui().Command2);  // hands over to the summary
    Save(Forms::get<Form6>(), folder, QStringLiteral("form6-summary"));

    auto& designer = Forms::get<Form11>();
    designer.ui().Text1->setText(QStringLiteral("10000"));
    designer.ui().Text2->setText(QStringLiteral("2000"));
    designer.ui().Text3->setText(QStringLiteral("6"));
    designer.ui().Text4->setText(QStringLiteral("2"));
    Save(designer, folder, QStringLiteral("form11-designer"));
}

// The real start-up, timed from the start of the width timer's last tick,
// which starts the pause, to the main window's show event.
class SplashPauseWatch : public QObject {
public:
    SplashPauseWatch() { clock_.start(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto& splash = Forms::get<Form5>();
        if (event->type() == QEvent::Timer && splash.isLoaded()) {
            // Whether this tick is the one that starts the pause shows after it.
            const qint64 now = clock_.nsecsElapsed();
            const bool before = splash.ui().Timer1->isEnabled();
            tickStart_ = now;
            receiver->event(event);
            if (!before && splash.ui().Timer1->isEnabled()) pauseStart_ = now;
            return true;
        }
        if (event->type() == QEvent::Show && pauseStart_ >= 0 && Forms::get<Form4>().isLoaded() &&
            receiver == Forms::get<Form4>().window()) {
            const auto ms = [this](qint64 at) {
                return static_cast<double>(at - pauseStart_) / 1e6;
            };
            std::printf("splash pause: %.1f ms to the main window's show, whose tick came at "
                        "%.1f ms (timer interval %d ms, %s)\n",
                        ms(clock_.nsecsElapsed()), ms(tickStart_), splash.ui().Timer1->interval(),
                        splash.ui().Timer1->isPrecise() ? "precise" : "coarse");
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    qint64 pauseStart_ = -1;
    qint64 tickStart_ = -1;
};

void MeasureSplashPause() {
    SplashPauseWatch watch;
    qApp->installEventFilter(&watch);
    StartProgram();
    QApplication::exec();
    qApp->removeEventFilter(&watch);
}

}  // namespace
}  // namespace vantrelo

int main(int argc, char** argv) {
    // The offscreen platform cannot raise windows and says so at every show.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QStringLiteral("does not support raise"))) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantrelo::ConfigureApplication();
    vantrelo::Forms::setEndAction([] {});
    const QStringList args = QCoreApplication::arguments();
    if (const int i = static_cast<int>(args.indexOf(QStringLiteral("--lang")));
        i > 0 && i + 1 < args.size() && args[i + 1] == QStringLiteral("en")) {
        vantrelo::InstallTranslations(vantrelo::Language::English);
        vantrelo::ShotSuffix() = QStringLiteral("-en");
    }
    int runs = 20;
    if (const int i = static_cast<int>(args.indexOf(QStringLiteral("--runs")));
        i > 0 && i + 1 < args.size()) {
        runs = std::max(1, args[i + 1].toInt());
    }
    if (args.contains(QStringLiteral("--splash-pause"))) {
        vantrelo::MeasureSplashPause();
    } else {
        vantrelo::PrintTimes(runs);
        if (const int i = static_cast<int>(args.indexOf(QStringLiteral("--shots")));
            i > 0 && i + 1 < args.size()) {
            vantrelo::Forms::reset();
            vantrelo::SaveShots(args[i + 1]);
        }
    }
    vantrelo::Forms::reset();
    return 0;
}
