/*
 * Checks the two chooser windows: each button opens its calculator and hides the chooser, the
 * other calculator stays open, and choosing an already open calculator reuses the same window.
 */
#include "app/main_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "forms/gui_fixture.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"

namespace vantrelo {
namespace {

using ChoiceWindowsTest = testing::GuiTest;

// Shows the chooser, presses button1 and expects First to open, then shows the chooser again,
// presses button2 and expects Second to open. Throughout, the chooser is hidden after each press
// and First stays visible.
template <class Chooser, class First, class Second>
void ChooseBoth(Chooser& chooser, QWidget* (*button1)(Chooser&), QWidget* (*button2)(Chooser&)) {
    chooser.show();
    testing::GuiTest::Click(button1(chooser));
    EXPECT_TRUE(Forms::get<First>().isVisible());
    EXPECT_FALSE(chooser.isVisible());
    chooser.show();  // again: the same two buttons
    testing::GuiTest::Click(button2(chooser));
    EXPECT_TRUE(Forms::get<Second>().isVisible());
    EXPECT_TRUE(Forms::get<First>().isVisible());  // the first stays as it was left
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(ChoiceWindowsTest, PrimaryKindOpensSpiralOrSolenoid) {
    Forms::get<Form4>().show();
    Click(Forms::get<Form4>().ui().Command4);
    auto& chooser = Forms::get<Form7>();
    EXPECT_EQ(chooser.ui().Command1->text(), "蚊香式");
    EXPECT_EQ(chooser.ui().Command2->text(), "螺线管");
    // The chooser is expected to open without a window frame.
    EXPECT_TRUE(chooser.window()->windowFlags() & Qt::FramelessWindowHint);
    ChooseBoth<Form7, Form9, Form8>(
        chooser, [](Form7& f) -> QWidget* { return f.ui().Command1; },
        [](Form7& f) -> QWidget* { return f.ui().Command2; });
    EXPECT_TRUE(Forms::get<Form4>().isVisible());
}

TEST_F(ChoiceWindowsTest, BankModeOpensDesignerOrSizing) {
    auto& chooser = Forms::get<Form10>();
    EXPECT_EQ(chooser.ui().Command1->text(), "高级");
    EXPECT_EQ(chooser.ui().Command2->text(), "普通");
    EXPECT_EQ(chooser.ui().Command1->font().families().front(), "AR PL UMing CN");
    // Command2 is passed first here, so Form3 is the window that Command2 opens and Form11 the one
    // that Command1 opens.
    ChooseBoth<Form10, Form3, Form11>(
        chooser, [](Form10& f) -> QWidget* { return f.ui().Command2; },
        [](Form10& f) -> QWidget* { return f.ui().Command1; });
}

TEST_F(ChoiceWindowsTest, ChoosingAnOpenCalculatorOnlyBringsItForward) {
    auto& chooser = Forms::get<Form7>();
    chooser.show();
    Click(chooser.ui().Command2);
    QWidget* solenoid = Forms::get<Form8>().window();
    chooser.show();
    Click(chooser.ui().Command2);
    // The same widget pointer proves the second press brought the existing window forward instead
    // of building a new one.
    EXPECT_EQ(Forms::get<Form8>().window(), solenoid);
    EXPECT_TRUE(Forms::get<Form8>().isVisible());
}

}  // namespace
}  // namespace vantrelo
