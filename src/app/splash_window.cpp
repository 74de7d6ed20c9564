/*
 * The splash window builds its labels, two pictures and three timers, then grows from a small
 * square. Two 10 ms timers widen and heighten it by 200 twips a step, refitting its texts at each
 * step. Once the width is full, the 2000 ms pause timer starts and the main window loads hidden.
 * The pause's end, or a close from the title bar, shows the main window, hides the splash and
 * calls AfterSplash. After the first paint, an event filter hands text fitting and the program
 * icon to the event loop.
 */
#include "app/splash_window.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include "app/application.h"
#include "app/link_opener.h"
#include "app/main_window.h"
#include "forms/geometry.h"
#include "numeric/checked.h"

namespace vantrelo {

#ifndef VANTRELO_DISCUSSION_URL
#define VANTRELO_DISCUSSION_URL "https://github.com/vantrelo/vantrelo/discussions"
#endif

Form5::Form5() : FormOf(QStringLiteral("Form5"), FrameStyle::Splash, QSize(6000, 4005)) {}

QUrl Form5::DiscussionUrl() { return QUrl(QStringLiteral(VANTRELO_DISCUSSION_URL)); }

void Form5::buildControls(Form5Controls& ui, QWidget* w) {
    // Tooltip background for the window and the first four labels.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    w->setPalette(palette);
    w->setAutoFillBackground(true);

    ui.Label2 = MakeLabel(w, TwipRect(240, 240, 5895, 375), QString());
    ui.Label2->setFont(NamedFont(QStringLiteral("黑体"), 15));
    ui.Image1 = new Image(w, TwipRect(960, 720, 1050, 930), QStringLiteral(":/splash_coil.svg"),
                          Image::Fit::Stretch);
    ui.Label1 = MakeLabel(w, TwipRect(2160, 840, 3375, 735), QString());
    ui.Label1->setFont(NamedFont(QStringLiteral("宋体"), 15));
    ui.Image2 = new Image(w, TwipRect(4080, 1920, 1290, 1170),
                          QStringLiteral(":/splash_workbench.svg"), Image::Fit::Stretch);
    ui.Label3 = MakeLabel(w, TwipRect(240, 2040, 3375, 375), QString());
    ui.Label3->setFont(NamedFont(QStringLiteral("宋体"), 15));

    ui.Label4 = new ClickLabel(w, TwipRect(240, 2640, 3495, 495), DiscussionUrl().toString());
    ui.Label4->setFont(NamedFont(QStringLiteral("宋体"), 9));
    ui.Label4->showAsLink();
    ui.Label4->onClick([this] { onLabel4Click(); });

    ui.Label5 = MakeLabel(w, TwipRect(840, 3360, 2055, 255), QString());

    // Only Timer2 and Timer3 are enabled by onLoad; Timer1 is enabled by onTimer2 when the width
    // is full, so the pause counts from then.
    ui.Timer1 = new Timer(w, 2000);
    ui.Timer2 = new Timer(w, 10);
    ui.Timer3 = new Timer(w, 10);
    ui.Timer1->onTick([this] { onTimer1(); });
    ui.Timer2->onTick([this] { onTimer2(); });
    ui.Timer3->onTick([this] { onTimer3(); });
}

void Form5::translateControls(Form5Controls& ui) {
    ui.Label2->setText(tr("欢迎使用Vantrelo"));
    ui.Label1->setText(tr("感谢所有参与测试的爱好者"));
    ui.Label3->setText(tr("设计：Vantrelo 开发组"));
    ui.Label5->setText(tr("↑有问题反馈到这里"));
}

namespace {

// Once the splash is first painted, what start-up left for later: its texts
// fitted, the program's icon set.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, Form5& splash) : QObject(window), splash_(splash) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The filter removes itself at the first paint, so its work runs once; returning false
            // lets that paint go on.
            watched->removeEventFilter(this);
            QPointer<QObject> window = watched;
            Form5& splash = splash_;
            // A zero delay runs the work after the paint. The QPointer and the loadedWindow check
            // skip the fitting if the window has gone or been replaced by then. The icon is set
            // either way.
            QTimer::singleShot(0, watched, [window, &splash] {
                if (window && splash.loadedWindow() == window) splash.fitTexts();
                ShowProgramIcon();
            });
        }
        return false;
    }

private:
    Form5& splash_;
};

}  // namespace

void Form5::onLoad() {
    // Starting at 150, the width steps 150, 350, … 5950, then 6150; the next tick sets it back to
    // 6000. The height likewise reaches 4150 before it is set to 4000.
    setWidthTwips(150);
    setHeightTwips(150);
    ui().Timer2->setEnabled(true);
    ui().Timer3->setEnabled(true);
    new AfterFirstPaint(window(), *this);
}

void Form5::placeOnScreen() { centreOnScreen(QSize(Px(6000), Px(4005))); }

void Form5::onTimer2() {
    fitTexts();
    const double width = widthTwips();
    if (width < 6000) {
        setWidthTwips(ToSingle(Add(width, 200)));
    } else {
        setWidthTwips(6000);
        // Timer2 stops here, so the main window is loaded only once.
        ui().Timer1->setEnabled(true);
        ui().Timer2->setEnabled(false);
        // The main window, which has no load handler, loads hidden during
        // the pause, so that the pause's end only has to show it.
        Forms::get<Form4>().window();
    }
}

void Form5::onTimer3() {
    fitTexts();
    const double height = heightTwips();
    if (height < 4000) {
        setHeightTwips(ToSingle(Add(height, 200)));
    } else {
        setHeightTwips(4000);
        ui().Timer3->setEnabled(false);
    }
}

void Form5::onTimer1() {
    Forms::get<Form4>().show();
    // Timer1 is disabled so that the handover runs only once.
    ui().Timer1->setEnabled(false);
    hide();
    AfterSplash();
}

void Form5::closeByTitleBar() {
    // A splash that was never loaded has no timers to stop and does not bring up the main window.
    if (!isLoaded()) return;
    auto& f = ui();
    for (Timer* timer : {f.Timer1, f.Timer2, f.Timer3}) timer->setEnabled(false);
    hide();
    Forms::get<Form4>().show();
    AfterSplash();
}

void Form5::onLabel4Click() { CurrentLinkOpener().open(DiscussionUrl()); }

}  // namespace vantrelo
