#include "app/splash_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "app/link_opener.h"
#include "app/main_window.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

class SplashTest : public testing::GuiTest {
protected:
    static Form5& splash() { return Forms::get<Form5>(); }
};

TEST_F(SplashTest, GrowsInStepsOf200AndSettlesOnItsFullSize) {
    splash().window();  // loading sets 150 x 150 and starts both growth timers
    EXPECT_EQ(splash().widthTwips(), 150);
    EXPECT_EQ(splash().heightTwips(), 150);
    EXPECT_TRUE(splash().ui().Timer2->isEnabled());
    EXPECT_TRUE(splash().ui().Timer3->isEnabled());
    EXPECT_FALSE(splash().ui().Timer1->isEnabled());
    EXPECT_EQ(splash().ui().Timer1->interval(), 2000);
    EXPECT_TRUE(splash().ui().Timer1->isPrecise());  // 2000 ms to the millisecond, not 5 %

    std::vector<double> widths;
    std::vector<double> heights;
    for (int tick = 0; tick < 31; ++tick) {
        splash().onTimer2();
        widths.push_back(splash().widthTwips());
        if (splash().ui().Timer3->isEnabled()) {
            splash().onTimer3();
            heights.push_back(splash().heightTwips());
        }
    }
    // Width: 350, 550, ... 6150, then exactly 6000 at the tick that finds 6150.
    ASSERT_EQ(widths.size(), 31u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(widths[i], 350 + 200 * i) << i;
    EXPECT_EQ(widths[30], 6000);
    EXPECT_FALSE(splash().ui().Timer2->isEnabled());
    EXPECT_TRUE(splash().ui().Timer1->isEnabled());  // the pause starts with the width
    // The main window loads, hidden, during the pause, so that its end only shows it.
    EXPECT_TRUE(Forms::get<Form4>().isLoaded());
    EXPECT_FALSE(Forms::get<Form4>().isVisible());
    // Height: 350 ... 4150, then exactly 4000; it does not start the pause.
    ASSERT_EQ(heights.size(), 21u);
    EXPECT_EQ(heights[19], 4150);
    EXPECT_EQ(heights[20], 4000);
    EXPECT_EQ(splash().window()->size(), QSize(400, 267));
}

// The splash is the first window, owned by none: as a tool window, a window
// manager (openbox) placed it over nothing, in the corner of the screen. An
// ordinary frameless window keeps the centre it asks for.
TEST_F(SplashTest, IsAnOrdinaryFramelessWindowCentredOnTheScreen) {
    QWidget* w = splash().window();
    EXPECT_EQ(w->windowType(), Qt::Window);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->pos(), area.center() - QPoint(200, 133));
}

TEST_F(SplashTest, TheHeightFinishingFirstDoesNotStartThePause) {
    splash().window();
    for (int tick = 0; tick < 21; ++tick) {
        splash().onTimer2();
        splash().onTimer3();
    }
    EXPECT_FALSE(splash().ui().Timer3->isEnabled());
    EXPECT_TRUE(splash().ui().Timer2->isEnabled());
    EXPECT_FALSE(splash().ui().Timer1->isEnabled());
}

TEST_F(SplashTest, ThePauseHandsOverToTheMainWindow) {
    splash().show();
    const QPoint corner = splash().window()->pos();
    for (int tick = 0; tick < 31; ++tick) splash().onTimer2();
    for (int tick = 0; tick < 21; ++tick) splash().onTimer3();
    EXPECT_EQ(splash().window()->pos(), corner);  // grows to the right and down
    // ... into the middle of the screen.
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((splash().window()->geometry().center() - middle).manhattanLength(), 2);
    splash().onTimer1();
    EXPECT_TRUE(Forms::get<Form4>().isVisible());
    EXPECT_FALSE(splash().isVisible());
    EXPECT_TRUE(splash().isLoaded());
    EXPECT_FALSE(splash().ui().Timer1->isEnabled());
    // The program's icon, left until the splash was on screen, is set by now.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(Forms::get<Form4>().window()->windowIcon().isNull());
}

// The splash's texts are measured after it first shows, but before any of
// them can be seen: at the latest at the first step of its growth. A text
// too long for its box shows when that happens.
TEST_F(SplashTest, TextsAreFittedBeforeTheSplashGrows) {
    QLabel* thanks = splash().ui().Label1;
    const QSize designed = thanks->size();
    thanks->setText(thanks->text().repeated(3));
    EXPECT_EQ(thanks->size(), designed);
    splash().onTimer3();
    EXPECT_GT(thanks->height(), designed.height());
    EXPECT_EQ(thanks->width(), designed.width());
}

// Alt+F4 or the window manager's close on the splash skips start-up.
TEST_F(SplashTest, ClosingTheSplashBringsTheMainWindowAtOnceAndStopsItsTimers) {
    for (int growth = 0; growth < 2; ++growth) {  // while growing, and in the pause
        SCOPED_TRACE(growth == 0 ? "growing" : "pausing");
        Forms::reset();
        splash().show();
        if (growth == 1) {
            for (int tick = 0; tick < 31; ++tick) splash().onTimer2();
            ASSERT_TRUE(splash().ui().Timer1->isEnabled());
        }
        const double width = splash().widthTwips();
        splash().window()->close();
        EXPECT_TRUE(Forms::get<Form4>().isVisible());
        EXPECT_FALSE(splash().isVisible());
        ASSERT_TRUE(splash().isLoaded());
        EXPECT_FALSE(splash().ui().Timer1->isEnabled());
        EXPECT_FALSE(splash().ui().Timer2->isEnabled());
        EXPECT_FALSE(splash().ui().Timer3->isEnabled());
        QTest::qWait(50);  // no tick comes any more
        EXPECT_EQ(splash().widthTwips(), width);
        EXPECT_FALSE(splash().isVisible());
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(SplashTest, CreditsAndLink) {
    EXPECT_EQ(splash().ui().Label2->text(), "欢迎使用Vantrelo");
    EXPECT_EQ(splash().ui().Label3->text(), "设计：Vantrelo 开发组");
    EXPECT_EQ(splash().ui().Label1->text(), "感谢所有参与测试的爱好者");
    EXPECT_EQ(splash().ui().Label4->text(), Form5::DiscussionUrl().toString());
    EXPECT_TRUE(splash().ui().Image1->isValidPicture());
    EXPECT_TRUE(splash().ui().Image2->isValidPicture());
}

class RecordingOpener : public LinkOpener {
public:
    void open(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

TEST_F(SplashTest, ClickingTheLinkOpensTheDiscussionPage) {
    RecordingOpener opener;
    SetLinkOpener(&opener);
    splash().show();
    Click(splash().ui().Label4);
    SetLinkOpener(nullptr);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], Form5::DiscussionUrl());
    EXPECT_TRUE(Form5::DiscussionUrl().isValid());
    EXPECT_EQ(Form5::DiscussionUrl().scheme(), "https");
}

// The splash hands over to the main window after its pause; how long the
// whole takes on a busy machine is for bench/startup.sh, not a test.
TEST_F(SplashTest, RealStartUpShowsTheMainWindowAfterThePause) {
    QElapsedTimer clock;
    clock.start();
    splash().show();
    while (!Forms::get<Form4>().isVisible() && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(Forms::get<Form4>().isVisible());
    EXPECT_FALSE(splash().isVisible());
    EXPECT_GE(clock.elapsed(), 2000);  // the pause is part of it
}

}  // namespace
}  // namespace vantrelo
