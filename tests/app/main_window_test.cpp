/*
 * Drives the main window through the GUI fixture by typing into its four fields, clicking its
 * buttons and triggering its menu actions. The solver fills the one empty field from the other
 * three, and the frequency box then follows from T3 and T4. The tests also check when Calculate is
 * enabled, how a fault rolls back what was written, navigation to the other windows, quitting, tab
 * order and layout. recorder.faults and ends come from the fixture and hold the faults reported
 * and the times the program was ended within each test.
 */
#include "app/main_window.h"

#include <QMenuBar>

#include "capbank/bank_choice_window.h"
#include "forms/gui_fixture.h"
#include "primary/primary_choice_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"

namespace vantrelo {
namespace {

// Shows the main window before each test. calcEnabled reads whether Command5, the Calculate
// button, can be clicked.
class MainWindowTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        main().show();
    }
    static Form4& main() { return Forms::get<Form4>(); }
    static Form4Controls& ui() { return main().ui(); }
    static bool calcEnabled() { return ui().Command5->isEnabled(); }
};

TEST_F(MainWindowTest, StartsEmptyWithCalculateDisabled) {
    for (QLineEdit* box : {ui().T1, ui().T2, ui().T3, ui().T4, ui().Text1}) {
        EXPECT_TRUE(box->text().isEmpty());
    }
    EXPECT_FALSE(calcEnabled());
    EXPECT_EQ(ui().Command5->text(), "计算");
    EXPECT_EQ(main().window()->windowTitle(), " 主界面");
}

// Three filled fields are needed to enable Calculate, but it is only disabled again when all four
// are empty. Between those two points, whether it is enabled depends on what was typed before.
TEST_F(MainWindowTest, EnableRuleFollowsTheFourFields) {
    Type(ui().T1, "200");
    Type(ui().T2, "15");
    EXPECT_FALSE(calcEnabled());  // two fields never enable it
    Type(ui().T3, "3");
    EXPECT_TRUE(calcEnabled());   // at the third field's first character
    Erase(ui().T1);
    Erase(ui().T2);
    EXPECT_TRUE(calcEnabled());   // one field left: it stays enabled
    Erase(ui().T3);
    EXPECT_FALSE(calcEnabled());  // all four empty
    Type(ui().T2, " ");           // a blank counts as filled
    Type(ui().T3, " ");
    Type(ui().T4, " ");
    EXPECT_TRUE(calcEnabled());
}

// Command7 clears all the fields between sets. setText without typing must apply the rule as well.
TEST_F(MainWindowTest, EveryThreeOfFourEnable) {
    const char* sets[][4] = {{"1", "1", "1", ""}, {"1", "1", "", "1"}, {"1", "", "1", "1"},
                             {"", "1", "1", "1"}};
    for (const auto& set : sets) {
        Click(ui().Command7);
        TextBox* fields[] = {ui().T1, ui().T2, ui().T3, ui().T4};
        for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromUtf8(set[i]));
        EXPECT_TRUE(calcEnabled()) << set[0] << set[1] << set[2] << set[3];
    }
}

TEST_F(MainWindowTest, ClearAllEmptiesTheFieldsAndKeepsTheFrequency) {
    Type(ui().T3, "10");
    Type(ui().T4, "1000");
    Type(ui().T1, "1");
    Type(ui().T2, "1");
    Click(ui().Command5);
    // 1e6 ÷ (6.28 × √(T3 × T4)): √(10 × 1000) = 100, and 1e6 ÷ 628 = 1592.35668789809. T1 and T2
    // play no part in it.
    EXPECT_EQ(ui().Text1->text(), "1592.35668789809");
    EXPECT_EQ(ui().Command5->text(), "计算...");
    // Clearing leaves both the frequency and the caption as they were.
    Click(ui().Command7);
    for (QLineEdit* box : {ui().T1, ui().T2, ui().T3, ui().T4}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(calcEnabled());
    EXPECT_EQ(ui().Text1->text(), "1592.35668789809");
    EXPECT_EQ(ui().Command5->text(), "计算...");
}

TEST_F(MainWindowTest, SolverFillsTheEmptyFieldThenTheCaptionChangesOnTheNextClick) {
    Type(ui().T1, "20000");
    Type(ui().T2, "15");
    Type(ui().T3, "30");
    Click(ui().Command5);
    // T4 = T1 × T2 ÷ T3 = 20000 × 15 ÷ 30 = 10000. Then √(30 × 10000) ≈ 547.72, 6.28 × 547.72 ≈
    // 3439.7, and 1e6 ÷ 3439.7 ≈ 290.72.
    EXPECT_EQ(ui().T4->text(), "10000");
    EXPECT_EQ(ui().Text1->text(), "290.723225851999");
    EXPECT_EQ(ui().Command5->text(), "计算");  // filling the last field does not change it
    Click(ui().Command5);
    EXPECT_EQ(ui().Command5->text(), "计算...");
    EXPECT_EQ(ui().T1->text(), "20000");
    EXPECT_TRUE(recorder.faults.empty());
}

TEST_F(MainWindowTest, SolvedValueEntersTheFrequencyAsItsText) {
    Type(ui().T1, "1");
    Type(ui().T2, "1");
    Type(ui().T3, "3");
    Click(ui().Command5);
    // 1 × 1 ÷ 3 written with fifteen significant digits.
    EXPECT_EQ(ui().T4->text(), "0.333333333333333");
    EXPECT_EQ(ui().T3->text(), "3");  // the others keep their texts as typed
}

TEST_F(MainWindowTest, AFaultIsReportedAndEverythingStays) {
    Type(ui().T1, "20000");
    Type(ui().T2, "15");
    Type(ui().T3, "0");
    Click(ui().Command5);
    // Solving T4 divides by T3, which is zero. Exactly one fault is reported, no field is written,
    // and the program neither ends nor hides its window.
    ASSERT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::DivisionByZero});
    EXPECT_EQ(ui().T3->text(), "0");
    EXPECT_TRUE(ui().T4->text().isEmpty());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(main().isVisible());
    // The user mends the field and goes on.
    Erase(ui().T3);
    Type(ui().T3, "30");
    Click(ui().Command5);
    EXPECT_EQ(ui().T4->text(), "10000");
    // The successful retry reports no second fault.
    EXPECT_EQ(recorder.faults.size(), 1u);
}

// The solver writes T4 before the frequency faults; the fault takes that
// back, so that the user can mend T1 and calculate again.
TEST_F(MainWindowTest, AFaultInTheFrequencyTakesBackTheSolvedField) {
    Type(ui().T1, "-1");
    Type(ui().T2, "1");
    Type(ui().T3, "1");
    // T4 would be -1 × 1 ÷ 1 = -1, and √(T3 × T4) = √(-1) is the invalid argument reported.
    Click(ui().Command5);
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidArgument});
    EXPECT_EQ(ui().T4->text(), "");
    EXPECT_EQ(ui().Text1->text(), "");
    EXPECT_TRUE(calcEnabled());

    Erase(ui().T1);
    Type(ui().T1, "1");
    Click(ui().Command5);
    EXPECT_EQ(recorder.faults.size(), 1u);
    EXPECT_EQ(ui().T4->text(), "1");
    // T4 = 1 × 1 ÷ 1 = 1, so the frequency is 1e6 ÷ 6.28 = 159235.668789809.
    EXPECT_EQ(ui().Text1->text(), "159235.668789809");
}

TEST_F(MainWindowTest, AFaultTakesBackTheButtonsCaption) {
    Type(ui().T1, "1");
    Type(ui().T2, "1");
    Type(ui().T3, "-1");
    Type(ui().T4, "1");
    // T3 × T4 = -1 here, so the square root faults after the caption has changed.
    Click(ui().Command5);  // four fields: "计算...", then the frequency faults
    EXPECT_EQ(recorder.faults, std::vector<FaultKind>{FaultKind::InvalidArgument});
    EXPECT_EQ(ui().Command5->text(), "计算");
    EXPECT_EQ(ui().Text1->text(), "");
}

TEST_F(MainWindowTest, DoneBringsAMinimisedMainWindowBack) {
    Click(ui().Command1);
    auto& coil = Forms::get<Form1>();
    ASSERT_TRUE(coil.isVisible());
    main().window()->showMinimized();
    ASSERT_TRUE(main().window()->windowState() & Qt::WindowMinimized);
    // Command2 of Form1 hides Form1, restores the minimised main window and waits for the main
    // window to become active.
    Click(coil.ui().Command2);
    EXPECT_FALSE(main().window()->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(main().window()));
    EXPECT_FALSE(coil.isVisible());
}

TEST_F(MainWindowTest, NavigationShowsEachWindowAndKeepsTheMainWindow) {
    Click(ui().Command1);
    EXPECT_TRUE(Forms::get<Form1>().isVisible());
    Click(ui().Command3);
    EXPECT_TRUE(Forms::get<Form2>().isVisible());
    Click(ui().Command2);
    EXPECT_TRUE(Forms::get<Form10>().isVisible());
    Click(ui().Command4);
    EXPECT_TRUE(Forms::get<Form7>().isVisible());
    QWidget* first = Forms::get<Form1>().window();
    // The same window pointer shows that no second Form1 was made.
    Click(ui().Command1);  // already open: only brought to the front
    EXPECT_EQ(Forms::get<Form1>().window(), first);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(MainWindowTest, QuitAndTheTitleBarCloseBothEndTheProgram) {
    // ends counts the times the program was ended, so the title-bar close must add a second end.
    Click(ui().Command6);
    EXPECT_EQ(ends, 1);
    main().show();
    main().window()->close();
    EXPECT_EQ(ends, 2);
}

TEST_F(MainWindowTest, TabOrder) {
    QWidget* expected[] = {ui().Command1, ui().Command2, ui().Command3, ui().Command4,
                           ui().T1,       ui().T2,       ui().T3,       ui().T4,
                           ui().Command5, ui().Command6, ui().Command7, ui().Text1};
    // Walks the focus chain from each widget, skipping those that take no Tab focus, so each step
    // lands where the Tab key would.
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        QWidget* next = expected[i - 1]->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i]) << i;
    }
}

TEST_F(MainWindowTest, MenuBarSitsAboveTheDesignedClientArea) {
    auto* bar = main().window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->height(), 0);
    // The controls keep their designed places inside a client area of the
    // designed size, which starts below the bar; the window grows by the bar.
    QWidget* client = ui().T1->parentWidget();
    // 439 × 377 is the designed client size, offset down by the bar's height.
    EXPECT_EQ(client->geometry(), QRect(0, bar->height(), 439, 377));
    EXPECT_EQ(ui().T1->x(), 352);
    EXPECT_EQ(main().window()->size(), QSize(439, 377 + bar->height()));
    const QStringList titles = [bar] {
        QStringList t;
        for (QAction* a : bar->actions()) t << a->text();
        return t;
    }();
    EXPECT_TRUE(titles.contains("文件(&F)")) << titles.join(',').toStdString();
}

TEST_F(MainWindowTest, CtrlQEndsTheProgramAsQuitDoes) {
    QAction* quit = nullptr;
    // The quit action is found by its caption among all actions; if several share that caption,
    // the last one wins.
    for (QAction* a : main().window()->findChildren<QAction*>()) {
        if (a->text() == "退出(&X)") quit = a;
    }
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->trigger();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vantrelo
