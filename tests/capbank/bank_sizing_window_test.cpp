#include "capbank/bank_sizing_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_summary_window.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

const QString kInstruction = QStringLiteral(
    "输入你的特斯拉线圈单个所选电容的耐压（V）及容量（pF），以及你供给圈用的高压电源输出电流(mA)及电压(V)。");

class BankSizingWindowTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main().show();
    }
    static Form4& main() { return Forms::get<Form4>(); }
    static Form3& sizing() { return Forms::get<Form3>(); }
    static Form3Controls& ui() { return sizing().ui(); }
    static Form6& summary() { return Forms::get<Form6>(); }

    // The user's way in: "电容组计算", then "普通".
    static void OpenSizing() {
        Click(main().ui().Command2);
        Click(Forms::get<Form10>().ui().Command2);
    }
    static void FillInputs(const QString& volts, const QString& milliamps, const QString& rating,
                           const QString& picofarads) {
        Type(ui().Text4, volts);
        Type(ui().Text3, milliamps);
        Type(ui().Text1, rating);
        Type(ui().Text2, picofarads);
    }
    // Runs a timer's tick handler until the timer stops (at most 20 ticks)
    // and gives the widths read back after each tick.
    static std::vector<double> TicksUntilStopped(Timer* timer, void (Form3::*tick)()) {
        std::vector<double> widths;
        for (int i = 0; i < 20 && timer->isEnabled(); ++i) {
            (sizing().*tick)();
            widths.push_back(sizing().widthTwips());
        }
        return widths;
    }
    static void Widen() {
        Click(ui().Command1);
        TicksUntilStopped(ui().Timer1, &Form3::onTimer1);
    }
    // 10000 V, 30 mA, 2000 V and 10000 pF capacitors of type 4.
    static void RunWorkedExample() {
        OpenSizing();
        FillInputs("10000", "30", "2000", "10000");
        Widen();
        Click(ui().Option2.button(4));
        Click(ui().Command2);
    }
};

TEST_F(BankSizingWindowTest, FirstLoadTakesT4AndOpensNarrow) {
    Type(main().ui().T4, "4700");
    OpenSizing();
    EXPECT_TRUE(sizing().isVisible());
    EXPECT_FALSE(Forms::get<Form10>().isVisible());
    EXPECT_EQ(ui().Text5->text(), "4700");
    EXPECT_EQ(sizing().widthTwips(), 2115);
    EXPECT_EQ(sizing().window()->windowTitle(), "电容组");
    EXPECT_TRUE(ui().Command2->isVisibleTo(sizing().window()));  // "完成" from the start
    for (TextBox* field : {ui().bzny, ui().drzrl, ui().drzny, ui().drzcgs, ui().drzbgs}) {
        EXPECT_TRUE(field->isHidden());
    }

    // Only a load reads T4: reopening the loaded window keeps Text5.
    Erase(main().ui().T4);
    Type(main().ui().T4, "330");
    OpenSizing();
    EXPECT_EQ(ui().Text5->text(), "4700");

    // The title-bar close drops the controls; the next opening loads anew.
    sizing().window()->close();
    EXPECT_FALSE(sizing().isLoaded());
    OpenSizing();
    EXPECT_EQ(ui().Text5->text(), "330");
    EXPECT_EQ(sizing().widthTwips(), 2115);
}

// Centred at the narrow width it first appears with; the types then open
// to the right of where it stands.
TEST_F(BankSizingWindowTest, FirstAppearsCentredAtItsNarrowWidth) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = sizing().window()->geometry();  // loaded, not yet shown
    EXPECT_EQ(placed.width(), 133);                      // (2115 - 120) / 15
    EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1) << placed.x();
    EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 1) << placed.y();
    OpenSizing();
    EXPECT_EQ(sizing().window()->pos(), placed.topLeft());  // the frame's corner
    Widen();
    EXPECT_EQ(sizing().window()->pos(), placed.topLeft());
    // Loaded again after the title-bar close, it is placed there again.
    sizing().window()->close();
    EXPECT_EQ(sizing().window()->geometry(), placed);
}

TEST_F(BankSizingWindowTest, EachTypeDeratesTheRatingClickedWith) {
    OpenSizing();
    FillInputs("10000", "30", "2000", "10000");
    Widen();
    EXPECT_EQ(ui().Option2.button(0), nullptr);  // the types are numbered 1 to 5
    const float ratings[] = {300, 500, 800, 1600, 2000};
    for (int index = 1; index <= 5; ++index) {
        Click(ui().Option2.button(index));
        EXPECT_EQ(sizing().standardRating, ratings[index - 1]) << "type " << index;
        EXPECT_EQ(ui().Option2.selected(), index);
    }
    for (Image* picture : {ui().Image1, ui().Image2, ui().Image3, ui().Image4, ui().Image5}) {
        EXPECT_TRUE(picture->isValidPicture()) << picture->resource().toStdString();
    }
}

TEST_F(BankSizingWindowTest, WidensToTheTypesThenResetNarrowsBack) {
    OpenSizing();
    FillInputs("10000", "30", "2000", "10000");
    Type(ui().Text5, "20000");
    Click(ui().Command1);
    for (TextBox* input : {ui().Text1, ui().Text2, ui().Text3, ui().Text4}) {
        EXPECT_FALSE(input->isEnabled());
    }
    EXPECT_TRUE(ui().Text5->isEnabled());
    EXPECT_EQ(ui().Label1->text(), "在右侧选择你要使用的电容器类型");
    EXPECT_TRUE(ui().Timer1->isEnabled());
    EXPECT_FALSE(ui().Timer2->isEnabled());
    EXPECT_EQ(ui().Timer1->interval(), 10);
    EXPECT_EQ(TicksUntilStopped(ui().Timer1, &Form3::onTimer1),
              (std::vector<double>{3465, 4815, 6165, 7515, 8865, 10215, 10111}));
    EXPECT_TRUE(ui().Frame1->isVisibleTo(sizing().window()));

    Click(ui().Option2.button(4));
    Click(ui().Command4);  // 重设
    for (TextBox* input : {ui().Text1, ui().Text2, ui().Text3, ui().Text4}) {
        EXPECT_TRUE(input->isEnabled());
    }
    EXPECT_EQ(ui().Text1->text(), "");
    EXPECT_EQ(ui().Text2->text(), "");
    EXPECT_EQ(ui().Text3->text(), "30");
    EXPECT_EQ(ui().Text4->text(), "10000");
    EXPECT_EQ(ui().Text5->text(), "20000");
    EXPECT_FALSE(ui().Command2->isVisibleTo(sizing().window()));
    EXPECT_FALSE(ui().Frame1->isVisibleTo(sizing().window()));
    EXPECT_EQ(ui().Label1->text(), kInstruction);
    EXPECT_EQ(ui().Option2.selected(), 4);  // the type and its rating stay
    EXPECT_EQ(sizing().standardRating, 1600.0f);
    EXPECT_TRUE(ui().Timer2->isEnabled());
    EXPECT_FALSE(ui().Timer1->isEnabled());
    EXPECT_EQ(TicksUntilStopped(ui().Timer2, &Form3::onTimer2),
              (std::vector<double>{8761, 7411, 6061, 4711, 3361, 2011, 2115}));

    // "完成" comes back with the next type click.
    Widen();
    EXPECT_FALSE(ui().Command2->isVisibleTo(sizing().window()));
    Click(ui().Option2.button(2));
    EXPECT_TRUE(ui().Command2->isVisibleTo(sizing().window()));
    EXPECT_EQ(sizing().standardRating, 0.0f);  // the rating box was emptied by 重设
}

TEST_F(BankSizingWindowTest, EachButtonReversesTheOthersMotion) {
    OpenSizing();
    Click(ui().Command1);
    for (int i = 0; i < 3; ++i) sizing().onTimer1();
    EXPECT_EQ(sizing().widthTwips(), 6165);
    Click(ui().Command4);
    EXPECT_FALSE(ui().Timer1->isEnabled());
    sizing().onTimer2();
    sizing().onTimer2();
    EXPECT_EQ(sizing().widthTwips(), 3465);
    Click(ui().Command1);
    EXPECT_FALSE(ui().Timer2->isEnabled());
    sizing().onTimer1();
    EXPECT_EQ(sizing().widthTwips(), 4815);
}

TEST_F(BankSizingWindowTest, RealTimersRunTheirCourse) {
    OpenSizing();
    Click(ui().Command1);
    ASSERT_TRUE(QTest::qWaitFor([] { return !ui().Timer1->isEnabled(); }, 3000));
    EXPECT_EQ(sizing().widthTwips(), 10111);
    EXPECT_TRUE(ui().Frame1->isVisible());
    Click(ui().Command4);
    ASSERT_TRUE(QTest::qWaitFor([] { return !ui().Timer2->isEnabled(); }, 3000));
    EXPECT_EQ(sizing().widthTwips(), 2115);
}

// The closed window is deleted only when the event loop comes round; its
// width timer must not tick before that and load the window again.
TEST_F(BankSizingWindowTest, TitleBarCloseStopsTheWidthTimer) {
    OpenSizing();
    Click(ui().Command1);
    const QPointer<Timer> timer = ui().Timer1;
    sizing().window()->close();
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isEnabled());
    QTest::qWait(50);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(sizing().isLoaded());
}

TEST_F(BankSizingWindowTest, DoneBeforeChoosingATypeReachesNoOtherWindow) {
    OpenSizing();
    FillInputs("10000", "30", "2000", "10000");
    Click(ui().Command2);
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::DivisionByZero});
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(Forms::exists<Form6>());
    EXPECT_EQ(main().ui().T4->text(), "");
    EXPECT_TRUE(sizing().isVisible());
    // The steps before the series count worked out three of the hidden
    // fields; the fault takes them back, so all keep what they held.
    EXPECT_EQ(ui().bzny->text(), "标准耐压");
    EXPECT_EQ(ui().drzrl->text(), "电容组容量");
    EXPECT_EQ(ui().drzny->text(), "电容组耐压");
    EXPECT_EQ(ui().drzcgs->text(), "电容组串联个数");
    EXPECT_EQ(ui().drzbgs->text(), "电容组并联个数");
}

TEST_F(BankSizingWindowTest, WorkedExampleFillsT4AndTheSummary) {
    RunWorkedExample();
    EXPECT_TRUE(recorder.faults.empty());
    // T4 gets the bank as counted, 10000 pF x 20 / 7; drzrl keeps the
    // capacitance asked for.
    EXPECT_EQ(main().ui().T4->text(), "28571.4285714286");
    EXPECT_EQ(ui().drzrl->text(), "28647.8227654699");
    EXPECT_EQ(ui().bzny->text(), "1600");
    EXPECT_EQ(ui().drzny->text(), "10000");
    EXPECT_TRUE(summary().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(sizing().isVisible());
    EXPECT_EQ(summary().window()->windowTitle(), "该特斯拉线圈关于电容组的参数");
    EXPECT_EQ(summary().ui().Text1->text(), "7");  // 10000 / 1600 = 6.25, rounded up
    EXPECT_EQ(summary().ui().Text2->text(), "20");
    EXPECT_TRUE(summary().ui().Background->isValidPicture());

    // Reopened, it is as it was left: wide, locked, the type chosen, and
    // Text5 not refreshed from the T4 that it has just filled.
    OpenSizing();
    EXPECT_EQ(sizing().widthTwips(), 10111);
    for (TextBox* input : {ui().Text1, ui().Text2, ui().Text3, ui().Text4}) {
        EXPECT_FALSE(input->isEnabled());
    }
    EXPECT_TRUE(ui().Frame1->isVisible());
    EXPECT_EQ(ui().Option2.selected(), 4);
    EXPECT_EQ(ui().Text5->text(), "");
}

TEST_F(BankSizingWindowTest, LaterRunsWriteTheSummaryDirectly) {
    RunWorkedExample();
    QWidget* summaryWindow = summary().window();
    Click(summary().ui().Command3);  // 关闭
    EXPECT_FALSE(summary().isVisible());
    EXPECT_EQ(summary().ui().Text1->text(), "7");

    // A bank of 1000 pF: no whole string of seven fits, so one string of
    // 10000 / 1000 capacitors, the parallel count corrected to 1.
    OpenSizing();
    Type(ui().Text5, "1000");
    Click(ui().Command2);
    EXPECT_TRUE(summary().isVisible());
    EXPECT_EQ(summary().window(), summaryWindow);  // shown again, not loaded again
    EXPECT_EQ(summary().ui().Text1->text(), "10");
    EXPECT_EQ(summary().ui().Text2->text(), "1");
    EXPECT_EQ(main().ui().T4->text(), "1000");

    // Closed by its title bar, the summary loads again at the next "完成".
    summary().window()->close();
    OpenSizing();
    Erase(ui().Text5);
    Type(ui().Text5, " 20000pF");
    Click(ui().Command2);
    EXPECT_EQ(summary().ui().Text1->text(), "7");
    EXPECT_EQ(summary().ui().Text2->text(), "14");
    EXPECT_EQ(main().ui().T4->text(), "20000");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(BankSizingWindowTest, RatingSurvivesTheTitleBarClose) {
    OpenSizing();
    FillInputs("10000", "30", "2000", "10000");
    Widen();
    Click(ui().Option2.button(4));
    sizing().window()->close();

    OpenSizing();
    EXPECT_EQ(ui().Text1->text(), "");
    EXPECT_EQ(ui().Option2.selected(), -1);
    FillInputs("9600", "30", "", "10000");
    Click(ui().Command2);  // no type clicked since: the rating of before
    EXPECT_TRUE(recorder.faults.empty());
    EXPECT_EQ(summary().ui().Text1->text(), "6");  // 9600 / 1600, exactly
}

}  // namespace
}  // namespace vantrelo
